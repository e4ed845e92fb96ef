#pragma once

#include "core/platform/Clock.h"
#include "core/platform/Environment.h"
#include "core/platform/Launcher.h"
#include "core/platform/MailClient.h"

namespace orv::core {

// The real implementations on a Linux desktop: the desktop's associations through
// the desktop (xdg-open, whose answer says whether a program was there to open the document),
// programs through QProcess, mail through xdg-email.
class SystemLauncher : public Launcher
{
public:
    bool openFile(const QString& path) override;
    bool openFolder(const QString& path) override;
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
    int runProgram(const QString& program, const QStringList& arguments,
                   const QString& workingFolder) override;
    void endProgram() override;
};

class SystemMailClient : public MailClient
{
public:
    Result handOver(const Mail& mail) override;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemEnvironment : public Environment
{
public:
    QString value(const QString& name) const override;
    QString findProgram(const QString& name, const QStringList& extraFolders) const override;
};

} // namespace orv::core
