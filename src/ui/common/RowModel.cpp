#include "ui/common/RowModel.h"

namespace orv::ui {

RowModel::RowModel(QList<Column> columns, QString keyColumn, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_keyColumn(std::move(keyColumn))
{
}

void RowModel::setRows(std::vector<core::Row> rows)
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    if (rows.empty())
        return;
    // Arriving rows are inserted, not reset into place, so that a combo box stands on the first
    // of them as it would after addItem().
    beginInsertRows({}, 0, int(rows.size()) - 1);
    m_rows = std::move(rows);
    endInsertRows();
}

QVariant RowModel::key(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[std::size_t(row)].value(m_keyColumn);
}

int RowModel::find(const QVariant& key) const
{
    if (key.isNull())
        return -1;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].value(m_keyColumn) == key || m_rows[i].value(m_keyColumn).toString() == key.toString())
            return int(i);
    return -1;
}

int RowModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RowModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RowModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= int(m_columns.size()))
        return {};
    const core::Row& row = m_rows[std::size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return row.value(m_columns[index.column()].name).toString();
    if (role == Qt::UserRole)
        return row.value(m_keyColumn);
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
