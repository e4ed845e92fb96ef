#include "core/session/LinkRule.h"

#include "core/data/Columns.h"

namespace orv::core::LinkRule {

namespace {
// The key columns a detail table shares with its master, spelt alike in all of them.
const QString kWaNr = QStringLiteral("WA_NR");
const QString kWkNr = QStringLiteral("WK_NR");
} // namespace

Links linkTables(const Links& current, const QString& akt_wahl_nr, const QString& akt_wahlbereich)
{
    if (akt_wahl_nr != QLatin1String("4") && akt_wahl_nr != QLatin1String("5"))
        return current;
    Links links = current;
    using M = TableLink::Master;
    if (akt_wahlbereich == QLatin1String("J")) {
        links.wahlbereich = {M::Wahlart, {kWaNr}, db::wahlbereich::auswahl};
        links.vtp = {M::Wahlbereich, {kWaNr, kWkNr}, {}};
        links.bew = {M::Wahlbereich, {kWaNr, kWkNr}, db::bew::bew_nr};
        links.vers = {M::Wahlart, {kWaNr}, {}};
    } else if (akt_wahlbereich == QLatin1String("N")) {
        // A direct election has no areas: the nomination tables hang on the type itself, and the
        // area table keeps its link.
        links.vtp = {M::Wahlart, {kWaNr}, {}};
        links.bew = {M::Wahlart, {kWaNr}, {}};
        links.vers = {M::Wahlart, {kWaNr}, {}};
    }
    return links;
}

Links allAreas(const Links& current, const QString& akt_wahlbereich)
{
    if (akt_wahlbereich != QLatin1String("J"))
        return current;
    Links links = current;
    links.wahlbereich = {TableLink::Master::Wahlart, {}, {}};
    return links;
}

Links trusteesPerType(const Links& current)
{
    Links links = current;
    links.vtp = {TableLink::Master::Wahlart, {kWaNr}, {}};
    return links;
}

} // namespace orv::core::LinkRule
