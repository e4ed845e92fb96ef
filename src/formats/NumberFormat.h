#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace orv::formats {

// What a cell's number format code says about how its number is meant to be read; the code
// language is the same in .xls, .xlsx and (as liborcus hands it over) .ods. Only the few
// distinctions an import needs are kept: dates and times, and whole numbers padded with zeros
// (postcodes and keys such as 01234 that a member system stored as numbers).
class NumberFormat
{
public:
    enum class Kind : unsigned char { Plain, Date, DateTime, Time, ZeroPadded };

    Kind kind = Kind::Plain;
    unsigned char width = 0; // digits of a ZeroPadded format
    bool seconds = false;    // whether a time format shows seconds

    static NumberFormat builtIn(int id);
    static NumberFormat fromCode(const QString& code);

    bool isDate() const { return kind == Kind::Date || kind == Kind::DateTime || kind == Kind::Time; }

    // Excel's serial day number to a date and time; 1904 is the date system of old Mac workbooks.
    // Returns false for serials that name no date (negative or too large).
    static bool serialToDate(double serial, bool system1904, QDate* date, QTime* time);
    // The other way, in the 1900 system; nothing for dates before 01.03.1900 (Excel's invented
    // 29.02.1900 puts the days before it off by one, so they are better written as text) and
    // after 31.12.9999.
    static std::optional<double> dateToSerial(QDate date);
};

} // namespace orv::formats
