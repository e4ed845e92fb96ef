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
// folder stem of its databases, reports and forms, and its election type ('N': a direct election,
// without areas; wvsArt "WG": a nomination for the whole territory, without areas, whose
// candidates and trustees carry the wk_nr "WG").
struct ElectionKind
{
    QString state = QStringLiteral("1");
    QString wahlNr = QStringLiteral("4");
    QString stem = QStringLiteral("NDS\\KW\\0");
    QString bez = QStringLiteral("KOMMUNALWAHL");
    QString type = QStringLiteral("Gemeinderatswahl");
    QString wahlbereich = QStringLiteral("J");
    QString wvsArt;

    // The nomination is made per area.
    bool byArea() const { return wahlbereich == QLatin1String("J") && wvsArt != QLatin1String("WG"); }
    // What wk_nr the nomination's candidates and trustees carry in place of an area's number.
    QString areaOfNomination(const QString& wk) const
    {
        return byArea() ? wk : wvsArt == QLatin1String("WG") ? QStringLiteral("WG") : QString();
    }
};

ReportFixture prepareReportElection(TestApp& app, const ElectionKind& kind = {});

// The report election as a nomination is printed: three areas; in area 1 three candidates with
// every personal value a form asks for (Jürgensen: German and member, Weiß: German, no member,
// Özdemir: Dutch citizen and member), both trustees, the assembly of the type and the candidate
// counts the nomination form reads; areas 2 and 3 hold one candidate and one trustee each (Böhm,
// Krämer). A nomination without
// areas (direct election, whole territory) holds the three candidates of area 1 only; a state
// parliament's election has them on its state list as well.
ReportFixture prepareNominationElection(TestApp& app, const ElectionKind& kind = {});

} // namespace orv::test
