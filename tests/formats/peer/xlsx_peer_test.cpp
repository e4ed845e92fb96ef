/*
 * Checks the xlsx reader and writer against other programs instead of against each other. One test
 * turns a flat OpenDocument sheet into xlsx with OfficeConverter, lets ssconvert rewrite that
 * file, and expects XlsxReader to give the same typed rows for both. The other goes the opposite
 * way: XlsxWriter writes a sheet, ssconvert turns it into CSV for CsvReader, and a Python script
 * follows the cell styles to their fonts. Each test keeps its files in its own temporary
 * directory, and a failed conversion ends it, since the later steps read that output.
 */
#include "formats/CsvReader.h"
#include "formats/XlsxReader.h"
#include "formats/XlsxWriter.h"
#include "support/OfficeConverter.h"
#include "support/ToolRunner.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

using orv::formats::CsvDialect;
using orv::formats::CsvReader;
using orv::formats::XlsxReader;
using orv::formats::XlsxWriter;
using orv::test::OfficeConverter;
using orv::test::ToolRunner;

namespace {

// ASSERT_TRUE only works in a function returning void, and a failure leaves this helper, not the
// calling test. The file is closed when the QFile goes out of scope, so its bytes are on disk
// before another program opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A flat OpenDocument spreadsheet with a text key with a leading zero, umlauts, a fraction, a date,
// a date with time, a time and a formula, for the office programs to turn into xlsx.
const QByteArray kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
<number:date-style style:name="N1"><number:day number:style="long"/><number:text>.</number:text>
<number:month number:style="long"/><number:text>.</number:text><number:year number:style="long"/></number:date-style>
<number:date-style style:name="N2"><number:year number:style="long"/><number:text>-</number:text>
<number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/>
<number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text>
<number:minutes number:style="long"/></number:date-style>
<number:time-style style:name="N3"><number:hours number:style="long"/><number:text>:</number:text>
<number:minutes number:style="long"/></number:time-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
<style:style style:name="ce2" style:family="table-cell" style:data-style-name="N2"/>
<style:style style:name="ce3" style:family="table-cell" style:data-style-name="N3"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Mitglieder">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>PLZ</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Zahl</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Geburt</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Zeitpunkt</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Uhrzeit</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Summe</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>01067</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Jürgen Öß „Zitat“ €</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="42.5"><text:p>42,5</text:p></table:table-cell>
<table:table-cell table:style-name="ce1" office:value-type="date" office:date-value="1960-12-31"><text:p>31.12.1960</text:p></table:table-cell>
<table:table-cell table:style-name="ce2" office:value-type="date" office:date-value="2026-03-08T18:30:00"><text:p>2026-03-08 18:30</text:p></table:table-cell>
<table:table-cell table:style-name="ce3" office:value-type="time" office:time-value="PT07H45M00S"><text:p>07:45</text:p></table:table-cell>
<table:table-cell table:formula="of:=[.C2]*2" office:value-type="float" office:value="85"><text:p>85</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell table:number-columns-repeated="2"/>
<table:table-cell office:value-type="float" office:value="7"><text:p>7</text:p></table:table-cell>
</table:table-row>
</table:table></office:spreadsheet></office:body></office:document>
)";

// LibreOffice writes shared strings, gnumeric inline strings; each with its own custom formats.
TEST(XlsxPeer, ReadsWhatLibreOfficeAndGnumericWrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("mitglieder.fods"), kSheet);
    // The result must be named mitglieder.xlsx in the same directory, because the ssconvert call
    // and the loop below look for it there.
    ASSERT_TRUE(
        OfficeConverter::convert({dir.filePath("mitglieder.fods")}, QStringLiteral("xlsx"), dir.path()));
    // Gnumeric gets the file from the first conversion, not the OpenDocument source, so a value
    // lost in the first step is missing from both workbooks.
    const ToolRunner::Output gnumeric = ToolRunner::run(
        QStringLiteral("ssconvert"), {dir.filePath("mitglieder.xlsx"), dir.filePath("gnumeric.xlsx")});
    ASSERT_TRUE(gnumeric.finished && gnumeric.exitCode == 0) << gnumeric.err.toStdString();

    // The types matter as much as the values. 01067 must stay text; the three cells styled N1, N2
    // and N3 must come back as QDate, QDateTime and QTime; and the formula cell must give its
    // result, 42.5 * 2 = 85. In the last row the two leading gaps are invalid variants, and the
    // row ends at its last filled cell instead of being padded to seven.
    const QList<QVariantList> expected = {
        {"PLZ", "Name", "Zahl", "Geburt", "Zeitpunkt", "Uhrzeit", "Summe"},
        {QStringLiteral("01067"), QStringLiteral("Jürgen Öß „Zitat“ €"), 42.5, QDate(1960, 12, 31),
         QDateTime(QDate(2026, 3, 8), QTime(18, 30)), QTime(7, 45), 85.0},
        {QVariant(), QVariant(), 7.0},
    };
    // Both files are held against the same list, so a difference in how the two programs store a
    // cell must not show in the rows.
    for (const QString& name : {QStringLiteral("mitglieder.xlsx"), QStringLiteral("gnumeric.xlsx")}) {
        XlsxReader reader;
        ASSERT_TRUE(reader.readFile(dir.filePath(name))) << reader.errorString().toStdString();
        EXPECT_EQ(reader.sheetNames(), QStringList{"Mitglieder"}) << name.toStdString();
        EXPECT_EQ(reader.rows(), expected) << name.toStdString();
    }
}

// Header in bold, 90 columns, text with umlauts and leading zeros, numbers, the longest text Excel
// takes; gnumeric turns it into CSV and Python looks at the fonts.
TEST(XlsxPeer, GnumericAndPythonReadOurs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("export.xlsx");
    // More than 26 columns, so that cell references need two letters: index 89, the last one, is
    // column CL.
    const int columns = 90;
    const int rows = 50;
    // Collects each row as the text the CSV should hold, in step with the typed values given to
    // the writer.
    QList<QStringList> expected;
    QStringList header;
    for (int c = 0; c < columns; ++c)
        header.append(QStringLiteral("BEW_%1").arg(c));
    expected.append(header);

    XlsxWriter writer;
    ASSERT_TRUE(writer.open(path, QStringLiteral("Bewerber")));
    writer.writeHeader(header);
    for (int r = 0; r < rows; ++r) {
        QVariantList values;
        QStringList texts;
        for (int c = 0; c < columns; ++c) {
            // Columns 0, 10 and so on up to 80 hold whole numbers; row 3, column 20 gives 3 * 100
            // + 20 = 320.
            if (c % 10 == 0) {
                values.append(r * 100 + c);
                texts.append(QString::number(r * 100 + c));
            } else if (c == 1) {
                // Gives 2.5 in the first row and 51.5 in the last. QString::number writes a point,
                // so the CSV must use one too.
                values.append(2.5 + r);
                texts.append(QString::number(2.5 + r));
            } else {
                // Row 7, column 12 gives: 00007 Müßig-Ärger "€", 12. The quotes and the comma make
                // the CSV quote the field and double its inner quotes, so both must be undone on
                // reading.
                const QString text =
                    QStringLiteral("%1 Müßig-Ärger \"€\", %2").arg(r, 5, 10, QChar(u'0')).arg(c);
                values.append(text);
                texts.append(text);
            }
        }
        if (r == rows - 1) {
            // Column 2 is a text column, so only the content changes. The letter takes two bytes
            // in UTF-8, so a limit counted in bytes instead of characters would cut this text or
            // refuse it.
            values[2] = texts[2] = QString(XlsxWriter::kMaxTextLength, QChar(u'ö'));
        }
        writer.writeRow(values);
        expected.append(texts);
    }
    // Must come before ssconvert and Python run, as both open the finished file by its path.
    ASSERT_TRUE(writer.close()) << writer.errorString().toStdString();

    const ToolRunner::Output csv =
        ToolRunner::run(QStringLiteral("ssconvert"), {path, dir.filePath("export.csv")});
    ASSERT_TRUE(csv.finished && csv.exitCode == 0) << csv.err.toStdString();
    CsvDialect comma;
    // The file is comma separated, so the separator is set here instead of being left to the
    // dialect's default.
    comma.separator = ',';
    CsvReader reader(comma);
    QList<QStringList> back;
    ASSERT_TRUE(reader.readFile(dir.filePath("export.csv"), back));
    // Covers 51 rows of 90 texts, so a dropped, added or shifted cell fails as well as a changed
    // one.
    EXPECT_EQ(back, expected);

    // Which cells of row 1 and of the other rows use a bold font, from the styles of the package.
    const QString script = QString::fromUtf8(R"py(
import re, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
styles = z.read('xl/styles.xml').decode()
fonts = re.findall(r'<font>.*?</font>|<font/>', re.search(r'<fonts[^>]*>(.*?)</fonts>', styles, re.S).group(1), re.S)
xfs = re.findall(r'<xf [^>]*>', re.search(r'<cellXfs[^>]*>(.*?)</cellXfs>', styles, re.S).group(1))
bold = ['<b/>' in fonts[int(re.search(r'fontId="(\d+)"', x).group(1))] for x in xfs]
sheet = z.read('xl/worksheets/sheet1.xml').decode()
count = {
    True:
        [ 0, 0 ], False : [ 0, 0 ]}
for row, cell in re.findall(r'<c r="[A-Z]+(\d+)"([^>]*)>', sheet):
    s = re.search(r' s="(\d+)"', cell)
    count[row == '1'][bold[int(s.group(1)) if s else 0]] += 1
print('header bold %d of %d, body bold %d of %d' % (count[True][1], sum(count[True]), count[False][1], sum(count[False])))
)py");
    // With -c, the argument after the script becomes sys.argv[1], which the script opens as the
    // package.
    const ToolRunner::Output python =
        ToolRunner::run(QStringLiteral("/usr/bin/python3"), {"-c", script, path});
    ASSERT_TRUE(python.finished && python.exitCode == 0) << python.err.toStdString();
    // The script goes from a cell's s attribute to its cellXfs entry, from there by fontId to the
    // font, and looks for a bold tag; a cell without s counts as style 0. The 4500 are 50 rows of
    // 90 columns, so the totals also prove that no cell is missing from the sheet. trimmed()
    // removes the line end that print adds.
    EXPECT_EQ(python.out.trimmed(), QByteArray("header bold 90 of 90, body bold 0 of 4500"));
}

} // namespace
