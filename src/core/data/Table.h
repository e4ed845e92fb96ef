#pragma once

#include "core/data/RowStream.h"
#include "core/data/Sql.h"

#include <QByteArray>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace orv::core {

// Rows kept compactly: the column names once, then the values row after row, texts as the
// UTF-8 bytes the database gave, made into strings only when asked for. A grid of thousands of
// rows reads into it several times faster than into one map per row, and shows only a screenful.
class Table
{
public:
    Table() = default;
    explicit Table(QStringList columns) : m_columns(std::move(columns)) {}
    // Rows that came as maps, so that a service returning them can fill a list; the columns are
    // those of all the rows together, and a column a row lacks stays absent from its row().
    Table(const std::vector<Row>& rows); // NOLINT(google-explicit-constructor)

    const QStringList& columns() const { return m_columns; }
    // Position of a column, -1 when there is none.
    int columnOf(const QString& name) const { return int(m_columns.indexOf(name)); }
    int rowCount() const
    {
        return m_columns.isEmpty() ? 0 : int(m_cells.size() / std::size_t(m_columns.size()));
    }
    bool isEmpty() const { return m_cells.empty(); }
    // The value at a row and column, typed as Sql::rows types it; an invalid QVariant outside
    // the table.
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const { return value(row, columnOf(column)); }
    Row row(int row) const;

    // Append the values of the last row; a new row begins when the last one is full.
    void append(const Sql::RawValue& value);
    void append(QVariant value);
    void reserveRows(int rows) { m_cells.reserve(std::size_t(rows) * std::size_t(m_columns.size())); }

private:
    // Sixteen bytes: a grid of thousands of rows holds four of these per row.
    struct Cell
    {
        // The type says which one holds the value; `at` is where a text's or blob's bytes
        // begin in m_bytes, or where a value given as QVariant is kept in m_variants.
        union {
            qint64 integer = 0;
            double real;
            qsizetype at;
        };
        qint32 size = 0;
        Sql::RawValue::Type type = Sql::RawValue::Type::Null;
        bool variant = false;
    };
    static_assert(sizeof(Cell) == 16);

    QStringList m_columns;
    std::vector<Cell> m_cells;
    QByteArray m_bytes; // runs ahead of what it holds: m_used bytes
    qsizetype m_used = 0;
    std::vector<QVariant> m_variants;
};

namespace Sql {
// The rows of a query into a table, typed as rows() types them.
Table table(const QSqlDatabase& db, const QString& sql, const QVariantList& binds = {});
} // namespace Sql

} // namespace orv::core
