#include "core/session/CurrentSelection.h"

#include "core/data/DataModule.h"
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
    return statusLine2WithType(org ? org->value(QStringLiteral("AUSWAHL")).toString() : QString(),
                               type ? type->value(QStringLiteral("WAHLART_BEZ")).toString() : QString(),
                               type ? type->value(QStringLiteral("WAHLGEB_BEZ")).toString() : QString());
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

void standOnFirstArea(const DataModule& dm, Session& session)
{
    std::optional<Row> first;
    if (!session.currentWaNr().isNull())
        first = dm.wahlbereich().first(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                       {session.currentWaNr().toString()}, QStringLiteral("WK_RANG"));
    SessionWriter(session).setCurrentWkNr(first ? first->value(QStringLiteral("WK_NR")).toString()
                                                : QString());
}

} // namespace orv::core::CurrentSelection
