/*
 * Pins how a cell's number format decides what its number means: plain, zero-padded, date, time or
 * both date and time. A format comes either from its code or from a built-in id, and both ways
 * give a kind to compare. The last test turns serial day counts into dates and times under both
 * date systems.
 */
#include "formats/NumberFormat.h"

#include <gtest/gtest.h>

using orv::formats::NumberFormat;
using Kind = NumberFormat::Kind;

TEST(NumberFormat, CustomCodes)
{
    struct Case
    {
        const char* code;
        Kind kind;
        int width;
    };
    // Brackets can't simply be skipped: [Red] holds a d that means nothing, while [h] makes a
    // time. An m is a month or a minute depending on its neighbours, so mm:ss is a time and mmm
    // yyyy a date. The width counts the zeros: 00000 gives 5, while a lone 0 is plain and has
    // none.
    const Case cases[] = {
        {"General", Kind::Plain, 0},
        {"0", Kind::Plain, 0},
        {"00000", Kind::ZeroPadded, 5},
        {"000000000", Kind::ZeroPadded, 9},
        {"#,##0.00", Kind::Plain, 0},
        {"0.00E+00", Kind::Plain, 0},
        {"@", Kind::Plain, 0},
        {"DD.MM.YYYY", Kind::Date, 0},
        {"d/m/yy", Kind::Date, 0},
        {"mmm yyyy", Kind::Date, 0},
        {"[$-407]dddd, d. mmmm yyyy", Kind::Date, 0},
        {"dd.mm.yyyy hh:mm", Kind::DateTime, 0},
        {"hh:mm", Kind::Time, 0},
        {"[h]:mm:ss", Kind::Time, 0},
        {"mm:ss", Kind::Time, 0},
        {"h:mm AM/PM", Kind::Time, 0},
        {"\"Tag \"0", Kind::Plain, 0},             // quoted text is not a format letter
        {"[Red]0.00;[Blue]-0.00", Kind::Plain, 0}, // colour names are not format letters
        {"0\\d", Kind::Plain, 0},
        {"m", Kind::Date, 0}, // a month on its own
    };
    for (const Case& c : cases) {
        const auto f = NumberFormat::fromCode(QString::fromUtf8(c.code));
        EXPECT_EQ(f.kind, c.kind) << c.code;
        EXPECT_EQ(f.width, c.width) << c.code;
    }
}

TEST(NumberFormat, BuiltInIds)
{
    const std::pair<int, Kind> cases[] = {{0, Kind::Plain}, {1, Kind::Plain},  {14, Kind::Date},
                                          {17, Kind::Date}, {18, Kind::Time},  {22, Kind::DateTime},
                                          {45, Kind::Time}, {49, Kind::Plain}, {57, Kind::Date}};
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(NumberFormat::builtIn(id).kind, kind) << id;
}

TEST(NumberFormat, SerialDays)
{
    struct Case
    {
        double serial;
        bool system1904;
        QDate date;
        QTime time;
    };
    // The 1900 system counts a 29 February 1900 that never existed as serial 60, so 59 and 61 are
    // neighbouring days. 1 January 1980 is 29221 there and 27759 in the 1904 system, 1462 less. A
    // fraction is part of a day: 0.75 * 24 gives 18:00.
    const Case cases[] = {
        {1, false, QDate(1900, 1, 1), QTime(0, 0)},
        {59, false, QDate(1900, 2, 28), QTime(0, 0)},
        {61, false, QDate(1900, 3, 1), QTime(0, 0)},
        {29221, false, QDate(1980, 1, 1), QTime(0, 0)},
        {45292.75, false, QDate(2024, 1, 1), QTime(18, 0)},
        {0, true, QDate(1904, 1, 1), QTime(0, 0)},
        {27759, true, QDate(1980, 1, 1), QTime(0, 0)},
        {0.999999999, false, QDate(1900, 1, 1), QTime(0, 0)}, // rounds up to midnight
        {2958465, false, QDate(9999, 12, 31), QTime(0, 0)},
    };
    for (const Case& c : cases) {
        QDate date;
        QTime time;
        ASSERT_TRUE(NumberFormat::serialToDate(c.serial, c.system1904, &date, &time)) << c.serial;
        EXPECT_EQ(date, c.date) << c.serial;
        EXPECT_EQ(time, c.time) << c.serial;
    }
    QDate date;
    QTime time;
    // 2958466 is one day past 31 December 9999. NaN makes < and > comparisons false, so a check
    // that rejects by those alone would let it through.
    for (const double bad : {-1.0, 2958466.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(NumberFormat::serialToDate(bad, false, &date, &time)) << bad;
}
