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

// The report election as a nomination is printed: three areas; in area 1 three candidates with
// every personal value a form asks for (Jürgensen: German and member, Weiß: German, no member,
// Özdemir: Dutch citizen and member), both trustees, the assembly of the type and the candidate
// counts the nomination form reads; areas 2 and 3 hold one candidate each.
ReportFixture prepareNominationElection(TestApp& app);

} // namespace orv::test
