/*
 * Rebuilds the one-row export record from a file name, a kind and the clock's time.
 */
#include "core/exchange/ExportLog.h"

#include "core/data/DataModule.h"
#include "core/platform/Clock.h"

namespace orv::core {

const QString& ExportLog::createStatement()
{
    static const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS export (id integer PRIMARY KEY autoincrement not "
                       "null,datei_name VARCHAR(250),"
                       "datei_datum VARCHAR(12),datei_uhrzeit VARCHAR(12),datei_typ VARCHAR(250))");
    return statement;
}

void ExportLog::record(DataModule& dm, const Clock& clock, const QString& datei_name,
                       const QString& datei_typ)
{
    const QSqlDatabase db = dm.datDb();
    // Read once, so that date and time belong to the same moment even around midnight.
    const QDateTime now = clock.now();
    // Drop, create and insert are committed together, after the insert has succeeded.
    Transaction tx(db);
    // The create statement keeps an existing table, so without the drop earlier rows would remain.
    Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS export"));
    Sql::exec(db, createStatement());
    Sql::exec(db,
              QStringLiteral("INSERT INTO export (datei_name, datei_datum, datei_uhrzeit, datei_typ) "
                             "VALUES (?, ?, ?, ?)"),
              {datei_name, now.date().toString(QStringLiteral("dd.MM.yyyy")),
               now.time().toString(QStringLiteral("hh:mm:ss")), datei_typ});
    tx.commit();
}

} // namespace orv::core
