#pragma once

#include "core/masterdata/MemberList.h"

#include <QAbstractTableModel>

namespace orv::core {
class DataModule;
}

namespace orv::ui {

// The member list of the member screen as a table model: list text, town and date of birth of
// every member in list order; Qt::UserRole is the member's id. Texts are made only for the rows
// the view shows.
class MemberListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit MemberListModel(QObject* parent = nullptr);

    void load(const core::DataModule& dm);
    const core::MemberList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    core::MemberList m_list;
};

} // namespace orv::ui
