#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace orv::formats {

// What a cell's number format says about how its number is meant to be read. Only the few
// distinctions an import needs are kept: dates and times, and whole numbers padded with zeros
// (postcodes and keys such as 01234 that a member system stored as numbers).
class XlsNumberFormat
{
public:
    enum class Kind : unsigned char { Plain, Date, DateTime, Time, ZeroPadded };

    Kind kind = Kind::Plain;
    unsigned char width = 0; // digits of a ZeroPadded format
    bool seconds = false;    // whether a time format shows seconds

    static XlsNumberFormat builtIn(int id);
    static XlsNumberFormat fromCode(const QString& code);

    bool isDate() const { return kind == Kind::Date || kind == Kind::DateTime || kind == Kind::Time; }

    // Excel's serial day number to a date and time; 1904 is the date system of old Mac workbooks.
    // Returns false for serials that name no date (negative or too large).
    static bool serialToDate(double serial, bool system1904, QDate* date, QTime* time);
};

} // namespace orv::formats
