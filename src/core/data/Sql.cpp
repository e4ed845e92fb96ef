/*
 * Runs SQL on a SQLite connection along two paths. Single statements and scalar reads go through
 * QSqlQuery in exec, while bulk reads step a statement on the raw sqlite3 handle through RawQuery,
 * whose values are bound and typed to match what the Qt driver does. A statement that fails on
 * either path throws a DbException with SQLite's primary result code. Transaction brackets several
 * such calls on one connection, and ident quotes names for the places in SQL where nothing can be
 * bound.
 */
#include "core/data/Sql.h"

#include "core/data/RowStream.h"
#include "core/data/Table.h"

#include <QSqlDriver>
#include <QSqlRecord>
#include <sqlite3.h>

namespace orv::core {

// what() returns the driver text as UTF-8, while the QString members keep the parts apart for the
// message shown to the user.
DbException::DbException(const QString& driverText, const QString& statement, const QString& file, int code)
    : std::runtime_error(driverText.toStdString()), m_driverText(driverText), m_statement(statement),
      m_file(file), m_resultCode(code)
{
}

// The message doubles as driver text, so what() is filled too. Statement and file stay empty and
// the code stays 0; a non-empty refusalMessage() tells a refusal from a database error.
DbException DbException::refusal(const QString& message)
{
    DbException e(message, {});
    e.m_refusal = message;
    return e;
}

namespace Sql {

namespace {
// 15 seconds of waiting for a lock before a statement fails as busy.
constexpr int busyTimeoutMs = 15000;

QString errorText(const QSqlError& error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("Unbekannter Datenbankfehler") : text;
}
} // namespace

// Binds go to the placeholders by position. The query comes back executed but standing before its
// first row, so a caller must call next() before reading a value.
QSqlQuery exec(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    if (!db.isOpen())
        throw DbException(QStringLiteral("Die Datenbankverbindung ist nicht geöffnet."), sql,
                          db.databaseName(), SQLITE_CANTOPEN);
    QSqlQuery query(db);
    // Forward only spares Qt from keeping the rows already passed; the result can be walked once
    // and not rewound. It has to be set before the statement is run.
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

// No row gives an invalid QVariant, while a row holding NULL gives a valid one that is null.
// Conversions such as toLongLong() turn both into 0.
QVariant scalar(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    QSqlQuery query = exec(db, sql, binds);
    return query.next() ? query.value(0) : QVariant();
}

namespace {

// The values are bound as the Qt driver binds them: a null text or a null variant is NULL, so
// "coalesce(?, '')" and "is null" read the same through both paths.
int bindValue(sqlite3_stmt* st, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(st, index);
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(value.constData());
        // In Qt 6 a variant holding a null QString is not null itself, so the test above misses
        // it. An empty string that is not null passes on and is stored as ''.
        if (s.isNull())
            return sqlite3_bind_null(st, index);
        // The length is in bytes: six UTF-16 units make 12. SQLITE_TRANSIENT makes SQLite take its
        // own copy, which the default branch below depends on, as its string is gone on return.
        return sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray& b = *static_cast<const QByteArray*>(value.constData());
        if (b.isNull())
            return sqlite3_bind_null(st, index);
        return sqlite3_bind_blob(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return sqlite3_bind_int(st, index, value.toInt());
    // These may exceed 32 bits: an unsigned 3000000000 would turn negative in sqlite3_bind_int.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, value.toDouble());
    // Other types, dates and times among them, are stored as the text toString() gives.
    default: {
        const QString s = value.toString();
        return sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

// A statement prepared on the raw handle with its values bound; the errors as the Qt path
// reports them.
class RawQuery
{
public:
    // Keeps references to db and sql, not copies, so both must outlive the object; the functions
    // below pass their own parameters, which do.
    RawQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& binds) : m_db(db), m_sql(sql)
    {
        if (!db.isOpen())
            throw DbException(QStringLiteral("Die Datenbankverbindung ist nicht geöffnet."), sql,
                              db.databaseName(), SQLITE_CANTOPEN);
        m_h = handle(db);
        if (!m_h)
            throw DbException(QStringLiteral("Die Datenbankverbindung ist keine SQLite-Verbindung."), sql,
                              db.databaseName(), SQLITE_MISUSE);
        if (sqlite3_prepare16_v2(m_h, sql.utf16(), int(sql.size() * sizeof(QChar)), &m_st, nullptr) !=
            SQLITE_OK)
            throw failure();
        // Empty SQL or a mere comment compiles to no statement without an error. columns() then
        // gives 0 and next() false, so callers see an empty result.
        if (!m_st)
            return;
        // SQLite reads a parameter left unbound as NULL without complaint, so a missing bind would
        // silently change the result; the counts are compared to make it an error.
        if (binds.size() != sqlite3_bind_parameter_count(m_st))
            throw DbException(QStringLiteral("Parameter count mismatch"), sql, db.databaseName(),
                              SQLITE_RANGE);
        // SQLite numbers parameters from 1, the list from 0: binds[0] belongs to parameter 1.
        for (int i = 0; i < binds.size(); ++i)
            if (bindValue(m_st, i + 1, binds[i]) != SQLITE_OK)
                throw failure();
    }
    ~RawQuery() { sqlite3_finalize(m_st); }
    RawQuery(const RawQuery&) = delete;
    RawQuery& operator=(const RawQuery&) = delete;

    int columns() const { return m_st ? sqlite3_column_count(m_st) : 0; }
    QString name(int c) const { return QString::fromUtf8(sqlite3_column_name(m_st, c)); }
    bool next()
    {
        if (!m_st)
            return false;
        const int rc = sqlite3_step(m_st);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            throw failure();
        return false;
    }
    // Text and blob bytes are views into SQLite's memory and hold only until the next step or the
    // end of the statement. Whoever keeps them longer must copy them, as typed() and Table::append
    // do.
    RawValue raw(int c) const
    {
        RawValue v;
        // The type is asked for before the value is read, since SQLite leaves it undefined once a
        // read has converted the column.
        switch (sqlite3_column_type(m_st, c)) {
        case SQLITE_INTEGER:
            v.type = RawValue::Type::Integer;
            v.integer = sqlite3_column_int64(m_st, c);
            break;
        case SQLITE_FLOAT:
            v.type = RawValue::Type::Real;
            v.real = sqlite3_column_double(m_st, c);
            break;
        case SQLITE_NULL:
            break;
        case SQLITE_BLOB: {
            v.type = RawValue::Type::Blob;
            // An empty blob comes back as a null pointer with a size of 0, which the view accepts.
            const auto* data = static_cast<const char*>(sqlite3_column_blob(m_st, c));
            v.bytes = QByteArrayView(data, sqlite3_column_bytes(m_st, c));
            break;
        }
        default: {
            v.type = RawValue::Type::Text;
            // The text is fetched before its size so that the count is that of the UTF-8 form:
            // "Müller" gives 7 bytes for 6 characters.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_st, c));
            v.bytes = QByteArrayView(text, sqlite3_column_bytes(m_st, c));
            break;
        }
        }
        return v;
    }
    QVariant value(int c) const { return typed(raw(c)); }

private:
    // Reads the connection's latest error, so it must be called before anything else uses the
    // handle.
    DbException failure() const
    {
        return DbException(QString::fromUtf8(sqlite3_errmsg(m_h)), m_sql, m_db.databaseName(),
                           sqlite3_errcode(m_h) & 0xff);
    }

    const QSqlDatabase& m_db;
    const QString& m_sql;
    sqlite3* m_h = nullptr;
    sqlite3_stmt* m_st = nullptr;
};

} // namespace

// Typed as the Qt driver types them.
QVariant typed(const RawValue& v)
{
    switch (v.type) {
    case RawValue::Type::Integer:
        return QVariant(qlonglong(v.integer));
    case RawValue::Type::Real:
        return QVariant(v.real);
    case RawValue::Type::Blob:
        return QVariant(v.bytes.toByteArray());
    case RawValue::Type::Null:
        // NULL becomes a null QString variant that is still valid, so a NULL column stays distinct
        // from a column that is absent.
        return QVariant(QMetaType::fromType<QString>());
    case RawValue::Type::Text:
        break;
    }
    return QVariant(QString::fromUtf8(v.bytes));
}

// Rows are read through the raw handle: the grids read thousands of rows at a time, and the Qt
// driver's row cache and field records cost several times the reading itself.
std::vector<Row> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    RawQuery q(db, sql, binds);
    const int columns = q.columns();
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << q.name(c);
    std::vector<Row> result;
    while (q.next()) {
        Row row;
        // Rows are maps, so when two result columns share a name the later one replaces the
        // earlier; such queries need aliases.
        for (int c = 0; c < columns; ++c)
            row.insert(names[c], q.value(c));
        result.push_back(std::move(row));
    }
    return result;
}

Table table(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    RawQuery q(db, sql, binds);
    const int columns = q.columns();
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << q.name(c);
    Table result(names);
    // Each cell is copied into the table before the next step invalidates its bytes.
    while (q.next())
        for (int c = 0; c < columns; ++c)
            result.append(q.raw(c));
    return result;
}

// The same list is refilled for each row, so take must copy what it wants to keep. It runs while
// the statement is still open, and an exception from it ends the loop and finalizes the statement.
void forEachRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                const std::function<void(const QVariantList&)>& take)
{
    RawQuery q(db, sql, binds);
    QVariantList values(q.columns());
    while (q.next()) {
        for (int c = 0; c < values.size(); ++c)
            values[c] = q.value(c);
        take(values);
    }
}

// Spares the conversion to QVariant; the views handed to take are valid only during that call.
void forEachRawRow(const QSqlDatabase& db, const QString& sql, const QVariantList& binds,
                   const std::function<void(const std::vector<RawValue>&)>& take)
{
    RawQuery q(db, sql, binds);
    std::vector<RawValue> values(std::size_t(q.columns()));
    while (q.next()) {
        for (std::size_t c = 0; c < values.size(); ++c)
            values[c] = q.raw(int(c));
        take(values);
    }
}

// limit 0 yields the column names without reading a row. A table that does not exist throws from
// exec.
QStringList columnNames(const QSqlDatabase& db, const QString& table)
{
    QSqlQuery query = exec(db, QStringLiteral("select * from %1 limit 0").arg(ident(table)));
    QStringList names;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// A quote inside the name is doubled, so a"b becomes "a""b" and cannot end the identifier early.
QString ident(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The driver wraps its pointer in a QVariant, so data() is the address of that pointer and needs
// one more dereference. The type name is compared first because another driver would hold a
// different kind of handle; that case gives null.
sqlite3* handle(const QSqlDatabase& db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.data());
}

// These settings belong to the connection, not to the file, so each newly opened connection has to
// pass through here. Without a SQLite handle nothing is set.
void prepareConnection(const QSqlDatabase& db)
{
    if (sqlite3* h = handle(db)) {
        sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(h, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_exec(h, "pragma secure_delete = on", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(h, busyTimeoutMs);
    }
}

// The extended code 2067 for a unique constraint becomes 19, the general constraint error; an
// error without a number gives 0.
int resultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary one in their low byte.
    return ok ? code & 0xff : 0;
}

} // namespace Sql

// SQLite does not nest transactions: starting one while another is open on this connection throws,
// and the outer one stays open.
Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbException(m_db.lastError().text(), QStringLiteral("BEGIN"), m_db.databaseName(),
                          Sql::resultCode(m_db.lastError()));
    m_open = true;
}

// Reached by an exception or early return before commit(), this undoes the work. The rollback's
// result is ignored, as a destructor must not throw.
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
    // Cleared only after success, so a failed commit still ends in the destructor's rollback.
    m_open = false;
}

} // namespace orv::core
