#pragma once

#include "core/data/Schema.h"
#include "core/data/Sql.h"

#include <QSqlDatabase>
#include <optional>

namespace orv::core {

// Reads and writes the rows of one table. Column names given by callers are checked against the
// table's layout, and every value is bound. The key is the table's own key column, or SQLite's
// rowid for tables that have none.
class TableRepository
{
public:
    TableRepository(QSqlDatabase db, const TableDef& table);

    const QString& table() const { return m_table; }
    const QString& keyColumn() const { return m_key; }
    QSqlDatabase db() const { return m_db; }

    qint64 count(const QString& where = {}, const QVariantList& binds = {}) const;
    // Rows with their key under keyColumn(); where/orderBy are fragments written by the program
    // itself, values always go through binds.
    std::vector<Row> rows(const QString& where = {}, const QVariantList& binds = {},
                          const QString& orderBy = {}) const;
    std::optional<Row> first(const QString& where = {}, const QVariantList& binds = {},
                             const QString& orderBy = {}) const;
    std::optional<Row> byKey(const QVariant& key) const;
    // First row whose mark column holds exactly "X" (rows in stored order).
    std::optional<Row> marked(const QString& markColumn, const QString& where = {},
                              const QVariantList& binds = {}) const;

    QVariant insert(const Row& values);
    void update(const QVariant& key, const Row& values);
    void remove(const QVariant& key);
    // Clears the mark on every row matching `scope` and sets it on one row, in one transaction.
    void setMark(const QString& markColumn, const QVariant& key, const QString& scope = {},
                 const QVariantList& scopeBinds = {});

private:
    QString checked(const QString& column) const;
    QString selectList() const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_key;
    QStringList m_columns;
};

} // namespace orv::core
