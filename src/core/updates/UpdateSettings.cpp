/*
 * Loads and saves the proxy settings and the server address in table stamm, and derives the URL
 * and file paths used by the update code. The proxy fields go through MasterRecord, whereas the
 * address has its own SQL because its column may be missing.
 */
#include "core/updates/UpdateSettings.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/masterdata/MasterRecord.h"

#include <QDir>

namespace orv::core {

namespace {

// The server address came after the table's layout was fixed: older master databases do not
// have the column, so it is read when present and added on the first save.
const QString kServerColumn = QStringLiteral("update_server");

bool hasServerColumn(const DataModule& dm)
{
    // SQLite ignores case in column names, so the comparison does too; otherwise save() could try
    // to add a column that exists under another spelling.
    return Sql::columnNames(dm.stammDb(), db::stamm::table).contains(kServerColumn, Qt::CaseInsensitive);
}

} // namespace

UpdateSettings UpdateSettings::load(const DataModule& dm)
{
    const Row row = MasterRecord::load(dm);
    UpdateSettings s;
    // Without a master record each field stays empty, which means no proxy and no server;
    // UpdateCheck::run() then stops with a message.
    if (row.isEmpty())
        return s;
    s.uses_proxy = Rows::text(row, db::stamm::uses_proxy);
    s.proxy_server = Rows::text(row, db::stamm::proxy_server);
    s.proxy_port = Rows::text(row, db::stamm::proxy_port);
    s.proxy_need_user_id = Rows::text(row, db::stamm::proxy_need_user_id);
    // Selecting a column that does not exist would be an SQL error, so an older database simply
    // leaves the address empty.
    if (hasServerColumn(dm))
        s.update_server =
            Sql::scalar(dm.stammDb(), QStringLiteral("select update_server from stamm limit 1")).toString();
    return s;
}

void UpdateSettings::save(const DataModule& dm) const
{
    const QSqlDatabase db = dm.stammDb();
    // The proxy fields, the possible new column and the address belong together and are committed
    // in one go at the end. SQLite allows alter table inside a transaction.
    Transaction tx(db);
    MasterRecord::save(dm, {{QString(db::stamm::uses_proxy), uses_proxy},
                            {QString(db::stamm::proxy_server), proxy_server},
                            {QString(db::stamm::proxy_port), proxy_port},
                            {QString(db::stamm::proxy_need_user_id), proxy_need_user_id}});
    if (!hasServerColumn(dm))
        Sql::exec(db, QStringLiteral("alter table stamm add column update_server text"));
    Sql::exec(db, QStringLiteral("update stamm set update_server = ?"), {update_server.trimmed()});
    tx.commit();
}

QString UpdateSettings::listUrl(const QString& server)
{
    QString base = server.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/fileadmin/svp_update/UPDATE_NET.s3db");
}

QString UpdateSettings::updateFolder(const QString& home)
{
    return QDir(home).filePath(QStringLiteral("SV_UPDATES"));
}

// The key lies in the same folder as the update list, and both the list and the update file are
// verified against it.
QString UpdateSettings::publicKeyFile(const QString& home)
{
    return QDir(updateFolder(home)).filePath(QStringLiteral("update_key.pem"));
}

} // namespace orv::core
