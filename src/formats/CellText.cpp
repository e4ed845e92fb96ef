/*
 * Turns typed cell values into the text the program works with: decimal comma, German date order
 * and two-digit times. of() picks the conversion from the variant's type, and the number format
 * only refines it with zero padding or by leaving out seconds. The functions keep no state.
 */
#include "formats/CellText.h"

#include <QDateTime>

#include <cmath>

namespace orv::formats {

namespace {

// Beyond this a double no longer holds every whole number exactly, and Excel shows 15 digits.
constexpr double kLargestWhole = 1e15;

// Expects 0 to 99: 7 gives '0' + 0 and '0' + 7, so "07". The array has no terminator, hence the
// explicit length.
QString twoDigits(int value)
{
    const char16_t digits[2] = {static_cast<char16_t>(u'0' + value / 10),
                                static_cast<char16_t>(u'0' + value % 10)};
    return QString(reinterpret_cast<const QChar*>(digits), 2);
}

} // namespace

QString CellText::number(double value, const NumberFormat& format)
{
    // Whole numbers take the integer route so that they never appear with an exponent. Infinity
    // and NaN fail this test and are formatted below.
    if (value == std::floor(value) && std::fabs(value) < kLargestWhole) {
        const auto whole = static_cast<qint64>(value);
        // With width 5, 1234 becomes "01234". Negative numbers are left unpadded.
        if (format.kind == NumberFormat::Kind::ZeroPadded && whole >= 0)
            return QStringLiteral("%1").arg(whole, format.width, 10, QLatin1Char('0'));
        return QString::number(whole);
    }
    // The program writes numbers with a decimal comma.
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// dd.MM.yyyy without QDate::toString, which parses its pattern for every one of thousands of
// birth dates.
QString CellText::date(QDate date)
{
    int y, m, d;
    // An invalid date yields zeros for all three parts and so the text "00.00.0000". The layout
    // has room for four-digit years only; 1985 is split into 1, 9, 8 and 5 by division and
    // remainder.
    date.getDate(&y, &m, &d);
    char16_t buf[10] = {static_cast<char16_t>(u'0' + d / 10),
                        static_cast<char16_t>(u'0' + d % 10),
                        u'.',
                        static_cast<char16_t>(u'0' + m / 10),
                        static_cast<char16_t>(u'0' + m % 10),
                        u'.',
                        static_cast<char16_t>(u'0' + y / 1000),
                        static_cast<char16_t>(u'0' + y / 100 % 10),
                        static_cast<char16_t>(u'0' + y / 10 % 10),
                        static_cast<char16_t>(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(buf), 10);
}

QString CellText::time(QTime time, bool seconds)
{
    QString text = twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
    if (seconds)
        text += QLatin1Char(':') + twoDigits(time.second());
    return text;
}

QString CellText::dateTime(QDate date, QTime time, bool seconds)
{
    return CellText::date(date) + QLatin1Char(' ') + CellText::time(time, seconds);
}

QString CellText::boolean(bool value)
{
    return value ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

QString CellText::of(const QVariant& value, const NumberFormat& format)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        return number(value.toDouble(), format);
    case QMetaType::QDate:
        return date(value.toDate());
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        // Seconds are left out only if the format is itself a date-time format without them; under
        // a format of another kind they are shown. Plain times below follow the same rule.
        return dateTime(at.date(), at.time(), format.kind != NumberFormat::Kind::DateTime || format.seconds);
    }
    case QMetaType::QTime:
        return time(value.toTime(), format.kind != NumberFormat::Kind::Time || format.seconds);
    case QMetaType::Bool:
        return boolean(value.toBool());
    default:
        // Text passes through unchanged. Integer variants also end up here, so zero padding
        // applies to doubles only.
        return value.toString();
    }
}

} // namespace orv::formats
