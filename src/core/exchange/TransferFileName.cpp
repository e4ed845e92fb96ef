#include "core/exchange/TransferFileName.h"

#include <QStringList>

namespace orv::core {

QString TransferFileName::clean(const QString& part)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(part.size());
    for (const QChar ch : part.trimmed())
        out += (forbidden.contains(ch) || ch.category() == QChar::Other_Control) ? QLatin1Char('_') : ch;
    // A name of dots alone would be this folder or the one above it.
    if (!out.isEmpty() && out.count(QLatin1Char('.')) == out.size())
        out.fill(QLatin1Char('_'));
    return out;
}

QString TransferFileName::join(const QStringList& parts, const QString& extension)
{
    QStringList cleaned;
    for (const QString& part : parts)
        cleaned << clean(part);
    return cleaned.join(QLatin1Char('_')) + extension;
}

} // namespace orv::core
