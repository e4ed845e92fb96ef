#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The master-election switch: makes another election the current one, with its database,
// folders, marks, status lines, menu and links.
class ElectionSwitch
{
public:
    struct Choice
    {
        QString nr;           // wahlen.NR
        QString wahl_auswahl; // shown text
    };

    ElectionSwitch(DataModule& dm, Session& session, Prompter& prompter);

    std::vector<Choice> choices() const;
    // NR of the election marked current, empty when none is.
    QString preselected() const;
    // Returns an empty string on success, else a message for the user (the chosen election's
    // database could not be opened; nothing was changed then).
    QString commit(const QString& nr);

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
