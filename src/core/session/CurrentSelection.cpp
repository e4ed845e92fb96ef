/*
 * Looks up the current organisation and election type by the keys held in the session, and moves
 * those keys to another row. The lookups query the tables on each call and give nullopt for a null
 * key. The setters for organisation and area publish at once, while standOnFirstArea() leaves that
 * to its caller, because both switches still set menu and links after it.
 */
#include "core/session/CurrentSelection.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core::CurrentSelection {

std::optional<Row> organisation(const DataModule& dm, const Session& session)
{
    if (session.currentMdNr().isNull())
        return std::nullopt;
    return dm.mandant().byKey(session.currentMdNr());
}

std::optional<Row> electionType(const DataModule& dm, const Session& session)
{
    if (session.currentWaNr().isNull())
        return std::nullopt;
    return dm.wahlart().byKey(session.currentWaNr());
}

QString screenStatusLine(const DataModule& dm, const Session& session)
{
    const auto org = organisation(dm, session);
    const auto type = electionType(dm, session);
    return statusLine2WithType(org ? Rows::text(*org, db::mandant::AUSWAHL) : QString(),
                               type ? Rows::text(*type, db::wahlart::WAHLART_BEZ) : QString(),
                               type ? Rows::text(*type, db::wahlart::WAHLGEB_BEZ) : QString());
}

void standOnOrganisation(Session& session, const QVariant& md_nr)
{
    SessionWriter write(session);
    write.setCurrentMdNr(md_nr);
    write.publish();
}

void standOnArea(Session& session, const QString& wk_nr)
{
    SessionWriter write(session);
    write.setCurrentWkNr(wk_nr);
    write.publish();
}

// Reads the type from the session, so the new WA_NR must be set before this is called.
void standOnFirstArea(const DataModule& dm, Session& session)
{
    std::optional<Row> first;
    if (!session.currentWaNr().isNull())
        first = dm.wahlbereich().first(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                       {session.currentWaNr().toString()}, db::wahlbereich::WK_RANG);
    // Without a type or an active area the number becomes a null QString, which the scopes take as
    // no current area.
    SessionWriter(session).setCurrentWkNr(first ? Rows::text(*first, db::wahlbereich::WK_NR) : QString());
}

} // namespace orv::core::CurrentSelection
