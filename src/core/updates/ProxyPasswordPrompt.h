#pragma once

#include <QString>

namespace orv::core {

// Asks the user for the proxy's user name and password (F_PROXY_PASSWORT); the answers live only
// as long as the one download that needs them.
class ProxyPasswordPrompt
{
public:
    struct Answer
    {
        QString user;
        QString password;
    };
    virtual ~ProxyPasswordPrompt() = default;
    virtual Answer ask() = 0;
};

} // namespace orv::core
