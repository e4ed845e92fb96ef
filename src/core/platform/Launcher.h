#pragma once

#include <QString>
#include <QStringList>

namespace orv::core {

// Hands documents, folders and programs to the desktop. Each call says whether the desktop
// accepted the request, so callers can tell the user when nothing happened.
class Launcher
{
public:
    virtual ~Launcher() = default;
    // Opens a document with the program the desktop associates with it.
    virtual bool openFile(const QString& path) = 0;
    // Shows a folder in the desktop's file browser.
    virtual bool openFolder(const QString& path) = 0;
    virtual bool openUrl(const QString& url) = 0;
    // Starts a program detached, with an argument list (never through a shell).
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Runs a program with an argument list and waits for it to end while the screens go on
    // painting; its exit code, or -1 when it could not be started or did not end normally.
    virtual int runProgram(const QString& program, const QStringList& arguments,
                           const QString& workingFolder) = 0;
    // Ends this program once the current event has been handled.
    virtual void endProgram() = 0;
};

} // namespace orv::core
