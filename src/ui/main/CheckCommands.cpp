/*
 * Connects the checks of the candidate data, the mail handover and the text editor to their
 * main-window commands. A check command builds a fresh CandidateCheck whenever it is triggered,
 * and the reports that the check asks for are shown through ReportRun with the main window as
 * parent. The handover command passes its check to sendCandidateData as a callback, and the number
 * it returns decides whether the handover goes on.
 */
#include "ui/main/CheckCommands.h"

#include "core/checks/CandidateCheck.h"
#include "core/data/DatabaseError.h"
#include "ui/main/ExchangeCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/ReportRun.h"
#include "ui/reports/RtfTxtDialog.h"

namespace orv::ui {

namespace {

// The report callback keeps the parent pointer and a reference to the context, so both must
// outlive the returned check.
core::CandidateCheck checkOn(QWidget* parent, AppContext& ctx)
{
    return core::CandidateCheck(ctx.dm, ctx.session, ctx.prompter,
                                [parent, &ctx](const core::ReportRequest& request, const QString& title) {
                                    return ReportRun::show(ctx, parent, request, title);
                                });
}

} // namespace

void addCheckCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("vollstaendigkeitspruefung"), [&window, &ctx] {
        core::guarded(ctx.prompter, [&] { checkOn(&window, ctx).completeness(); });
    });
    window.setCommand(QStringLiteral("BewerberDatenberprfung1"), [&window, &ctx] {
        core::guarded(ctx.prompter, [&] { checkOn(&window, ctx).letterControl(); });
    });
    // The candidate data goes to the authority only after a completeness check that found nothing.
    window.setCommand(QStringLiteral("UploadManager1"), [&window, &ctx] {
        core::guarded(ctx.prompter, [&] {
            sendCandidateData(window, ctx,
                              [&window, &ctx] { return checkOn(&window, ctx).completenessBeforeMail(); });
        });
    });
    window.setCommand(QStringLiteral("extverwaltung1"), [&window, &ctx] {
        RtfTxtDialog screen(ctx, &window);
        screen.exec();
    });
}

} // namespace orv::ui
