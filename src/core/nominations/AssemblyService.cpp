/*
 * Finds, saves, copies and removes assembly records for the election type held in the session. The
 * call mode given to the constructor decides whether the state list's record is meant, which
 * affects both the search and the area number stored on saving. Where numbers are compared in SQL
 * they are cast to text, because the session's value is bound as text.
 */
#include "core/nominations/AssemblyService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/Session.h"

namespace orv::core {

AssemblyService::AssemblyService(DataModule& dm, Session& session, const QString& aufruf)
    : m_dm(dm), m_session(session), m_aufruf(aufruf)
{
}

bool AssemblyService::stateList() const
{
    return m_aufruf == QLatin1String("lwvs");
}

// Without a party row the kind code is empty, and forElection() then picks the lists that do not
// depend on a kind.
AssemblyWording AssemblyService::wording() const
{
    const auto party = m_dm.stamm().first();
    return AssemblyWording::forElection(m_session.akt_land_wahl(),
                                        party ? Rows::text(*party, db::stamm::P_ART_KENNZ) : QString());
}

// The election type and area keys are left out on purpose: copy() sets the target's type itself.
QStringList AssemblyService::copiedColumns()
{
    using namespace db::vers;
    return {vers_datum,     vers_uhrzeit,    vers_anschr_bez, vers_anschr_str,     vers_anschr_ort,
            vers_einl_form, vers_zahl_teiln, vers_leiter,     vers_schriftfuehrer, vers_teiln_01,
            vers_teiln_02,  vers_art,        vers_mitglieder};
}

std::optional<Row> AssemblyService::assembly() const
{
    if (m_session.currentWaNr().isNull())
        return std::nullopt;
    QString where = QStringLiteral("cast(wa_nr as text) = ?");
    // A null and an empty area number both count as "no area".
    if (stateList())
        where += QStringLiteral(" and coalesce(wk_nr, '') = ''");
    return m_dm.vers().first(where, {m_session.currentWaNr().toString()}, db::vers::nr);
}

// The election type is overwritten from the session on every save, whatever the caller put into
// values.
QVariant AssemblyService::save(const QVariant& key, Row values)
{
    values.insert(db::vers::wa_nr, m_session.currentWaNr().toString());
    // Code "3" outside the state list stores the current area each time. In the other cases a new
    // row gets an empty area number, while for a changed row nothing is set here.
    if (m_session.akt_wahl_nr() == QLatin1String("3") && !stateList())
        values.insert(db::vers::wk_nr, m_session.currentWkNr());
    else if (key.isNull())
        values.insert(db::vers::wk_nr, QString(""));
    TableRepository vers = m_dm.vers();
    if (key.isNull())
        return vers.insert(values);
    vers.update(key, values);
    return key;
}

void AssemblyService::remove(const QVariant& key)
{
    m_dm.vers().remove(key);
}

// Takes active areas only, ordered by auswahl. Areas 1, 2 and 3 give "1, 2, 3"; no election type
// gives an empty text.
QString AssemblyService::areaNumbers() const
{
    if (m_session.currentWaNr().isNull())
        return {};
    QStringList numbers;
    for (const Row& area :
         m_dm.wahlbereich().rows(QStringLiteral("cast(WA_NR as text) = ? and WK_AKTIV = 'J'"),
                                 {m_session.currentWaNr().toString()}, db::wahlbereich::auswahl))
        numbers << Rows::text(area, db::wahlbereich::WK_NR);
    return numbers.join(QStringLiteral(", "));
}

QVariant AssemblyService::copy(const QVariant& sourceWaNr, const QVariant& targetWaNr)
{
    TableRepository vers = m_dm.vers();
    const auto source =
        vers.first(QStringLiteral("cast(wa_nr as text) = ?"), {sourceWaNr.toString()}, db::vers::nr);
    // Leaves before the transaction starts, so a missing source writes nothing.
    if (!source)
        return {};
    // The new record begins with the target type alone, then takes each listed column from the
    // source, the first record in nr order.
    Row copied{{QString(db::vers::wa_nr), targetWaNr.toString()}};
    for (const QString& name : copiedColumns())
        copied.insert(name, source->value(name));
    Transaction transaction(m_dm.datDb());
    const QVariant key = vers.insert(copied);
    transaction.commit();
    return key;
}

} // namespace orv::core
