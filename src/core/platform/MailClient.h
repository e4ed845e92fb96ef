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

// Hands a prepared mail to the user's mail program, which shows it for the user to send.
class MailClient
{
public:
    enum class Result {
        HandedOver, // the mail program has the mail
        NoClient,   // there is no mail program to hand it to
        Failed      // the mail program reported an error
    };

    virtual ~MailClient() = default;
    virtual Result handOver(const Mail& mail) = 0;
};

} // namespace orv::core
