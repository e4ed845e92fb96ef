#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace orv::formats {

// One cell of a read workbook, with its value already turned into the text the program stores.
class XlsCell
{
public:
    enum class Kind : unsigned char { Empty, Text, Number, Bool, Date, Error };

    XlsCell() = default;
    XlsCell(Kind kind, QString text, double number = 0, QDate date = {}, QTime time = {})
        : m_text(std::move(text)), m_number(number), m_date(date), m_time(time), m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    // Text as stored: whole numbers without ".0", other numbers with a decimal comma, numbers
    // formatted like 00000 with their leading zeros, dates as dd.MM.yyyy, booleans as TRUE or
    // FALSE, errors as Excel shows them (#DIV/0!).
    const QString& text() const { return m_text; }
    // The number behind a Number, Date or Bool cell (a Date's Excel serial day); 0 otherwise.
    double number() const { return m_number; }
    // Valid for Date cells only.
    QDate date() const { return m_date; }
    QTime time() const { return m_time; }

private:
    QString m_text;
    double m_number = 0;
    QDate m_date;
    QTime m_time;
    Kind m_kind = Kind::Empty;
};

} // namespace orv::formats
