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

// A database error: the driver's own text, the statement, the database file and SQLite's result
// code, from which the user is told in German what went wrong (see DatabaseError.h). A refusal
// carries a finished German message of its own instead, for a value read from a database that
// must not be used.
class DbException : public std::runtime_error
{
public:
    DbException(const QString& driverText, const QString& statement, const QString& file = {}, int code = 0);
    static DbException refusal(const QString& message);

    const QString& driverText() const { return m_driverText; }
    const QString& statement() const { return m_statement; }
    const QString& file() const { return m_file; }
    int resultCode() const { return m_resultCode; }
    const QString& refusalMessage() const { return m_refusal; }

private:
    QString m_driverText;
    QString m_statement;
    QString m_file;
    int m_resultCode = 0;
    QString m_refusal;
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
// Sets up an open connection the way the program needs it. Strict: a double-quoted name that is
// no column is an error instead of being read as a text literal, so a missing column can never
// pass for a constant value. Secure deletion: deleted rows are overwritten in the file, so a
// removed member or candidate does not linger in free pages. A busy timeout: when another
// instance on the same installation is writing, a statement waits for it (an import takes a few
// seconds) instead of failing at once with "database is locked".
void prepareConnection(const QSqlDatabase& db);
// SQLite's primary result code of a failed statement (0 when unknown).
int resultCode(const QSqlError& error);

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
