#pragma once

#include "core/reports/CandidateFilter.h"
#include "core/reports/CandidateStatistics.h"
#include "core/reports/ReportJob.h"

#include <optional>

namespace orv::core {

class DataModule;
class Session;

// Prepares every printed document from its purpose code: picks the candidates (scope and
// filter), stores the candidate statistics the nomination form reads, rebuilds the trustee
// letter rows, names the template and sets the report variables. The selection dialogs, the
// form screens, the main window's letter items and the headless render command all come here,
// so a document looks the same whichever way it was asked for.
class ReportJobs
{
public:
    ReportJobs(DataModule& dm, const Session& session);

    // The action of the area list for `code`, on the current area. Unknown codes give nothing.
    // `templateBase`, when given, prints that template instead of the code's own with the same
    // preparation (the single-area paths of some form screens).
    ReportJob forArea(const QString& code, const QString& templateBase = {});
    // The action of the area-and-candidate list for one candidate (key `nr`) of the current area.
    ReportJob forAreaCandidate(const QString& code, const QVariant& candidateKey);
    // The action of the candidate list for one candidate.
    ReportJob forCandidate(const QString& code, const QVariant& candidateKey);
    // A template printed straight from a form screen over a candidate set; `emptyMessage`, when
    // given, is told instead of printing when no candidate passes the filter.
    ReportJob direct(const QString& templateBase, CandidateScope scope, CandidateFilter filter,
                     const QString& emptyMessage = {});
    // Candidate letter 1 to 3: to the current area's candidates, or to the whole election type's.
    ReportJob candidateLetter(int letter, bool wholeType);
    // Trustee letters "serie_vtp_01".."03" and, for direct elections, "serie_vtp_dw_01".."03".
    ReportJob trusteeLetter(const QString& code);

    // Codes the area list knows; the candidate lists' codes.
    static QStringList areaCodes();
    static QStringList areaCandidateCodes();
    static QStringList candidateCodes();
    // The ways a purpose code is printed: the area list, the area-and-candidate list, the
    // candidate list, and the letters to trustees.
    enum class Via { AreaList, AreaCandidateList, CandidateList, TrusteeLetter };
    // The report-folder template a code prints that way, without ".html"; empty when that way does
    // not know the code (the municipal trustee letter and the candidate letters print from the
    // letter folder and are not named here).
    static QString templateBase(const QString& code, Via via);

    const Session& session() const { return m_session; }
    // The candidate set of a scope, in list order.
    std::vector<Row> candidates(CandidateScope scope) const;
    // The candidates the area-and-candidate list offers for a code in the current area.
    std::vector<Row> offeredCandidates(const QString& code) const;
    // Counts the current area's candidates and stores the figures in its row.
    CandidateStatistics storeAreaStatistics();
    // Counts the candidates of a whole-territory nomination and stores them in the type's row.
    CandidateStatistics storeTerritoryStatistics();

private:
    ReportJob report(const QString& folder, const QString& base, const std::vector<Row>& rows,
                     const QVariantMap& variables = {}) const;
    std::optional<Row> candidate(const QVariant& key) const;
    QString textBlock(const QString& file) const;

    DataModule& m_dm;
    const Session& m_session;
};

} // namespace orv::core
