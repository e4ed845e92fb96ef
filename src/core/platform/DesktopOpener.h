#pragma once

#include <QString>

namespace orv::core {

class Launcher;
class Prompter;

// Opens documents and folders with the desktop's programs and, when the desktop has none for
// them, tells the user so in plain words instead of leaving the click without an answer.
class DesktopOpener
{
public:
    DesktopOpener(Launcher& launcher, Prompter& prompter) : m_launcher(launcher), m_prompter(prompter) {}

    bool openFile(const QString& path);
    bool openFolder(const QString& path);

    static QString noProgramForFile(const QString& path);
    static QString noProgramForFolder(const QString& path);

private:
    Launcher& m_launcher;
    Prompter& m_prompter;
};

} // namespace orv::core
