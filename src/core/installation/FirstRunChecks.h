#pragma once

#include <QString>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// What the first-run assistant looks at and what it leaves behind when it closes.
class FirstRunChecks
{
public:
    struct Status
    {
        bool party = false;         // the party has a name
        bool organisation = false;  // at least one organisation
        bool electionTypes = false; // at least one election type in the current list
        bool users = false;         // at least one user
        bool elections = false;     // at least one election
    };

    FirstRunChecks(DataModule& dm, Session& session, Prompter& prompter);

    Status status() const;
    // True when election types may be entered: a party row and an organisation exist.
    bool typesPossible() const;
    static QString typesImpossibleMessage();
    // On closing: the current organisation and election type become the marked ones, and the
    // status line, the area flag and the menu follow them.
    void close();

private:
    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
