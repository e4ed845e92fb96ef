/*
 * Turns stored folder values and user-entered names into paths and file names. resolve() first
 * checks the text of the value, then where the path really leads once links are followed, and both
 * failures end in the same refusal.
 */
#include "core/installation/Paths.h"

#include "core/data/Sql.h"

#include <QDir>
#include <QFileInfo>

namespace orv::core::Paths {

namespace {

[[noreturn]] void refuse(const QString& home, const QString& stored)
{
    throw DbException::refusal(
        QStringLiteral("Der gespeicherte Ordner \"%1\" liegt nicht innerhalb der Installation \"%2\" "
                       "und wird nicht verwendet.\nOrdnerangaben müssen relativ zum Programmordner sein "
                       "und dürfen kein \"..\" enthalten (z. B. \"NDS\\KW\\0\\DAT\").")
            .arg(stored, QDir::toNativeSeparators(home)));
}

bool inside(const QString& root, const QString& path)
{
    // The added slash keeps "/inst2" from counting as inside "/inst"; a root that already ends in
    // a slash gets no second one.
    return path == root || path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// The real place of a path: its deepest existing folder with links followed, plus the rest.
QString realPath(const QString& path)
{
    QString existing = path;
    QString rest;
    // If only "/inst/NDS" exists, "/inst/NDS/neu/x" is cut twice and rest grows to "/neu/x", which
    // is put behind the real place of "/inst/NDS".
    while (!QFileInfo::exists(existing)) {
        const qsizetype cut = existing.lastIndexOf(QLatin1Char('/'));
        if (cut <= 0)
            return path;
        rest = existing.mid(cut) + rest;
        existing.truncate(cut);
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

} // namespace

QString resolve(const QString& home, const QString& stored)
{
    QString relative = stored.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Absolute in either world: "/x", "\\server\share", "C:\x" or "C:x".
    if (relative.startsWith(QLatin1Char('/')) || (relative.size() >= 2 && relative[1] == QLatin1Char(':')))
        refuse(home, stored);
    // Must come before cleanPath, which would fold the step away: "NDS/../KW" is refused although
    // it stays inside, while "a..b" passes.
    for (const QString& step : relative.split(QLatin1Char('/')))
        if (step.trimmed() == QLatin1String(".."))
            refuse(home, stored);
    const QString cleanHome = QDir::cleanPath(home);
    const QString path =
        relative.isEmpty() ? cleanHome : QDir::cleanPath(cleanHome + QLatin1Char('/') + relative);
    if (!inside(realPath(cleanHome), realPath(path)))
        refuse(home, stored);
    // The links are followed for the check only; the caller gets the path with its links as
    // written.
    return path;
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
    // "../Liste" has become ".._Liste" by now and ends as "_Liste"; a name of dots alone ends as
    // "_".
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

} // namespace orv::core::Paths
