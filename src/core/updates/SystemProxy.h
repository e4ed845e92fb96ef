#pragma once

#include <QString>

namespace orv::core {

class Environment;

struct ProxyAddress
{
    QString host;
    int port = 0;
};

// The desktop's proxy as a list text: "http=host:port;https=host:port" from the desktop settings
// (GNOME's manual proxy), else "host:port" from http_proxy or HTTP_PROXY; empty when no named
// proxy is configured.
QString system_proxy(const Environment& env);

// Host and port of the proxy for one protocol, read from such a list text; an empty host and
// port 0 when there is none.
ProxyAddress proxy_fuer_protokoll(const QString& protocol, const QString& proxyList);
ProxyAddress proxy_fuer_protokoll(const QString& protocol, const Environment& env);

} // namespace orv::core
