#include "core/masterdata/PartyService.h"

#include "core/masterdata/MasterRecord.h"

namespace orv::core {

PartyService::PartyService(const DataModule& dm) : m_dm(dm) {}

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

QString PartyService::pIdAfterShortName(const QString& p_id, const QString& p_bez_kurz)
{
    return p_id.isEmpty() ? p_bez_kurz : p_id;
}

void PartyService::derive(Row& values)
{
    const QString kennz = values.value(QStringLiteral("P_ART_KENNZ")).toString();
    for (const Kind& kind : kinds())
        if (kind.kennz == kennz)
            values.insert(QStringLiteral("p_art"), kind.phrase);
}

Row PartyService::load() const
{
    return MasterRecord::load(m_dm);
}

void PartyService::save(Row values) const
{
    derive(values);
    Row columns;
    for (const char* name : {"P_BEZ", "P_BEZ_KURZ", "P_ID", "P_ART_KENNZ", "p_art", "LOGO"})
        if (values.contains(QLatin1String(name)))
            columns.insert(QLatin1String(name), values.value(QLatin1String(name)));
    MasterRecord::save(m_dm, columns);
}

} // namespace orv::core
