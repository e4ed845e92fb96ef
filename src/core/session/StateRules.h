#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class DataModule;
class Prompter;
class Session;

// The operations that follow every change of the current selection: the menu rule, the table
// links and the two scope changes, plus the values every switch derives from an election row.
class StateRules
{
public:
    StateRules(DataModule& dm, Session& session, Prompter& prompter);

    void menues_setzen();
    void tabellen_verknuepfen();
    void wahlbereiche_alle();
    void vtp_je_wahlart();

    // Folders and election codes from a wahlen row (empty folder columns give the home itself).
    void applyElection(const Row& wahlen);
    // Clears the per-election folders and codes, when no election is current.
    void clearElection();
    // Status line 1: the current election and user; tells the screens.
    void refreshStatusLine1();
    // The first row of table user is the current user.
    QString currentUserName() const;

private:
    // Opening a linked table shows nothing here, but a broken election database must still be
    // reported at the moment the links change, with the table's prefix for direct elections.
    void probe(const QString& table, const QString& errorPrefix);

    DataModule& m_dm;
    Session& m_session;
    Prompter& m_prompter;
};

QString statusLine1(const QString& wahl_auswahl, const QString& user_name);
// What status line 1 names while no election is current.
inline QString noElectionText()
{
    return QStringLiteral("Keine Stammwahl geöffnet");
}
QString statusLine2WithType(const QString& organisation, const QString& wahlart_bez,
                            const QString& wahlgeb_bez);
QString statusLine2WithoutType(const QString& organisation);

} // namespace orv::core
