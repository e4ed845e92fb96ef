#pragma once

#include "ui/common/RecordDialog.h"

#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace orv::ui {

class StatusLine;

// F_Stamm_Wahlart: the election types of the current election and organisation, with the data of
// the election authority and the status of what has been entered for the chosen type.
class StammWahlartDialog : public RecordDialog
{
    Q_OBJECT
public:
    // The nomination screens reached from the status block are opened through setScreenOpener()
    // ("F_WVS_VTP_KW", "F_WVS_VTP_DW", "F_BEW_KW_01", "F_BEW_DW_01", "F_STAMM_VERS"); the area
    // screen is opened by this screen itself.
    explicit StammWahlartDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    core::Table listRows() override;
    core::Row loadRow(const QVariant& key) override;
    QVariant saveRow(const QVariant& key, const core::Row& values) override;
    // The service asks, naming everything that goes with the type.
    QString deleteQuestion() const override { return {}; }
    bool removeRow(const QVariant& key) override;
    core::Row newRow() override;
    void shown(const core::Row& row) override;
    // Saving straight from the authority's number checks it as leaving the field does.
    bool readyToSave() override { return checkAuthorityNumber(); }
    void entering(core::EditAction action) override;
    void saved(const QVariant& key) override;
    void takeOver() override;
    void browsing() override;
    void discardEdit() override;
    void done(int result) override;

private:
    void showTexts(bool direct, const QString& scope);
    void showStatus();
    void takeOverAuthority();
    void chooseMunicipalityKey();
    // Clears the authority's number when another type of the election has it; false then.
    bool checkAuthorityNumber();
    void openAreas(const QString& aufruf);
    void openTrustees();
    void openCandidates();
    void open(const QString& screen);
    QVariant editedKey() const;

    QTabWidget* m_tabs;
    QLabel* m_amtLabel;
    QLabel* m_amtExample;
    QCheckBox* m_direct;
    QGroupBox* m_statusBlock;
    QLabel* m_areaCaption;
    QLabel* m_areaStatus;
    QLabel* m_trusteeStatus;
    QLabel* m_candidateStatus;
    QLabel* m_assemblyStatus;
    QPushButton* m_areasButton;
    QPushButton* m_trusteesButton;
    QPushButton* m_candidatesButton;
    QPushButton* m_assemblyButton;
    StatusLine* m_status;

    QVariant m_opened;                    // the program's type when the screen was opened
    std::optional<core::Row> m_chosenKey; // municipality key picked from the directory, saved with the type
    core::Row m_keyParts;                 // municipality key of the edited type
    std::optional<core::Row> m_takeover;
    // Why the screen opened its last chooser or follow-up screen: uebernahme_beh_dat,
    // uebernahme_wa, wahlbereich, stamm_wahlart, assist; empty while the user edits by hand.
    QString m_aufruf;
};

} // namespace orv::ui
