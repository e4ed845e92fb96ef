/*
 * Checks CsvWriter against exact bytes and then against CsvReader. The table cases add rows to a
 * writer built from a dialect and compare data() with the expected bytes, covering quoting,
 * encoding, line ends and the byte order mark. The round trip writes one set of awkward rows to a
 * temporary file and reads it back, which ties both classes to the same idea of the format.
 * Further tests cover characters the encoding lacks and a path that cannot be written.
 */
#include "formats/CsvReader.h"
#include "formats/CsvWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::formats::CsvDialect;
using orv::formats::CsvReader;
using orv::formats::CsvWriter;

namespace {

// Sets just the two properties the cases vary; the separator and line end keep the CsvDialect
// defaults, which the expected bytes show as ";" and CRLF.
CsvDialect dialect(CsvDialect::Quoting quoting, CsvDialect::Encoding encoding = CsvDialect::Encoding::Utf8)
{
    CsvDialect d;
    d.quoting = quoting;
    d.encoding = encoding;
    return d;
}

struct WriteCase
{
    const char* name;
    CsvDialect dialect;
    QList<QVariantList> rows;
    QByteArray bytes;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvWriteTable : public testing::TestWithParam<WriteCase>
{
};

TEST_P(CsvWriteTable, WritesTheBytes)
{
    CsvWriter writer(GetParam().dialect);
    for (const QVariantList& row : GetParam().rows)
        writer.addRow(row);
    EXPECT_EQ(writer.data(), GetParam().bytes);
}

// Some expected strings are split right after a hex escape, because the escape takes in all hex
// digits that follow: "\xDFe" would be one oversized value instead of ß and e. In the second case
// the comma needs no quotes, since the separator is ";", while a quote in the value does force
// them and is doubled.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvWriteTable,
    testing::Values(
        // Header row, every text quoted (an empty text too), numbers and missing values bare.
        WriteCase{"QuotedTextBareNumbers",
                  dialect(CsvDialect::Quoting::Text, CsvDialect::Encoding::Windows1252),
                  {{QString("WB"), QString("Straße")}, {QString(), QVariant()}, {3, QString("Süd \"A\"")}},
                  "\"WB\";\"Stra\xDF"
                  "e\"\r\n\"\";\r\n3;\"S\xFC"
                  "d \"\"A\"\"\"\r\n"},
        // No header and no quotes, as long as the value cannot split the line.
        WriteCase{"NoQuotes",
                  dialect(CsvDialect::Quoting::Never, CsvDialect::Encoding::Windows1252),
                  {{1, QString("Müller, Hans")}, {2, QString("\"Jupp\" Schmitz")}, {3, QString("a;b")}},
                  "1;M\xFCller, Hans\r\n2;\"\"\"Jupp\"\" Schmitz\"\r\n3;\"a;b\"\r\n"},
        WriteCase{"AllQuotedWithBomAndLf",
                  [] {
                      // The helper takes no line end, so this lambda sets it on the finished
                      // dialect.
                      CsvDialect d = dialect(CsvDialect::Quoting::All, CsvDialect::Encoding::Utf8WithBom);
                      d.lineEnd = "\n";
                      return d;
                  }(),
                  {{7, 2.5, QString("ü")}},
                  "\xEF\xBB\xBF\"7\";\"2,5\";\"\xC3\xBC\"\n"}),
    [](const testing::TestParamInfo<WriteCase>& p) { return p.param.name; });

TEST(CsvWriter, CountsCharactersWindows1252CannotHold)
{
    CsvWriter writer(dialect(CsvDialect::Quoting::Text, CsvDialect::Encoding::Windows1252));
    writer.addRow({QStringLiteral("Łódź €")});
    EXPECT_EQ(writer.unmappableCount(), 2);
    // Ł and ź have no place in Windows-1252 and become "?", which makes the count 2; ó is 0xF3 and
    // € is 0x80.
    EXPECT_EQ(writer.data(), QByteArray("\"?\xF3"
                                        "d? \x80\"\r\n"));
}

struct RoundTripCase
{
    const char* name;
    CsvDialect dialect;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const RoundTripCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvRoundTrip : public testing::TestWithParam<RoundTripCase>
{
};

TEST_P(CsvRoundTrip, KeepsEveryValue)
{
    // All characters here exist in Windows-1252, so the same rows can survive each tested
    // encoding.
    const QList<QStringList> rows = {
        {"PLZ", "Name", "Bemerkung"},
        {"01067", QStringLiteral("Jürgen Öß"), QStringLiteral("sagt \"Grüß Gott\"; dann geht er")},
        {"0049", "", QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3")},
        {" 007 ", QStringLiteral("Ärger € – „Zitat“"), ";"},
    };
    CsvWriter writer(GetParam().dialect);
    for (const QStringList& row : rows) {
        QVariantList values;
        // Values go in as QString, not as numbers, so "01067" and "0049" must keep their zeros.
        for (const QString& value : row)
            values.append(value);
        writer.addRow(values);
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("rund.csv");
    ASSERT_TRUE(writer.writeFile(path));

    CsvReader reader;
    QList<QStringList> back;
    ASSERT_TRUE(reader.readFile(path, back));
    EXPECT_EQ(back, rows);
    // The reader is not told the encoding and must find it in the bytes. This needs the umlauts in
    // the rows: pure ASCII counts as UTF-8, so the Windows-1252 case would fail without them.
    EXPECT_EQ(reader.encoding(), GetParam().dialect.encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Csv, CsvRoundTrip,
    testing::Values(
        RoundTripCase{"Windows1252", dialect(CsvDialect::Quoting::Text, CsvDialect::Encoding::Windows1252)},
        RoundTripCase{"Utf8", dialect(CsvDialect::Quoting::All, CsvDialect::Encoding::Utf8)},
        RoundTripCase{"Utf8WithBom", dialect(CsvDialect::Quoting::Text, CsvDialect::Encoding::Utf8WithBom)}),
    [](const testing::TestParamInfo<RoundTripCase>& p) { return p.param.name; });

TEST(CsvWriter, ReportsAFileItCannotWrite)
{
    CsvWriter writer;
    writer.addRow({QString("x")});
    EXPECT_FALSE(writer.writeFile(QStringLiteral("/nonexistent-folder/x.csv")));
    EXPECT_FALSE(writer.errorString().isEmpty());
}

} // namespace
