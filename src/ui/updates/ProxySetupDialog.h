#pragma once

#include "ui/common/AppContext.h"

#include <QDialog>

class QCheckBox;
class QToolButton;
class QLineEdit;
class QWidget;

namespace orv::ui {

// F_PROXY_SETUP: the proxy settings every download of both programs uses, and the address of the
// maker's update server. Locked while browsing; "Ändern" opens them for entry, "Speichern" stores
// them, "Automatik" takes the desktop's proxy for http.
class ProxySetupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProxySetupDialog(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showStored();
    void browse();
    void edit();
    void save();
    void takeSystemProxy();
    void followProxyChoice();

    AppContext& m_ctx;
    bool m_editing = false;
    QToolButton* m_aendern;
    QToolButton* m_speichern;
    QToolButton* m_automatik;
    QToolButton* m_beenden;
    QWidget* m_p1;
    QWidget* m_p2;
    QWidget* m_p3;
    QCheckBox* m_dbcb1;
    QCheckBox* m_dbcb2;
    QLineEdit* m_ip;
    QLineEdit* m_port;
    QLineEdit* m_server;
};

} // namespace orv::ui
