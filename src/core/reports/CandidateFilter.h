#pragma once

#include "core/data/Sql.h"

namespace orv::core {

// Which candidates of a candidate set a report prints.
enum class CandidateFilter {
    None,
    German,     // bew_staat_schl = '000'
    EuCitizens, // bew_staat_schl <> '000'
    Members,    // bew_partei_mitgl = 'J'
    NonMembers, // bew_partei_mitgl = 'N'
    NotMembers, // bew_partei_mitgl <> 'J'
};

// Which rows of `bew` form the candidate set before a filter applies.
enum class CandidateScope {
    Area,           // the current area; the election type's candidates for a direct election
    ElectionType,   // every candidate of the election type
    StateList,      // candidates of the type without an area (the state list)
    Constituencies, // candidates of the type with an area
    Territory,      // candidates of a nomination for the whole territory (area "WG")
};

namespace CandidateFilters {

bool matches(CandidateFilter filter, const Row& candidate);
std::vector<Row> apply(const std::vector<Row>& candidates, CandidateFilter filter);

} // namespace CandidateFilters
} // namespace orv::core
