/*
 * Decides which candidates a report prints: apply() asks matches() about each row and copies the
 * rows that pass, in their old order.
 */
#include "core/reports/CandidateFilter.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"

namespace orv::core::CandidateFilters {

bool matches(CandidateFilter filter, const Row& candidate)
{
    switch (filter) {
    case CandidateFilter::None:
        return true;
    case CandidateFilter::German:
        return Rows::text(candidate, db::bew::bew_staat_schl) == QLatin1String("000");
    case CandidateFilter::EuCitizens:
        // Any text but "000" passes, an empty one too, so a candidate fits either German or
        // EuCitizens and never both.
        return Rows::text(candidate, db::bew::bew_staat_schl) != QLatin1String("000");
    case CandidateFilter::Members:
        return Rows::text(candidate, db::bew::bew_partei_mitgl) == QLatin1String("J");
    case CandidateFilter::NonMembers:
        return Rows::text(candidate, db::bew::bew_partei_mitgl) == QLatin1String("N");
    // Wider than NonMembers: a text that is neither J nor N passes here but not there.
    case CandidateFilter::NotMembers:
        return Rows::text(candidate, db::bew::bew_partei_mitgl) != QLatin1String("J");
    }
    return false;
}

std::vector<Row> apply(const std::vector<Row>& candidates, CandidateFilter filter)
{
    std::vector<Row> out;
    for (const Row& row : candidates)
        if (matches(filter, row))
            out.push_back(row);
    return out;
}

} // namespace orv::core::CandidateFilters
