#include "core/platform/SystemPlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;
using Result = core::MailClient::Result;

namespace {

// A search path whose only xdg-email is a script that notes every argument (each ended by a NUL,
// since the body spans lines) and ends with the exit code the case names, after running on for
// the seconds the case names (as xdg-email does when it runs the mail program itself).
class MailStandIn
{
public:
    MailStandIn(int exitCode, bool present, int seconds) : m_savedPath(qgetenv("PATH"))
    {
        if (present) {
            QFile script(m_bin.filePath("xdg-email"));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > '%1'\n'%4' %3\nexit %2\n")
                             .arg(m_bin.filePath("given"))
                             .arg(exitCode)
                             .arg(seconds)
                             .arg(QStandardPaths::findExecutable("sleep"))
                             .toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_bin.path().toLocal8Bit());
    }
    ~MailStandIn() { qputenv("PATH", m_savedPath); }
    MailStandIn(const MailStandIn&) = delete;
    MailStandIn& operator=(const MailStandIn&) = delete;

    QStringList given() const
    {
        QFile f(m_bin.filePath("given"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
        args.removeLast();
        return args;
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

} // namespace

TEST(SystemMailClient, HandsRecipientSubjectBodyAndAttachmentToXdgEmail)
{
    const core::Mail mail{"wahlamt@musterstadt.example", "Orvanto (P) - Übermittlung der Wahlvorschlagsdaten",
                          "Wahlart:    Ratswahl\n\nMit freundlichen Grüßen", "/tmp/BP_Ratswahl.enc"};
    const struct
    {
        const char* what;
        int exitCode;
        bool present;
        int seconds;
        Result expected;
    } cases[] = {
        {"handed over", 0, true, 0, Result::HandedOver},
        {"no mail program behind xdg-email", 3, true, 0, Result::NoClient},
        {"the mail program failed", 4, true, 0, Result::Failed},
        {"no xdg-email at all", 0, false, 0, Result::NoClient},
        {"the mail program keeps xdg-email running", 4, true, 20, Result::HandedOver},
    };
    for (const auto& c : cases) {
        MailStandIn standIn(c.exitCode, c.present, c.seconds);
        QElapsedTimer waited;
        waited.start();
        EXPECT_EQ(core::SystemMailClient().handOver(mail), c.expected) << c.what;
        // The window waits a moment for an answer, never until the mail program closes.
        EXPECT_LT(waited.elapsed(), 5000) << c.what;
        if (c.present) {
            EXPECT_EQ(standIn.given(), QStringList({"--utf8", "--subject", mail.subject, "--body", mail.body,
                                                    "--attach", mail.attachment, mail.recipient}))
                << c.what;
        }
    }
}
