/*
 * Chooses the folder the program works in and classifies what lies there. A home is judged by
 * three files: the marker of a begun creation, the marker of a finished one and the master
 * database. inspect() tests them in a fixed order, since several can exist at once, and falls back
 * to examining the database itself when neither marker is there. Writing happens in markComplete()
 * alone.
 */
#include "core/installation/Home.h"

#include "core/data/Schema.h"
#include "core/data/ScratchDb.h"
#include "core/data/Sql.h"
#include "core/platform/Environment.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace orv::core::Home {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// An unmarked home counts as an installation only when its master database opens and holds
// every master table; the check opens the file read-only, so nothing is changed by looking.
QString masterDatabaseProblem(const QString& file)
{
    const auto fail = [&](const QString& reason) {
        return QStringLiteral("Die Datenbank \"%1\" ist keine vollständige Hauptdatenbank:\n%2")
            .arg(native(file), reason);
    };
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei kann nicht gelesen werden."));
    // The signature is 16 bytes long including its closing zero byte, hence the explicit length.
    // An empty file fails here too, although SQLite would open it as an empty database.
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        return fail(QStringLiteral("Die Datei ist keine SQLite-Datenbank."));
    f.close();
    const ScratchDb scratch(file, ScratchDb::Use::ReadOnly);
    if (!scratch.error().isEmpty())
        return fail(scratch.error());
    QSqlQuery query(scratch.db());
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'")))
        return fail(query.lastError().text());
    QStringList present;
    while (query.next())
        present << query.value(0).toString();
    // SQLite ignores case in table names, so the comparison does as well. The first missing table
    // ends the check.
    for (const TableDef& t : Schema::masterTables())
        if (!present.contains(t.name, Qt::CaseInsensitive))
            return fail(QStringLiteral("Die Tabelle \"%1\" fehlt.").arg(t.name));
    return {};
}

} // namespace

QString masterDatabase(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("DATEN/daten.s3db"));
}

bool onReadOnlyMedium(const QString& home)
{
    // The owner's write bit counts as well as the right to write, which an administrator has on
    // any folder of a writable medium.
    const QFileInfo folder(home);
    // A missing folder or a plain file gives false, so a home still to be created does not count
    // as read-only.
    return folder.isDir() && (!folder.isWritable() || !folder.permission(QFile::WriteOwner));
}

QString begunMarker(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("installation.begonnen"));
}

QString completeMarker(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("installation.fertig"));
}

bool isInstallation(const QString& home)
{
    // Mere existence is enough here; the content is not examined as inspect() does for an unmarked
    // home.
    return QFileInfo::exists(masterDatabase(home));
}

Inspection inspect(const QString& home)
{
    const QFileInfo info(home);
    // A default Inspection means State::Empty, so an absent folder may be installed into.
    if (!info.exists())
        return {};
    if (!info.isDir())
        return {State::Refused, QStringLiteral("\"%1\" ist kein Ordner.").arg(native(home))};
    const bool master = QFileInfo::exists(masterDatabase(home));
    // Tested before the marker of the start: Installer::create removes that one after writing this
    // one, so a stop in between leaves both, and the home is still complete.
    if (QFileInfo::exists(completeMarker(home))) {
        if (!master)
            return {State::Refused,
                    QStringLiteral("In der Installation \"%1\" fehlt die Hauptdatenbank \"%2\".")
                        .arg(native(home), native(QStringLiteral("DATEN/daten.s3db")))};
        return {State::Complete, {}};
    }
    // Must precede the test of the database, which may already be in place when a creation stops
    // just before its final marker.
    if (QFileInfo::exists(begunMarker(home)))
        return {State::Unfinished, {}};
    if (master) {
        if (const QString problem = masterDatabaseProblem(masterDatabase(home)); !problem.isEmpty())
            return {State::Refused, problem};
        return {State::Unmarked, {}};
    }
    // Hidden and system entries count as content, so a folder holding nothing but a dot file is
    // refused.
    if (QDir(home).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return {};
    return {State::Refused,
            QStringLiteral(
                "Im Ordner \"%1\" fehlt die Hauptdatenbank \"%2\".\nDer Ordner ist nicht leer und wird "
                "deshalb nicht als neue Installation eingerichtet.")
                .arg(native(home), native(QStringLiteral("DATEN/daten.s3db")))};
}

QString markComplete(const QString& home)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure at any
    // step leaves no half-written marker. The permissions are set after opening, when that file
    // exists.
    QSaveFile marker(completeMarker(home));
    // Like every file of the home, open to its owner only.
    if (!marker.open(QIODevice::WriteOnly) || !marker.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        marker.write("Diese Installation von Orvanto (P) ist vollständig.\n") < 0 || !marker.commit())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
            .arg(native(completeMarker(home)), marker.errorString());
    return {};
}

QString resolve(const QString& commandLineHome, const Environment& env, const QString& executableFolder)
{
    // A folder named explicitly is taken without checking that it exists or holds an installation;
    // a relative path is resolved against the working directory.
    if (!commandLineHome.isEmpty())
        return QDir(commandLineHome).absolutePath();
    // A variable set to an empty text counts as not set.
    if (const QString fromEnv = env.value(QStringLiteral("ORVANTO_HOME")); !fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    if (!executableFolder.isEmpty() && isInstallation(executableFolder))
        return QDir(executableFolder).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace orv::core::Home
