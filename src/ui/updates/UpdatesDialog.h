#pragma once

#include "core/updates/UpdateCheckView.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace orv::ui {

// F_UPDATES: looks on the maker's server for updates of this installation's state, election and
// party edition and hands an accepted one to the updater.
class UpdatesDialog : public QDialog, private core::UpdateCheckView
{
    Q_OBJECT
public:
    // programFolder: where orp_updater (or a newer orp_aktuell) lies.
    UpdatesDialog(AppContext& ctx, QString programFolder, QWidget* parent = nullptr);

    // How long a transfer may stand still before it is given up (tests shorten it).
    void setTimeout(int ms) { m_timeoutMs = ms; }

private:
    void search();
    void setStatusDownload(const QString& text, Colour colour) override;
    void setUpdateDatei(const QString& text) override;
    void setKommentar(const QString& text, Colour colour) override;
    void setRate(const QString& text) override;
    void setConnecting(bool shown) override;
    void setSearchEnabled(bool enabled) override;

    AppContext& m_ctx;
    QString m_programFolder;
    int m_timeoutMs;
    QLabel* m_statusDownload;
    QLabel* m_updateDatei;
    QLabel* m_kommentar;
    QLabel* m_status;
    QWidget* m_verbindung;
    QPushButton* m_button1;
};

} // namespace orv::ui
