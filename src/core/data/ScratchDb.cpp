#include "core/data/ScratchDb.h"

#include "core/data/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace orv::core {

ScratchDb::ScratchDb(const QString& file, Use use)
    : m_name(QStringLiteral("orv_scratch_") + QUuid::createUuid().toString(QUuid::Id128))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    if (use == Use::ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        m_error = db.lastError().text();
        return;
    }
    Sql::prepareConnection(db);
    if (use == Use::NewFile) {
        // A new file that is only taken into use once complete needs no journal and no syncing
        // after each statement; this makes creating an installation several times faster.
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        pragma.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    }
}

ScratchDb::~ScratchDb()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace orv::core
