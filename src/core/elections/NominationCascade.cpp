/*
 * Deletes a type, an area or an organisation's share together with the dependent rows, by explicit
 * statements in a fixed order. The public methods open the transaction and commit at the end; the
 * private helpers only execute statements and rely on the caller's transaction. Rows that say what
 * else must go are read before they are deleted themselves.
 */
#include "core/elections/NominationCascade.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/data/Sql.h"
#include "core/session/Scope.h"

namespace orv::core {

NominationCascade::NominationCascade(QSqlDatabase db) : m_db(std::move(db)) {}

// An area number counts only together with its type, so both are compared; the same number under
// another type is left alone.
void NominationCascade::deleteNominations(const QString& waNr, const QString& wkNr)
{
    const QVariantList binds{waNr, wkNr};
    Sql::exec(m_db,
              QStringLiteral("delete from bew where cast(wa_nr as text) = ? and cast(wk_nr as text) = ?"),
              binds);
    Sql::exec(m_db,
              QStringLiteral("delete from vtp where cast(wa_nr as text) = ? and cast(wk_nr as text) = ?"),
              binds);
}

void NominationCascade::deleteTypeRows(const QString& waNr)
{
    // Read first, since the wahlart row holding it is deleted below. The value N stands for a
    // direct election.
    const QVariant direct = Sql::scalar(
        m_db, QStringLiteral("select WAHLBEREICH from wahlart where cast(WA_NR as text) = ?"), {waNr});
    const auto areas = Sql::rows(
        m_db, QStringLiteral("select WK_NR from wahlbereich where cast(WA_NR as text) = ?"), {waNr});
    for (const Row& area : areas)
        deleteNominations(waNr, Rows::text(area, db::wahlbereich::WK_NR));
    // A direct election has no areas for the loop to walk through, so its candidates and trustees
    // are removed by type number alone.
    if (direct.toString() == QLatin1String("N")) {
        Sql::exec(m_db, QStringLiteral("delete from bew where cast(wa_nr as text) = ?"), {waNr});
        Sql::exec(m_db, QStringLiteral("delete from vtp where cast(wa_nr as text) = ?"), {waNr});
    }
    Sql::exec(m_db, QStringLiteral("delete from wahlbereich where cast(WA_NR as text) = ?"), {waNr});
    Sql::exec(m_db, QStringLiteral("delete from vers where cast(wa_nr as text) = ?"), {waNr});
    // The type goes last, after everything that refers to its number.
    Sql::exec(m_db, QStringLiteral("delete from wahlart where cast(WA_NR as text) = ?"), {waNr});
}

void NominationCascade::deleteType(const QVariant& waNr)
{
    Transaction tx(m_db);
    deleteTypeRows(waNr.toString());
    tx.commit();
}

void NominationCascade::deleteTypesOfElection(const QString& wstNr)
{
    // One transaction spans all types, so the election's types go together; this is why the loop
    // calls deleteTypeRows() and not deleteType(), which would open its own.
    Transaction tx(m_db);
    const auto types =
        Sql::rows(m_db, QStringLiteral("select WA_NR from wahlart where cast(WST_NR as text) = ?"), {wstNr});
    for (const Row& type : types)
        deleteTypeRows(Rows::text(type, db::wahlart::WA_NR));
    tx.commit();
}

void NominationCascade::deleteArea(const QVariant& areaKey)
{
    // The area is addressed by its key NR, but nominations refer to it by WA_NR and WK_NR, which
    // have to be fetched first. An unknown key ends the call without a transaction.
    const auto area =
        Sql::rows(m_db, QStringLiteral("select WA_NR, WK_NR from wahlbereich where NR = ?"), {areaKey});
    if (area.empty())
        return;
    Transaction tx(m_db);
    deleteNominations(Rows::text(area.front(), db::wahlbereich::WA_NR),
                      Rows::text(area.front(), db::wahlbereich::WK_NR));
    Sql::exec(m_db, QStringLiteral("delete from wahlbereich where NR = ?"), {areaKey});
    tx.commit();
}

void NominationCascade::deleteOrganisation(const QString& wstNr, const QVariant& mdNr)
{
    const QString org = mdNr.toString();
    Transaction tx(m_db);
    // Limits the work to types of this organisation in this election.
    const SqlScope scope = Scope::typesOf(wstNr, mdNr);
    const auto types =
        Sql::rows(m_db, QStringLiteral("select WA_NR from wahlart where ") + scope.where, scope.binds);
    for (const Row& type : types) {
        const QString waNr = Rows::text(type, db::wahlart::WA_NR);
        // Needs the organisation as well as the type, unlike the three deletes after it, which go
        // by the type alone.
        Sql::exec(m_db,
                  QStringLiteral(
                      "delete from wahlbereich where cast(WA_NR as text) = ? and cast(md_nr as text) = ?"),
                  {waNr, org});
        Sql::exec(m_db, QStringLiteral("delete from vtp where cast(wa_nr as text) = ?"), {waNr});
        Sql::exec(m_db, QStringLiteral("delete from vers where cast(wa_nr as text) = ?"), {waNr});
        Sql::exec(m_db, QStringLiteral("delete from wahlart where cast(WA_NR as text) = ?"), {waNr});
    }
    // Done once after the loop, because the statement goes by organisation and not by type.
    if (!types.empty())
        Sql::exec(m_db, QStringLiteral("delete from bew where cast(md_nr as text) = ?"), {org});
    tx.commit();
}

} // namespace orv::core
