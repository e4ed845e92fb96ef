#include "core/masterdata/OrganisationService.h"

#include "core/data/DataModule.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"

#include <QCollator>
#include <algorithm>

namespace orv::core {

namespace {
const QString kMdNr = QStringLiteral("MD_NR");
} // namespace

OrganisationService::OrganisationService(const DataModule& dm, Session& session)
    : m_dm(dm), m_session(session)
{
}

std::vector<OrganisationService::Choice> OrganisationService::choices() const
{
    std::vector<Choice> list;
    for (const Row& r : m_dm.mandant().rows({}, {}, kMdNr))
        list.push_back({r.value(kMdNr), r.value(QStringLiteral("AUSWAHL")).toString()});
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    std::stable_sort(list.begin(), list.end(), [&](const Choice& a, const Choice& b) {
        return collator.compare(a.auswahl, b.auswahl) < 0;
    });
    return list;
}

QVariantList OrganisationService::keysInStoredOrder() const
{
    QVariantList keys;
    for (const Row& r : m_dm.mandant().rows({}, {}, kMdNr))
        keys << r.value(kMdNr);
    return keys;
}

std::optional<Row> OrganisationService::row(const QVariant& md_nr) const
{
    return m_dm.mandant().byKey(md_nr);
}

void OrganisationService::derive(Row& values)
{
    const auto text = [&](const char* column) { return values.value(QLatin1String(column)).toString(); };
    if (!values.value(kMdNr).isNull())
        values.insert(QStringLiteral("md_nr_txt"), text("MD_NR"));
    values.insert(QStringLiteral("AUSWAHL"), text("BEH_BEZ_01") + QLatin1Char(' ') + text("BEH_BEZ_02"));
    values.insert(QStringLiteral("AGS_REGIONAL"), text("AGS_LAND") + text("AGS_REGBEZ") + text("AGS_KREIS") +
                                                      text("AGS_VERB") + text("AGS_GEM"));
}

QVariant OrganisationService::save(const QVariant& md_nr, Row values) const
{
    auto mandant = m_dm.mandant();
    // The mark belongs to the switches; saving never moves it.
    values.remove(QStringLiteral("md_kennz"));
    values.remove(kMdNr);
    Transaction transaction(m_dm.stammDb());
    QVariant key = md_nr;
    if (key.isNull())
        key = mandant.insert({});
    values.insert(kMdNr, key);
    derive(values);
    values.remove(kMdNr);
    mandant.update(key, values);
    transaction.commit();
    if (!CurrentSelection::organisation(m_dm, m_session))
        CurrentSelection::standOnOrganisation(m_session, key);
    return key;
}

void OrganisationService::remove(const QVariant& md_nr) const
{
    const QString org = md_nr.toString();
    {
        Transaction transaction(m_dm.datDb());
        const QSqlDatabase db = m_dm.datDb();
        const auto types = m_dm.wahlart().rows(QStringLiteral("WST_NR = ? and cast(MD_NR as text) = ?"),
                                               {m_session.currentWahlNr(), org});
        for (const Row& type : types) {
            const QString waNr = type.value(QStringLiteral("WA_NR")).toString();
            Sql::exec(db,
                      QStringLiteral("delete from wahlbereich where cast(WA_NR as text) = ? and "
                                     "cast(md_nr as text) = ?"),
                      {waNr, org});
            Sql::exec(db, QStringLiteral("delete from vtp where cast(wa_nr as text) = ?"), {waNr});
            Sql::exec(db, QStringLiteral("delete from vers where cast(wa_nr as text) = ?"), {waNr});
            Sql::exec(db, QStringLiteral("delete from bew where cast(md_nr as text) = ?"), {org});
            m_dm.wahlart().remove(type.value(QStringLiteral("WA_NR")));
        }
        transaction.commit();
    }
    m_dm.mandant().remove(md_nr);
}

} // namespace orv::core
