#pragma once

#include "core/data/Sql.h"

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

    void setRows(std::vector<core::Row> rows);
    const std::vector<core::Row>& rows() const { return m_rows; }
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
    std::vector<core::Row> m_rows;
};

} // namespace orv::ui
