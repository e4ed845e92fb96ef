/*
 * Decides when the export screen and the mail handover may open. The export command derives its
 * conditions from the current election in the session and from the number of areas in the
 * database. The handover is a chain of early returns: existing data, the user's consent and a
 * check without faults must all be met, in this order, before its screen opens.
 */
#include "ui/main/ExchangeCommands.h"

#include "core/data/DataModule.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "ui/exchange/DruckProtokollDialog.h"
#include "ui/exchange/ExportWvsDialog.h"
#include "ui/main/MainWindow.h"

namespace orv::ui {

namespace {

void openExportScreen(MainWindow& window, AppContext& ctx)
{
    ExportWvsDialog screen(ctx, &window);
    screen.exec();
}

} // namespace

void addExchangeCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("Export1"), [&window, &ctx] {
        const core::Session& s = ctx.session;
        const core::SqlScope areas = core::Scope::areas(s);
        // Both flags are fixed before the first screen opens, while the conditions below read the
        // session again after an earlier screen has closed.
        const bool hasAreas = ctx.dm.wahlbereich().count(areas.where, areas.binds) > 0;
        const bool municipal = s.akt_wahl_nr() == QLatin1String("4");
        if (s.akt_wahl_nr() == QLatin1String("3")) {
            if (hasAreas)
                openExportScreen(window, ctx);
            else
                ctx.prompter.inform(
                    QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert/aktiviert!"));
        }
        // This case needs at least one area. The two municipal cases further down open the screen
        // without looking at hasAreas.
        if (municipal && s.akt_wahlbereich() == QLatin1String("J") &&
            s.akt_wvs_art() != QLatin1String("WG")) {
            if (hasAreas)
                openExportScreen(window, ctx);
            else
                ctx.prompter.inform(
                    QStringLiteral("Für diese Wahlart wurde noch kein Wahlbereich definiert!"));
        }
        if (municipal && s.akt_wvs_art() == QLatin1String("WG"))
            openExportScreen(window, ctx);
        // Not exclusive with the case above: for election number "4" with "WG" and "N" the screen
        // opens there, and once more here after it has been closed.
        if (municipal && s.akt_wahlbereich() == QLatin1String("N"))
            openExportScreen(window, ctx);
    });
}

void sendCandidateData(MainWindow& window, AppContext& ctx, const std::function<qint64()>& completenessCheck)
{
    const core::SqlScope candidates = core::Scope::candidates(ctx.session);
    const core::SqlScope trustees = core::Scope::trustees(ctx.session);
    // Either count being 0 ends the command. The trustees are not counted when there are no
    // candidates.
    if (ctx.dm.bew().count(candidates.where, candidates.binds) == 0 ||
        ctx.dm.vtp().count(trustees.where, trustees.binds) == 0) {
        ctx.prompter.inform(
            QStringLiteral("E-Mail Versand nicht möglich\n\nFür diese Wahl wurden keine Bewerber\n"
                           "bzw. keine Vertrauenspersonen erfasst."));
        return;
    }
    if (!ctx.prompter.warn(
            QStringLiteral("Vor dem E-Mail Versand Ihrer Daten muss eine Vollständigkeitsprüfung "
                           "erfolgen!\n\nMöchten Sie den Prüflauf jetzt starten ?")))
        return;
    // The check runs only after the user has agreed. A result of 3 ends the command with the
    // message, a result of 0 opens the handover screen.
    if (completenessCheck() > 0) {
        ctx.prompter.inform(QStringLiteral("Es wurden fehlende/fehlerhafte Bewerberdaten festgestellt.\n"
                                           "E-Mail Versand der Wahlvorschlagsdaten nicht möglich!"));
        return;
    }
    DruckProtokollDialog screen(ctx, &window);
    screen.exec();
}

} // namespace orv::ui
