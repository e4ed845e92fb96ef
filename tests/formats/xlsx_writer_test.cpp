/*
 * Writes workbooks with our writer and checks the outcome, mostly by reading them back with our
 * reader. The order of calls is open, then header and rows, then close, and only the result of
 * close tells whether a file was produced. The failure tests look at the directory as well,
 * because a refused export must leave neither a partial file nor a damaged older one.
 */
#include "formats/XlsxReader.h"
#include "formats/XlsxWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::formats::XlsxReader;
using orv::formats::XlsxWriter;

namespace {

TEST(XlsxWriter, WhatItWritesReadsBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("liste.xlsx");
    // Exactly the permitted length. The umlauts take two bytes each in UTF-8, so a limit counted
    // in bytes would refuse this text, and the different last character shows whether the end was
    // cut off.
    const QString longest = QString(XlsxWriter::kMaxTextLength - 1, QChar(u'ä')) + QChar(u'€');
    // The rows hold what is easily lost: a leading zero, outer blanks, a line break, markup
    // characters and gaps between cells.
    const QList<QVariantList> rows = {
        {QStringLiteral("01067"), QStringLiteral("Jürgen Öß"), 42.5, 7},
        {QVariant(), QStringLiteral("  <a & b>\nzwei Zeilen  "), QVariant(), -0.25},
        {longest, QString(), QStringLiteral("0"), QVariant()},
    };
    XlsxWriter writer;
    ASSERT_TRUE(writer.open(path, QStringLiteral("Bewerber")));
    writer.writeHeader(
        {QStringLiteral("PLZ"), QStringLiteral("Name"), QStringLiteral("Wert"), QStringLiteral("Nr")});
    for (const QVariantList& row : rows)
        writer.writeRow(row);
    ASSERT_TRUE(writer.close()) << writer.errorString().toStdString();
    // The name with ".part" must be gone once close has succeeded.
    EXPECT_FALSE(QFile::exists(path + ".part"));

    XlsxReader reader;
    ASSERT_TRUE(reader.readFile(path)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.sheetNames(), QStringList{"Bewerber"});
    const QList<QVariantList> back = reader.rows();
    // The header comes back as an ordinary first row, followed by the three data rows.
    ASSERT_EQ(back.size(), 4);
    EXPECT_EQ(back[0], (QVariantList{"PLZ", "Name", "Wert", "Nr"}));
    // The integer 7 returns as the double 7.0, since a number cell does not record which of the
    // two it was.
    EXPECT_EQ(back[1], (QVariantList{QStringLiteral("01067"), QStringLiteral("Jürgen Öß"), 42.5, 7.0}));
    EXPECT_EQ(back[2],
              (QVariantList{QVariant(), QStringLiteral("  <a & b>\nzwei Zeilen  "), QVariant(), -0.25}));
    // libxlsxwriter writes no cell for an empty text, so the row ends with the "0".
    EXPECT_EQ(back[3], (QVariantList{longest, QVariant(), QStringLiteral("0")}));
}

TEST(XlsxWriter, ManyRowsAndColumns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("gross.xlsx");
    const int rowCount = 1000;
    // More than 26 columns, so the references go on past Z to two letters; the last of the 90 is
    // CL.
    const int columnCount = 90;
    QStringList header;
    for (int c = 0; c < columnCount; ++c)
        header.append(QStringLiteral("SPALTE_%1").arg(c));
    QVariantList row;
    // Every third column is a number, the others are text: 87 is divisible by three and 89 is not,
    // which the checks at the end rely on.
    for (int c = 0; c < columnCount; ++c)
        row.append(c % 3 == 0 ? QVariant(c) : QVariant(QStringLiteral("Wert ü %1").arg(c)));

    XlsxWriter writer;
    ASSERT_TRUE(writer.open(path, QStringLiteral("Export")));
    writer.writeHeader(header);
    for (int r = 0; r < rowCount; ++r) {
        // Gives each row its own text, so the last row read back proves that the rows kept their
        // order up to "Zeile 999".
        row[1] = QStringLiteral("Zeile %1").arg(r);
        writer.writeRow(row);
    }
    ASSERT_TRUE(writer.close()) << writer.errorString().toStdString();

    XlsxReader reader;
    ASSERT_TRUE(reader.readFile(path)) << reader.errorString().toStdString();
    const QList<QVariantList> back = reader.rows();
    ASSERT_EQ(back.size(), rowCount + 1);
    EXPECT_EQ(back.front().size(), columnCount);
    EXPECT_EQ(back.back().value(1), QStringLiteral("Zeile %1").arg(rowCount - 1));
    EXPECT_EQ(back.back().value(89), QStringLiteral("Wert ü 89"));
    EXPECT_EQ(back.back().value(87), 87.0);
}

TEST(XlsxWriter, TooLongTextLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("liste.xlsx");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    // Closed before the writer starts, so that the old content is really on disk.
    old.close();

    XlsxWriter writer;
    ASSERT_TRUE(writer.open(path, QStringLiteral("Bewerber")));
    // One character too many. The row call is not checked here; the error has to surface in close.
    writer.writeRow({QString(XlsxWriter::kMaxTextLength + 1, QChar(u'x'))});
    EXPECT_FALSE(writer.close());
    // The message counts from one, and without a header this is the first row of the sheet.
    EXPECT_TRUE(writer.errorString().contains(QStringLiteral("Zeile 1, Spalte 1")))
        << writer.errorString().toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    // The writer still exists at this point, so close itself must have cleaned up, not the
    // destructor.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.xlsx"});
}

TEST(XlsxWriter, RefusesASheetNameExcelRefuses)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A forbidden character, apostrophes at the ends, and 32 characters where Excel allows 31.
    for (const QString& name : {QStringLiteral("a/b"), QStringLiteral("'x'"), QString(32, QChar(u'n'))}) {
        XlsxWriter writer;
        EXPECT_FALSE(writer.open(dir.filePath("x.xlsx"), name)) << name.toStdString();
        EXPECT_FALSE(writer.errorString().isEmpty());
        // Closing after a refused open must report failure too, not an empty success.
        EXPECT_FALSE(writer.close());
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
