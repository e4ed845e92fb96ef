/*
 * Works out from stored settings and today's date whether to remind the user of the update check,
 * and supplies the matching question. It keeps no state and reads no clock: the caller passes in
 * the date and hands the decision on to question().
 */
#include "core/updates/UpdateReminder.h"

namespace orv::core::UpdateReminder {

namespace {
QDate parseShortDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // Qt reads a two-digit year as 19yy, so years before 1950 move up a century: "05.03.24"
    // becomes 1924 and then 2024, while "05.03.75" stays 1975.
    QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yy"));
    if (d.isValid() && d.year() < 1950)
        d = d.addYears(100);
    return d;
}
} // namespace

Decision decide(const QString& update_check, int update_days, const QString& update_last, const QDate& today)
{
    if (update_check != QLatin1String("J"))
        return Decision::None;
    if (update_last.trimmed().isEmpty())
        return Decision::NeverChecked;
    const QDate last = parseShortDate(update_last);
    // With 14 days and today 20.03.2024 the limit is 06.03.2024. A check on that day is still in
    // time; one on 05.03.2024 is overdue.
    const QDate limit = today.addDays(-update_days);
    // An unreadable date is treated as a check long ago: reminding is the safe side.
    if (!last.isValid() || limit > last)
        return Decision::Overdue;
    return Decision::None;
}

QString question(Decision decision, int update_days)
{
    switch (decision) {
    case Decision::Overdue:
        return QStringLiteral(
                   "Sie haben seit mehr als %1 Tagen keine Prüfung auf neue Updates durchgeführt!\r"
                   "Möchten Sie den Update-Manager jetzt aufrufen ?")
            .arg(update_days);
    case Decision::NeverChecked:
        return QStringLiteral("Sie haben bisher noch keine Prüfung auf neue Updates durchgeführt!\r"
                              "Möchten Sie den Update-Manager jetzt starten ?");
    case Decision::None:
        break;
    }
    return {};
}

} // namespace orv::core::UpdateReminder
