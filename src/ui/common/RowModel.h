#pragma once

#include "core/data/Table.h"

#include <QAbstractTableModel>
#include <QList>

namespace orv::ui {

// Rows a core service returned, shown read-only in a list, combo box or grid: each view column
// shows one column of the rows, and Qt::UserRole gives the row's key, so a combo box's
// currentData() and findData() work with keys.
class RowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Column
    {
        QString name;
        QString header;
    };

    RowModel(QList<Column> columns, QString keyColumn, QObject* parent = nullptr);

    void setRows(core::Table rows);
    const core::Table& table() const { return m_rows; }
    // The row at a position as a map of its columns.
    core::Row row(int row) const { return m_rows.row(row); }
    QVariant key(int row) const;
    const QString& keyColumn() const { return m_keyColumn; }
    // Position of the row with this key, -1 when there is none.
    int find(const QVariant& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<Column> m_columns;
    QString m_keyColumn;
    core::Table m_rows;
    // The table's column of each shown column and of the key, -1 when the rows lack it.
    std::vector<int> m_shownAt;
    int m_keyAt = -1;
};

} // namespace orv::ui
