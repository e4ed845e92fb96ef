/*
 * Shows the password dialog modally and hands back both fields as they stand afterwards.
 */
#include "ui/updates/QtProxyPasswordPrompt.h"

#include "ui/updates/ProxyPasswortDialog.h"

namespace orv::ui {

core::ProxyPasswordPrompt::Answer QtProxyPasswordPrompt::ask()
{
    ProxyPasswortDialog dialog(m_parent);
    dialog.exec();
    return {dialog.user(), dialog.passwort()};
}

} // namespace orv::ui
