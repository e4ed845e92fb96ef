#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <stdexcept>
#include <vector>

struct sqlite3;

namespace orv::core {

// A database error with the driver's own text, which is what the user is shown.
class DbException : public std::runtime_error
{
public:
    DbException(const QString& driverText, const QString& statement);
    const QString& driverText() const { return m_driverText; }
    const QString& statement() const { return m_statement; }

private:
    QString m_driverText;
    QString m_statement;
};

using Row = QVariantMap;

// Thin helpers over QSqlQuery: every value is bound, every failure throws DbException.
namespace Sql {

QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
std::vector<Row> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
// Names of the result columns of "select * from table".
QStringList columnNames(const QSqlDatabase& db, const QString& table);
// Quotes an identifier that comes from the program's own schema.
QString ident(const QString& name);
// The raw SQLite handle of a connection, for bulk work with prepared statements.
sqlite3* handle(const QSqlDatabase& db);

} // namespace Sql

// Runs the enclosed work as one transaction: commit() makes it stick, anything else rolls back.
class Transaction
{
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace orv::core
