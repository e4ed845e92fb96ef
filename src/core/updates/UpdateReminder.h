#pragma once

#include <QDate>
#include <QString>

namespace orv::core {

// Whether the main window reminds of the update check when it is shown, and with which question.
namespace UpdateReminder {

enum class Decision { None, Overdue, NeverChecked };

// update_last is a date as text in the short date format (dd.MM.yyyy; dd.MM.yy is accepted).
Decision decide(const QString& update_check, int update_days, const QString& update_last, const QDate& today);
QString question(Decision decision, int update_days);

} // namespace UpdateReminder
} // namespace orv::core
