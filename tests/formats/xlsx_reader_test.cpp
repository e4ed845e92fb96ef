/*
 * Checks how the reader turns cells into values. The parameterised suite writes one number with
 * one format to a temporary workbook and reads it back as a date, a time, both or a plain number.
 * The other tests need no workbook from a writer: they feed the reader broken input, turn values
 * into display text and parse cell references. Each parameterised case makes its own directory, so
 * the cases share no file.
 */
#include "formats/XlsxInlineStrings.h"
#include "formats/XlsxReader.h"

#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTime>
#include <gtest/gtest.h>

#include <xlsxwriter.h>

using orv::formats::XlsxInlineStrings;
using orv::formats::XlsxReader;

namespace {

struct FormatCase
{
    const char* name;
    int builtIn; // a built-in format id, or -1 for the code
    // Read only when builtIn is negative, so the built-in cases pass nullptr.
    const char* code;
    // Whole days count the date and the fraction is the time of day: 22281.75 is 31 December 1960
    // at 0.75 * 24 = 18:00.
    double serial;
    QVariant expected;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

class XlsxNumberFormats : public testing::TestWithParam<FormatCase>
{
};

// A number cell with the format under test, written with libxlsxwriter directly because our own
// writer has no formats beyond the bold header.
TEST_P(XlsxNumberFormats, DecideDateTimeOrNumber)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // libxlsxwriter takes a plain char path, hence the name encoded the way the file system
    // expects it.
    const QByteArray path = QFile::encodeName(dir.filePath("formate.xlsx"));
    lxw_workbook* workbook = workbook_new(path.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* format = workbook_add_format(workbook);
    if (GetParam().builtIn >= 0)
        format_set_num_format_index(format, static_cast<uint8_t>(GetParam().builtIn));
    else
        format_set_num_format(format, GetParam().code);
    worksheet_write_number(sheet, 0, 0, GetParam().serial, format);
    // Closing writes the file and frees the workbook with its sheet and format, so none of the
    // three pointers may be used after this line, and the file can be read only from here on.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    XlsxReader reader;
    ASSERT_TRUE(reader.readFile(dir.filePath("formate.xlsx"))) << reader.errorString().toStdString();
    ASSERT_EQ(reader.rows().size(), 1);
    // QList::value gives an invalid QVariant when the row is empty, so a lost cell fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(reader.rows().front().value(0), GetParam().expected);
}

// This is serial 22281: the 61 years from 1900 to 1960 have 61 * 365 = 22265 days plus 15 real
// leap days, and Excel's false one makes 22281.
const QDate kBirthday(1960, 12, 31);

// The format alone decides the type: 22281.25 under format 20 yields just 06:00 and drops its day,
// while 22281 under format 2 stays a number. The letter m is ambiguous, so "mm:ss" has to mean
// minutes (1/1440 of a day is one minute) and a lone "mmmm" a month. Letters in quotes, colours
// and currency brackets must not count as date parts. GoogleTest builds the test names from the
// first member, which therefore has to be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Xlsx, XlsxNumberFormats,
    testing::Values(FormatCase{"BuiltIn14", 14, nullptr, 22281, kBirthday},
                    FormatCase{"BuiltIn15", 15, nullptr, 22281, kBirthday},
                    FormatCase{"BuiltIn16", 16, nullptr, 22281, kBirthday},
                    FormatCase{"BuiltIn17", 17, nullptr, 22281, kBirthday},
                    FormatCase{"BuiltIn18", 18, nullptr, 0.75, QTime(18, 0)},
                    FormatCase{"BuiltIn19", 19, nullptr, 0.5, QTime(12, 0)},
                    FormatCase{"BuiltIn20", 20, nullptr, 22281.25, QTime(6, 0)},
                    FormatCase{"BuiltIn21", 21, nullptr, 0.322916666666667, QTime(7, 45)},
                    FormatCase{"BuiltIn22", 22, nullptr, 22281.75, QDateTime(kBirthday, QTime(18, 0))},
                    FormatCase{"BuiltInNumber", 2, nullptr, 22281, 22281.0},
                    FormatCase{"Custom", -1, "dd.mm.yyyy", 22281, kBirthday},
                    FormatCase{"CustomWithLocale", -1, "[$-407]DD. MMMM YYYY", 22281, kBirthday},
                    FormatCase{"CustomMonthOnly", -1, "mmmm", 22281, kBirthday},
                    FormatCase{"CustomTime", -1, "hh:mm", 0.75, QTime(18, 0)},
                    FormatCase{"CustomMinutesSeconds", -1, "mm:ss", 0.0006944444444444445, QTime(0, 1)},
                    FormatCase{"CustomElapsedHours", -1, "[h]:mm", 0.75, QTime(18, 0)},
                    FormatCase{"QuotedLettersAreNoDate", -1, "0 \"dm\"", 5, 5.0},
                    FormatCase{"ColourIsNoDate", -1, "[Red]0.00", 5, 5.0},
                    FormatCase{"CurrencyIsNoDate", -1, "#,##0.00 [$€-407];-#,##0.00 [$€-407]", 5, 5.0},
                    // Excel counts a 29 February 1900 that never was.
                    FormatCase{"BeforeTheFalseLeapDay", 14, nullptr, 59, QDate(1900, 2, 28)},
                    FormatCase{"AfterTheFalseLeapDay", 14, nullptr, 61, QDate(1900, 3, 1)}),
    [](const testing::TestParamInfo<FormatCase>& p) { return p.param.name; });

TEST(XlsxReader, RefusesWhatIsNoWorkbook)
{
    XlsxReader reader;
    // The text begins with the signature of a zip entry, so a look at the first four bytes is not
    // enough to refuse it.
    EXPECT_FALSE(reader.read("PK\x03\x04 kein Archiv"));
    EXPECT_FALSE(reader.errorString().isEmpty());
    EXPECT_FALSE(reader.read(QByteArray()));
    EXPECT_FALSE(reader.readFile(QStringLiteral("/nonexistent/x.xlsx")));
    // The same reader went through all three failures, and none may leave rows behind.
    EXPECT_TRUE(reader.rows().isEmpty());
}

TEST(XlsxReader, TextOfACell)
{
    // Numbers get a decimal comma and lose a needless fraction, whereas the postcode is text
    // already and keeps its zero. An empty cell gives an empty text.
    const QList<std::pair<QVariant, QString>> cases = {
        {7.0, "7"},
        {-0.25, "-0,25"},
        {1e20, "1e+20"},
        {QStringLiteral("01067"), "01067"},
        {QDate(1960, 12, 31), "31.12.1960"},
        {QDateTime(QDate(2026, 3, 8), QTime(18, 30)), "08.03.2026 18:30:00"},
        {QTime(7, 45), "07:45:00"},
        {true, "TRUE"},
        {QVariant(), ""},
    };
    for (const auto& [cell, text] : cases)
        EXPECT_EQ(XlsxReader::text(cell), text) << text.toStdString();
}

TEST(XlsxInlineStrings, ParsesCellReferences)
{
    const struct
    {
        const char* reference;
        bool ok;
        // Counted from zero, so "$B$12" is row 11, column 1. In the refused cases the zeros are
        // only fillers and are not compared.
        int row, column;
    } cases[] = {{"A1", true, 0, 0},
                 {"$B$12", true, 11, 1},
                 {"xfd1048576", true, 1048575, 16383},
                 {"XFE1", false, 0, 0},
                 {"A1048577", false, 0, 0},
                 {"A0", false, 0, 0},
                 {"1A", false, 0, 0},
                 {"A", false, 0, 0},
                 {"", false, 0, 0},
                 {"A1:B2", false, 0, 0},
                 {"AAAAAAAAAAAAA1", false, 0, 0}};
    // The limits are tested from both sides: XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last
    // column, and XFE is one too many. The long run of letters would overflow an int if the column
    // were summed up without a bound.
    for (const auto& c : cases) {
        // No valid index is negative, so a parser that reports success without setting its results
        // is caught.
        int row = -1;
        int column = -1;
        EXPECT_EQ(XlsxInlineStrings::parseReference(c.reference, row, column), c.ok) << c.reference;
        if (c.ok) {
            EXPECT_EQ(row, c.row) << c.reference;
            EXPECT_EQ(column, c.column) << c.reference;
        }
    }
}

} // namespace
