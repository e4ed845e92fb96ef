/*
 * Packs rows into one flat run of cells, with text and blob bytes in a shared buffer and
 * ready-made QVariants in a side list. Rows have no marker of their own: each is the next run of
 * as many cells as there are columns, so append must be called for every column in order. Reading
 * finds the cell by arithmetic and only then builds a QVariant.
 */
#include "core/data/Table.h"

#include "core/data/ByteBuffer.h"

namespace orv::core {

Table::Table(const std::vector<Row>& rows)
{
    // Columns keep the order of first appearance: rows with keys {a, c} and {b} give a, c, b.
    for (const Row& row : rows)
        for (auto it = row.keyBegin(); it != row.keyEnd(); ++it)
            if (!m_columns.contains(*it))
                m_columns.append(*it);
    reserveRows(int(rows.size()));
    // A key the row lacks appends an invalid QVariant, which keeps the cells aligned and which
    // row() later leaves out.
    for (const Row& row : rows)
        for (const QString& column : std::as_const(m_columns))
            append(row.value(column));
}

void Table::append(const Sql::RawValue& value)
{
    Cell cell;
    cell.type = value.type;
    if (value.type == Sql::RawValue::Type::Integer) {
        cell.integer = value.integer;
    } else if (value.type == Sql::RawValue::Type::Real) {
        cell.real = value.real;
    } else if (value.type == Sql::RawValue::Type::Text || value.type == Sql::RawValue::Type::Blob) {
        // An offset rather than a pointer, since the buffer may move as it grows.
        cell.at = appendBytes(m_bytes, m_used, value.bytes);
        cell.size = qint32(value.bytes.size());
    }
    m_cells.push_back(cell);
}

void Table::append(QVariant value)
{
    Cell cell;
    cell.variant = true;
    cell.at = qsizetype(m_variants.size());
    m_variants.push_back(std::move(value));
    m_cells.push_back(cell);
}

QVariant Table::value(int row, int column) const
{
    // An unknown name arrives here as column -1 and gives an invalid QVariant.
    if (row < 0 || column < 0 || column >= m_columns.size() || row >= rowCount())
        return {};
    // With 4 columns, row 2 and column 1 lead to cell 9.
    const Cell& cell = m_cells[std::size_t(row) * std::size_t(m_columns.size()) + std::size_t(column)];
    if (cell.variant)
        return m_variants[std::size_t(cell.at)];
    Sql::RawValue raw;
    raw.type = cell.type;
    if (cell.type == Sql::RawValue::Type::Integer)
        raw.integer = cell.integer;
    else if (cell.type == Sql::RawValue::Type::Real)
        raw.real = cell.real;
    else if (cell.type == Sql::RawValue::Type::Text || cell.type == Sql::RawValue::Type::Blob)
        raw.bytes = QByteArrayView(m_bytes.constData() + cell.at, cell.size);
    return Sql::typed(raw);
}

Row Table::row(int row) const
{
    Row result;
    for (int c = 0; c < m_columns.size(); ++c)
        if (QVariant v = value(row, c); v.isValid())
            result.insert(m_columns[c], std::move(v));
    return result;
}

} // namespace orv::core
