#include "core/installation/Paths.h"

#include <QDir>

namespace orv::core::Paths {

QString resolve(const QString& home, const QString& stored)
{
    QString relative = stored.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    if (relative.isEmpty())
        return QDir::cleanPath(home);
    return QDir::cleanPath(home + QLatin1Char('/') + relative);
}

QString safeFileName(const QString& name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch == QLatin1Char(':') ||
            ch.category() == QChar::Other_Control)
            out += QLatin1Char('_');
        else
            out += ch;
    }
    out = out.trimmed();
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

} // namespace orv::core::Paths
