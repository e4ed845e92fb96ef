#include "core/platform/SystemPlatform.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// A search path holding only a stand-in for the desktop's opener, written as a shell script that
// notes what it was given and ends the way the case says.
class DesktopStandIn
{
public:
    explicit DesktopStandIn(const QString& body) : m_savedPath(qgetenv("PATH"))
    {
        if (!body.isEmpty()) {
            QFile script(m_bin.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\necho \"$1\" > '%1'\n%2\n")
                             .arg(m_bin.filePath(QStringLiteral("given")), body)
                             .toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", m_bin.path().toLocal8Bit() + ":/bin:/usr/bin");
    }
    ~DesktopStandIn() { qputenv("PATH", m_savedPath); }
    DesktopStandIn(const DesktopStandIn&) = delete;
    DesktopStandIn& operator=(const DesktopStandIn&) = delete;

    QString given() const
    {
        QFile f(m_bin.filePath(QStringLiteral("given")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

private:
    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

} // namespace

TEST(SystemLauncher, TellsWhetherTheDesktopCouldOpenTheDocument)
{
    QTemporaryDir docs;
    const QString manual = docs.filePath(QStringLiteral("svp_help.pdf"));
    QFile(manual).open(QIODevice::WriteOnly);

    struct Case
    {
        const char* what;
        QString script;
        bool opened;
    };
    // The opener's exit codes: 0 opened, 3 no program for the type, 4 the program failed.
    const Case cases[] = {
        {"a viewer took the document", QStringLiteral("exit 0"), true},
        {"no program for the type", QStringLiteral("exit 3"), false},
        {"the program failed", QStringLiteral("exit 4"), false},
        {"a viewer still showing the document", QStringLiteral("sleep 5"), true},
        {"no opener on the desktop", QString(), false},
    };
    for (const Case& c : cases) {
        DesktopStandIn desktop(c.script);
        core::SystemLauncher launcher;
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(launcher.openFile(manual), c.opened) << c.what;
        // A viewer that keeps the opener running must not hold the program up for long.
        EXPECT_LT(timer.elapsed(), 4000) << c.what;
        if (!c.script.isEmpty()) {
            EXPECT_EQ(desktop.given(), manual) << c.what;
        }
    }

    DesktopStandIn none(QStringLiteral("exit 3"));
    core::SystemLauncher launcher;
    EXPECT_FALSE(launcher.openFolder(docs.path()));
    EXPECT_EQ(none.given(), docs.path());
    EXPECT_FALSE(launcher.openFile(docs.filePath(QStringLiteral("missing.pdf"))));
}
