#pragma once

#include <QString>

namespace orv::core {

class DataModule;

// The proxy settings and the update server's address, kept in the single row of table stamm.
// The proxy's user name and password are never among them: they are asked for on each use.
struct UpdateSettings
{
    QString uses_proxy;         // "J" use a proxy; "N" or empty: no proxy
    QString proxy_server;       // host name or IP address
    QString proxy_port;         // decimal digits
    QString proxy_need_user_id; // "J" the proxy asks for a user name and password
    QString update_server;      // base address of the maker's web server, e.g. "https://host"

    bool usesProxy() const { return uses_proxy == QLatin1String("J"); }
    bool proxyNeedsUser() const { return proxy_need_user_id == QLatin1String("J"); }

    static UpdateSettings load(const DataModule& dm);
    void save(const DataModule& dm) const;

    // Where the update list lies on the server, and the file of the maker's public key that
    // every download is checked against.
    static QString listUrl(const QString& server);
    static QString updateFolder(const QString& home);
    static QString publicKeyFile(const QString& home);
};

} // namespace orv::core
