#include "core/data/Connections.h"

#include "core/data/DatabaseError.h"
#include "core/data/Sql.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace orv::core {

namespace {

QAtomicInt g_instances;

// A damaged page shows only when it is read, perhaps in the middle of a save. Looking at every
// page once at opening keeps the program from working on, and writing into, a damaged file.
QSqlError damage(const QSqlDatabase& db)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("pragma quick_check")))
        return check.lastError();
    QStringList found;
    while (check.next())
        found << check.value(0).toString().split(QLatin1Char('\n'));
    if (found == QStringList{QStringLiteral("ok")})
        return {};
    // The first findings say enough to whoever helps the user; a badly damaged file has thousands.
    return QSqlError(found.mid(0, 3).join(QLatin1Char('\n')), {}, QSqlError::StatementError,
                     QString::number(SQLITE_CORRUPT));
}

} // namespace

Connections::Connections() : m_tag(QString::number(g_instances.fetchAndAddRelaxed(1))) {}

Connections::~Connections()
{
    for (int r = or_stamm; r <= or_update_net; ++r)
        close(static_cast<Role>(r));
}

QString Connections::roleName(Role role)
{
    switch (role) {
    case or_stamm:
        return QStringLiteral("or_stamm");
    case or_dat:
        return QStringLiteral("or_dat");
    case or_update_list:
        return QStringLiteral("or_update_list");
    case or_update_net:
        return QStringLiteral("or_update_net");
    }
    return {};
}

QString Connections::connectionName(Role role) const
{
    return roleName(role) + QLatin1Char('#') + m_tag;
}

QString Connections::checkFile(const QString& file, bool forReading)
{
    const QFileInfo info(file);
    auto fail = [&](const QString& reason) {
        return QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden:\n%2")
            .arg(QDir::toNativeSeparators(info.absoluteFilePath()), reason);
    };
    if (!info.exists())
        return fail(QStringLiteral("Die Datei ist nicht vorhanden."));
    if (!info.isFile())
        return fail(QStringLiteral("Der Pfad ist keine Datei."));
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Die Datei kann nicht gelesen werden."));
    // Every SQLite 3 file starts with this header; anything else (including an empty file,
    // which SQLite would silently treat as a new database) is refused.
    if (f.read(16) != QByteArray("SQLite format 3\0", 16))
        return fail(QStringLiteral("Die Datei ist keine SQLite-Datenbank."));
    if (forReading)
        return {};
    // The owner's write bit counts too: a file made read-only on purpose stays untouched even
    // for an administrator, who could otherwise write it.
    if (!info.isWritable() || !info.permission(QFile::WriteOwner))
        return fail(QStringLiteral("Die Datei ist schreibgeschützt."));
    const QFileInfo folder(info.absolutePath());
    if (!folder.isWritable() || !folder.permission(QFile::WriteOwner))
        return fail(QStringLiteral("Der Ordner der Datei ist schreibgeschützt."));
    return {};
}

QString Connections::open(Role role, const QString& file)
{
    if (const QString problem = checkFile(file, m_readOnly); !problem.isEmpty())
        return problem;
    close(role);
    const QString name = connectionName(role);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (m_readOnly)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlError error;
        if (!db.open()) {
            error = db.lastError();
        } else {
            Sql::prepareConnection(db);
            // Opening is lazy in SQLite; reading the schema proves the file is a database.
            QSqlQuery probe(db);
            if (!probe.exec(QStringLiteral("select count(*) from sqlite_master")))
                error = probe.lastError();
            else
                error = damage(db);
        }
        if (error.isValid()) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return QStringLiteral(
                       "Die Datenbank \"%1\" kann nicht geöffnet werden:\n%2\n\nMeldung der Datenbank: %3")
                .arg(QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()),
                     databaseErrorReason(Sql::resultCode(error), error.text()), error.text());
        }
    }
    m_files[role] = file;
    return {};
}

void Connections::close(Role role)
{
    const QString name = connectionName(role);
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    m_files[role].clear();
}

QSqlDatabase Connections::db(Role role) const
{
    return QSqlDatabase::database(connectionName(role), false);
}

QString Connections::file(Role role) const
{
    return m_files[role];
}

} // namespace orv::core
