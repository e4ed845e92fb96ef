/*
 * Checks XlsWriter mostly by reading its output back: a test adds rows, often under a header,
 * calls toData() or save(), and compares what XlsReader makes of the result. Rows come in as
 * values or, through addCells(), as UTF-8 cells. A header has to be set before the first row. A
 * refused call returns false and leaves a message, and the writer goes on working afterwards.
 */
#include "formats/XlsReader.h"
#include "formats/XlsWriter.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::XlsCell;
using orv::formats::XlsReader;
using orv::formats::XlsWriter;

TEST(XlsWriter, ValuesReadBackThroughOurReader)
{
    // Long texts fill several CONTINUE records; the wide one forces the flag byte on every split.
    const QString longLatin = QString(XlsWriter::kMaxTextLength - 1, QChar(u'ä')) + QLatin1Char('!');
    // 20,000 wide characters need 40,000 bytes, more than one record takes. The text above fills
    // the cell limit exactly, and its closing ! would expose a lost or shifted tail.
    const QString longWide = QString(20000, QChar(u'Ł'));
    XlsWriter writer;
    writer.setSheetName("Sheet 1");
    ASSERT_TRUE(writer.setHeader({"NAME", "PLZ", "BETRAG", "AKTIV", "DATUM", "LANG"}));
    ASSERT_TRUE(writer.addRow({"Jürgen Groß", "01234", 12.5, true, QDate(1961, 4, 30), longLatin}));
    // 1899 lies before the first day of the date system, so this date is stored as text.
    ASSERT_TRUE(writer.addRow({QVariant(), 49080, -3, false, QDate(1899, 5, 1), longWide}));
    ASSERT_TRUE(writer.addRow({"Jürgen Groß", 1e10, 0.1, QVariant(), QVariant(), "€ – „x“"}));

    const XlsReader reader = XlsReader::fromData(writer.toData(), "written.xls");
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList{"Sheet 1"});
    // The header counts as a row: 1 + 3.
    EXPECT_EQ(reader.rowCount(), 4);
    EXPECT_EQ(reader.columnCount(), 6);
    const QList<QStringList> expected = {
        {"NAME", "PLZ", "BETRAG", "AKTIV", "DATUM", "LANG"},
        {"Jürgen Groß", "01234", "12,5", "TRUE", "30.04.1961", longLatin},
        {"", "49080", "-3", "FALSE", "01.05.1899", longWide},
        {"Jürgen Groß", "10000000000", "0,1", "", "", "€ – „x“"},
    };
    EXPECT_EQ(reader.rows(), expected);
    EXPECT_EQ(reader.cell(2, 1).kind(), XlsCell::Kind::Number);
    EXPECT_EQ(reader.cell(1, 4).kind(), XlsCell::Kind::Date);
    EXPECT_EQ(reader.cell(1, 4).date(), QDate(1961, 4, 30));
    EXPECT_EQ(reader.cell(2, 4).kind(), XlsCell::Kind::Text);
    // A postcode given as a string stays text, which keeps its leading zero.
    EXPECT_EQ(reader.cell(1, 1).kind(), XlsCell::Kind::Text);
    EXPECT_TRUE(reader.cell(2, 0).isEmpty());
}

TEST(XlsWriter, RepeatedTextsAreStoredOnceAndReadBackRightAfterTheTableGrows)
{
    // Thousands of texts make the look-up table grow several times; texts of the same length,
    // one-byte and wide, must not be taken for each other, and each repeated text is stored once.
    XlsWriter writer;
    ASSERT_TRUE(writer.setHeader({"EINMALIG", "ORT", "ZEICHEN"}));
    QList<QStringList> expected{{"EINMALIG", "ORT", "ZEICHEN"}};
    for (int i = 0; i < 3000; ++i) {
        const QString unique = QStringLiteral("Bewerber %1").arg(i, 5, 10, QLatin1Char('0'));
        const QString place = QStringLiteral("Ort %1").arg(i % 700, 3, 10, QLatin1Char('0'));
        // i and i % 50 are both odd or both even, so there are 25 signs with Ł and 25 with L.
        // Together with the 700 places that makes 750 texts.
        const QString sign = i % 2 ? QStringLiteral("Łx%1").arg(i % 50) : QStringLiteral("Lx%1").arg(i % 50);
        ASSERT_TRUE(writer.addRow({unique, place, sign}));
        expected.append({unique, place, sign});
    }
    const QByteArray data = writer.toData();
    const XlsReader reader = XlsReader::fromData(data, "repeated.xls");
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.rows(), expected);

    // The same rows with the unique column only: the repeated columns add their cell records
    // and 750 texts, not 6000.
    XlsWriter uniqueOnly;
    ASSERT_TRUE(uniqueOnly.setHeader({"EINMALIG", "ORT", "ZEICHEN"}));
    for (int i = 0; i < 3000; ++i)
        ASSERT_TRUE(uniqueOnly.addRow({QStringLiteral("Bewerber %1").arg(i, 5, 10, QLatin1Char('0'))}));
    // A cell pointing to a shared text takes 14 bytes: 4 of header, 6 for row, column and format,
    // 4 for the index. Two repeated columns over 3000 rows make 84,000.
    const qsizetype cellRecords = 2 * 3000 * 14;
    // A text costs 3 bytes for count and flag plus its characters, two bytes each when wide. The
    // sum, 7,900, is generous, since it allows 50 signs of either sort. Storing the place anew for
    // each row would cost 3000 * 10 = 30,000 bytes and break the bound.
    const qsizetype texts = 700 * (3 + 7) + 50 * (3 + 4) + 50 * (3 + 2 * 4);
    EXPECT_LE(data.size() - uniqueOnly.toData().size(), cellRecords + texts + 1024);
}

TEST(XlsWriter, CellsStraightFromADatabaseReadBackAsValuesDo)
{
    // The same row once as values and once as UTF-8 cells reads back the same; a text longer than
    // a cell holds is refused by its characters, not its bytes.
    using Cell = XlsWriter::Cell;
    const QByteArray jurgen = QString("Jürgen Groß").toUtf8();
    const QByteArray lodz = QString("Łódź").toUtf8();
    XlsWriter writer;
    ASSERT_TRUE(writer.setHeader({"NAME", "ORT", "ZAHL", "LEER"}));
    ASSERT_TRUE(writer.addRow({"Jürgen Groß", "Łódź", 49080, QVariant()}));
    // A default Cell{} is the counterpart of an empty QVariant().
    ASSERT_TRUE(writer.addCells({Cell{Cell::Kind::Text, jurgen, 0}, Cell{Cell::Kind::Text, lodz, 0},
                                 Cell{Cell::Kind::Number, {}, 49080}, Cell{}}));
    const XlsReader reader = XlsReader::fromData(writer.toData(), "cells.xls");
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    const QStringList row{"Jürgen Groß", "Łódź", "49080", ""};
    EXPECT_EQ(reader.rows(), (QList<QStringList>{{"NAME", "ORT", "ZAHL", "LEER"}, row, row}));

    // 20,000 two-byte characters are 40,000 bytes but fit; 40,000 of them do not.
    const QByteArray fits = QString(20000, QChar(u'ä')).toUtf8();
    const QByteArray tooLong = QString(40000, QChar(u'ä')).toUtf8();
    EXPECT_TRUE(writer.addCells({Cell{Cell::Kind::Text, fits, 0}}));
    EXPECT_FALSE(writer.addCells({Cell{Cell::Kind::Text, tooLong, 0}}));
    EXPECT_TRUE(writer.reason().contains("40000 Zeichen")) << writer.reason().toStdString();
}

TEST(XlsWriter, RefusesWhatASheetCannotHold)
{
    XlsWriter writer;
    EXPECT_FALSE(writer.addRow({QString(XlsWriter::kMaxTextLength + 1, QChar(u'x'))}));
    EXPECT_EQ(writer.error(),
              "Zeile 1, Spalte 1: Ein Text mit 32768 Zeichen ist länger als die 32767, die eine "
              ".xls-Zelle fasst.");
    EXPECT_FALSE(writer.addRow(QVariantList(XlsWriter::kMaxColumns + 1, 1)));
    // Neither refused row is counted, so the row added next is the first.
    EXPECT_EQ(writer.rowCount(), 0);
    ASSERT_TRUE(writer.addRow({1}));
    EXPECT_FALSE(writer.setHeader({"late"}));

    // Starts at 1 because one row is already in. The sheet ends up with 65,536 rows, and the last
    // one, index 65535, holds its own number.
    for (int i = 1; i < XlsWriter::kMaxRows; ++i)
        ASSERT_TRUE(writer.addRow({i}));
    EXPECT_FALSE(writer.addRow({0}));
    EXPECT_EQ(writer.error(), "Ein .xls-Tabellenblatt fasst höchstens 65536 Zeilen.");
    // The refused row must not spoil what was added before it, so the full sheet still has to read
    // back.
    const XlsReader reader = XlsReader::fromData(writer.toData(), "full.xls");
    ASSERT_TRUE(reader.isOk()) << reader.error().toStdString();
    EXPECT_EQ(reader.rowCount(), XlsWriter::kMaxRows);
    EXPECT_EQ(reader.cell(XlsWriter::kMaxRows - 1, 0).text(), "65535");
}

TEST(XlsWriter, SheetNamesAsExcelAllowsThem)
{
    // The characters / and : turn into underscores, an empty name gets a default, and a long one
    // is cut to 31 characters.
    const std::pair<QString, QString> cases[] = {
        {"Kandidaten", "Kandidaten"},
        {"a/b:c", "a_b_c"},
        {"", "Sheet1"},
        {QString(40, QChar(u'x')), QString(31, QChar(u'x'))},
        {"Übergabe Łódź", "Übergabe Łódź"},
    };
    for (const auto& [given, written] : cases) {
        XlsWriter writer;
        writer.setSheetName(given);
        writer.addRow({1});
        EXPECT_EQ(XlsReader::fromData(writer.toData(), "n.xls").sheetNames(), QStringList{written});
    }
}

TEST(XlsWriter, SaveReplacesWholeFilesOrNamesTheFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("export.xls");
    XlsWriter first;
    first.addRow({"alt", "alt"});
    ASSERT_TRUE(first.save(path)) << first.error().toStdString();
    XlsWriter second;
    // One column narrower than the first file, so a leftover of that file would show up as a
    // second cell.
    second.addRow({"neu"});
    ASSERT_TRUE(second.save(path)) << second.error().toStdString();
    const XlsReader reader = XlsReader::open(path);
    EXPECT_EQ(reader.rows(), QList<QStringList>{{"neu"}});
    // A single file in the folder means that no temporary one was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"export.xls"});

    const QString missing = dir.filePath("fehlt/export.xls");
    EXPECT_FALSE(second.save(missing));
    EXPECT_TRUE(second.error().startsWith("Die Datei „" + missing + "“ kann nicht geschrieben werden: "))
        << second.error().toStdString();
}
