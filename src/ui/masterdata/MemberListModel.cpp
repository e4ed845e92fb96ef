/*
 * Presents a MemberList to Qt's views as a read-only table of three columns. load() replaces the
 * entries within a model reset, and the views then fetch counts, headings and cells on demand.
 */
#include "ui/masterdata/MemberListModel.h"

namespace orv::ui {

MemberListModel::MemberListModel(QObject* parent) : QAbstractTableModel(parent) {}

void MemberListModel::load(const core::DataModule& dm)
{
    beginResetModel();
    try {
        m_list.load(dm);
    } catch (...) {
        // The reset must be closed on failure too, or attached views would wait for its end; the
        // exception then goes on to the caller.
        endResetModel();
        throw;
    }
    endResetModel();
}

int MemberListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(m_list.size());
}

int MemberListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant MemberListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    const core::MemberList::Entry& entry = m_list.at(index.row());
    // The id does not depend on the column, so any cell identifies its member.
    if (role == Qt::UserRole)
        return entry.id;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return QString::fromUtf8(entry.auswahl);
    case 1:
        return QString::fromUtf8(entry.ort);
    default:
        return QString::fromUtf8(entry.gebdat);
    }
}

QVariant MemberListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0:
        return QStringLiteral("Name, Vorname");
    case 1:
        return QStringLiteral("Ort");
    default:
        return QStringLiteral("Geburtsdatum");
    }
}

} // namespace orv::ui
