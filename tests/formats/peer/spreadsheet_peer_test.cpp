#include "formats/CsvReader.h"
#include "formats/SpreadsheetReader.h"
#include "formats/SpreadsheetWriter.h"
#include "support/OfficeConverter.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::formats::CsvReader;
using orv::formats::SpreadsheetReader;
using orv::formats::SpreadsheetWriter;
using orv::test::OfficeConverter;

namespace {

// Rows as one text, so that a failure shows them readably.
std::string show(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(u'|'));
    return lines.join(u'\n').toStdString();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A flat OpenDocument sheet as a member system would fill it: a postcode stored as a number shown
// 00000, a birth date shown DD.MM.YYYY, a whole number, a fraction, a boolean and umlauts.
const QByteArray kMembers = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:number-style style:name="N1"><number:number number:decimal-places="0" number:min-integer-digits="5"/></number:number-style>
<number:date-style style:name="N2"><number:day number:style="long"/><number:text>.</number:text>
<number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>
<number:boolean-style style:name="N3"><number:boolean/></number:boolean-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
<style:style style:name="ce2" style:family="table-cell" style:data-style-name="N2"/>
<style:style style:name="ce3" style:family="table-cell" style:data-style-name="N3"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Mitglieder">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>PLZ</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Geburt</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Nr</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Anteil</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Aktiv</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell table:style-name="ce1" office:value-type="float" office:value="1067"><text:p>01067</text:p></table:table-cell>
<table:table-cell table:style-name="ce2" office:value-type="date" office:date-value="1960-12-31"><text:p>31.12.1960</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="42"><text:p>42</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="2.5"><text:p>2,5</text:p></table:table-cell>
<table:table-cell table:style-name="ce3" office:value-type="boolean" office:boolean-value="true"><text:p>WAHR</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Jürgen Öß</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell table:style-name="ce1" office:value-type="float" office:value="99"><text:p>00099</text:p></table:table-cell>
<table:table-cell table:style-name="ce2" office:value-type="date" office:date-value="2001-02-03"><text:p>03.02.2001</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="-7"><text:p>-7</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="0.125"><text:p>0,125</text:p></table:table-cell>
<table:table-cell table:style-name="ce3" office:value-type="boolean" office:boolean-value="false"><text:p>FALSCH</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Straße „Zum Tor“</text:p></table:table-cell>
</table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";

// LibreOffice saves the one sheet as .ods, .xlsx and .xls, and Gnumeric saves LibreOffice's .ods
// again (with the sheet-qualified names it defines in every file); each must read the same through
// the one reading interface, with the postcodes' leading zeros and the dates as a person reads them.
TEST(SpreadsheetPeer, ReadsWhatLibreOfficeAndGnumericWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath("mitglieder.fods");
    writeFile(source, kMembers);
    for (const char* format : {"ods", "xlsx", "xls"})
        ASSERT_TRUE(OfficeConverter::convert({source}, QString::fromLatin1(format), dir.path())) << format;
    QProcess gnumeric;
    gnumeric.start("ssconvert", {dir.filePath("mitglieder.ods"), dir.filePath("gnumeric.ods")});
    ASSERT_TRUE(gnumeric.waitForFinished(120000));
    ASSERT_EQ(gnumeric.exitCode(), 0) << gnumeric.readAllStandardError().toStdString();

    const QList<QStringList> expected = {
        {"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name"},
        {"01067", "31.12.1960", "42", "2,5", "TRUE", QStringLiteral("Jürgen Öß")},
        {"00099", "03.02.2001", "-7", "0,125", "FALSE", QStringLiteral("Straße „Zum Tor“")},
    };
    for (const char* name : {"mitglieder.ods", "mitglieder.xlsx", "mitglieder.xls", "gnumeric.ods"}) {
        SpreadsheetReader reader;
        ASSERT_TRUE(reader.read(dir.filePath(QString::fromLatin1(name))))
            << name << ": " << reader.error().message().toStdString();
        ASSERT_EQ(reader.sheets().size(), 1) << name;
        EXPECT_EQ(reader.sheets().front().name, "Mitglieder") << name;
        EXPECT_EQ(show(reader.sheets().front().rows), show(expected)) << name;
    }
}

// Our .xlsx date cells must be dates to another program, shown as day.month.year: LibreOffice
// turns the file into CSV with the cells' own display formats.
TEST(SpreadsheetPeer, LibreOfficeReadsOurXlsxDatesAsDates)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("bewerber.xlsx");
    SpreadsheetWriter writer;
    ASSERT_TRUE(writer.open(path, {.sheetName = QStringLiteral("Bewerber")}));
    writer.writeHeader({"Name", "Geburt"});
    writer.writeRow({QStringLiteral("Müller"), QDate(1960, 12, 31)});
    writer.writeRow({QStringLiteral("Öztürk"), QDate(2001, 2, 3)});
    ASSERT_TRUE(writer.close()) << writer.error().message().toStdString();

    // 59 is ";", 34 '"', 76 UTF-8; the date's serial, not its text, is what LibreOffice formats.
    ASSERT_TRUE(OfficeConverter::convert({path}, QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"),
                                         dir.path()));
    CsvReader csv;
    QList<QStringList> rows;
    ASSERT_TRUE(csv.readFile(dir.filePath("bewerber.csv"), rows)) << csv.errorString().toStdString();
    EXPECT_EQ(show(rows), show({{"Name", "Geburt"},
                                {QStringLiteral("Müller"), "31.12.1960"},
                                {QStringLiteral("Öztürk"), "03.02.2001"}}));

    // And a date typed into the cell would read back as text: LibreOffice must see a number.
    ASSERT_TRUE(OfficeConverter::convert({path}, QStringLiteral("fods"), dir.path()));
    QFile flat(dir.filePath("bewerber.fods"));
    ASSERT_TRUE(flat.open(QIODevice::ReadOnly));
    const QByteArray xml = flat.readAll();
    EXPECT_TRUE(xml.contains(R"(office:value-type="date" office:date-value="1960-12-31")"));
    EXPECT_TRUE(xml.contains(R"(office:value-type="date" office:date-value="2001-02-03")"));
}

} // namespace
