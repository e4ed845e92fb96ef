/*
 * Tallies a candidate list by nationality and membership in one pass with of(); columns() then
 * turns the result into text columns for a row.
 */
#include "core/reports/CandidateStatistics.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"

namespace orv::core {

CandidateStatistics CandidateStatistics::of(const std::vector<Row>& candidates)
{
    CandidateStatistics s;
    for (const Row& c : candidates) {
        ++s.zahl_bew_ges;
        if (Rows::text(c, db::bew::bew_staat_schl) == QLatin1String("000"))
            ++s.zahl_bew_de;
        else
            ++s.zahl_bew_eu;
        const QString member = Rows::text(c, db::bew::bew_partei_mitgl);
        // Built for each candidate but added only to the list that fits: members at 2 and 5 give
        // "2, 5, ", with the last comma kept.
        const QString position = Rows::text(c, db::bew::bew_nr) + QStringLiteral(", ");
        if (member == QLatin1String("J")) {
            ++s.zahl_mitgl;
            s.nrn_mitgl += position;
        } else if (member == QLatin1String("N")) {
            ++s.zahl_nicht_mitgl;
            s.nrn_nicht_mitgl += position;
        }
    }
    return s;
}

Row CandidateStatistics::columns() const
{
    namespace c = db::wahlbereich;
    // A count of 0 becomes "0", while a position list with nobody in it stays empty.
    return {{c::zahl_bew_ges, QString::number(zahl_bew_ges)},
            {c::zahl_bew_de, QString::number(zahl_bew_de)},
            {c::zahl_bew_eu, QString::number(zahl_bew_eu)},
            {c::zahl_mitgl, QString::number(zahl_mitgl)},
            {c::zahl_nicht_mitgl, QString::number(zahl_nicht_mitgl)},
            {c::nrn_mitgl, nrn_mitgl},
            {c::nrn_nicht_mitgl, nrn_nicht_mitgl}};
}

} // namespace orv::core
