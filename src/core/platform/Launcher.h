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
};

} // namespace orv::core
