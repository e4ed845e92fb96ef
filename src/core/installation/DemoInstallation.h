#pragma once

#include <QString>

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// Sample data for trying the program out and for showing it: a made-up municipal election in
// Niedersachsen with a party, its local organisation, a user, a council and a district election
// with their areas, forty candidates, their trustees and the assemblies that nominated them. It is
// entered through the same services as the screens use, so every derived column is what a user
// typing the data would have got, and the program stands on the council election afterwards.
// Three candidates of the council election lack a value on purpose, so the completeness check has
// something to show.
class DemoInstallation
{
public:
    DemoInstallation(DataModule& dm, Session& session, Prompter& prompter);

    // True while the installation holds no party name, organisation, user or election: only then
    // may the sample data go in without mixing with the user's own.
    bool possible() const;
    // Enters the sample data and makes the council election the current and marked one. False
    // when a service refused (it has told the user why); database errors are thrown.
    bool fill();

    static QString question()
    {
        return QStringLiteral(
            "Sollen Beispieldaten geladen werden?\n\n"
            "Angelegt werden erfundene Wahlen in Niedersachsen: eine Kommunalwahl mit Rats-, "
            "Kreistags- und Bürgermeisterwahl und eine Landtagswahl, mit Partei, "
            "Parteiorganisation, Benutzer, Wahlbereichen, Bewerbern, Vertrauenspersonen, "
            "Mitgliederversammlungen und Straßen. Die Installation wird dabei auf das "
            "Bundesland Niedersachsen eingestellt.");
    }

private:
    bool addStateElection(int& serial);
    bool importMembers();

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

} // namespace orv::core
