#include "core/updates/UpdateReminder.h"

#include <gtest/gtest.h>

using namespace orv::core;
using D = UpdateReminder::Decision;

TEST(UpdateReminder, DecisionTable)
{
    const QDate today(2026, 12, 13);
    struct Case
    {
        const char* check;
        int days;
        const char* last;
        D expected;
    };
    const Case cases[] = {
        {"J", 30, "", D::NeverChecked},
        {"J", 30, "01.11.2026", D::Overdue}, // 42 days ago
        {"J", 30, "13.11.2026", D::None},    // exactly at the limit: not later than it
        {"J", 30, "12.11.2026", D::Overdue}, // one day past the limit
        {"J", 30, "10.12.2026", D::None},    // newer than the interval
        {"J", 30, "01.11.26", D::Overdue},   // two-digit year
        {"N", 30, "", D::None},
        {"N", 30, "01.01.2000", D::None},
        {"", 30, "01.01.2000", D::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " " + c.last);
        EXPECT_EQ(UpdateReminder::decide(c.check, c.days, c.last, today), c.expected);
    }
}

TEST(UpdateReminder, QuestionsWordForWord)
{
    EXPECT_EQ(UpdateReminder::question(D::Overdue, 30).toStdString(),
              "Sie haben seit mehr als 30 Tagen keine Prüfung auf neue Updates durchgeführt!\r"
              "Möchten Sie den Update-Manager jetzt aufrufen ?");
    EXPECT_EQ(UpdateReminder::question(D::NeverChecked, 30).toStdString(),
              "Sie haben bisher noch keine Prüfung auf neue Updates durchgeführt!\r"
              "Möchten Sie den Update-Manager jetzt starten ?");
}
