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
        if (s.isNull())
            return sqlite3_bind_null(st, index);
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
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(st, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, index, value.toDouble());
    default: {
        const QString s = value.toString();
        return sqlite3_bind_text16(st, index, s.utf16(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    }
    }
}

struct Statement
{
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

} // namespace

// Rows are read through the raw handle: the grids read thousands of rows at a time, and the Qt
// driver's row cache and field records cost several times the reading itself. The values are
// typed as the Qt driver types them (whole numbers as qlonglong, NULL as a null text).
std::vector<Row> rows(const QSqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    if (!db.isOpen())
        throw DbException(QStringLiteral("Die Datenbankverbindung ist nicht geöffnet."), sql,
                          db.databaseName(), SQLITE_CANTOPEN);
    sqlite3* h = handle(db);
    if (!h)
        throw DbException(QStringLiteral("Die Datenbankverbindung ist keine SQLite-Verbindung."), sql,
                          db.databaseName(), SQLITE_MISUSE);
    const auto fail = [&] {
        return DbException(QString::fromUtf8(sqlite3_errmsg(h)), sql, db.databaseName(),
                           sqlite3_errcode(h) & 0xff);
    };
    Statement q;
    if (sqlite3_prepare16_v2(h, sql.utf16(), int(sql.size() * sizeof(QChar)), &q.st, nullptr) != SQLITE_OK)
        throw fail();
    if (!q.st)
        return {};
    if (binds.size() != sqlite3_bind_parameter_count(q.st))
        throw DbException(QStringLiteral("Parameter count mismatch"), sql, db.databaseName(), SQLITE_RANGE);
    for (int i = 0; i < binds.size(); ++i)
        if (bindValue(q.st, i + 1, binds[i]) != SQLITE_OK)
            throw fail();

    const int columns = sqlite3_column_count(q.st);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << QString::fromUtf8(sqlite3_column_name(q.st, c));
    std::vector<Row> result;
    int rc;
    while ((rc = sqlite3_step(q.st)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < columns; ++c) {
            QVariant value;
            switch (sqlite3_column_type(q.st, c)) {
            case SQLITE_INTEGER:
                value = QVariant(qlonglong(sqlite3_column_int64(q.st, c)));
                break;
            case SQLITE_FLOAT:
                value = QVariant(sqlite3_column_double(q.st, c));
                break;
            case SQLITE_BLOB:
                value = QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(q.st, c)),
                                            sqlite3_column_bytes(q.st, c)));
                break;
            case SQLITE_NULL:
                value = QVariant(QMetaType::fromType<QString>());
                break;
            default:
                value = QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(q.st, c)),
                                         sqlite3_column_bytes16(q.st, c) / qsizetype(sizeof(QChar))));
            }
            row.insert(names[c], value);
        }
        result.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        throw fail();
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
