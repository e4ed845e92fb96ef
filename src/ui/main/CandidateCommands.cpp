/*
 * Sets three menu commands that open the same candidate screen for different kinds of candidates.
 * The session's election number, and for "4" also its area flag, selects the kind or leaves the
 * command without effect. The handlers keep pointers to the window and the context, so both must
 * outlive the commands.
 */
#include "ui/main/CandidateCommands.h"

#include "core/data/DataModule.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"
#include "ui/main/MainWindow.h"
#include "ui/nominations/BewDialog.h"

namespace orv::ui {

namespace {

void open(MainWindow& window, AppContext& ctx, core::CandidateKind kind)
{
    BewDialog screen(ctx, kind, {}, &window);
    screen.exec();
}

} // namespace

void addCandidateCommands(MainWindow& window, AppContext& ctx)
{
    MainWindow* w = &window;
    AppContext* c = &ctx;
    window.setCommand(QStringLiteral("BewerberDaten1"), [w, c] {
        // Becomes true only if the count completes and finds a row; a query that fails inside the
        // guard leaves it false, and no screen opens.
        bool hasType = false;
        core::guarded(c->prompter, [&] {
            const core::SqlScope types = core::Scope::types(c->session);
            hasType = c->dm.wahlart().count(types.where, types.binds) > 0;
        });
        if (!hasType) {
            c->prompter.inform(QStringLiteral("Es wurde noch keine Wahlart definiert!"));
            return;
        }
        const QString& kind = c->session.akt_wahl_nr();
        // "4" with "J" opens the municipal kind and "4" with "N" the direct one; a number such as
        // "2" opens nothing.
        if (kind == QLatin1String("1") || kind == QLatin1String("3") ||
            (kind == QLatin1String("4") && c->session.akt_wahlbereich() == QLatin1String("J")))
            open(*w, *c, core::CandidateKind::Municipal);
        else if (kind == QLatin1String("4") && c->session.akt_wahlbereich() == QLatin1String("N"))
            open(*w, *c, core::CandidateKind::Direct);
    });
    window.setCommand(QStringLiteral("Bewerber1"), [w, c] {
        if (c->session.akt_wahl_nr() != QLatin1String("3"))
            return;
        core::StateRules rules(c->dm, c->session, c->prompter);
        // The state list belongs to no area: every area's link is lifted while it is open.
        core::guarded(c->prompter, [&] { rules.wahlbereiche_alle(); });
        open(*w, *c, core::CandidateKind::StateList);
        // open() blocks until the screen is closed, so the links are restored only after the user
        // has finished with the state list.
        core::guarded(c->prompter, [&] { rules.tabellen_verknuepfen(); });
    });
    window.setCommand(QStringLiteral("BewerberDaten2"), [w, c] {
        if (c->session.akt_wahl_nr() == QLatin1String("3"))
            open(*w, *c, core::CandidateKind::Municipal);
    });
}

} // namespace orv::ui
