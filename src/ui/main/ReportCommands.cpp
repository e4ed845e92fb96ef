/*
 * Connects printing menu items to report jobs, to an area list that asks for the area first, or to
 * a form screen. The numbered letters are registered in one loop that pairs each menu item with
 * its report code. Those commands read the session at the click and do nothing when the election
 * number does not fit, so items for different elections can stay registered side by side.
 */
#include "ui/main/ReportCommands.h"

#include "core/data/DatabaseError.h"
#include "core/platform/Prompter.h"
#include "core/reports/AreaRule.h"
#include "core/reports/FormCatalog.h"
#include "core/reports/ReportJobs.h"
#include "core/session/Session.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/AuswahlWberDialog.h"
#include "ui/reports/FormScreen.h"
#include "ui/reports/ReportJobRun.h"

namespace orv::ui {

namespace {

const QString kNoArea = QStringLiteral("Kein Wahlbereich definiert!");

std::size_t areaCount(AppContext& ctx)
{
    // Stays 0 unless the query completes, so callers treat a failed count like an election without
    // areas.
    std::size_t n = 0;
    core::guarded(ctx.prompter, [&] { n = core::AreaRule::activeAreas(ctx.dm, ctx.session).size(); });
    return n;
}

void openAreaList(MainWindow& window, AppContext& ctx, const QString& code)
{
    AuswahlWberDialog dialog(ctx, code, &window);
    dialog.exec();
}

void runJob(MainWindow& window, AppContext& ctx,
            const std::function<core::ReportJob(core::ReportJobs&)>& make)
{
    // Building the job and running it share one guarded call, so a database error in either step
    // is handled in the same place. The ReportJobs object exists only during this call, so make
    // must not keep a reference to it.
    core::guarded(ctx.prompter, [&] {
        core::ReportJobs jobs(ctx.dm, ctx.session);
        ReportJobRun::run(ctx, &window, make(jobs));
    });
}

void openForms(MainWindow& window, AppContext& ctx)
{
    const core::Session& s = ctx.session;
    const QString screen =
        core::FormCatalog::screenFor(s.currentBlNr(), s.akt_wahl_nr(), s.akt_wahlbereich());
    // State number, election number and area flag together select the screen name. A name without
    // a sheet gives null, and the command then ends without opening anything.
    const core::FormSheet* sheet = core::FormCatalog::sheet(screen);
    if (!sheet)
        return;
    // Sachsen-Anhalt's state election prints on the authority's own fillable forms.
    FormScreen forms(ctx, *sheet, &window, [&ctx](QWidget* parent, const QString& code) {
        // The job gets the parent that the form screen hands in, not the main window.
        ReportJobRun::run(ctx, parent, core::ReportJob::pdfForm(code));
    });
    forms.exec();
}

} // namespace

void addReportCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("Formulare1"), [&window, &ctx] { openForms(window, ctx); });
    window.setCommand(QStringLiteral("AngabenzurMitgliederversammlung3"),
                      [&window, &ctx] { openAreaList(window, ctx, QStringLiteral("vers_lw_kwvs")); });

    // The four arrays run in parallel: index n - 1 holds the item for letter n, so each needs
    // three entries in letter order. The digits in the item names follow no common pattern, which
    // is why they are listed and not computed.
    const char* areaLetters[] = {"Serienbrief11", "BewerberBrief22", "BewerberBrief32"};
    const char* stateListLetters[] = {"BewerberBrief13", "BewerberBrief25", "BewerberBrief35"};
    const char* trusteeLetters[] = {"Serienbrief21", "VertrauenspersonenBrief22",
                                    "VertrauenspersonenBrief32"};
    const char* stateTrusteeLetters[] = {"VertrauenspersonenBrief13", "VertrauenspersonenBrief25",
                                         "VertrauenspersonenBrief35"};
    for (int n = 1; n <= 3; ++n) {
        // For n = 2 the codes are serie_bew_02, serie_vtp_02 and serie_vtp_dw_02. The commands
        // capture them by copy because these strings end with each pass of the loop.
        const QString candidateCode = QStringLiteral("serie_bew_0%1").arg(n);
        const QString trusteeCode = QStringLiteral("serie_vtp_0%1").arg(n);
        const QString directTrusteeCode = QStringLiteral("serie_vtp_dw_0%1").arg(n);
        // Letters to the candidates of one area, chosen in the area list.
        window.setCommand(QLatin1String(areaLetters[n - 1]), [&window, &ctx, candidateCode] {
            const core::Session& s = ctx.session;
            if (s.akt_wahl_nr() != QLatin1String("4") || s.akt_wahlbereich() != QLatin1String("J"))
                return;
            // Counting first avoids opening a list with nothing to choose from.
            if (areaCount(ctx) == 0)
                ctx.prompter.inform(kNoArea);
            else
                openAreaList(window, ctx, candidateCode);
        });
        // The state election's constituency candidates: with a single constituency nothing is asked.
        window.setCommand(QLatin1String(stateListLetters[n - 1]), [&window, &ctx, candidateCode] {
            if (ctx.session.akt_wahl_nr() != QLatin1String("3"))
                return;
            const std::size_t areas = areaCount(ctx);
            if (areas == 0)
                ctx.prompter.inform(kNoArea);
            else if (areas > 1)
                openAreaList(window, ctx, candidateCode);
        });
        window.setCommand(QLatin1String(trusteeLetters[n - 1]), [&window, &ctx, trusteeCode,
                                                                 directTrusteeCode] {
            const core::Session& s = ctx.session;
            if (s.akt_wahl_nr() != QLatin1String("4"))
                return;
            // Flag N marks an election without areas: for n = 1 it prints serie_vtp_dw_01, and any
            // other flag prints serie_vtp_01.
            const QString code = s.akt_wahlbereich() == QLatin1String("N") ? directTrusteeCode : trusteeCode;
            // Capturing the local code by reference works because runJob calls the lambda before
            // it returns.
            runJob(window, ctx, [&](core::ReportJobs& jobs) { return jobs.trusteeLetter(code); });
        });
        window.setCommand(QLatin1String(stateTrusteeLetters[n - 1]), [&window, &ctx, trusteeCode] {
            if (ctx.session.akt_wahl_nr() != QLatin1String("3"))
                return;
            // State elections use the plain trustee code whatever the area flag says.
            runJob(window, ctx, [&](core::ReportJobs& jobs) { return jobs.trusteeLetter(trusteeCode); });
        });
    }
    // The first letter to every candidate of the election type, without asking for an area.
    window.setCommand(QStringLiteral("Serienbrief12"), [&window, &ctx] {
        runJob(window, ctx, [](core::ReportJobs& jobs) { return jobs.candidateLetter(1, true); });
    });
}

} // namespace orv::ui
