#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class DataModule;
class Session;

// How a form printed per area finds its area: with no active area of the election type the
// button tells its message, with exactly one it prints for that area at once, with several the
// user picks the area first. A form for one candidate asks for the candidate whenever there is
// an area at all.
struct AreaRule
{
    enum class Decision {
        NoArea,
        OneArea,
        ChooseArea,
    };
    Decision decision = Decision::NoArea;
    QString wk_nr; // the only area, for OneArea

    static AreaRule decide(const DataModule& dm, const Session& session);
    bool candidateDialogAllowed() const { return decision != Decision::NoArea; }

    // The active areas of the current election type as the selection lists show them.
    static std::vector<Row> activeAreas(const DataModule& dm, const Session& session);
};

} // namespace orv::core
