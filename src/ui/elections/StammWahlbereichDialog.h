#pragma once

#include "ui/common/RecordDialog.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace orv::ui {

class StatusLine;

// F_Stamm_Wahlbereich: the election areas of the current election type.
class StammWahlbereichDialog : public RecordDialog
{
    Q_OBJECT
public:
    explicit StammWahlbereichDialog(AppContext& ctx, QWidget* parent = nullptr);

    // How the trustee ("F_WVS_VTP_KW") and candidate ("F_BEW_KW_01") screens are opened; a button
    // whose screen has no opener stays disabled. The opener is told the purpose code it is
    // called for.
    using ScreenOpener = std::function<void(const QString& aufruf)>;
    void setScreenOpener(const QString& screen, ScreenOpener open);

protected:
    void discardEdit() override;

private:
    void onAction(core::EditAction action);
    void load(const QVariant& key);
    void showCurrent();
    void showBrowsing();
    void onNumberLeft();
    void save();
    void openNominations(const QString& screen);

    bool m_hasType = false;
    QComboBox* m_list;
    QLabel* m_listLabel;
    QLabel* m_numberLabel;
    QLabel* m_nameLabel;
    QLineEdit* m_number;
    QLineEdit* m_name;
    QCheckBox* m_active;
    QSpinBox* m_rank;
    QPushButton* m_renumber;
    QLineEdit* m_newNumber;
    QGroupBox* m_statusBlock;
    QLabel* m_trusteeStatus;
    QLabel* m_candidateStatus;
    QPushButton* m_trusteesButton;
    QPushButton* m_candidatesButton;
    StatusLine* m_status;
    QHash<QString, ScreenOpener> m_openers;
    QVariant m_editedKey; // null while a new area is entered
};

} // namespace orv::ui
