/*
 * Renders a report into a temporary PDF and shows it in the modal preview, all within one blocking
 * call. The caller gets true once the preview has been shown and closed, and false after a fault
 * or a cancel.
 */
#include "ui/reports/ReportRun.h"

#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "ui/reports/ReportPreview.h"

#include <QProgressDialog>
#include <QTemporaryDir>

namespace orv::ui {

bool ReportRun::show(AppContext& ctx, QWidget* parent, const core::ReportRequest& request,
                     const QString& title)
{
    // Deleted with its contents when the function returns, so it must outlive the preview, which
    // reads the PDF again for saving.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        ctx.prompter.inform(QStringLiteral("Für die Ausgabe kann kein temporärer Ordner angelegt werden: %1")
                                .arg(scratch.errorString()));
        return false;
    }
    QProgressDialog progress(QStringLiteral("Der Bericht \"%1\" wird erstellt ...").arg(title),
                             QStringLiteral("Abbrechen"), 0, 0, parent);
    progress.setWindowTitle(QStringLiteral("Ausgabe"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    core::ReportRenderer renderer(ctx.dm, ctx.session, ctx.clock);
    const QString pdf = scratch.filePath(QStringLiteral("bericht.pdf"));
    // Returning false from the callback tells the renderer that the user has cancelled.
    const bool written = renderer.writePdf(request, pdf, [&progress](int done, int total) {
        progress.setMaximum(total);
        // Once the bar is shown, setValue lets the window repaint and hear "Abbrechen".
        progress.setValue(done);
        return !progress.wasCanceled();
    });
    // Takes the progress window away before a message or the preview appears.
    progress.reset();
    if (!written) {
        // A cancel was the user's own wish and gets no message.
        if (!renderer.cancelled())
            ctx.prompter.inform(renderer.errorString());
        return false;
    }
    ReportPreview preview(pdf, renderer.filledHtml(), title, ctx.session.pfad_pdf(), ctx.prompter, parent);
    preview.exec();
    return true;
}

} // namespace orv::ui
