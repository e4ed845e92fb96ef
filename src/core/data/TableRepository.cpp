/*
 * Builds and runs the SQL for one table described by a TableDef: reading, inserting, changing and
 * deleting rows, and keeping an 'X' mark in a column. Column names passed as such go through
 * checked(), and values are bound. The where, orderBy and scope texts enter the statement as they
 * stand, so callers must write them as SQL, with a ? for each value in the binds.
 */
#include "core/data/TableRepository.h"

namespace orv::core {

TableRepository::TableRepository(QSqlDatabase db, const TableDef& table)
    : m_db(std::move(db)), m_table(table.name),
      m_key(table.key.isEmpty() ? QStringLiteral("rowid") : table.key), m_columns(table.columnNames())
{
}

// Matches without regard to case, as SQLite does, and returns the definition's own spelling,
// quoted. An unknown name throws before any SQL reaches the database.
QString TableRepository::checked(const QString& column) const
{
    for (const QString& c : m_columns)
        if (c.compare(column, Qt::CaseInsensitive) == 0)
            return Sql::ident(c);
    // rowid exists in SQLite without being declared, so the column list does not contain it.
    if (column.compare(QStringLiteral("rowid"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("rowid");
    throw DbException(QStringLiteral("Unbekannte Spalte %1 in Tabelle %2").arg(column, m_table), {});
}

QString TableRepository::selectList() const
{
    // Tables without a key column of their own expose SQLite's rowid as their key.
    return m_key == QStringLiteral("rowid") ? QStringLiteral("rowid, *") : QStringLiteral("*");
}

qint64 TableRepository::count(const QString& where, const QVariantList& binds) const
{
    QString sql = QStringLiteral("select count(*) from %1").arg(Sql::ident(m_table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    return Sql::scalar(m_db, sql, binds).toLongLong();
}

std::vector<Row> TableRepository::rows(const QString& where, const QVariantList& binds,
                                       const QString& orderBy) const
{
    QString sql = QStringLiteral("select %1 from %2").arg(selectList(), Sql::ident(m_table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    // SQLite promises no order without this clause; rowid gives a stable one, and for a table with
    // an integer primary key it is the key itself.
    sql += QStringLiteral(" order by ") + (orderBy.isEmpty() ? QStringLiteral("rowid") : orderBy);
    return Sql::rows(m_db, sql, binds);
}

std::optional<Row> TableRepository::first(const QString& where, const QVariantList& binds,
                                          const QString& orderBy) const
{
    QString sql = QStringLiteral("select %1 from %2").arg(selectList(), Sql::ident(m_table));
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    sql += QStringLiteral(" order by ") + (orderBy.isEmpty() ? QStringLiteral("rowid") : orderBy);
    sql += QStringLiteral(" limit 1");
    auto result = Sql::rows(m_db, sql, binds);
    if (result.empty())
        return std::nullopt;
    return std::move(result.front());
}

// A null key finds nothing, because "= NULL" is not true for any row.
std::optional<Row> TableRepository::byKey(const QVariant& key) const
{
    return first(checked(m_key) + QStringLiteral(" = ?"), {key});
}

std::optional<Row> TableRepository::marked(const QString& markColumn, const QString& where,
                                           const QVariantList& binds) const
{
    QString condition = checked(markColumn) + QStringLiteral(" = 'X'");
    // The parentheses matter when where contains an "or": "a = 1 or b = 2" would otherwise tie the
    // mark to b alone, as "and" binds tighter.
    if (!where.isEmpty())
        condition = QStringLiteral("(%1) and %2").arg(where, condition);
    return first(condition, binds);
}

QVariant TableRepository::insert(const Row& values)
{
    QStringList names;
    QStringList marks;
    QVariantList binds;
    // Names, placeholders and binds grow in the same pass, so their positions agree. Columns not
    // given take their defaults.
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << checked(it.key());
        marks << QStringLiteral("?");
        binds << it.value();
    }
    // An empty column list is a syntax error in SQLite, so a row without values needs the "default
    // values" form.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("insert into %1 default values").arg(Sql::ident(m_table))
                            : QStringLiteral("insert into %1 (%2) values (%3)")
                                  .arg(Sql::ident(m_table), names.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    QSqlQuery query = Sql::exec(m_db, sql, binds);
    return query.lastInsertId();
}

void TableRepository::update(const QVariant& key, const Row& values)
{
    // Without values the "set" clause would be empty and the statement invalid.
    if (values.isEmpty())
        return;
    QStringList sets;
    QVariantList binds;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << checked(it.key()) + QStringLiteral(" = ?");
        binds << it.value();
    }
    // The key goes last because its placeholder follows those of the set clause: two values make
    // three binds, the third being the key.
    binds << key;
    Sql::exec(m_db,
              QStringLiteral("update %1 set %2 where %3 = ?")
                  .arg(Sql::ident(m_table), sets.join(QStringLiteral(", ")), checked(m_key)),
              binds);
}

void TableRepository::remove(const QVariant& key)
{
    Sql::exec(m_db, QStringLiteral("delete from %1 where %2 = ?").arg(Sql::ident(m_table), checked(m_key)),
              {key});
}

// Moves the mark to one row. Clearing and setting share a transaction, so a failure between them
// leaves the old mark in place. As it opens its own, it must not be called while a transaction is
// open on this connection. scope limits only the clearing, not which row is marked; a key that
// matches no row leaves the cleared rows without a mark.
void TableRepository::setMark(const QString& markColumn, const QVariant& key, const QString& scope,
                              const QVariantList& scopeBinds)
{
    const QString mark = checked(markColumn);
    Transaction tx(m_db);
    QString clear = QStringLiteral("update %1 set %2 = '' where %2 = 'X'").arg(Sql::ident(m_table), mark);
    if (!scope.isEmpty())
        clear += QStringLiteral(" and (%1)").arg(scope);
    Sql::exec(m_db, clear, scopeBinds);
    Sql::exec(
        m_db,
        QStringLiteral("update %1 set %2 = 'X' where %3 = ?").arg(Sql::ident(m_table), mark, checked(m_key)),
        {key});
    tx.commit();
}

} // namespace orv::core
