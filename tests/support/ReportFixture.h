#pragma once

#include "support/TestApp.h"

namespace orv::test {

// A started program on a marked Niedersachsen municipal election with one type and its area 1
// ("Altstadt"), party, organisation and user: what a printed document reads around its rows.
struct ReportFixture
{
    QString wahlNr; // wahlen.NR
    QString waNr;   // wahlart.WA_NR
};

ReportFixture prepareReportElection(TestApp& app);

} // namespace orv::test
