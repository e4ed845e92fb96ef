/*
 * Shows the stored proxy and update-server settings and lets the user change them, in one of two
 * states. browse locks the three panels and edit opens them; each also switches the tool buttons
 * to match and sets m_editing. save moves the values from the screen to the database, reloads them
 * and returns to browsing. Loading and saving run inside core::guarded with the prompter.
 */
#include "ui/updates/ProxySetupDialog.h"

#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/updates/SystemProxy.h"
#include "core/updates/UpdateSettings.h"
#include "ui/common/ToolBarButton.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

QFrame* panel(QWidget* parent, const QString& name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// The stored form of a tick, J or N; showStored reads the flags back through usesProxy and
// proxyNeedsUser.
QString flag(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("J") : QStringLiteral("N");
}

} // namespace

ProxySetupDialog::ProxySetupDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), m_ctx(ctx)
{
    setObjectName(QStringLiteral("F_PROXY_SETUP"));
    setWindowTitle(QStringLiteral("Orvanto - Proxy Einstellungen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* bar = new QToolBar(this);
    m_aendern = addToolBarButton(bar, QStringLiteral("aendern"), QStringLiteral("Ändern"));
    m_speichern = addToolBarButton(bar, QStringLiteral("speichern"), QStringLiteral("Speichern"));
    m_automatik = addToolBarButton(bar, QStringLiteral("automatik"), QStringLiteral("Automatik"));
    bar->addSeparator();
    m_beenden = addToolBarButton(bar, QStringLiteral("Beenden"), QStringLiteral("Beenden"));
    outer->addWidget(bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 16, 16, 16);
    body->setSpacing(10);
    m_p1 = panel(this, QStringLiteral("p_1"));
    auto* p1Layout = new QVBoxLayout(m_p1);
    m_dbcb1 = new QCheckBox(QStringLiteral("Proxy verwenden?"), m_p1);
    m_dbcb1->setObjectName(QStringLiteral("dbcb_1"));
    p1Layout->addWidget(m_dbcb1);
    body->addWidget(m_p1);

    m_p2 = panel(this, QStringLiteral("p_2"));
    auto* p2Layout = new QFormLayout(m_p2);
    m_ip = new QLineEdit(m_p2);
    m_ip->setObjectName(QStringLiteral("IP"));
    m_ip->setMinimumWidth(240);
    m_port = new QLineEdit(m_p2);
    m_port->setObjectName(QStringLiteral("PORT"));
    m_port->setMaximumWidth(100);
    m_dbcb2 = new QCheckBox(QStringLiteral("Proxy erfordert Benutzeridentifikation?"), m_p2);
    m_dbcb2->setObjectName(QStringLiteral("dbcb_2"));
    p2Layout->addRow(QStringLiteral("IP-Adresse:"), m_ip);
    p2Layout->addRow(QStringLiteral("Port:"), m_port);
    p2Layout->addRow(m_dbcb2);
    body->addWidget(m_p2);

    // The maker's server is no proxy setting, but it is the other half of reaching the updates.
    m_p3 = panel(this, QStringLiteral("p_3"));
    auto* p3Layout = new QFormLayout(m_p3);
    m_server = new QLineEdit(m_p3);
    m_server->setObjectName(QStringLiteral("update_server"));
    m_server->setPlaceholderText(QStringLiteral("z. B. https://updates.example.de"));
    m_server->setToolTip(QStringLiteral("Adresse des Servers, der die Updates bereitstellt."));
    p3Layout->addRow(QStringLiteral("Update-Server:"), m_server);
    body->addWidget(m_p3);
    body->addStretch();
    outer->addLayout(body);

    connect(m_aendern, &QToolButton::clicked, this,
            [this] { core::guarded(m_ctx.prompter, [&] { edit(); }); });
    connect(m_speichern, &QToolButton::clicked, this,
            [this] { core::guarded(m_ctx.prompter, [&] { save(); }); });
    connect(m_automatik, &QToolButton::clicked, this, &ProxySetupDialog::takeSystemProxy);
    connect(m_beenden, &QToolButton::clicked, this, &QDialog::close);
    // clicked reports the user's clicks only, so the setChecked calls in showStored cannot open
    // the second panel while the dialog is locked.
    connect(m_dbcb1, &QCheckBox::clicked, this, &ProxySetupDialog::followProxyChoice);
    connect(m_dbcb2, &QCheckBox::clicked, this, &ProxySetupDialog::followProxyChoice);

    core::guarded(m_ctx.prompter, [&] { showStored(); });
    browse();
}

void ProxySetupDialog::showStored()
{
    const auto s = core::UpdateSettings::load(m_ctx.dm);
    // An empty flag shows as not ticked.
    m_dbcb1->setChecked(s.usesProxy());
    m_dbcb2->setChecked(s.proxyNeedsUser());
    m_ip->setText(s.proxy_server);
    m_port->setText(s.proxy_port);
    m_server->setText(s.update_server);
}

// Disabling a panel disables the fields inside it, so the single fields need no handling of their
// own.
void ProxySetupDialog::browse()
{
    m_editing = false;
    m_aendern->setEnabled(true);
    m_speichern->setEnabled(false);
    m_automatik->setEnabled(false);
    m_beenden->setEnabled(true);
    m_p1->setEnabled(false);
    m_p2->setEnabled(false);
    m_p3->setEnabled(false);
}

// Beenden is switched off during the entry, which leaves saving as the regular way back to browse.
void ProxySetupDialog::edit()
{
    m_editing = true;
    m_aendern->setEnabled(false);
    m_beenden->setEnabled(false);
    m_speichern->setEnabled(true);
    m_automatik->setEnabled(true);
    m_p1->setEnabled(true);
    m_p2->setEnabled(true);
    m_p3->setEnabled(true);
    // Has to come after the panel is enabled, as a disabled widget does not take the focus.
    m_dbcb1->setFocus();
}

// Writes all five settings from the screen. If storing throws, the last two calls are not reached
// and the entry stays open with its values.
void ProxySetupDialog::save()
{
    core::UpdateSettings s;
    s.uses_proxy = flag(m_dbcb1);
    s.proxy_server = m_ip->text().trimmed();
    s.proxy_port = m_port->text().trimmed();
    s.proxy_need_user_id = flag(m_dbcb2);
    s.update_server = m_server->text().trimmed();
    s.save(m_ctx.dm);
    // Reads the settings back so the fields show the stored form, for instance 8080 where blanks
    // were typed around it.
    showStored();
    browse();
}

// Fills address and port only. Nothing is stored until save runs, and the tick for using a proxy
// stays as it is.
void ProxySetupDialog::takeSystemProxy()
{
    const core::ProxyAddress found = core::proxy_fuer_protokoll(QStringLiteral("http"), m_ctx.env);
    m_ip->setText(found.host);
    m_port->setText(QString::number(found.port));
}

// The first panel stays enabled, so the tick that closes the second one can be set again. The
// fields keep their text while disabled, and save stores it too.
void ProxySetupDialog::followProxyChoice()
{
    m_p2->setEnabled(m_dbcb1->isChecked());
}

// The Beenden button is off during an entry, so the question appears when the window is closed by
// its frame. Declining clears m_editing and leaves the stored settings as they were.
void ProxySetupDialog::closeEvent(QCloseEvent* event)
{
    // Closing the window during an entry must not lose it without a word.
    if (m_editing) {
        if (m_ctx.prompter.warn(QStringLiteral("Die Proxy-Einstellungen wurden geändert.\r"
                                               "Möchten Sie die Änderungen speichern ?")))
            core::guarded(m_ctx.prompter, [&] { save(); });
        else
            m_editing = false;
    }
    event->accept();
}

} // namespace orv::ui
