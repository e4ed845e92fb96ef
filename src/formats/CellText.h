#pragma once

#include "formats/NumberFormat.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>

namespace orv::formats {

// The text a spreadsheet cell becomes on import, the same for every file format, so that an
// import reads .xls, .xlsx, .ods and .csv alike: whole numbers without decimals, fractions with
// a decimal comma, numbers formatted like 00000 with their leading zeros, dates as dd.MM.yyyy,
// times as hh:mm or hh:mm:ss, booleans as TRUE or FALSE.
class CellText
{
public:
    static QString number(double value, const NumberFormat& format = {});
    static QString date(QDate date);
    static QString time(QTime time, bool seconds = true);
    static QString dateTime(QDate date, QTime time, bool seconds = true);
    static QString boolean(bool value);
    // A cell value as the orcus based readers hold it: text, double, bool, QDate, QDateTime,
    // QTime or invalid (empty).
    static QString of(const QVariant& value, const NumberFormat& format = {});
};

} // namespace orv::formats
