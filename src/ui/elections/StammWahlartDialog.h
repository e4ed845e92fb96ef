#pragma once

#include "core/data/Sql.h"
#include "ui/common/RecordDialog.h"

#include <QHash>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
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
    explicit StammWahlartDialog(AppContext& ctx, QWidget* parent = nullptr);

    // How the nomination screens reached from the status block are opened ("F_WVS_VTP_KW",
    // "F_WVS_VTP_DW", "F_BEW_KW_01", "F_BEW_DW_01", "F_STAMM_VERS"); a button whose screen has no
    // opener stays disabled. The opener is told the purpose code it is called for.
    using ScreenOpener = std::function<void(const QString& aufruf)>;
    void setScreenOpener(const QString& screen, ScreenOpener open);

protected:
    void discardEdit() override;
    void done(int result) override;

private:
    void onAction(core::EditAction action);
    void load(const QVariant& waNr);
    void choose(const QVariant& waNr);
    void showType(const std::optional<core::Row>& type);
    void showTexts(bool direct, const QString& scope);
    void showStatus();
    void setStatusBlockUsable(bool usable);
    void beginEntry();
    void save();
    void takeOverAuthority();
    void chooseMunicipalityKey();
    void takeOverType();
    void checkAuthorityNumber();
    void openAreas(const QString& aufruf);
    void openTrustees();
    void openCandidates();
    void openScreen(const QString& screen);
    core::Row typedFields() const;
    QString currentScope() const;

    QComboBox* m_list;
    QLabel* m_waNr;
    QTabWidget* m_tabs;
    QHash<QString, QLineEdit*> m_fields;
    QLineEdit* m_wahljahr;
    QLineEdit* m_wahldatum;
    QLineEdit* m_wahldatumDat;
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
    QPushButton* m_importButton;
    StatusLine* m_status;

    QHash<QString, ScreenOpener> m_openers;
    // Why the screen opened its last chooser or follow-up screen: uebernahme_beh_dat,
    // uebernahme_wa, wahlbereich, stamm_wahlart, assist; empty while the user edits by hand.
    QString m_aufruf;
    QVariant m_opened;                    // the program's type when the screen was opened
    QVariant m_editedWaNr;                // null while a new type is entered
    std::optional<core::Row> m_chosenKey; // municipality key picked from the directory, saved with the type
    core::Row m_keyParts;                 // municipality key of the edited type
    std::optional<core::Row> m_takeover;
};

} // namespace orv::ui
