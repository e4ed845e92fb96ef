/*
 * Checks the conversions behind an election's stored values with tables of cases: a date becomes
 * three text columns, and a kind of election together with a state becomes a list of folders. Both
 * are also checked backwards where possible, from the short date to the date and from the code to
 * the list position.
 */
#include "core/elections/ElectionValues.h"

#include <gtest/gtest.h>

using namespace orv::core;

TEST(ElectionValues, DateColumnsSpellTheGermanMonth)
{
    struct Case
    {
        QDate date;
        const char* dat;
        const char* printed;
        const char* year;
    };
    const Case cases[] = {
        {QDate(2023, 3, 5), "05.03.23", "5. März 2023", "2023"},
        {QDate(2021, 12, 31), "31.12.21", "31. Dezember 2021", "2021"},
        {QDate(2024, 1, 9), "09.01.24", "9. Januar 2024", "2024"},
        {QDate(), "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dat);
        const auto d = ElectionValues::dateColumns(c.date);
        EXPECT_EQ(d.wahldatum_dat, QString::fromUtf8(c.dat));
        EXPECT_EQ(d.wahldatum, QString::fromUtf8(c.printed));
        EXPECT_EQ(d.wahljahr, QString::fromUtf8(c.year));
        // Only a real date can make the round trip, since the null date gives empty columns.
        // "31.12.21" has to come back as 2021 although the century is not in the text.
        if (c.date.isValid()) {
            EXPECT_EQ(ElectionValues::parseShortDate(d.wahldatum_dat), c.date);
        }
    }
}

TEST(ElectionValues, FoldersByKindAndState)
{
    struct Case
    {
        // Position in kinds(), which is not the code: item 0 has code "4" and item 2 has code "1".
        // Item 2 also ignores the state and gives BW\0 for both "1" and "3".
        int item;
        const char* state;
        const char* code;
        const char* data;
        const char* exports;
    };
    const Case cases[] = {
        {0, "1", "4", "NDS\\KW\\0\\DAT", "NDS\\KW\\0\\EXPORT"},
        {0, "2", "4", "LSA\\KW\\0\\DAT", "LSA\\KW\\0\\EXPORT"},
        {1, "3", "3", "BB\\LW\\0\\DAT", "BB\\LW\\0\\EXPORT"},
        {2, "1", "1", "BW\\0\\DAT", "BW\\0\\EXPORT"},
        {2, "3", "1", "BW\\0\\DAT", "BW\\0\\EXPORT"},
        {3, "1", "2", "", ""},
        // A state-bound kind in an unknown state, and no kind at all, get no folders.
        {0, "9", "4", "", ""},
        {-1, "1", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << "/" << c.state);
        const QStringList f = ElectionValues::folders(c.item, QString::fromUtf8(c.state));
        // The list has five entries even when no folder applies; they are then empty, so the
        // indexes below stay valid.
        ASSERT_EQ(f.size(), 5);
        EXPECT_EQ(f[0], QString::fromUtf8(c.data));
        EXPECT_EQ(f[4], QString::fromUtf8(c.exports));
        if (c.item >= 0) {
            EXPECT_EQ(ElectionValues::kinds()[static_cast<std::size_t>(c.item)].code,
                      QString::fromUtf8(c.code));
            EXPECT_EQ(ElectionValues::itemForCode(QString::fromUtf8(c.code)), c.item);
        }
    }
    // Fixes the order that callers index by: data, PDF, reports, import, export.
    EXPECT_EQ(ElectionValues::folders(0, "1").join(' '),
              "NDS\\KW\\0\\DAT NDS\\KW\\0\\PDF NDS\\KW\\0\\REP NDS\\KW\\0\\IMPORT NDS\\KW\\0\\EXPORT");
    EXPECT_EQ(ElectionValues::itemForCode("7"), -1);
}
