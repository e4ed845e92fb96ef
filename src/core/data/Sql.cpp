#include "core/data/Sql.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <sqlite3.h>

namespace orv::core {

DbException::DbException(const QString& driverText, const QString& statement, const QString& file, int code)
    : std::runtime_error(driverText.toStdString()), m_driverText(driverText), m_statement(statement),
      m_file(file), m_resultCode(code)
{
}

DbException DbException::refusal(const QString& message)
{
    DbException e(message, {});
    e.m_refusal = message;
    return e;
}

namespace Sql {

namespace {
constexpr int busyTimeoutMs = 15000;

QString errorText(const QSqlError& error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler") : text;
}
} // namespace

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    if (!db.isOpen())
        throw DbException(QStringLiteral("Die Datenbankverbindung ist nicht geöffnet."), sql,
                          db.databaseName(), SQLITE_CANTOPEN);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DbException(errorText(query.lastError()), sql, db.databaseName(),
                          resultCode(query.lastError()));
    for (const QVariant& value : binds)
        query.addBindValue(value);
    if (!query.exec())
        throw DbException(errorText(query.lastError()), sql, db.databaseName(),
                          resultCode(query.lastError()));
    return query;
}

QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery query = exec(db, sql, binds);
    return query.next() ? query.value(0) : QVariant();
}

std::vector<Row> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery query = exec(db, sql, binds);
    std::vector<Row> result;
    const QSqlRecord record = query.record();
    while (query.next()) {
        Row row;
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), query.value(i));
        result.push_back(std::move(row));
    }
    return result;
}

QStringList columnNames(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery query = exec(db, QStringLiteral("select * from %1 limit 0").arg(ident(table)));
    QStringList names;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QString ident(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

sqlite3* handle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

void prepareConnection(const QSqlDatabase& db)
{
    if (sqlite3* h = handle(db)) {
        sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_exec(h, "pragma secure_delete = on", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(h, busyTimeoutMs);
    }
}

int resultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? code & 0xff : 0;
}

} // namespace Sql

Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbException(m_db.lastError().text(), QStringLiteral("BEGIN"), m_db.databaseName(),
                          Sql::resultCode(m_db.lastError()));
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        m_db.rollback();
}

void Transaction::commit()
{
    if (!m_db.commit()) {
        // The driver's error of a failed commit carries no result code; SQLite still knows it,
        // and it tells a full disk from a locked or damaged file.
        sqlite3* h = Sql::handle(m_db);
        throw DbException(m_db.lastError().text(), QStringLiteral("COMMIT"), m_db.databaseName(),
                          h ? sqlite3_errcode(h) & 0xff : Sql::resultCode(m_db.lastError()));
    }
    m_open = false;
}

} // namespace orv::core
