/*
 * Holds SpreadsheetReader to one result for xlsx, xls, ods and csv, and SpreadsheetWriter to files
 * that this reader gives back unchanged. The helpers at the top write the same small table in each
 * format, and the tests compare the rows through show(). Files that are missing, mislabelled, cut
 * off or damaged must be refused with a German message naming the reason. For damaged archives a
 * good file is loaded as bytes, single fields of its ZIP records are overwritten, and the result
 * is saved and read again.
 */
#include "formats/OdsMissedCells.h"
#include "formats/SpreadsheetReader.h"
#include "formats/SpreadsheetWriter.h"
#include "formats/XlsWriter.h"
#include "formats/XlsxInlineStrings.h"
#include "support/ToolRunner.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <xlsxwriter.h>

using orv::formats::OdsMissedCells;
using orv::formats::SpreadsheetReader;
using orv::formats::SpreadsheetWriter;
using orv::formats::XlsWriter;
using orv::formats::XlsxInlineStrings;
using orv::test::ToolRunner;

namespace {

// Rows as one text, so that a failure shows them readably.
std::string show(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(u'|'));
    return lines.join(u'\n').toStdString();
}

// A short write counts as failure too. The file is closed on return, so callers can read it at
// once.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Packs files into a ZIP archive, the first one stored as OpenDocument wants its mimetype.
bool writeZip(const QString& path, const QList<std::pair<QString, QByteArray>>& entries)
{
    // Everything goes over the command line: sys.argv[1] is the archive, followed by pairs of
    // entry name and content. Contents must therefore be UTF-8 text without null bytes and small
    // enough for an argument list. Index 2 is the first name, so the order of the entries decides
    // which one stays uncompressed.
    QStringList arguments{"-c", R"py(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for i in range(2, len(sys.argv), 2):
        z.writestr(sys.argv[i], sys.argv[i + 1].encode(),
                   zipfile.ZIP_STORED if i == 2 else zipfile.ZIP_DEFLATED)
)py",
                          path};
    for (const auto& [name, bytes] : entries)
        arguments << name << QString::fromUtf8(bytes);
    const ToolRunner::Output python = ToolRunner::run(QStringLiteral("/usr/bin/python3"), arguments);
    return python.finished && python.exitCode == 0;
}

// Cells as the reader gives them, all as text: the postcode with its zero, the date in German
// order, a decimal comma, and TRUE for a boolean whatever the file shows.
const QList<QStringList> kExpected = {
    {"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name"},
    {"01067", "31.12.1960", "42", "2,5", "TRUE", QStringLiteral("Jürgen Öß")},
};

// The postcode as a number shown 00000, as the member systems store it.
bool writeXlsx(const QString& path)
{
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Mitglieder");
    lxw_format* zeros = workbook_add_format(book);
    // Five digits at least, so the stored number 1067 has to be read as 01067.
    format_set_num_format(zeros, "00000");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    const char* header[] = {"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name"};
    for (lxw_col_t c = 0; c < 6; ++c)
        worksheet_write_string(sheet, 0, c, header[c], nullptr);
    worksheet_write_number(sheet, 1, 0, 1067, zeros);
    // A date is stored as a count of days: 21916 is 1 January 1960, and 365 days later, as 1960 is
    // a leap year, 22281 is 31 December. Only the format makes it a date.
    worksheet_write_number(sheet, 1, 1, 22281, date);
    worksheet_write_number(sheet, 1, 2, 42, nullptr);
    worksheet_write_number(sheet, 1, 3, 2.5, nullptr);
    worksheet_write_boolean(sheet, 1, 4, 1, nullptr);
    worksheet_write_string(sheet, 1, 5, "Jürgen Öß", nullptr);
    // Closing writes the file and frees the workbook with its sheet and formats, so none of the
    // pointers may be used afterwards.
    return workbook_close(book) == LXW_NO_ERROR;
}

// Our own writer has no number formats, so the postcode is text here.
bool writeXls(const QString& path)
{
    XlsWriter writer;
    writer.setSheetName(QStringLiteral("Mitglieder"));
    writer.setHeader({"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name"});
    writer.addRow({QStringLiteral("01067"), QDate(1960, 12, 31), 42, 2.5, true, QStringLiteral("Jürgen Öß")});
    return writer.save(path);
}

// The postcode cell has no style of its own; its five digits come from the default style of the
// column. The boolean cell shows WAHR while the expected text is TRUE, so the reader has to go by
// the stored value here, not by the shown text.
bool writeOds(const QString& path)
{
    const QByteArray content = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" office:version="1.2">
<office:automatic-styles>
<number:number-style style:name="N1"><number:number number:decimal-places="0" number:min-integer-digits="5"/></number:number-style>
<style:style style:name="ce1" style:family="table-cell" style:data-style-name="N1"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="Mitglieder">
<table:table-column table:default-cell-style-name="ce1"/><table:table-column table:number-columns-repeated="5"/>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>PLZ</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Geburt</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Nr</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Anteil</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Aktiv</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="float" office:value="1067"><text:p>01067</text:p></table:table-cell>
<table:table-cell office:value-type="date" office:date-value="1960-12-31"><text:p>31.12.1960</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="42"><text:p>42</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="2.5"><text:p>2,5</text:p></table:table-cell>
<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>WAHR</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Jürgen Öß</text:p></table:table-cell>
</table:table-row>
</table:table></office:spreadsheet></office:body></office:document-content>
)";
    // The mimetype must stay first in the list, since writeZip leaves just the first entry
    // uncompressed.
    return writeZip(
        path, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

// Windows-1252, as the member systems export.
bool writeCsv(const QString& path)
{
    // FC, D6 and DF are ü, Ö and ß in Windows-1252. As UTF-8 these bytes would be invalid, so the
    // reader has to recognise the encoding without being told.
    return writeBytes(
        path, "PLZ;Geburt;Nr;Anteil;Aktiv;Name\r\n01067;31.12.1960;42;2,5;TRUE;J\xFCrgen \xD6\xDF\r\n");
}

TEST(SpreadsheetReader, EveryFormatReadsAlike)
{
    const struct
    {
        const char* file;
        std::function<bool(const QString&)> write;
        // Workbooks carry the name of their sheet; a CSV file has none, so its sheet is named
        // after the file, which explains the small first letter.
        const char* sheet;
    } cases[] = {
        {"mitglieder.xlsx", writeXlsx, "Mitglieder"},
        {"mitglieder.xls", writeXls, "Mitglieder"},
        {"mitglieder.ods", writeOds, "Mitglieder"},
        {"mitglieder.csv", writeCsv, "mitglieder"},
        // The kind of a workbook is told by its content when the extension is wrong.
        {"mitglieder-xlsx.xls", writeXlsx, "Mitglieder"},
        {"mitglieder-ods.txt", writeOds, "Mitglieder"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(c.write(path)) << c.file;
        SpreadsheetReader reader;
        ASSERT_TRUE(reader.read(path)) << c.file << ": " << reader.error().message().toStdString();
        // Ends the test when there is no sheet, because front() on an empty list is undefined.
        ASSERT_EQ(reader.sheets().size(), 1) << c.file;
        EXPECT_EQ(reader.sheets().front().name, c.sheet) << c.file;
        EXPECT_EQ(show(reader.sheets().front().rows), show(kExpected)) << c.file;
    }
}

TEST(SpreadsheetReader, SaysInGermanWhyAFileCannotBeRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // A valid archive without any workbook part; saved under two extensions, it must give the
    // reason that fits each of them.
    const QList<std::pair<QString, QByteArray>> notAWorkbook = {{"liesmich.txt", "Hallo"}};
    ASSERT_TRUE(writeZip(at("archiv.xlsx"), notAWorkbook));
    ASSERT_TRUE(writeZip(at("archiv.ods"), notAWorkbook));
    ASSERT_TRUE(writeBytes(at("text.xlsx"), "PLZ;Ort\r\n"));
    ASSERT_TRUE(writeXlsx(at("ganz.xlsx")));
    QFile whole(at("ganz.xlsx"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // A ZIP archive keeps its directory at the end, so the first half has none.
    ASSERT_TRUE(writeBytes(at("halb.xlsx"), whole.read(whole.size() / 2)));
    ASSERT_TRUE(writeXls(at("ganz.xls")));
    QFile wholeXls(at("ganz.xls"));
    ASSERT_TRUE(wholeXls.open(QIODevice::ReadOnly));
    // Keeps only the start of the container, so what its header refers to is partly gone.
    ASSERT_TRUE(writeBytes(at("halb.xls"), wholeXls.read(1536)));
    // The byte order mark promises UTF-8; the second line is Windows-1252.
    ASSERT_TRUE(writeBytes(at("bom.csv"), "\xEF\xBB\xBFName;Ort\r\nM\xFCller;K\xF6ln\r\n"));
    // Has no byte order mark, so the Windows-1252 bytes are allowed and the open quote is the only
    // reason left.
    ASSERT_TRUE(writeBytes(at("offen.csv"), "Name;Ort\r\nM\xFCller;\"K\xF6ln\r\n"));

    const struct
    {
        const char* file;
        const char* message; // after "Die Datei „<path>“ kann nicht gelesen werden: "
    } cases[] = {
        {"archiv.xlsx", "Sie ist ein ZIP-Archiv, aber keine Excel-Arbeitsmappe (.xlsx)."},
        {"archiv.ods", "Sie ist ein ZIP-Archiv, aber keine OpenDocument-Tabelle (.ods)."},
        {"text.xlsx", "Sie ist keine Arbeitsmappe (kein ZIP-Archiv)."},
        {"halb.xlsx", "Das ZIP-Archiv ist beschädigt oder abgeschnitten."},
        {"halb.xls", "Der Dateicontainer ist beschädigt oder abgeschnitten"},
        {"bom.csv", "Zeile 2: Die Datei ist als UTF-8 gekennzeichnet, die Zeile ist es nicht."},
        {"offen.csv", "Zeile 2: Ein Anführungszeichen wurde nicht geschlossen."},
        {"fehlt.ods", "Sie ist nicht vorhanden."},
    };
    // No step above creates fehlt.ods, which makes it the case of a missing file.
    for (const auto& c : cases) {
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.read(at(c.file))) << c.file;
        EXPECT_TRUE(reader.sheets().isEmpty()) << c.file;
        const QString prefix = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: ").arg(at(c.file));
        // Compares just as many characters as prefix and expected reason have together, since a
        // message may go on after them, as the one for halb.xls does. Converting to std::string
        // makes failures readable.
        EXPECT_EQ(
            reader.error().message().left(prefix.size() + QString::fromUtf8(c.message).size()).toStdString(),
            (prefix + QString::fromUtf8(c.message)).toStdString())
            << c.file;
    }
}

// Workbooks the fuzzer made, on which the workbook library itself fails: one makes it read
// through a null pointer, the other stopped the fuzzing build on a failed assertion. The program
// must come through with a message instead of ending.
TEST(SpreadsheetReader, AWorkbookOnWhichTheLibraryFailsIsRefusedNotFatal)
{
    const struct
    {
        const char* file;
        // Searched for anywhere in the message, so the path in front of it and further details
        // after it do not matter.
        const char* message;
    } cases[] = {
        {"ods_reader/orcus-null-pointer.ods", "Die Arbeitsmappe ist beschädigt: Das Lesen brach ab."},
        {"xlsx_reader/orcus-assertion.xlsx", "Die Arbeitsmappe ist beschädigt"},
    };
    for (const auto& c : cases) {
        const QString path = QStringLiteral(ORV_FUZZ_CORPUS_DIR "/") + QLatin1String(c.file);
        // A missing corpus file would be refused as well, so its absence is reported here as what
        // it is.
        ASSERT_TRUE(QFile::exists(path)) << c.file;
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.read(path)) << c.file;
        EXPECT_TRUE(reader.sheets().isEmpty()) << c.file;
        EXPECT_TRUE(reader.error().message().contains(QString::fromUtf8(c.message)))
            << reader.error().message().toStdString();
    }
}

// Overwrites a little-endian field of a ZIP record, as damage or a forger would; a record that
// was not found leaves the archive as it was.
void setField(QByteArray& zip, qsizetype at, quint32 value, int width)
{
    if (at < 0 || at + width > zip.size())
        return;
    // Lowest byte first: 0xFFFFFFF0 becomes F0 FF FF FF. The width may be 4 at most, because a
    // 32-bit value cannot be shifted further.
    for (int i = 0; i < width; ++i)
        zip[at + i] = static_cast<char>(value >> (8 * i));
}

// The directory record of an entry: the last place its name appears, 46 bytes into the record.
qsizetype directoryRecord(const QByteArray& zip, const QByteArray& name)
{
    // The directory comes after the packed entries, so the last match of a name lies there and not
    // in the entry's own header. If the name is missing, the result is -1 - 46 = -47; with the
    // field offsets 24 and 42 added it is still negative, and setField then does nothing.
    return zip.lastIndexOf(name) - 46;
}

qsizetype endRecord(const QByteArray& zip)
{
    // Searches from the back for the signature of the record that closes an archive.
    return zip.lastIndexOf("PK\x05\x06");
}

// Gives empty bytes when the file cannot be opened.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A damaged or forged ZIP directory is refused before anything trusts the sizes it claims; the
// claimed 4 GB used to be allocated and ended the program.
TEST(SpreadsheetReader, RefusesAZipDirectoryThatLiesAboutSizesOrOffsets)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(writeOds(at("gut.ods")));
    ASSERT_TRUE(writeXlsx(at("gut.xlsx")));
    // Many small parts that each claim 4 MB, together more than a gigabyte.
    QList<std::pair<QString, QByteArray>> parts = {
        {"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}};
    // The names have a fixed width, so that none is the end of another and directoryRecord finds
    // the right one. 300 times 4 MB is 1200 MB, above the total of 1024 MB named in the message.
    for (int part = 0; part < 300; ++part)
        parts.append({QStringLiteral("teil-%1.xml").arg(part, 3, 10, QLatin1Char('0')), "<a/>"});
    ASSERT_TRUE(writeZip(at("viele.ods"), parts));
    // The unchanged archives must read well first; otherwise a refusal further down would not
    // prove that the damage caused it.
    for (const char* good : {"gut.ods", "gut.xlsx"}) {
        SpreadsheetReader reader;
        ASSERT_TRUE(reader.read(at(good))) << good << ": " << reader.error().message().toStdString();
        EXPECT_EQ(show(reader.sheets().front().rows), show(kExpected)) << good;
    }
    const QByteArray ods = readBytes(at("gut.ods"));
    const QByteArray xlsx = readBytes(at("gut.xlsx"));
    const QByteArray many = readBytes(at("viele.ods"));
    const QString broken = QStringLiteral("Das ZIP-Archiv ist beschädigt oder abgeschnitten.");
    // The offsets follow the ZIP format. In a directory record, 24 is the unpacked size and 42 the
    // position of the entry's own header; in the end record, 8 and 10 are the entry counts and 16
    // the position of the directory. Each case changes as little as possible, so that just one
    // check can give the expected reason: 100 << 20 is 100 MB, well under the limit of 512 MB, so
    // only its ratio to the packed size is wrong.
    const struct
    {
        const char* file;
        // Refers to the byte arrays above, which must outlive the table.
        const QByteArray& archive;
        std::function<void(QByteArray&)> damage;
        QString reason;
    } cases[] = {
        {"riesig.ods", ods,
         [](QByteArray& z) { setField(z, directoryRecord(z, "content.xml") + 24, 0xFFFFFFF0, 4); },
         QStringLiteral("Der Eintrag „content.xml“ des ZIP-Archivs wäre entpackt größer als 512 MB; so große "
                        "Arbeitsmappen werden nicht gelesen.")},
        {"riesig.xlsx", xlsx,
         [](QByteArray& z) {
             // Just below 0xFFFFFFFF, which ZIP reserves as the mark for ZIP64 and which has its
             // own case and reason further down.
             setField(z, directoryRecord(z, "xl/worksheets/sheet1.xml") + 24, 0xFFFFFFF0, 4);
         },
         QStringLiteral(
             "Der Eintrag „xl/worksheets/sheet1.xml“ des ZIP-Archivs wäre entpackt größer als 512 MB; "
             "so große Arbeitsmappen werden nicht gelesen.")},
        {"bombe.ods", ods,
         [](QByteArray& z) { setField(z, directoryRecord(z, "content.xml") + 24, 100 << 20, 4); },
         QStringLiteral(
             "Der Eintrag „content.xml“ des ZIP-Archivs wäre entpackt mehr als 1000-mal so groß wie "
             "gepackt; eine solche Datei wird zum Schutz vor ZIP-Bomben nicht gelesen.")},
        {"viele.ods", many,
         [](QByteArray& z) {
             // Each claim is also far more than 1000 times the few packed bytes, yet the expected
             // reason is the total, so the ratio alone must not refuse entries of this size.
             for (int part = 0; part < 300; ++part)
                 setField(
                     z,
                     directoryRecord(
                         z, QStringLiteral("teil-%1.xml").arg(part, 3, 10, QLatin1Char('0')).toLatin1()) +
                         24,
                     4 << 20, 4);
         },
         QStringLiteral(
             "Das ZIP-Archiv wäre entpackt größer als 1024 MB; so große Arbeitsmappen werden nicht "
             "gelesen.")},
        {"zip64.ods", ods,
         [](QByteArray& z) { setField(z, directoryRecord(z, "content.xml") + 24, 0xFFFFFFFF, 4); },
         QStringLiteral("Das ZIP-Archiv ist im Format ZIP64 gespeichert, das nicht unterstützt wird.")},
        {"verzeichnis-hinter-ende.ods", ods,
         [](QByteArray& z) { setField(z, endRecord(z) + 16, static_cast<quint32>(z.size()) + 1000, 4); },
         broken},
        {"eintrag-hinter-ende.ods", ods,
         [](QByteArray& z) {
             // A position equal to the archive's size is the first one past its end.
             setField(z, directoryRecord(z, "content.xml") + 42, static_cast<quint32>(z.size()), 4);
         },
         broken},
        {"verzeichnis-abgeschnitten.ods", ods, [](QByteArray& z) { z.remove(endRecord(z) - 20, 20); },
         broken},
        {"ein-eintrag-mehr.ods", ods,
         [](QByteArray& z) {
             // writeOds packs two entries, so 3 is one too many. Both counts change together, so
             // they agree with each other and only the directory itself contradicts them.
             setField(z, endRecord(z) + 8, 3, 2);
             setField(z, endRecord(z) + 10, 3, 2);
         },
         broken},
        {"ein-eintrag-weniger.xlsx", xlsx,
         [](QByteArray& z) {
             // Reads just the low byte, which is enough for a workbook with fewer than 256 parts.
             // The cast keeps a byte from 0x80 up from turning negative.
             const quint32 count = static_cast<quint8>(z[endRecord(z) + 10]) - 1u;
             setField(z, endRecord(z) + 8, count, 2);
             setField(z, endRecord(z) + 10, count, 2);
         },
         broken},
    };
    for (const auto& c : cases) {
        // A copy, so the damage of one case does not reach the next one that uses the same
        // archive.
        QByteArray damaged = c.archive;
        c.damage(damaged);
        // Catches a damage function that found nothing to change; the file would then still be
        // good and the checks below would mislead.
        ASSERT_NE(damaged, c.archive) << c.file;
        ASSERT_TRUE(writeBytes(at(c.file), damaged)) << c.file;
        SpreadsheetReader reader;
        EXPECT_FALSE(reader.read(at(c.file))) << c.file;
        // Here the whole message must match, unlike the comparison by prefix further up.
        EXPECT_EQ(reader.error().message().toStdString(),
                  QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")
                      .arg(at(c.file), c.reason)
                      .toStdString());
    }
    // The reader's own passes over the package check the directory too, should they ever be given
    // one the workbook has not checked.
    QByteArray huge = ods;
    setField(huge, directoryRecord(huge, "content.xml") + 24, 0xFFFFFFF0, 4);
    // These two take the archive's bytes directly and report by exception, while SpreadsheetReader
    // returns false and keeps a message.
    EXPECT_THROW(OdsMissedCells::read(huge), std::runtime_error);
    huge = xlsx;
    setField(huge, directoryRecord(huge, "xl/worksheets/sheet1.xml") + 24, 0xFFFFFFF0, 4);
    EXPECT_THROW(XlsxInlineStrings::read(huge), std::runtime_error);
}

// What the one writing interface writes, the one reading interface reads back as written.
TEST(SpreadsheetWriter, EveryFormatWritesAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"bewerber.xls", "bewerber.xlsx", "bewerber.csv"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        SpreadsheetWriter writer;
        ASSERT_TRUE(writer.open(path, {.sheetName = QStringLiteral("Bewerber")})) << name;
        // The last column stays empty in the data row. It must come back as an empty text, because
        // show() would print a row of six cells without the final separator.
        ASSERT_TRUE(writer.writeHeader({"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name", "Leer"})) << name;
        // The postcode is passed as text to keep its zero; the other values keep their types, so
        // each format has to write dates, decimals and booleans its own way.
        ASSERT_TRUE(writer.writeRow({QStringLiteral("01067"), QDate(1960, 12, 31), 42, 2.5, true,
                                     QStringLiteral("Jürgen Öß"), QVariant()}))
            << name;
        // The file is complete only after this, so the reader must not open it earlier.
        ASSERT_TRUE(writer.close()) << name << ": " << writer.error().message().toStdString();

        SpreadsheetReader reader;
        ASSERT_TRUE(reader.read(path)) << name << ": " << reader.error().message().toStdString();
        // value(0) gives an empty sheet when there is none, so the comparison fails with a
        // readable text instead of crashing.
        const QList<QStringList> rows = reader.sheets().value(0).rows;
        EXPECT_EQ(show(rows),
                  show({{"PLZ", "Geburt", "Nr", "Anteil", "Aktiv", "Name", "Leer"},
                        {"01067", "31.12.1960", "42", "2,5", "TRUE", QStringLiteral("Jürgen Öß"), ""}}))
            << name;
    }

    SpreadsheetWriter writer;
    const QString missing = dir.filePath("fehlt/bewerber.csv");
    // open() succeeds although the folder does not exist; the failure is reported by close(), so a
    // caller has to check that result to know that the file was written.
    ASSERT_TRUE(writer.open(missing));
    writer.writeRow({1});
    EXPECT_FALSE(writer.close());
    EXPECT_EQ(writer.error().message(),
              QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Sie lässt "
                             "sich nicht anlegen oder überschreiben.")
                  .arg(missing));
}

} // namespace
