#pragma once

#include "core/updates/HttpClient.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace orv::core {

class Clock;
class DataModule;
class Environment;
class Launcher;
class Prompter;
class ProxyPasswordPrompt;
class UpdaterView;

// The updater's one job: fetch the last accepted update of update_list with its signature, run it
// as an unattended installer only when the maker's signature holds, wait for it, record the
// installation when it succeeded, and start the main program again at the end.
class UpdaterRun
{
public:
    struct Platform
    {
        Prompter& prompter;
        Launcher& launcher;
        const Clock& clock;
        const Environment& env;
        ProxyPasswordPrompt& passwordPrompt;
    };

    UpdaterRun(DataModule& dm, Platform platform, UpdaterView& view, QString programFolder,
               int timeoutMs = HttpClient::kDefaultTimeoutMs);
    ~UpdaterRun();

    // At start-up: the date of the update check goes into the current election.
    void stampCheckDate();
    // Fetches, checks, installs and records the update; does its work on the first call only.
    void run();
    // The window closes: the main program starts again on the same installation.
    void restartMainProgram();

    static QString installationFailed(int exitCode);

private:
    bool install();
    bool fetch(HttpClient& http, const QString& url, const QString& target);
    void stampToday();

    DataModule& m_dm;
    Platform m_platform;
    UpdaterView& m_view;
    QString m_programFolder;
    int m_timeoutMs;
    bool m_ran = false;
    std::unique_ptr<QTemporaryDir> m_downloads;
};

} // namespace orv::core
