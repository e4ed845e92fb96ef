/*
 * Holds a table of rows and answers a view's questions about it by column position. setRows()
 * looks those positions up by name, and data(), key() and find() then read through them. Replacing
 * the rows passes through an empty state, so a view drops its old indexes before the new rows
 * arrive.
 */
#include "ui/common/RowModel.h"

namespace orv::ui {

RowModel::RowModel(QList<Column> columns, QString keyColumn, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_keyColumn(std::move(keyColumn))
{
}

void RowModel::setRows(core::Table rows)
{
    beginResetModel();
    m_rows = core::Table();
    endResetModel();
    // An empty table ends here, since inserting up to rowCount() - 1 would announce the range 0 to
    // -1.
    if (rows.isEmpty())
        return;
    // Looked up again for the new table, and before endInsertRows(), when a view may start reading
    // through them.
    m_shownAt.clear();
    for (const Column& column : std::as_const(m_columns))
        m_shownAt.push_back(rows.columnOf(column.name));
    m_keyAt = rows.columnOf(m_keyColumn);
    // Arriving rows are inserted, not reset into place, so that a combo box stands on the first
    // of them as it would after addItem().
    beginInsertRows({}, 0, rows.rowCount() - 1);
    m_rows = std::move(rows);
    endInsertRows();
}

QVariant RowModel::key(int row) const
{
    return m_rows.value(row, m_keyAt);
}

int RowModel::find(const QVariant& key) const
{
    if (key.isNull())
        return -1;
    // The key may come in another type than the table holds: the text "12" finds a row whose key
    // is the number 12. The first match wins.
    const QString text = key.toString();
    for (int i = 0; i < m_rows.rowCount(); ++i)
        if (const QVariant own = m_rows.value(i, m_keyAt); own == key || own.toString() == text)
            return i;
    return -1;
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.rowCount() || index.column() >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return m_rows.value(index.row(), m_shownAt[std::size_t(index.column())]).toString();
    if (role == Qt::UserRole)
        return m_rows.value(index.row(), m_keyAt);
    return {};
}

QVariant RowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(m_columns.size()))
        return m_columns[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace orv::ui
