/*
 * Finds the document that belongs to a template file name. The templates of the area list are
 * tried first, then a fixed series of names, each prepared by the service that supplies its data.
 * An empty optional means the name is unknown, whereas a known name with nothing to print still
 * yields a job, such as a message.
 */
#include "cli/NamedTemplateJob.h"

#include "core/checks/CandidateCheck.h"
#include "core/exchange/HandoverPackage.h"
#include "core/reports/ReportData.h"
#include "core/reports/ReportJobs.h"
#include "core/session/Session.h"

namespace orv::cli {

namespace {

core::ReportJob reportOf(const core::ReportRequest& request, const QString& title)
{
    core::ReportJob job;
    job.kind = core::ReportJob::Kind::Report;
    job.request = request;
    job.title = title;
    return job;
}

// Runs a check and keeps the document it would have shown; its messages go to the prompter.
core::ReportJob fromCheck(core::DataModule& dm, core::Session& session, core::Prompter& prompter,
                          bool letters)
{
    std::optional<core::ReportJob> shown;
    // The check hands its document to this callback instead of a preview. The lambda writes to a
    // local variable, so it is valid only while this function runs. If the check shows nothing,
    // the variable stays empty and the result is the "nothing" job; if it showed several, the last
    // would count.
    core::CandidateCheck check(dm, session, prompter,
                               [&](const core::ReportRequest& request, const QString& title) {
                                   shown = reportOf(request, title);
                                   return true;
                               });
    if (letters)
        check.letterControl();
    else
        check.completeness();
    return shown.value_or(core::ReportJob::nothing());
}

} // namespace

std::optional<core::ReportJob> namedTemplateJob(core::DataModule& dm, core::Session& session,
                                                core::Prompter& prompter, const core::Clock& clock,
                                                const QString& templateBase)
{
    core::ReportJobs jobs(dm, session);
    using Via = core::ReportJobs::Via;
    // A search in reverse: each code is turned into its template name and compared. If two codes
    // share a template, the first one is used.
    for (const QString& code : core::ReportJobs::areaCodes())
        if (core::ReportJobs::templateBase(code, Via::AreaList) == templateBase)
            return jobs.forArea(code);
    if (templateBase == QLatin1String("temp_serie_1"))
        return jobs.candidateLetter(1, false);
    // Dropping the four characters of "rep_" turns the template name into a code:
    // "rep_serie_vtp_dw_x" becomes "serie_vtp_dw_x".
    if (templateBase.startsWith(QLatin1String("rep_serie_vtp_dw_")))
        return jobs.trusteeLetter(templateBase.mid(4));
    if (templateBase == QLatin1String("rep_list_bew_kw")) {
        const QString path = core::ReportRenderer::templatePath(session.pfad_reports(), templateBase);
        return reportOf({path, core::ReportData::list(jobs.candidates(core::CandidateScope::Area)), {}, {}},
                        QStringLiteral("Bewerberliste"));
    }
    if (templateBase == QLatin1String("rep_prot_fehler_bew"))
        return fromCheck(dm, session, prompter, false);
    if (templateBase == QLatin1String("rep_serie_fehler_bew"))
        return fromCheck(dm, session, prompter, true);
    if (templateBase == QLatin1String("rep_exp_bew_kw_sv")) {
        // The protocol reads the rows the handover screen prepares when it opens.
        core::HandoverPackage package(dm, session, clock);
        const core::HandoverPackage::Prepared prepared = package.prepare();
        // The refusal is returned as a job with a value, so the caller prints its reason instead
        // of calling the name unknown.
        if (!prepared.written)
            return core::ReportJob::tell(prepared.message);
        return reportOf(package.protocol(), QStringLiteral("Übergabeprotokoll"));
    }
    return std::nullopt;
}

} // namespace orv::cli
