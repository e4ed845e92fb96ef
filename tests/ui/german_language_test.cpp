/*
 * Checks that one GermanLanguage object, created ahead of the widgets and kept for the whole test,
 * turns calendar, number and date formats, shortcut names and standard buttons German.
 */
#include "ui/common/GermanLanguage.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orv;

// The suites run under LC_ALL=C; the program must still show German everywhere.
TEST(GermanLanguage, CalendarsNumbersAndStandardButtonsSpeakGerman)
{
    const ui::GermanLanguage german;

    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 3, 2));
    auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), "März");
    auto* days = calendar.findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    // The header row: the week starts on Monday, with German short names.
    EXPECT_EQ(days->model()->index(0, 1).data().toString(), "Mo.");
    // Column 0 is reserved for week numbers, so Monday to Sunday occupy columns 1 to 7.
    EXPECT_EQ(days->model()->index(0, 7).data().toString(), "So.");

    // A default-constructed QLocale takes over the application's default locale, so this shows
    // whether that default was replaced: 1234567.5 becomes "1.234.567,50".
    const QLocale locale;
    EXPECT_EQ(locale.toString(1234567.5, 'f', 2), "1.234.567,50");
    EXPECT_EQ(locale.toString(QDate(2026, 12, 13), QLocale::LongFormat), "Sonntag, 13. Dezember 2026");
    EXPECT_EQ(QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText), "Strg+S");

    QDialogButtonBox box(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text(), "&Ja");
    EXPECT_EQ(box.button(QDialogButtonBox::No)->text(), "&Nein");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
}
