/*
 * Decides whether a downloaded file can serve as the update list, and swaps it in for the current
 * one. The test opens the file on a connection of its own, apart from the program's connections,
 * while the swap closes and reopens the shared or_update_net connection. UpdateCheck::loadList()
 * calls the test first and then the swap, and takes its refusal texts from here too.
 */
#include "core/updates/UpdateListFile.h"

#include "core/data/Connections.h"
#include "core/data/DataModule.h"
#include "core/data/Schema.h"
#include "core/updates/UpdateSettings.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace orv::core::UpdateListFile {

bool isUpdateList(const QString& file)
{
    if (!Connections::checkFile(file).isEmpty())
        return false;
    // Connection names are global to the process; a fresh UUID keeps this one from replacing a
    // connection already in use.
    const QString name =
        QStringLiteral("update_list_check_") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QStringList columns;
            for (const auto& column : Schema::updateNet().columns)
                columns << column.name;
            QSqlQuery query(db);
            // Naming each expected column makes the statement fail if the table or one of the
            // columns is missing. A list without rows still passes, and extra columns do no harm.
            ok = query.exec(
                QStringLiteral("select %1 from update_net limit 1").arg(columns.join(QLatin1Char(','))));
        }
        db.close();
    }
    // Qt requires that no QSqlDatabase or QSqlQuery still uses the connection when it is removed,
    // hence the inner block that destroys both first.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString replace(DataModule& dm, const QString& file)
{
    const QString target =
        QDir(UpdateSettings::updateFolder(dm.home())).filePath(QStringLiteral("update_net.s3db"));
    // An open connection would go on using the old file, or block its replacement on some systems.
    dm.connections().close(Connections::or_update_net);
    // rename() replaces the old list in one step, so there is never a moment without one.
    const bool moved =
        std::rename(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0;
    // Reopened even if the rename failed, so that the program has its previous list again. In that
    // case the rename error is reported rather than the result of opening.
    const QString reopened = dm.connections().open(Connections::or_update_net, target);
    if (!moved)
        return QStringLiteral("Die Dateiliste %1 kann nicht ersetzt werden.")
            .arg(QDir::toNativeSeparators(target));
    return reopened;
}

QString unsignedList()
{
    return QStringLiteral("Die Dateiliste ist nicht signiert und wurde verworfen.");
}

QString alteredList()
{
    return QStringLiteral("Die Signatur der Dateiliste ist ungültig: die Datei wurde verändert oder stammt "
                          "nicht vom Hersteller. Sie wurde verworfen.");
}

QString notAList()
{
    return QStringLiteral("Die geladene Datei ist keine gültige Dateiliste und wurde verworfen.");
}

QString noKey()
{
    return QStringLiteral("Der Schlüssel zur Prüfung der Updates (SV_UPDATES/update_key.pem) fehlt oder ist "
                          "ungültig. Updates können nicht geprüft werden.");
}

} // namespace orv::core::UpdateListFile
