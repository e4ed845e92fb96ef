#pragma once

#include "core/data/Sql.h"

namespace orv::core {

// The counts and position lists the nomination form prints about its candidates: all, German,
// other EU citizens, members and non-members, and the positions of members and non-members,
// each followed by ", " ("2, 5, ").
struct CandidateStatistics
{
    int zahl_bew_ges = 0;
    int zahl_bew_de = 0;
    int zahl_bew_eu = 0;
    int zahl_mitgl = 0;
    int zahl_nicht_mitgl = 0;
    QString nrn_mitgl;
    QString nrn_nicht_mitgl;

    // Over candidates in list order; a membership other than 'J' or 'N' counts in neither list.
    static CandidateStatistics of(const std::vector<Row>& candidates);
    // The seven columns as stored in an area row (or an election type row): counts as text.
    Row columns() const;
};

} // namespace orv::core
