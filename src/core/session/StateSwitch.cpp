/*
 * Keeps the chosen federal state as the marked row of table bundesland and its number in the
 * session. chosen reads the mark back, while choose finds the row by name, moves the mark, updates
 * the session and then publishes.
 */
#include "core/session/StateSwitch.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"

namespace orv::core {

StateSwitch::StateSwitch(DataModule& dm, Session& session) : m_dm(dm), m_session(session) {}

QStringList StateSwitch::names()
{
    return {QStringLiteral("Niedersachsen"), QStringLiteral("Sachsen-Anhalt"), QStringLiteral("Brandenburg")};
}

QString StateSwitch::chosen() const
{
    const auto state = m_dm.bundesland().marked(db::bundesland::kennz);
    return state ? Rows::text(*state, db::bundesland::BUNDESLAND) : QString();
}

void StateSwitch::choose(const QString& name)
{
    auto states = m_dm.bundesland();
    const auto row = states.first(QStringLiteral("BUNDESLAND = ?"), {name});
    // An unknown name leaves mark and session as they were, and nothing is published.
    if (!row)
        return;
    states.setMark(db::bundesland::kennz, Rows::value(*row, db::rowid));
    SessionWriter write(m_session);
    write.setCurrentBlNr(Rows::text(*row, db::bundesland::BL_NR));
    // The current election, when there is one, keeps the state it was made for.
    if (m_session.currentWahlId().isNull() || m_session.akt_land().isEmpty())
        write.set_akt_land(m_session.currentBlNr());
    // Comes last so that the screens find both the new number and any change of akt_land.
    write.publish();
}

} // namespace orv::core
