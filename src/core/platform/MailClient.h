#pragma once

#include <QString>

namespace orv::core {

struct Mail
{
    QString recipient;
    QString subject;
    QString body;
    QString attachment; // absolute path, empty for none
};

// Hands a prepared mail to the user's mail program, which the user then sends.
class MailClient
{
public:
    virtual ~MailClient() = default;
    virtual bool handOver(const Mail& mail) = 0;
};

} // namespace orv::core
