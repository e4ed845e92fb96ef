/*
 * A line edit that keeps a valid or null date in m_date beside the text being typed. Typed text
 * goes through parse() when the field is left, a calendar choice comes as a date, and both end in
 * pick(), which stores, reformats and announces it. setDate() is the silent way in, and clear()
 * uses it with a null date.
 */
#include "ui/common/DateField.h"

#include "ui/common/ScreenParts.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>

namespace orv::ui {

namespace {
// Pads day and month, so "5.1.26" is shown as "05.01.2026"; parse() must keep accepting this form,
// as it rereads the shown text.
const QString kShown = QStringLiteral("dd.MM.yyyy");
}

DateField::DateField(QWidget* parent) : QLineEdit(parent)
{
    QAction* drop =
        addAction(ScreenParts::builtInIcon(style(), QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setObjectName(QStringLiteral("kalender"));
    drop->setToolTip(QStringLiteral("Kalender"));
    connect(drop, &QAction::triggered, this, &DateField::showCalendar);
    connect(this, &QLineEdit::editingFinished, this, &DateField::takeTyped);
    setPlaceholderText(QStringLiteral("TT.MM.JJJJ"));
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 40);
}

QCalendarWidget* DateField::calendar()
{
    // Made when first dropped down: a screen has several date fields, and most are never opened
    // with the calendar.
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setLocale(QLocale(QLocale::German, QLocale::Germany));
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setGridVisible(true);
        connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate date) {
            m_calendar->hide();
            pick(date);
        });
        // Enter in the calendar arrives as activated, a mouse click as clicked. Both hide the
        // popup first, so receivers of datePicked() run with it closed.
        connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate date) {
            m_calendar->hide();
            pick(date);
        });
    }
    return m_calendar;
}

QDate DateField::date() const
{
    const QDate typed = parse(text());
    return typed.isValid() ? typed : m_date;
}

void DateField::setDate(const QDate& date)
{
    m_date = date.isValid() ? date : QDate();
    setText(m_date.isValid() ? m_date.toString(kShown) : QString());
}

// Hides QLineEdit::clear(), which is not virtual and would leave m_date set, so that the old date
// came back on leaving the field.
void DateField::clear()
{
    setDate({});
}

void DateField::showCalendar()
{
    QCalendarWidget* shown = calendar();
    // Selecting from code emits neither clicked nor activated, so opening the calendar picks
    // nothing.
    shown->setSelectedDate(m_date.isValid() ? m_date : QDate::currentDate());
    shown->move(mapToGlobal(QPoint(0, height())));
    shown->show();
    shown->setFocus();
}

QDate DateField::parse(const QString& text)
{
    static const QRegularExpression german(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})\\s*$"));
    const auto match = german.match(text);
    if (!match.hasMatch())
        return {};
    int year = match.captured(3).toInt();
    if (match.captured(3).size() == 2)
        year += 2000;
    // The pattern checks digits only; QDate rejects impossible days, so "31.2.26" gives an invalid
    // date for 2026.
    return QDate(year, match.captured(2).toInt(), match.captured(1).toInt());
}

void DateField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Typing replaces the date however the field was reached, as in a date box.
    QTimer::singleShot(0, this, [this] {
        // Runs once the mouse press that gave the focus is handled, as that would undo the
        // selection; by then the focus may have moved on.
        if (hasFocus())
            selectAll();
    });
}

void DateField::takeTyped()
{
    const QDate typed = parse(text());
    if (!typed.isValid()) {
        // Text erased by hand is no date either, so the last date returns without a signal.
        setDate(m_date);
        return;
    }
    pick(typed);
}

void DateField::pick(const QDate& date)
{
    setDate(date);
    Q_EMIT datePicked(date);
}

} // namespace orv::ui
