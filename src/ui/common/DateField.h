#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace orv::ui {

// A date typed the German way ("13.09.2026", "13.9.26") or picked from a calendar that drops
// down from the button at its end. It may be empty, and it never keeps a date it was not given:
// clear() empties it. Text that is no date gives way to the last date when the field is left.
class DateField : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);

    // The date typed so far, even before the field is left; else the last one shown or picked.
    QDate date() const;
    // Shows the date without announcing it: what the screen loads is no choice of the user.
    void setDate(const QDate& date);
    void clear();
    // The calendar, shown under the field; for tests and keyboard users alike.
    QCalendarWidget* calendar();
    void showCalendar();

    // Reads "d.M.yyyy" and "d.M.yy" (two-digit years in this century); invalid otherwise.
    static QDate parse(const QString& text);

Q_SIGNALS:
    // The user typed or picked a date, also the one already shown.
    void datePicked(const QDate& date);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void takeTyped();
    void pick(const QDate& date);

    QDate m_date;
    QCalendarWidget* m_calendar = nullptr;
};

} // namespace orv::ui
