/*
 * Turns a purpose code and the current session selection into a ReportJob without rendering
 * anything. The print methods look the code up or check it, fetch rows through candidates() or the
 * trustee table, narrow them where a filter applies, and hand them to report(), which sets the
 * template path, main rows and variables. The caller then adds the same rows under the dataset
 * name its template reads. An unknown code or a missing candidate gives a Nothing job. Storing
 * statistics and rebuilding the trustee rows write to the database, so preparing a document is not
 * always a read-only step.
 */
#include "core/reports/ReportJobs.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/reports/AreaRule.h"
#include "core/reports/ReportData.h"
#include "core/reports/TrusteeLetterRows.h"
#include "core/session/Session.h"

#include <QDir>

namespace orv::core {

namespace {

// What the area list prints for a code: the template, the candidates it prints, whether the
// nomination form's figures are counted first, and the message when no candidate is left.
struct AreaCode
{
    const char* code;
    const char* templateBase;
    CandidateFilter filter;
    bool statistics;
    // Null means the document is printed even with no candidates. forArea also uses a non-null
    // value to choose which dataset names receive the rows, so adding a message to an entry
    // changes what its template is given.
    const char* emptyMessage;
};

// find() returns the first match, so a code must appear once. The bare code "052559" is absent
// because forArea handles it as the PDF form before it searches this table.
const AreaCode kAreaCodes[] = {
    {"052559_kw", "052559", CandidateFilter::None, true, nullptr},
    {"052561_bew_kw", "052561", CandidateFilter::German, false, nullptr},
    {"052562_bew_kw", "052562", CandidateFilter::None, false, nullptr},
    {"0525615_bew_kw", "0525615", CandidateFilter::EuCitizens, false,
     "Für diesen Wahlbereich wurden keine Unionsbürger als Bewerber erfasst!"},
    {"052571", "052571", CandidateFilter::Members, false, nullptr},
    {"052572", "052572", CandidateFilter::None, false, nullptr},
    {"052559_kw_bb", "rep_052559_wk", CandidateFilter::None, true, nullptr},
    {"052559_lw", "rep_052559", CandidateFilter::None, true, nullptr},
    {"052568_lw", "rep_052568", CandidateFilter::None, false, nullptr},
    {"052561_bew_kw_bb", "rep_052561_wk", CandidateFilter::None, false, nullptr},
    {"052571_wk", "rep_052571_wk", CandidateFilter::Members, false, nullptr},
    {"052572_wk", "rep_052572_wk", CandidateFilter::NonMembers, false, nullptr},
    {"052573", "rep_052573", CandidateFilter::NotMembers, false, nullptr},
    {"052573_wk", "rep_052573_wk", CandidateFilter::NotMembers, false, nullptr},
};

// What the candidate lists print for one chosen candidate.
struct CandidateCode
{
    const char* code;
    const char* templateBase;
};

// The same code may name another template in another list: "052561_bew_kw_bb" prints rep_052561_wk
// here but rep_052561_wg from kCandidateCodes. Keep the tables separate for that reason.
const CandidateCode kAreaCandidateCodes[] = {
    {"052561_bew_kw", "052561"},           {"052562_bew_kw", "052562"},     {"0525615_bew_kw", "0525615"},
    {"052561_bew_kw_bb", "rep_052561_wk"}, {"052561_bew_lw", "rep_052561"}, {"052562_bew_lw", "rep_052562"},
    {"052567_lw", "rep_052567_bew"},       {"052567_bw", "rep_052567_bew"},
};

const CandidateCode kCandidateCodes[] = {
    {"052562_bew_kw", "rep_052562_wg"},
    {"052561_bew_kw_bb", "rep_052561_wg"},
    {"0525610_bew_lw", "rep_0525610"},
};

// The prefixes keep the leading zero, so exactly one digit follows them. "serie_vtp_dw_01" does
// not start with "serie_vtp_0", which keeps the two trustee letter families apart.
const QString kSerieBew = QStringLiteral("serie_bew_0");
const QString kSerieVtp = QStringLiteral("serie_vtp_0");
const QString kSerieVtpDw = QStringLiteral("serie_vtp_dw_0");
const QString kAssembly = QStringLiteral("vers_lw_kwvs");
// Sachsen-Anhalt's state election fills the authority's constituency form for the chosen area.
const QString kAreaPdfForm = QStringLiteral("052559");

// Works for both table types because each has a `code` member. The returned pointer refers into
// the static table, so it stays valid and must not be freed; null means the code is not listed.
template <typename Table>
auto find(const Table& table, const QString& code) -> decltype(&table[0])
{
    for (const auto& entry : table)
        if (code == QLatin1String(entry.code))
            return &entry;
    return nullptr;
}

// The consent declaration of German candidates tells the template which variant it prints.
QVariantMap variablesFor(const QString& templateBase)
{
    // The match is exact: "rep_052561" and "rep_052561_wk" get no variable. The argument is the
    // template base, not the purpose code.
    if (templateBase == QLatin1String("052561"))
        return {{QStringLiteral("v_id"), QStringLiteral("1")}};
    return {};
}

// A letter number 1..3 at the end of a code such as "serie_bew_02"; 0 for anything else.
int letterNumber(const QString& code, const QString& prefix)
{
    // The length check rejects codes with extra characters, so "serie_bew_012" gives 0 although
    // its prefix fits.
    if (!code.startsWith(prefix) || code.size() != prefix.size() + 1)
        return 0;
    // digitValue() is -1 for a character that is no digit, so "serie_bew_0x" fails the range check
    // just as "serie_bew_04" does.
    const int n = code.back().digitValue();
    return n >= 1 && n <= 3 ? n : 0;
}

} // namespace

ReportJobs::ReportJobs(DataModule& dm, const Session& session) : m_dm(dm), m_session(session) {}

QStringList ReportJobs::areaCodes()
{
    QStringList codes;
    for (const AreaCode& e : kAreaCodes)
        codes << QLatin1String(e.code);
    // The letters have no table entry; forArea recognises them by prefix and number, so this loop
    // must cover the same range as letterNumber().
    for (int n = 1; n <= 3; ++n)
        codes << kSerieBew + QString::number(n);
    // These two codes are answered by forArea itself, and templateBase() finds no template for
    // them.
    return codes << kAssembly << kAreaPdfForm;
}

QStringList ReportJobs::areaCandidateCodes()
{
    QStringList codes;
    for (const CandidateCode& e : kAreaCandidateCodes)
        codes << QLatin1String(e.code);
    return codes;
}

QStringList ReportJobs::candidateCodes()
{
    QStringList codes;
    for (const CandidateCode& e : kCandidateCodes)
        codes << QLatin1String(e.code);
    return codes;
}

QString ReportJobs::templateBase(const QString& code, Via via)
{
    // Stays null when the chosen list does not know the code, which becomes the empty result at
    // the end.
    const char* base = nullptr;
    switch (via) {
    case Via::AreaList:
        if (const AreaCode* e = find(kAreaCodes, code))
            base = e->templateBase;
        break;
    case Via::AreaCandidateList:
        if (const CandidateCode* e = find(kAreaCandidateCodes, code))
            base = e->templateBase;
        break;
    case Via::CandidateList:
        if (const CandidateCode* e = find(kCandidateCodes, code))
            base = e->templateBase;
        break;
    case Via::TrusteeLetter:
        // Only the direct-election letters have a template of their own: "serie_vtp_dw_02" becomes
        // "rep_serie_vtp_dw_02", the same name trusteeLetter() builds. The two must stay in step.
        return letterNumber(code, kSerieVtpDw) ? QStringLiteral("rep_") + code : QString();
    }
    return base ? QString(QLatin1String(base)) : QString();
}

std::vector<Row> ReportJobs::candidates(CandidateScope scope) const
{
    // Without a current election type there is nothing to select by, so no query is run for any
    // scope.
    if (m_session.currentWaNr().isNull())
        return {};
    if (scope == CandidateScope::Area)
        return ReportData::candidateSet(m_dm, m_session);
    // The cast sorts numerically, so 10 follows 9. The plain column then settles the order of
    // values with an equal number, such as "07" and "7".
    const QString order = QStringLiteral("cast(%1 as integer), %1").arg(db::bew::bew_nr);
    QString where = QStringLiteral("cast(wa_nr as text) = ?");
    // Each case narrows the election type condition further. ElectionType needs no extra condition
    // and falls to the default; Area has already returned above.
    switch (scope) {
    case CandidateScope::StateList:
        where += QStringLiteral(" and coalesce(wk_nr, '') = ''");
        break;
    case CandidateScope::Constituencies:
        where += QStringLiteral(" and coalesce(wk_nr, '') <> ''");
        break;
    case CandidateScope::Territory:
        where += QStringLiteral(" and wk_nr = 'WG'");
        break;
    default:
        break;
    }
    // Rows are grouped by wk_nr before the candidate number counts, so a list over several
    // constituencies prints them one after the other.
    return m_dm.bew().rows(where, {m_session.currentWaNr().toString()}, QStringLiteral("wk_nr, ") + order);
}

std::optional<Row> ReportJobs::candidate(const QVariant& key) const
{
    // A missing key is an ordinary case here: callers turn the empty optional into a Nothing job.
    if (!key.isValid() || key.isNull())
        return std::nullopt;
    return m_dm.bew().byKey(key);
}

QString ReportJobs::textBlock(const QString& file) const
{
    // The single quotes are the form in which report variables are kept; the renderer strips them
    // before it opens the file.
    return QLatin1Char('\'') + QDir(m_session.pfad_rtf()).filePath(file) + QLatin1Char('\'');
}

ReportJob ReportJobs::report(const QString& folder, const QString& base, const std::vector<Row>& rows,
                             const QVariantMap& variables) const
{
    ReportJob job;
    job.kind = ReportJob::Kind::Report;
    // The template name serves as title by default. The letter methods replace it afterwards with
    // a readable one.
    job.title = base;
    job.request.templatePath = ReportRenderer::templatePath(folder, base);
    // The rows are put in the main list only. Callers copy them into `datasets` because the
    // dataset name depends on the document.
    job.request.mainRows = ReportData::list(rows);
    job.request.variables = variables;
    return job;
}

CandidateStatistics ReportJobs::storeAreaStatistics()
{
    // Counts the area's whole candidate set, before any filter of the document applies.
    const CandidateStatistics stats = CandidateStatistics::of(candidates(CandidateScope::Area));
    // The area row is found by election type and area number together, then updated through its
    // own key column.
    const auto area = m_dm.wahlbereich().first(QStringLiteral("cast(WA_NR as text) = ? and WK_NR = ?"),
                                               {m_session.currentWaNr().toString(), m_session.currentWkNr()});
    // When no such row exists nothing is stored, but the caller still gets the figures.
    if (area)
        m_dm.wahlbereich().update(area->value(m_dm.wahlbereich().keyColumn()), stats.columns());
    return stats;
}

CandidateStatistics ReportJobs::storeTerritoryStatistics()
{
    const CandidateStatistics stats = CandidateStatistics::of(candidates(CandidateScope::Territory));
    // With no current election type candidates() returned no rows, so the figures describe an
    // empty set and there is no row to store them in.
    if (!m_session.currentWaNr().isNull())
        m_dm.wahlart().update(m_session.currentWaNr(), stats.columns());
    return stats;
}

ReportJob ReportJobs::forArea(const QString& code, const QString& templateBase)
{
    // Letters and the assembly screen are handled before the check for a current area number, so
    // they do not depend on that check. The order of these branches matters.
    if (const int n = letterNumber(code, kSerieBew))
        return candidateLetter(n, false);
    if (code == kAssembly) {
        // The assembly screen needs at least one active area to work on; otherwise the user is
        // told and the screen is not requested.
        if (AreaRule::activeAreas(m_dm, m_session).empty())
            return ReportJob::tell(QStringLiteral("Es wurde noch kein Wahlkreis definiert!"));
        return {ReportJob::Kind::AssemblyScreen, {}, {}, {}, {}};
    }
    // This form has no HTML template or candidate rows in the job. Only its code is passed on,
    // both as title and as form code.
    if (code == kAreaPdfForm)
        return m_session.currentWkNr().isEmpty() ? ReportJob::nothing() : ReportJob::pdfForm(code);
    const AreaCode* entry = find(kAreaCodes, code);
    if (!entry || m_session.currentWkNr().isEmpty())
        return ReportJob::nothing();
    // The figures are stored before the job is returned, so they are in the area's row by the time
    // the document is rendered.
    if (entry->statistics)
        storeAreaStatistics();
    // A given template replaces only the file name. Filter, statistics and empty message still
    // come from the code's entry, while the variables below follow the template actually printed.
    const QString base = templateBase.isEmpty() ? QString(QLatin1String(entry->templateBase)) : templateBase;
    const std::vector<Row> all = candidates(CandidateScope::Area);
    const std::vector<Row> rows = CandidateFilters::apply(all, entry->filter);
    // Tested after filtering: an area with candidates but no EU citizens among them gives the
    // message. Entries without a message go on and print with an empty list.
    if (entry->emptyMessage && rows.empty())
        return ReportJob::tell(QString::fromUtf8(entry->emptyMessage));
    ReportJob job = report(m_session.pfad_reports(), base, rows, variablesFor(base));
    if (entry->emptyMessage) {
        // The EU citizens' declaration reads its rows through the query datasets.
        job.request.datasets.insert(QStringLiteral("frx_q_bew"), job.request.mainRows);
        job.request.datasets.insert(QStringLiteral("frx_export_vtp"), job.request.mainRows);
    } else {
        job.request.datasets.insert(QStringLiteral("frx_bew"), job.request.mainRows);
    }
    return job;
}

std::vector<Row> ReportJobs::offeredCandidates(const QString& code) const
{
    // Codes without a case below offer the area's full set. The two filters are the ones
    // kAreaCodes names for the same codes, so the choice on screen matches the printed list.
    const std::vector<Row> all = candidates(CandidateScope::Area);
    if (code == QLatin1String("052561_bew_kw"))
        return CandidateFilters::apply(all, CandidateFilter::German);
    if (code == QLatin1String("0525615_bew_kw"))
        return CandidateFilters::apply(all, CandidateFilter::EuCitizens);
    return all;
}

ReportJob ReportJobs::forAreaCandidate(const QString& code, const QVariant& candidateKey)
{
    const CandidateCode* entry = find(kAreaCandidateCodes, code);
    // Looked up by key before the code is judged; either one missing ends in a Nothing job.
    const auto chosen = candidate(candidateKey);
    if (!entry || !chosen)
        return ReportJob::nothing();
    const QString base = QLatin1String(entry->templateBase);
    if (code == QLatin1String("0525615_bew_kw")) {
        // Printed only for a citizen of another EU state; anyone else gives no document.
        if (!CandidateFilters::matches(CandidateFilter::EuCitizens, *chosen))
            return ReportJob::nothing();
        // No variables are passed, as variablesFor() has none for this template. Both dataset
        // names carry the single chosen row, as they do for the whole area in forArea().
        ReportJob job = report(m_session.pfad_reports(), base, {*chosen});
        job.request.datasets.insert(QStringLiteral("frx_q_bew"), job.request.mainRows);
        job.request.datasets.insert(QStringLiteral("frx_export_vtp"), job.request.mainRows);
        return job;
    }
    ReportJob job = report(m_session.pfad_reports(), base, {*chosen}, variablesFor(base));
    job.request.datasets.insert(QStringLiteral("frx_bew"), job.request.mainRows);
    return job;
}

ReportJob ReportJobs::forCandidate(const QString& code, const QVariant& candidateKey)
{
    const CandidateCode* entry = find(kCandidateCodes, code);
    const auto chosen = candidate(candidateKey);
    if (!entry || !chosen)
        return ReportJob::nothing();
    // None of the templates in this table is the plain "052561", so the variant variable is not
    // needed here.
    ReportJob job = report(m_session.pfad_reports(), QLatin1String(entry->templateBase), {*chosen});
    job.request.datasets.insert(QStringLiteral("frx_bew"), job.request.mainRows);
    return job;
}

ReportJob ReportJobs::direct(const QString& templateBase, CandidateScope scope, CandidateFilter filter,
                             const QString& emptyMessage)
{
    // The template name comes from the caller and is not looked up, so the caller is also
    // responsible for a fitting scope and filter.
    const std::vector<Row> rows = CandidateFilters::apply(candidates(scope), filter);
    // With the default empty message an empty set is printed as a document without rows.
    if (!emptyMessage.isEmpty() && rows.empty())
        return ReportJob::tell(emptyMessage);
    ReportJob job = report(m_session.pfad_reports(), templateBase, rows, variablesFor(templateBase));
    job.request.datasets.insert(QStringLiteral("frx_bew"), job.request.mainRows);
    return job;
}

ReportJob ReportJobs::candidateLetter(int letter, bool wholeType)
{
    // The number goes straight into a file name below, so values outside 1 to 3 are turned away
    // first.
    if (letter < 1 || letter > 3)
        return ReportJob::nothing();
    const std::vector<Row> rows = candidates(wholeType ? CandidateScope::ElectionType : CandidateScope::Area);
    // All three letters share one template and differ in the body text: letter 2 reads
    // serie_bew_02.rtf. The `rep_id` value makes the renderer set `rep_bewerber`, and each `rtf_`
    // variable also gives the template an HTML version of its text block.
    ReportJob job =
        report(m_session.pfad_fr_templates(), QStringLiteral("temp_serie_1"), rows,
               {{QStringLiteral("rep_id"), QStringLiteral("'serie_bew'")},
                {QStringLiteral("rtf_body_1"), textBlock(QStringLiteral("serie_bew_0%1.rtf").arg(letter))},
                {QStringLiteral("rtf_gruss_1"), textBlock(QStringLiteral("gruss.rtf"))},
                {QStringLiteral("rtf_unter_1"), textBlock(QStringLiteral("unterschrift.rtf"))},
                {QStringLiteral("rtf_sachb_1"), textBlock(QStringLiteral("sachb_01.rtf"))}});
    job.request.datasets.insert(QStringLiteral("frx_q_export"), job.request.mainRows);
    job.title = QStringLiteral("Bewerber - Brief %1").arg(letter);
    return job;
}

ReportJob ReportJobs::trusteeLetter(const QString& code)
{
    // At most one of the two numbers is non-zero, since no code fits both prefixes.
    const int municipal = letterNumber(code, kSerieVtp);
    const int direct = letterNumber(code, kSerieVtpDw);
    if (!municipal && !direct)
        return ReportJob::nothing();
    // This replaces the contents of export_vtp, so it runs only after the code is known to be
    // valid.
    const std::vector<Row> rows = TrusteeLetterRows::rebuild(m_dm, m_session.currentWaNr());
    if (rows.empty())
        return ReportJob::tell(QStringLiteral("Keine Datensätze vorhanden!"));
    // Both families read the same body texts: "serie_vtp_dw_02" uses serie_vtp_02.rtf, just as
    // "serie_vtp_02" does.
    const int letter = municipal ? municipal : direct;
    const QVariantMap variables{
        {QStringLiteral("rep_id"), QStringLiteral("'serie_vtp'")},
        {QStringLiteral("rtf_body_1"), textBlock(QStringLiteral("serie_vtp_0%1.rtf").arg(letter))},
        {QStringLiteral("rtf_gruss_1"), textBlock(QStringLiteral("gruss.rtf"))},
        {QStringLiteral("rtf_unter_1"), textBlock(QStringLiteral("unterschrift.rtf"))},
        {QStringLiteral("rtf_sachb_1"), textBlock(QStringLiteral("sachb_01.rtf"))}};
    // Municipal letters share one template in the letter folder. Direct-election letters each have
    // their own in the report folder.
    ReportJob job =
        municipal ? report(m_session.pfad_fr_templates(), QStringLiteral("temp_serie_1"), rows, variables)
                  : report(m_session.pfad_reports(), QStringLiteral("rep_") + code, rows, variables);
    job.request.datasets.insert(QStringLiteral("frx_export_vtp"), job.request.mainRows);
    job.title = QStringLiteral("Vertrauenspersonen - Brief %1").arg(letter);
    return job;
}

} // namespace orv::core
