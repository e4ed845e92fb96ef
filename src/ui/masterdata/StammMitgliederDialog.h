#pragma once

#include "core/imports/MemberLayout.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orv::ui {

class MemberListModel;
class RowModel;
class StatusLine;

// F_Stamm_Mitglieder: the local list of party members, filled by importing the member
// administrations' exports; a member is taken over from here as candidate or trustee.
class StammMitgliederDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StammMitgliederDialog(AppContext& ctx, QWidget* parent = nullptr);

private:
    void showList(const QVariant& memberId);
    void search(const QString& typed);
    void importFile(core::MemberLayout::Format format);
    void deleteList();
    void takeOverAsCandidate();
    void takeOverAsTrustee(int trustee);
    void showBlock();
    QVariant currentMember() const;

    AppContext& m_ctx;
    MemberListModel* m_model;
    QTableView* m_view;
    QLineEdit* m_search;
    QComboBox* m_areas;
    RowModel* m_areaRows;
    QLabel* m_areaLabel;
    QPushButton* m_toCandidates;
    QPushButton* m_toTrustee1;
    QPushButton* m_toTrustee2;
    StatusLine* m_status;
    bool m_buttonsEnabled = true;
};

} // namespace orv::ui
