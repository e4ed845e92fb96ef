/*
 * Passes a path to the launcher and, if that fails, shows a message naming the path; the caller
 * gets the outcome as a bool.
 */
#include "core/platform/DesktopOpener.h"

#include "core/platform/Launcher.h"
#include "core/platform/Prompter.h"

#include <QDir>

namespace orv::core {

bool DesktopOpener::openFile(const QString& path)
{
    if (m_launcher.openFile(path))
        return true;
    // The user has been told before false is returned, so a caller needs no message of its own.
    m_prompter.inform(noProgramForFile(path));
    return false;
}

bool DesktopOpener::openFolder(const QString& path)
{
    if (m_launcher.openFolder(path))
        return true;
    m_prompter.inform(noProgramForFolder(path));
    return false;
}

QString DesktopOpener::noProgramForFile(const QString& path)
{
    // Only the displayed text gets native separators, such as backslashes on Windows; the launcher
    // receives the path unchanged.
    return QStringLiteral("Für diese Datei ist kein Programm zum Öffnen eingerichtet:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

QString DesktopOpener::noProgramForFolder(const QString& path)
{
    return QStringLiteral("Für Ordner ist kein Programm zum Anzeigen eingerichtet:\n%1")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace orv::core
