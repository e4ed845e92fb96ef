/*
 * Reports which basic records the database already holds and, on closing, settles which
 * organisation and election type the session continues with. The checks just read; close() writes
 * both to the marks in the tables and to the session. It first picks the two rows, then derives
 * the status line, marks, current numbers and area flag from them, and sets the menus and
 * publishes last, when those values are in place.
 */
#include "core/installation/FirstRunChecks.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"

namespace orv::core {

FirstRunChecks::FirstRunChecks(DataModule& dm, Session& session, Prompter& prompter)
    : m_dm(dm), m_session(session), m_prompter(prompter)
{
}

FirstRunChecks::Status FirstRunChecks::status() const
{
    Status s;
    const auto stamm = m_dm.stamm().first();
    // An empty table yields no row, so the row is tested before it is read; a row with an empty
    // name still counts as no party.
    s.party = stamm && !Rows::text(*stamm, db::stamm::P_BEZ).isEmpty();
    s.organisation = m_dm.mandant().count() > 0;
    const SqlScope types = Scope::types(m_session);
    s.electionTypes = m_dm.wahlart().count(types.where, types.binds) > 0;
    s.users = m_dm.user().count() > 0;
    s.elections = m_dm.wahlen().count() > 0;
    return s;
}

bool FirstRunChecks::typesPossible() const
{
    // Weaker than the party flag of status(): a party row without a name is enough here.
    return m_dm.mandant().count() > 0 && m_dm.stamm().count() > 0;
}

QString FirstRunChecks::typesImpossibleMessage()
{
    return QStringLiteral(
        "Anlage von Wahlarten nicht möglich!\nErfassen Sie zunächst einen Wahlvorschlagsträger "
        "sowie eine Parteiorganisation an!");
}

void FirstRunChecks::close()
{
    SessionWriter write(m_session);
    auto mandant = m_dm.mandant();
    auto wahlart = m_dm.wahlart();
    // The current rows: the ones the lists stand on, else their first rows.
    std::optional<Row> org =
        m_session.currentMdNr().isNull() ? std::nullopt : mandant.byKey(m_session.currentMdNr());
    if (!org)
        org = mandant.first();
    const SqlScope types = Scope::types(m_session);
    std::optional<Row> type;
    // The current type must also lie in the list's scope, otherwise the first listed type replaces
    // it. The brackets keep an "or" within the scope together, and the key is bound last because
    // its placeholder comes last.
    if (!m_session.currentWaNr().isNull())
        type = wahlart.first(types.where.isEmpty() ? QStringLiteral("WA_NR = ?")
                                                   : QStringLiteral("(%1) and WA_NR = ?").arg(types.where),
                             QVariantList(types.binds) << m_session.currentWaNr());
    if (!type)
        type = wahlart.first(types.where, types.binds);

    write.setStatusLine2(statusLine2WithType(org ? Rows::text(*org, db::mandant::BEH_BEZ_01) : QString(),
                                             type ? Rows::text(*type, db::wahlart::WAHLART_BEZ) : QString(),
                                             type ? Rows::text(*type, db::wahlart::WAHLGEB_BEZ) : QString()));
    // With no organisation at all, the marks and the current number stay as they were.
    if (org) {
        mandant.setMark(db::mandant::md_kennz, Rows::value(*org, db::mandant::MD_NR));
        write.setCurrentMdNr(Rows::value(*org, db::mandant::MD_NR));
    }
    if (type) {
        // Only the types the list shows lose their mark.
        wahlart.setMark(db::wahlart::wa_kennz, Rows::value(*type, db::wahlart::WA_NR), types.where,
                        types.binds);
        write.setCurrentWaNr(Rows::value(*type, db::wahlart::WA_NR));
    }
    // Unlike the current number, this is cleared when there is no type.
    write.set_akt_wahlbereich(type ? Rows::text(*type, db::wahlart::WAHLBEREICH) : QString());
    StateRules(m_dm, m_session, m_prompter).menues_setzen();
    SessionWriter(m_session).publish();
}

} // namespace orv::core
