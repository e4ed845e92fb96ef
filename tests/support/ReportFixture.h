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

// Which election the fixture marks: the state (BL_NR), the election kind (akt_wahl_nr), the
// folder stem of its databases, reports and forms, and its election type ('N': a direct election).
struct ElectionKind
{
    QString state = QStringLiteral("1");
    QString wahlNr = QStringLiteral("4");
    QString stem = QStringLiteral("NDS\\KW\\0");
    QString bez = QStringLiteral("KOMMUNALWAHL");
    QString type = QStringLiteral("Gemeinderatswahl");
    QString wahlbereich = QStringLiteral("J");
};

ReportFixture prepareReportElection(TestApp& app, const ElectionKind& kind = {});

// The report election as a nomination is printed: three areas; in area 1 three candidates with
// every personal value a form asks for (Jürgensen: German and member, Weiß: German, no member,
// Özdemir: Dutch citizen and member), both trustees, the assembly of the type and the candidate
// counts the nomination form reads; areas 2 and 3 hold one candidate each.
ReportFixture prepareNominationElection(TestApp& app, const ElectionKind& kind = {});

} // namespace orv::test
