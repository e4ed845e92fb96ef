#include "formats/NumberFormat.h"

#include <cmath>

namespace orv::formats {

NumberFormat NumberFormat::builtIn(int id)
{
    // The built-in formats have no FORMAT record; their codes depend on the locale, only the kind
    // is fixed. 27 to 36 and 50 to 58 are the East Asian date formats.
    NumberFormat f;
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        f.kind = Kind::Date;
    else if (id == 22)
        f.kind = Kind::DateTime;
    else if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47)) {
        f.kind = Kind::Time;
        f.seconds = id == 19 || id == 21 || id >= 45;
    }
    return f;
}

NumberFormat NumberFormat::fromCode(const QString& code)
{
    // Only the first section counts (positive numbers). Quoted text, escaped characters and
    // bracketed parts (colours, conditions, locales) are not format letters; "[h]" is elapsed time.
    bool date = false;
    bool hours = false;
    bool secs = false;
    bool months = false;
    bool digitsOnly = true;
    int zeros = 0;
    const qsizetype n = code.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = code.at(i);
        const char16_t u = c.toLower().unicode();
        if (u == ';')
            break;
        if (u == '"') {
            digitsOnly = false;
            while (++i < n && code.at(i) != QLatin1Char('"')) {
            }
            continue;
        }
        if (u == '\\' || u == '_' || u == '*') {
            digitsOnly = false;
            ++i;
            continue;
        }
        if (u == '[') {
            const qsizetype close = code.indexOf(QLatin1Char(']'), i);
            const QString inner = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            if (!inner.isEmpty() &&
                (inner.at(0) == QLatin1Char('h') || inner.at(0) == QLatin1Char('m') ||
                 inner.at(0) == QLatin1Char('s')) &&
                inner.count(inner.at(0)) == inner.size()) {
                hours = hours || inner.at(0) == QLatin1Char('h');
                secs = secs || inner.at(0) == QLatin1Char('s');
            }
            digitsOnly = false;
            if (close < 0)
                break;
            i = close;
            continue;
        }
        if (u == '0') {
            ++zeros;
            continue;
        }
        digitsOnly = false;
        if (u == 'd' || u == 'y')
            date = true;
        else if (u == 'h')
            hours = true;
        else if (u == 's')
            secs = true;
        else if (u == 'm')
            months = true;
        else if (u == 'a' && code.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0)
            i += 4;
        else if (u == 'a' && code.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0)
            i += 2;
        else if (u == '#' || u == '?')
            zeros = -1000; // digit placeholders without padding
    }

    NumberFormat f;
    if (digitsOnly && zeros > 1 && zeros <= 30) {
        f.kind = Kind::ZeroPadded;
        f.width = static_cast<unsigned char>(zeros);
        return f;
    }
    // "m" alone is a month; next to hours or seconds it is minutes.
    const bool time = hours || secs;
    if (date || (months && !time)) {
        f.kind = time ? Kind::DateTime : Kind::Date;
    } else if (time) {
        f.kind = Kind::Time;
    }
    f.seconds = secs;
    return f;
}

bool NumberFormat::serialToDate(double serial, bool system1904, QDate* date, QTime* time)
{
    // Beyond 31.12.9999 there are no Excel dates.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466.0)
        return false;
    double dayPart = std::floor(serial);
    qint64 millis = std::llround((serial - dayPart) * 86400000.0);
    if (millis >= 86400000) {
        millis -= 86400000;
        dayPart += 1;
    }
    auto days = static_cast<qint64>(dayPart);
    // The Julian day of 30.12.1899 and of 01.01.1904.
    constexpr qint64 kEpoch1900 = 2415019;
    constexpr qint64 kEpoch1904 = 2416481;
    if (system1904)
        *date = QDate::fromJulianDay(kEpoch1904 + days);
    else if (days >= 61)
        *date = QDate::fromJulianDay(kEpoch1900 + days);
    else if (days == 60)
        *date = QDate(1900, 2, 28); // Excel's 29.02.1900, a day that never was
    else
        *date = QDate::fromJulianDay(kEpoch1900 + 1 + days); // serial 0 is a plain time of day
    *time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(millis));
    return true;
}

std::optional<double> NumberFormat::dateToSerial(QDate date)
{
    constexpr qint64 kJulianDayOfSerialZero = 2415019; // 30.12.1899
    constexpr qint64 kFirstPlainSerial = 61;           // 01.03.1900
    const qint64 serial = date.toJulianDay() - kJulianDayOfSerialZero;
    if (!date.isValid() || serial < kFirstPlainSerial || date.year() > 9999)
        return std::nullopt;
    return static_cast<double>(serial);
}

} // namespace orv::formats
