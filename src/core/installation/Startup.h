#pragma once

#include <QString>

namespace orv::core {

class Clock;
class DataModule;
class Environment;
class FirstRunAssistant;
class Prompter;
class Session;
class UpdateScreen;

// The start of the program: opens the databases, restores the current state, organisation,
// election and election type from their marks, runs the database check, sets the folders,
// status lines, menu and links, and shows the first-run assistant where data are missing.
class Startup
{
public:
    Startup(DataModule& dm, Session& session, Prompter& prompter, FirstRunAssistant& assistant,
            const Environment& env);

    // Returns an empty string on success, else a message naming the database file and the
    // reason (a file that cannot be opened, a missing table or column, a lock); the program
    // ends then.
    QString run();

    static QString noElectionOpenMessage()
    {
        return QStringLiteral("Es ist keine Stammwahl geöffnet. Wählen Sie bitte über \"STAMMWAHL WECHSELN\" "
                              "eine Stammwahl, deren Datenbank vorhanden ist.");
    }

    // Told at start when the installation cannot be written to.
    static QString readOnlyMessage(const QString& home);

    // When the main window is shown: asks whether to open the update screen when the last check
    // is too long ago or never happened.
    static void remindOfUpdates(DataModule& dm, Session& session, Prompter& prompter, const Clock& clock,
                                UpdateScreen& updates);

private:
    QString runSteps();
    void restoreElection();
    void restoreElectionType();

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
    FirstRunAssistant& m_assistant;
    const Environment& m_env;
};

} // namespace orv::core
