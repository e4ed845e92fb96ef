/*
 * Feeds XlsReader with workbooks assembled byte by byte and checks the cells, dates, strings and
 * error messages that come out. Small helpers turn numbers and texts into little-endian record
 * bodies, record() puts type and length in front, and Book joins the records into a stream whose
 * sheet offsets it fills in afterwards. XlsContainer wraps that stream as a compound file, and
 * read() hands the bytes to the reader. Where an ordinary workbook is enough, XlsWriter produces
 * it.
 */
#include "formats/XlsContainer.h"
#include "formats/XlsReader.h"
#include "formats/XlsWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using orv::formats::XlsCell;
using orv::formats::XlsContainer;
using orv::formats::XlsReader;
using Kind = XlsCell::Kind;

namespace {

QByteArray le16(quint16 v)
{
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    return QByteArray(bytes, 2);
}

QByteArray le32(quint32 v)
{
    return le16(static_cast<quint16>(v & 0xFFFF)) + le16(static_cast<quint16>(v >> 16));
}

QByteArray leDouble(double d)
{
    // memcpy reads the bit pattern without breaking the aliasing rules, as a pointer cast would.
    // The low 32 bits go first.
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    return le32(static_cast<quint32>(bits)) + le32(static_cast<quint32>(bits >> 32));
}

// The length field has 16 bits and leaves out the four header bytes, so a body must stay below
// 65,536 bytes.
QByteArray record(quint16 type, const QByteArray& body)
{
    return le16(type) + le16(static_cast<quint16>(body.size())) + body;
}

// A cell record's first six bytes: row, column, cell format.
QByteArray at(quint16 row, quint16 column, quint16 xf = 0)
{
    return le16(row) + le16(column) + le16(xf);
}

// RK of a double: its upper 32 bits, the two low bits cleared.
quint32 rkOfDouble(double d)
{
    // Exact when the lower 34 bits of the double are zero, as for 1.5, whose upper half is
    // 0x3FF80000. The two cleared bits are flags a caller can set: 1 means divided by 100, 2 means
    // the rest is a whole number.
    quint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    return static_cast<quint32>(bits >> 32) & 0xFFFFFFFCu;
}

// Writes a 16-bit character count, a flag byte of 0 and one byte per character. The text comes as
// a C string, so it can't contain a NUL.
QByteArray compressed(const char* latin1)
{
    const QByteArray s(latin1);
    return le16(static_cast<quint16>(s.size())) + QByteArray(1, '\0') + s;
}

QByteArray wide(const QString& text)
{
    // Flag byte 1 announces two bytes per character. The count is in UTF-16 units, as
    // QString::size() gives it: Łódź has length 4 and 8 bytes of text.
    QByteArray b = le16(static_cast<quint16>(text.size())) + QByteArray(1, '\x01');
    for (const QChar c : text)
        b += le16(c.unicode());
    return b;
}

// A workbook stream built record by record, for the cases no writer at hand produces on demand.
// Cell formats: 0 General, 1 built-in date, 2 "00000", 3 "DD.MM.YYYY", 4 "hh:mm", 5 "#,##0.00".
struct Book
{
    QByteArray globalsBefore; // records before the cell formats (FILEPASS, DATEMODE)
    QByteArray sst;           // SST and CONTINUE records
    QByteArray cells;
    // Goes into the first record of the stream; the sheet's own opening record keeps 0x0600.
    quint16 version = 0x0600;
    int sheetRecords = 1;      // more than one names the same sheet again
    // Takes effect when sheetRecords is at least 2, since stream() applies it to the record with
    // index 1.
    quint32 secondSheetAt = 0; // where the second sheet record points, when not 0

    // A sheet record names the position where its sheet starts, which is known once the global
    // part is finished. So the records are first written with offset 0 and patched when g has its
    // full length. Four bytes replace four bytes, which leaves the other positions as they were.
    QByteArray stream() const
    {
        QByteArray g = record(0x0809, le16(version) + le16(0x0005) + QByteArray(12, '\0')) + globalsBefore;
        const std::pair<quint16, const char*> formats[] = {
            {164, "00000"}, {165, "DD.MM.YYYY"}, {166, "hh:mm"}, {167, "#,##0.00"}};
        for (const auto& [id, code] : formats)
            g += record(0x041E, le16(id) + compressed(code));
        // A cell refers to these by their place in this list, not by format id: at(0, 0, 2) picks
        // the third, 164, which is 00000. Reordering the list would change what the cells in the
        // tests mean.
        for (const quint16 fmt : {0, 14, 164, 165, 166, 167})
            g += record(0x00E0, le16(0) + le16(fmt) + QByteArray(16, '\0'));
        g += sst;
        const qsizetype sheetRecordAt = g.size() + 4;
        for (int i = 0; i < sheetRecords; ++i)
            g += record(0x0085, le32(0) + QByteArray(2, '\0') + QByteArray(1, '\x06') + QByteArray(1, '\0') +
                                    "Tabel1");
        g += record(0x000A, {});
        const QByteArray offset = le32(static_cast<quint32>(g.size()));
        // Sheet records are 18 bytes apart: 4 of header, then 4 + 2 + 1 + 1 and the six letters of
        // Tabel1. A name of another length needs another step here.
        for (int i = 0; i < sheetRecords; ++i)
            g.replace(sheetRecordAt + i * 18, 4, i == 1 && secondSheetAt ? le32(secondSheetAt) : offset);
        return g + record(0x0809, le16(0x0600) + le16(0x0010) + QByteArray(12, '\0')) + cells +
               record(0x000A, {});
    }

    QByteArray file() const
    {
        QString error;
        return XlsContainer::wrapWorkbookStream({stream()}, &error);
    }
};

XlsReader read(const Book& book)
{
    return XlsReader::fromData(book.file(), QStringLiteral("test.xls"));
}

} // namespace

TEST(XlsReader, CellValuesByRecordKind)
{
    struct Case
    {
        const char* what;
        QByteArray records;
        Kind kind;
        QString text;
        double number;
    };
    // A formula result whose last two bytes are FF FF isn't a number; byte 0 then tells its type.
    // Type 0 is text, which follows in a record of its own, 0x0207.
    const QByteArray stringResult = leDouble(0).replace(0, 1, QByteArray(1, '\0')).replace(6, 2, "\xFF\xFF");
    // The same marker with other types: 1 is a boolean, 2 an error, 3 an empty text, and byte 2
    // holds the value. special(2, 0x2A) gives 02 00 2A 00 00 00 FF FF, read as #N/A.
    auto special = [](char type, char value) {
        QByteArray r(8, '\0');
        r[0] = type;
        r[2] = value;
        r[6] = '\xFF';
        r[7] = '\xFF';
        return r;
    };
    const QByteArray formulaTail = le16(0) + le32(0) + le16(0); // flags, reserved, no formula tokens
    // RK integers sit above the two flag bits: (12345 << 2) | 3 means 12345 / 100 = 123.45. The
    // text uses a decimal comma and hides the rounding noise of 0.1 + 0.2, while number() keeps
    // the raw value. Cell format 2 pads 1234 to 01234 but leaves it a number. A negative serial
    // comes back as a plain number despite its date format.
    const Case cases[] = {
        {"RK integer", record(0x027E, at(0, 0) + le32((1234u << 2) | 2)), Kind::Number, "1234", 1234},
        {"RK integer / 100", record(0x027E, at(0, 0) + le32((12345u << 2) | 3)), Kind::Number, "123,45",
         123.45},
        {"RK negative", record(0x027E, at(0, 0) + le32((static_cast<quint32>(-7) << 2) | 2)), Kind::Number,
         "-7", -7},
        {"RK double", record(0x027E, at(0, 0) + le32(rkOfDouble(1.5))), Kind::Number, "1,5", 1.5},
        {"RK double / 100", record(0x027E, at(0, 0) + le32(rkOfDouble(1234.0) | 1)), Kind::Number, "12,34",
         12.34},
        {"NUMBER whole", record(0x0203, at(0, 0) + leDouble(3.0)), Kind::Number, "3", 3},
        {"NUMBER noise", record(0x0203, at(0, 0) + leDouble(0.1 + 0.2)), Kind::Number, "0,3", 0.1 + 0.2},
        {"NUMBER postcode", record(0x0203, at(0, 0, 2) + leDouble(1234)), Kind::Number, "01234", 1234},
        {"RK postcode", record(0x027E, at(0, 0, 2) + le32((1234u << 2) | 2)), Kind::Number, "01234", 1234},
        {"thousands format", record(0x0203, at(0, 0, 5) + leDouble(1234)), Kind::Number, "1234", 1234},
        {"built-in date", record(0x0203, at(0, 0, 1) + leDouble(29221)), Kind::Date, "01.01.1980", 29221},
        {"custom date RK", record(0x027E, at(0, 0, 3) + le32((25000u << 2) | 2)), Kind::Date, "11.06.1968",
         25000},
        {"time", record(0x0203, at(0, 0, 4) + leDouble(0.5)), Kind::Date, "12:00", 0.5},
        {"negative date", record(0x0203, at(0, 0, 3) + leDouble(-3)), Kind::Number, "-3", -3},
        {"LABEL umlaut", record(0x0204, at(0, 0) + compressed("M\xFCller")), Kind::Text, "Müller", 0},
        {"LABEL wide", record(0x0204, at(0, 0) + wide("Łódź")), Kind::Text, "Łódź", 0},
        {"BOOLERR true", record(0x0205, at(0, 0) + "\x01" + QByteArray(1, '\0')), Kind::Bool, "TRUE", 1},
        {"BOOLERR error", record(0x0205, at(0, 0) + "\x07\x01"), Kind::Error, "#DIV/0!", 0},
        {"FORMULA number", record(0x0006, at(0, 0) + leDouble(42.5) + formulaTail), Kind::Number, "42,5",
         42.5},
        {"FORMULA text",
         record(0x0006, at(0, 0) + stringResult + formulaTail) + record(0x0207, compressed("Summe")),
         Kind::Text, "Summe", 0},
        {"FORMULA bool", record(0x0006, at(0, 0) + special(1, 0) + formulaTail), Kind::Bool, "FALSE", 0},
        {"FORMULA error", record(0x0006, at(0, 0) + special(2, 0x2A) + formulaTail), Kind::Error, "#N/A", 0},
        {"FORMULA empty text", record(0x0006, at(0, 0) + special(3, 0) + formulaTail), Kind::Text, "", 0},
        {"later cell wins", record(0x0203, at(0, 0) + leDouble(1)) + record(0x0203, at(0, 0) + leDouble(2)),
         Kind::Number, "2", 2},
    };
    for (const Case& c : cases) {
        Book book;
        book.cells = c.records;
        const XlsReader reader = read(book);
        ASSERT_TRUE(reader.isOk()) << c.what << ": " << reader.error().toStdString();
        const XlsCell cell = reader.cell(0, 0);
        EXPECT_EQ(cell.kind(), c.kind) << c.what;
        EXPECT_EQ(cell.text(), c.text) << c.what;
        // Dividing by 100 can land a few bits beside the literal, so the comparison allows for
        // rounding.
        EXPECT_DOUBLE_EQ(cell.number(), c.number) << c.what;
    }
}

TEST(XlsReader, DatesOfBothDateSystems)
{
    Book book;
    book.cells = record(0x0203, at(0, 0, 1) + leDouble(27759));
    EXPECT_EQ(read(book).cell(0, 0).date(), QDate(1975, 12, 31));
    // A 1 in record 0x0022 switches to the 1904 system, where the same serial stands for a day
    // 1462 days later: four years and one day.
    book.globalsBefore = record(0x0022, le16(1));
    const XlsCell cell = read(book).cell(0, 0);
    EXPECT_EQ(cell.date(), QDate(1980, 1, 1));
    EXPECT_EQ(cell.text(), "01.01.1980");
}

TEST(XlsReader, MulRkRowAndColumnLetters)
{
    // Record 0x00BD holds several cells of one row: the row, the first column 36, a format and an
    // RK value per cell, and the last column 38. The Kopf cell of row 0 comes after it, so the
    // reader must not count on ascending rows.
    Book book;
    // Columns AK, AL and AM of row 2.
    book.cells = record(0x00BD, le16(2) + le16(36) + le16(0) + le32((5u << 2) | 2) + le16(2) +
                                    le32((815u << 2) | 2) + le16(1) + le32((29221u << 2) | 2) + le16(38)) +
                 record(0x0204, at(0, 0) + compressed("Kopf"));
    const XlsReader reader = read(book);
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.rowCount(), 3);
    EXPECT_EQ(reader.columnCount(), 39);
    EXPECT_EQ(reader.cell(2, u"AK").text(), "5");
    EXPECT_EQ(reader.cell(2, u"AL").text(), "00815");
    EXPECT_EQ(reader.cell(2, u"am").date(), QDate(1980, 1, 1));
    // Row 1 has no records and column 39 lies past the last one; both give an empty cell.
    EXPECT_TRUE(reader.cell(1, u"A").isEmpty());
    EXPECT_TRUE(reader.cell(2, 39).isEmpty());
    const QList<QStringList> rows = reader.rows();
    ASSERT_EQ(rows.size(), 3);
    // Rows are padded to the sheet's full width, so row 0 has 39 entries for its one cell.
    EXPECT_EQ(rows[0].size(), 39);
    EXPECT_EQ(rows[0][0], "Kopf");
    EXPECT_EQ(rows[2].mid(36), (QStringList{"5", "00815", "01.01.1980"}));

    const std::pair<const char16_t*, int> letters[] = {{u"A", 0},    {u"Z", 25}, {u"AA", 26}, {u"AM", 38},
                                                       {u"IV", 255}, {u"", -1},  {u"A1", -1}, {u"ABCD", -1}};
    for (const auto& [text, index] : letters)
        EXPECT_EQ(XlsReader::columnIndex(QStringView(text)), index) << QString::fromUtf16(text).toStdString();
}

TEST(XlsReader, SharedStringsSplitAcrossContinueRecords)
{
    // String 0 starts with one byte per character and goes on in UTF-16 after the split; string 1
    // carries formatting runs and an extension block that both run over the next split; string 2
    // starts a record of its own, with no flag byte in front.
    const QByteArray first = le16(11) + QByteArray(1, '\0') +
                             "Stra\xDF"
                             "e ";
    // Flag 0x0C says that formatting runs (0x08) and an extension block (0x04) follow the
    // characters: here two runs of four bytes and three bytes of extension. The first run still
    // fits in this record.
    QByteArray second = le16(4) + QByteArray(1, '\x0C') + le16(2) + le32(3) + "Abcd" + le32(0);
    // What is left of string 1 isn't character data, so no new flag byte precedes it.
    const QByteArray secondRest = le32(0) + "xyz";
    // This split falls inside the characters of string 0, so the record starts with a new flag
    // byte. Its 11 characters are 7 before the split and 4 after it.
    QByteArray cont1 = QByteArray(1, '\x01');
    for (const QChar c : QStringLiteral("Łódź"))
        cont1 += le16(c.unicode());
    cont1 += second;
    Book book;
    book.sst = record(0x00FC, le32(3) + le32(3) + first) + record(0x003C, cont1) +
               record(0x003C, secondRest + compressed("Ende"));
    book.cells = record(0x00FD, at(0, 0) + le32(0)) + record(0x00FD, at(0, 1) + le32(1)) +
                 record(0x00FD, at(0, 2) + le32(2));
    const XlsReader reader = read(book);
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.rows().value(0), (QStringList{"Straße Łódź", "Abcd", "Ende"}));
}

TEST(XlsReader, BadInputGivesErrorNamingFileAndNoSheets)
{
    QByteArray valid;
    {
        orv::formats::XlsWriter writer;
        writer.addRow({"a", 1});
        valid = writer.toData();
    }
    Book encrypted;
    encrypted.globalsBefore = record(0x002F, le16(1) + QByteArray(52, '\0'));
    Book absurd;
    // The claimed size alone has to be refused, as the sheet holds no cells.
    absurd.cells = record(0x0200, le32(0) + le32(10'000'000) + le16(0) + le16(40'000) + le16(0));
    Book biff5;
    biff5.version = 0x0500;
    Book missingString;
    missingString.cells = record(0x00FD, at(0, 0) + le32(7));
    Book sameSheetTwice;
    // Both records point to the same start, so the two sheets overlap.
    sameSheetTwice.sheetRecords = 2;
    Book sheetBeyondStream;
    sheetBeyondStream.sheetRecords = 2;
    sheetBeyondStream.secondSheetAt = 0xFFFFFF00;
    Book farColumn;
    farColumn.cells = record(0x0203, at(0, 300) + leDouble(1));
    Book cutStream; // the stream ends inside a cell record
    // The header promises 8000 bytes, while six follow, plus the four of the closing record that
    // stream() appends.
    cutStream.cells = le16(0x0203) + le16(8000) + at(0, 0);

    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty file", {}, "Sie ist leer."},
        {"not a compound file", "Name;Vorname\nMüller;Anna\n",
         "Sie ist keine Excel-97-2003-Arbeitsmappe (.xls)."},
        {"xlsx renamed", QByteArray("PK\x03\x04", 4) + QByteArray(100, 'x'),
         "Sie ist eine Excel-Arbeitsmappe ab Excel 2007 (.xlsx) mit der Endung .xls."},
        {"truncated container", valid.left(1536), "abgeschnitten"},
        {"truncated stream", cutStream.file(),
         "Die Arbeitsmappe endet mitten in einem Datensatz; die Datei ist abgeschnitten."},
        {"encrypted", encrypted.file(), "Die Arbeitsmappe ist verschlüsselt (mit einem Kennwort geschützt)."},
        {"absurd dimensions", absurd.file(), "gibt 10000000 Zeilen und 40000 Spalten an"},
        {"Excel 95", biff5.file(), "Die Arbeitsmappe hat nicht das Format Excel 97-2003 (BIFF8)."},
        {"missing shared string", missingString.file(), "verweist auf einen fehlenden Text."},
        {"column beyond IV", farColumn.file(), "hat eine Zelle jenseits der Spalte IV."},
        {"one sheet named twice", sameSheetTwice.file(), "überschneidet sich mit einem anderen."},
        {"sheet beyond the stream", sheetBeyondStream.file(), "liegt außerhalb der Arbeitsmappe."},
    };
    for (const Case& c : cases) {
        const XlsReader reader = XlsReader::fromData(c.bytes, QStringLiteral("/tmp/mitglieder.xls"));
        EXPECT_FALSE(reader.isOk()) << c.what;
        EXPECT_EQ(reader.sheetCount(), 0) << c.what;
        EXPECT_EQ(reader.rowCount(), 0) << c.what;
        EXPECT_TRUE(reader.error().startsWith("Die Datei „/tmp/mitglieder.xls“ kann nicht gelesen werden: "))
            << c.what;
        EXPECT_TRUE(reader.error().contains(QString::fromUtf8(c.reason)))
            << c.what << ": " << reader.error().toStdString();
    }
    // The uncut bytes have to open, which shows that the truncated case fails because of the cut.
    EXPECT_TRUE(XlsReader::fromData(valid, "valid.xls").isOk());
}

TEST(XlsReader, OpensFilesByPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.xls");
    orv::formats::XlsWriter writer;
    writer.setSheetName("Mitglieder");
    writer.addRow({"Müller", 1});
    ASSERT_TRUE(writer.save(path)) << writer.error().toStdString();
    const XlsReader reader = XlsReader::open(path);
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList{"Mitglieder"});
    EXPECT_EQ(reader.cell(0, 0).text(), "Müller");

    const XlsReader missing = XlsReader::open(dir.filePath("fehlt.xls"));
    EXPECT_FALSE(missing.isOk());
    EXPECT_TRUE(missing.error().contains(dir.filePath("fehlt.xls")));
}
