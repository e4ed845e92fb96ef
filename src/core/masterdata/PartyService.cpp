/*
 * Reads and writes the party's columns in the shared master record. A fixed table of kinds links
 * what the user picks to a short code and a printed phrase; saving looks up the phrase by the
 * code, then passes on the columns that belong to the party.
 */
#include "core/masterdata/PartyService.h"

#include "core/data/Columns.h"
#include "core/masterdata/MasterRecord.h"

namespace orv::core {

PartyService::PartyService(const DataModule& dm) : m_dm(dm) {}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PartyService::Kind>& PartyService::kinds()
{
    static const std::vector<Kind> list{
        {QStringLiteral("Partei"), QStringLiteral("P"), QStringLiteral("von einer Partei")},
        {QStringLiteral("Politische Vereinigung"), QStringLiteral("PV"),
         QStringLiteral("von einer politischen Vereinigung")},
        {QStringLiteral("Wählergruppe "), QStringLiteral("WG"), QStringLiteral("von einer Wählergruppe")},
        {QStringLiteral("Listenvereinigung"), QStringLiteral("LV"),
         QStringLiteral("von einer Listenvereinigung")},
        {QStringLiteral("Einzelwahlvorschlag - Einzelbewerber/in"), QStringLiteral("EB"),
         QStringLiteral("von einem/einer Einzelberwerber/in")},
    };
    return list;
}

// An identifier that is already filled survives a later change of the short name.
QString PartyService::pIdAfterShortName(const QString& p_id, const QString& p_bez_kurz)
{
    return p_id.isEmpty() ? p_bez_kurz : p_id;
}

// The code "PV" sets p_art to "von einer politischen Vereinigung". A code that matches no kind
// changes nothing.
void PartyService::derive(Row& values)
{
    const QString kennz = values.value(db::stamm::P_ART_KENNZ).toString();
    for (const Kind& kind : kinds())
        if (kind.kennz == kennz)
            values.insert(db::stamm::p_art, kind.phrase);
}

Row PartyService::load() const
{
    return MasterRecord::load(m_dm);
}

void PartyService::save(Row values) const
{
    // This must precede the filter below, which would otherwise miss a p_art that derive() has
    // just added.
    derive(values);
    Row columns;
    // A column absent from values is not passed on, which keeps "not edited" apart from "emptied".
    for (const QLatin1String name : {db::stamm::P_BEZ, db::stamm::P_BEZ_KURZ, db::stamm::P_ID,
                                     db::stamm::P_ART_KENNZ, db::stamm::p_art, db::stamm::LOGO})
        if (values.contains(name))
            columns.insert(name, values.value(name));
    MasterRecord::save(m_dm, columns);
}

} // namespace orv::core
