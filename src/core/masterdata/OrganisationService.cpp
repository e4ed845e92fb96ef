/*
 * Lists, saves and deletes organisations and keeps their derived columns in step with the entered
 * ones. Saving a new organisation takes two writes in one transaction, because the derived columns
 * need the key that only the insert yields. After the commit the session is given an organisation
 * if it has none.
 */
#include "core/masterdata/OrganisationService.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/elections/NominationCascade.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

#include <QCollator>
#include <algorithm>

namespace orv::core {

OrganisationService::OrganisationService(const DataModule& dm, Session& session)
    : m_dm(dm), m_session(session)
{
}

// Rows are read in MD_NR order and then sorted stably, so organisations with equal text stay in
// key order. A position in this list is therefore no index into keysInStoredOrder().
std::vector<OrganisationService::Choice> OrganisationService::choices() const
{
    std::vector<Choice> list;
    for (const Row& r : m_dm.mandant().rows({}, {}, db::mandant::MD_NR))
        list.push_back({Rows::value(r, db::mandant::MD_NR), Rows::text(r, db::mandant::AUSWAHL)});
    // The German collator places umlauts beside their base letters, where a plain comparison of
    // character codes would put them after "z".
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Choice& a, const Choice& b) {
        return collator.compare(a.auswahl, b.auswahl) < 0;
    });
    return list;
}

QVariantList OrganisationService::keysInStoredOrder() const
{
    QVariantList keys;
    for (const Row& r : m_dm.mandant().rows({}, {}, db::mandant::MD_NR))
        keys << Rows::value(r, db::mandant::MD_NR);
    return keys;
}

std::optional<Row> OrganisationService::row(const QVariant& md_nr) const
{
    return m_dm.mandant().byKey(md_nr);
}

// Works only on what the row holds: a missing part counts as empty text, so the caller should pass
// all parts. AGS parts "03", "2", "54", "" and "021" give "03254021". The blank in AUSWAHL is
// added even when the second name is empty.
void OrganisationService::derive(Row& values)
{
    const auto text = [&](QLatin1String column) { return values.value(column).toString(); };
    if (!values.value(db::mandant::MD_NR).isNull())
        values.insert(db::mandant::md_nr_txt, text(db::mandant::MD_NR));
    values.insert(db::mandant::AUSWAHL,
                  text(db::mandant::BEH_BEZ_01) + QLatin1Char(' ') + text(db::mandant::BEH_BEZ_02));
    values.insert(db::mandant::AGS_REGIONAL, text(db::mandant::AGS_LAND) + text(db::mandant::AGS_REGBEZ) +
                                                 text(db::mandant::AGS_KREIS) + text(db::mandant::AGS_VERB) +
                                                 text(db::mandant::AGS_GEM));
}

QVariant OrganisationService::save(const QVariant& md_nr, Row values) const
{
    auto mandant = m_dm.mandant();
    // The mark belongs to the switches; saving never moves it.
    values.remove(db::mandant::md_kennz);
    values.remove(db::mandant::MD_NR);
    Transaction transaction(m_dm.stammDb());
    QVariant key = md_nr;
    // The empty row is inserted just to obtain its key; the values follow in the update below.
    if (key.isNull())
        key = mandant.insert({});
    values.insert(db::mandant::MD_NR, key);
    derive(values);
    // The key was put in only for derive(), and comes out again so that the update does not write
    // the key column.
    values.remove(db::mandant::MD_NR);
    mandant.update(key, values);
    transaction.commit();
    // This runs for changed rows too, not just for new ones.
    if (!CurrentSelection::organisation(m_dm, m_session))
        CurrentSelection::standOnOrganisation(m_session, key);
    return key;
}

void OrganisationService::remove(const QVariant& md_nr) const
{
    NominationCascade(m_dm.datDb()).deleteOrganisation(m_session.currentWahlNr(), md_nr);
    m_dm.mandant().remove(md_nr);
}

} // namespace orv::core
