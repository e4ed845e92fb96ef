/*
 * Carries out a prepared job according to its kind, blocking until any window it opens is closed.
 */
#include "ui/reports/ReportJobRun.h"

#include "core/platform/Prompter.h"
#include "core/reports/PdfFormExport.h"
#include "ui/nominations/StammVersDialog.h"
#include "ui/reports/ReportRun.h"

namespace orv::ui::ReportJobRun {

void run(AppContext& ctx, QWidget* parent, const core::ReportJob& job)
{
    switch (job.kind) {
    // Ends silently; a job with something to tell the user has the kind Message.
    case core::ReportJob::Kind::Nothing:
        return;
    case core::ReportJob::Kind::Message:
        ctx.prompter.inform(job.message);
        return;
    case core::ReportJob::Kind::Report:
        // The returned flag can be dropped, because show() has already reported any fault itself.
        ReportRun::show(ctx, parent, job.request, job.title);
        return;
    case core::ReportJob::Kind::AssemblyScreen: {
        StammVersDialog screen(ctx, {}, parent);
        screen.exec();
        return;
    }
    case core::ReportJob::Kind::PdfForm: {
        const core::PdfFormExport::Result result =
            core::PdfFormExport(ctx.dm, ctx.session, ctx.clock, ctx.launcher).run(job.formCode);
        // Only a failure is told here; success passes without a message, and the job's title is
        // not used for this kind.
        if (!result.ok)
            ctx.prompter.inform(result.message);
        return;
    }
    }
}

} // namespace orv::ui::ReportJobRun
