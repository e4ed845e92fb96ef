#pragma once

#include "core/elections/AgsDirectory.h"
#include "ui/common/AppContext.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace orv::ui {

class StatusLine;

// F_AUSWAHL_AGS: picks a district, a municipal association or a member municipality from the
// municipality directory for the screen that asked. The target names that screen:
// "stamm_prog" (district only), "stamm_mandant" (down to the association), "stamm_wahlart"
// (down to the member municipality).
class AuswahlAgsDialog : public QDialog
{
    Q_OBJECT
public:
    AuswahlAgsDialog(AppContext& ctx, const QString& target, QWidget* parent = nullptr);

    // The key taken over; valid after exec() returned Accepted.
    const core::AgsKey& key() const { return m_key; }

    // Choosing in the lists, as the user does.
    void chooseDistrict(int index);
    void chooseAssociation(int index);
    void chooseMember(int index);

private:
    using Level = core::AgsDirectory::Level;
    QGroupBox* levelBox(Level level, const QString& title, QWidget* list, const QString& keyCaption,
                        QLabel*& keyView, const QString& takeOverCaption);
    void takeOver(Level level);

    AppContext& m_ctx;
    QString m_target;
    core::AgsDirectory m_directory;
    std::vector<core::AgsKey> m_districts;
    std::vector<core::AgsKey> m_associations;
    std::vector<core::AgsKey> m_members;
    QComboBox* m_districtList;
    QComboBox* m_associationList;
    QListWidget* m_memberList;
    QLabel* m_districtKey;
    QLabel* m_associationKey;
    QLabel* m_memberKey;
    QGroupBox* m_associationBox;
    QGroupBox* m_memberBox;
    StatusLine* m_status;
    core::AgsKey m_key;
};

} // namespace orv::ui
