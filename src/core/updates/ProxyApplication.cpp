/*
 * Turns the stored settings into a proxy object: an explicit NoProxy when none is used, nullopt
 * with a message for a bad port, otherwise an HTTP proxy. The port is checked before the prompt,
 * so nobody types a password for settings that cannot work.
 */
#include "core/updates/ProxyApplication.h"

#include "core/updates/ProxyPasswordPrompt.h"
#include "core/updates/UpdateSettings.h"

namespace orv::core::ProxyApplication {

std::optional<QNetworkProxy> proxyFor(const UpdateSettings& settings, ProxyPasswordPrompt& prompt,
                                      QString& error)
{
    if (!settings.usesProxy())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    bool ok = false;
    const int port = settings.proxy_port.trimmed().toInt(&ok);
    // " 8080 " passes after trimming, while "80a", an empty text, "0" and "70000" fail. The range
    // also guarantees that the cast to quint16 below loses nothing.
    if (!ok || port < 1 || port > 65535) {
        error = QStringLiteral("'%1' ist kein gültiger Port für den Proxy-Server. Bitte prüfen Sie die "
                               "Proxy-Einstellungen.")
                    .arg(settings.proxy_port);
        return std::nullopt;
    }
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, settings.proxy_server.trimmed(),
                        static_cast<quint16>(port));
    if (settings.proxyNeedsUser()) {
        const ProxyPasswordPrompt::Answer answer = prompt.ask();
        proxy.setUser(answer.user);
        proxy.setPassword(answer.password);
    }
    return proxy;
}

} // namespace orv::core::ProxyApplication
