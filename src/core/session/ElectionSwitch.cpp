/*
 * Switches the program to another election: commit() opens its database, moves the mark, and
 * derives type, area, status lines, menu and links from it. The order matters, since later steps
 * read from the session what earlier ones wrote. choices() and preselected() supply the list and
 * its initial entry, both using NR, the value commit() searches by.
 */
#include "core/session/ElectionSwitch.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseCheck.h"
#include "core/data/Rows.h"
#include "core/installation/Paths.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

ElectionSwitch::ElectionSwitch(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

std::vector<ElectionSwitch::Choice> ElectionSwitch::choices() const
{
    std::vector<Choice> result;
    for (const Row& row : m_dm.wahlen().rows())
        result.push_back({Rows::text(row, db::wahlen::NR), Rows::text(row, db::wahlen::wahl_auswahl)});
    return result;
}

QString ElectionSwitch::preselected() const
{
    const auto marked = m_dm.wahlen().marked(db::wahlen::wa_kennz);
    return marked ? Rows::text(*marked, db::wahlen::NR) : QString();
}

// Both error returns come before the first session value or mark is written, so a failed switch
// leaves the selection as it was.
QString ElectionSwitch::commit(const QString& nr)
{
    SessionWriter write(m_session);
    auto wahlen = m_dm.wahlen();
    const auto chosen = wahlen.first(QStringLiteral("NR = ?"), {nr});
    if (!chosen)
        return QStringLiteral("Die gewählte Stammwahl ist nicht mehr vorhanden.");

    const QString dataFolder = Paths::resolve(m_dm.home(), Rows::text(*chosen, db::wahlen::wa_pfad_d));
    if (QString error = m_dm.switchElectionDatabase(dataFolder); !error.isEmpty())
        return error;
    // The election may be one of an older version of the program: its database gets what it lacks
    // before anything reads it.
    DatabaseCheck::upgrade(m_dm);

    // Coming from no current election, the menu starts again from its design.
    if (m_session.currentWahlId().isNull())
        SessionWriter(m_session).setMenu(MenuRule::asDesigned());
    StateRules rules(m_dm, m_session, m_prompter);
    // The election's text comes from the row read before the database switch; the user name is
    // appended by statusLine1().
    write.setStatusLine1(statusLine1(Rows::text(*chosen, db::wahlen::wahl_auswahl), rules.currentUserName()));
    wahlen.setMark(db::wahlen::wa_kennz, Rows::value(*chosen, db::wahlen::ID));

    // The text-block folder follows the election, like every other folder of it.
    rules.applyElection(*chosen);

    const auto org = m_dm.mandant().byKey(m_session.currentMdNr());
    if (m_session.akt_wahl_nr() == QLatin1String("1") || m_session.akt_wahl_nr() == QLatin1String("2") ||
        m_session.akt_wahl_nr() == QLatin1String("3"))
        write.setStatusLine2(org ? Rows::text(*org, db::mandant::AUSWAHL) : QString());

    // The new election's active type decides the kind of areas and nominations from now on.
    const SqlScope types = Scope::types(m_session);
    // Limited to the current election's types and, when a filter is set, to that organisation.
    // Without a marked type the key becomes null, and the area, the wahlbereich code and the
    // wvs_art code are emptied with it.
    const auto type = m_dm.wahlart().marked(db::wahlart::wa_kennz, types.where, types.binds);
    write.setCurrentWaNr(type ? Rows::value(*type, db::wahlart::WA_NR) : QVariant());
    // Must follow setCurrentWaNr(), because the first area is searched within the session's
    // current type.
    CurrentSelection::standOnFirstArea(m_dm, m_session);
    write.set_akt_wahlbereich(type ? Rows::text(*type, db::wahlart::WAHLBEREICH) : QString());
    write.set_akt_wvs_art(type ? Rows::text(*type, db::wahlart::wvs_art_kennz) : QString());
    // Kinds 4 and 5 name the type as well, so their line has to wait for the lookup above. With a
    // type the organisation appears as BEH_BEZ_01, without one as AUSWAHL.
    if (m_session.akt_wahl_nr() == QLatin1String("4") || m_session.akt_wahl_nr() == QLatin1String("5")) {
        if (type) {
            write.setStatusLine2(statusLine2WithType(
                org ? Rows::text(*org, db::mandant::BEH_BEZ_01) : QString(),
                Rows::text(*type, db::wahlart::WAHLART_BEZ), Rows::text(*type, db::wahlart::WAHLGEB_BEZ)));
        } else {
            write.setStatusLine2(
                statusLine2WithoutType(org ? Rows::text(*org, db::mandant::AUSWAHL) : QString()));
        }
    }
    // Menu and links are decided by election kind, wahlbereich and wvs_art, so they come after
    // those values; publishing last lets screens read a state whose parts agree.
    rules.menues_setzen();
    rules.tabellen_verknuepfen();
    SessionWriter(m_session).publish();
    return {};
}

} // namespace orv::core
