/*
 * Stores the chosen nomination kind on the current election type and brings the session into line
 * with it. save() writes the code and its word, then calls follow(), which reads the row back, so
 * the session takes what is stored rather than what was passed in. follow() also works alone,
 * without writing to the wahlart row.
 */
#include "core/nominations/NominationKindService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

NominationKindService::NominationKindService(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

Lookup NominationKindService::choices()
{
    return Lookup(
        {{QStringLiteral("Dieser Wahlvorschlag wird als wahlgebietsbezogener Wahlvorschlag für das gesamte "
                         "Wahlgebiet eingereicht."),
          QStringLiteral("WG")},
         {QStringLiteral("Dieser Wahlvorschlag wird als wahlkreisbezogener Wahlvorschlag eingereicht."),
          QStringLiteral("WK")}});
}

std::optional<Row> NominationKindService::currentType() const
{
    return CurrentSelection::electionType(m_dm, m_session);
}

void NominationKindService::save(const QVariant& wvsArtKennz)
{
    const QString kind = wvsArtKennz.toString();
    // Only the two exact codes pass. A null choice becomes an empty string and ends here, so
    // neither the row nor the session changes.
    if (m_session.currentWaNr().isNull() || (kind != QLatin1String("WG") && kind != QLatin1String("WK")))
        return;
    const QString word = kind == QLatin1String("WG") ? QStringLiteral("wahlgebietsbezogener")
                                                     : QStringLiteral("wahlkreisbezogener");
    m_dm.wahlart().update(m_session.currentWaNr(), {{QString(db::wahlart::wvs_art_kennz), kind},
                                                    {QString(db::wahlart::wvs_art), word}});
    follow();
}

void NominationKindService::follow()
{
    const auto type = currentType();
    // Keep this order: the kind enters the session first, the rules then run on that session, and
    // publish() comes last. Without a current type the kind is cleared.
    SessionWriter(m_session).set_akt_wvs_art(type ? Rows::text(*type, db::wahlart::wvs_art_kennz)
                                                  : QString());
    StateRules rules(m_dm, m_session, m_prompter);
    rules.tabellen_verknuepfen();
    rules.menues_setzen();
    SessionWriter(m_session).publish();
}

} // namespace orv::core
