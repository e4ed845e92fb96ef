/*
 * Formats a byte count as German text, choosing the unit by size and leaving the rounding to one
 * helper.
 */
#include "core/updates/SizeText.h"

#include <QLocale>
#include <cmath>

namespace orv::core {

namespace {

QString rounded(qint64 n, double unit, const char* suffix)
{
    // Rounds to hundredths: 1234567 bytes in MB are 1.177..., which becomes 1.18 and is shown as
    // "1,18 MB". The shortest format drops trailing zeros, so 2048 bytes read "2 KB".
    const double value = std::round(static_cast<double>(n) / unit * 100.0) / 100.0;
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(value, 'g', QLocale::FloatingPointShortest) + QLatin1String(suffix);
}

} // namespace

QString groesse_als_text(qint64 n)
{
    constexpr qint64 kKilo = 1024;
    constexpr qint64 kMega = kKilo * 1024;
    constexpr qint64 kGiga = kMega * 1024;
    constexpr qint64 kTera = kGiga * 1024;
    // HttpClient reports -1 as contentLength when the server sent none.
    if (n == -1)
        return QStringLiteral("Fehler");
    if (n < kKilo)
        return QString::number(n) + QStringLiteral(" Byte");
    if (n < kMega)
        return rounded(n, kKilo, " KB");
    if (n < kTera)
        return rounded(n, kMega, " MB");
    return rounded(n, kGiga, " GB");
}

} // namespace orv::core
