/*
 * Checks how CsvReader turns bytes into rows of text, both from memory and from a file. Two tables
 * drive most of the tests: one pairs bytes and a trimming choice with the expected rows, the other
 * pairs bytes with the encoding the reader must detect and the text it must decode. A case reaches
 * its test body through GetParam() and meets a newly built reader there, so no state passes from
 * one case to the next. Two separate tests cover an unclosed quote and a missing file.
 */
#include "formats/CsvReader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using orv::formats::CsvDialect;
using orv::formats::CsvReader;

namespace {

// The bytes come from plain string literals, so they end at the first NUL; a case containing a
// zero byte would need a QByteArray with an explicit length.
struct ReadCase
{
    const char* name;
    QByteArray bytes;
    bool trim;
    QList<QStringList> rows;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvReadTable : public testing::TestWithParam<ReadCase>
{
};

TEST_P(CsvReadTable, GivesTheRows)
{
    CsvDialect dialect;
    dialect.trimValues = GetParam().trim;
    CsvReader reader(dialect);
    EXPECT_EQ(reader.read(GetParam().bytes), GetParam().rows);
    // Input without any bytes also passes through here, so an empty file is a valid result with no
    // rows, not an error.
    EXPECT_TRUE(reader.errorString().isEmpty());
}

// Case names become part of the test names, so they must be unique and made of letters, digits or
// underscores. Two edge cases look alike but differ: a line holding only "" is a record with one
// empty value, while a blank line gives no record. A separator at the line end opens one more
// value, so "a;;b;" has four.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvReadTable,
    testing::Values(
        ReadCase{"HeadingAndQuotedStreetsCrlf",
                 "\"Straße\";\"Ort\"\r\n\"Am Markt\";\"Nord\"\r\n\"Lange Reihe\";\"Süd\"\r\n",
                 false,
                 {{"Straße", "Ort"}, {"Am Markt", "Nord"}, {"Lange Reihe", "Süd"}}},
        ReadCase{"TrimmedQuotedAndBareValues",
                 "\"  Dr. \";Anna ; \"Müller\"  ;\"01234\"\n",
                 true,
                 {{"Dr.", "Anna", "Müller", "01234"}}},
        ReadCase{"UntrimmedKeepsBlanks", " a ;\" b \"\n", false, {{" a ", " b "}}},
        ReadCase{"LeadingZerosStayText", "007;\"00815\";0,50\n", false, {{"007", "00815", "0,50"}}},
        ReadCase{"DoubledQuoteSeparatorLineBreakInsideQuotes",
                 "\"Sagt \"\"Ja\"\"\";\"a;b\";\"Zeile 1\r\nZeile 2\"\n",
                 false,
                 {{"Sagt \"Ja\"", "a;b", "Zeile 1\r\nZeile 2"}}},
        ReadCase{"QuoteInsideBareValueIsAChar", "5\" Rohr;x\n", false, {{"5\" Rohr", "x"}}},
        ReadCase{"EmptyValuesAndTrailingSeparator",
                 "a;;b;\n;\n\"\"\n",
                 false,
                 {{"a", "", "b", ""}, {"", ""}, {""}}},
        ReadCase{"LfCrAndMissingLastLineEnd", "a;b\nc;d\re;f", false, {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        ReadCase{"BlankLinesCarryNoRecord", "\r\na\r\n\r\n\r\nb\r\n\r\n", false, {{"a"}, {"b"}}},
        ReadCase{"NoBytesNoRows", "", false, {}}),
    [](const testing::TestParamInfo<ReadCase>& p) { return p.param.name; });

struct EncodingCase
{
    const char* name;
    QByteArray bytes;
    CsvDialect::Encoding found;
    QString text;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const EncodingCase& c, std::ostream* os)
{
    *os << c.name;
}

class CsvEncodingTable : public testing::TestWithParam<EncodingCase>
{
};

TEST_P(CsvEncodingTable, DetectsTheCodePage)
{
    CsvReader reader;
    const QList<QStringList> rows = reader.read(GetParam().bytes);
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front(), QStringList{GetParam().text});
    EXPECT_EQ(reader.encoding(), GetParam().found);
}

// Bytes 0x80, 0x84 and 0x93 are €, „ and “ in Windows-1252 but control characters in Latin-1, so
// decoding as Latin-1 would fail that case.
INSTANTIATE_TEST_SUITE_P(
    Csv, CsvEncodingTable,
    testing::Values(EncodingCase{"Utf8Bom", "\xEF\xBB\xBF\"Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC\"\r\n",
                                 CsvDialect::Encoding::Utf8WithBom, QStringLiteral("Grüß€")},
                    EncodingCase{"Utf8WithoutBom", "Gr\xC3\xBC\xC3\x9F\r\n", CsvDialect::Encoding::Utf8,
                                 QStringLiteral("Grüß")},
                    EncodingCase{"Windows1252", "Gr\xFC\xDF \x80 \x84Zitat\x93\r\n",
                                 CsvDialect::Encoding::Windows1252, QStringLiteral("Grüß € „Zitat“")},
                    // One umlaut byte spoils an otherwise valid UTF-8 file: the whole file is Windows-1252.
                    EncodingCase{"MixedIsWindows1252", "\xC3\xBC \xFC\r\n", CsvDialect::Encoding::Windows1252,
                                 QStringLiteral("Ã¼ ü")},
                    EncodingCase{"AsciiCountsAsUtf8", "Hamburg\n", CsvDialect::Encoding::Utf8,
                                 QStringLiteral("Hamburg")}),
    [](const testing::TestParamInfo<EncodingCase>& p) { return p.param.name; });

TEST(CsvReader, UnclosedQuoteKeepsTheRestAndSaysSo)
{
    CsvReader reader;
    // The quote opens before "offen" and finds no partner, so both line breaks and the b become
    // part of the second value instead of starting a new row.
    const QList<QStringList> rows = reader.read("a;\"offen\r\nb\r\n");
    EXPECT_EQ(rows, (QList<QStringList>{{"a", "offen\r\nb\r\n"}}));
    EXPECT_FALSE(reader.errorString().isEmpty());
}

TEST(CsvReader, ReadsAFileAndReportsAMissingOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("liste.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"Nachname\"\r\n\"M\xFCller\"\r\n");
    // Closing flushes the buffered bytes to disk before the reader opens the file by name.
    file.close();

    CsvReader reader;
    QList<QStringList> rows;
    ASSERT_TRUE(reader.readFile(file.fileName(), rows));
    EXPECT_EQ(rows, (QList<QStringList>{{"Nachname"}, {QStringLiteral("Müller")}}));

    // Uses the reader that has just succeeded, so the failure must also show on an object with an
    // earlier good result.
    EXPECT_FALSE(reader.readFile(dir.filePath("fehlt.csv"), rows));
    EXPECT_FALSE(reader.errorString().isEmpty());
}

} // namespace
