/*
 * Connects the election list, the election types and the areas to modal screens, each of which
 * lives on the stack for one run of exec. The type and area screens are given the nomination
 * openers before they are shown.
 */
#include "ui/main/ElectionCommands.h"

#include "core/data/DataModule.h"
#include "core/installation/FirstRunChecks.h"
#include "core/platform/Prompter.h"
#include "core/session/Session.h"
#include "core/session/StateRules.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/elections/StammWahlenDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/NominationCommands.h"

namespace orv::ui {

void addElectionCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("WAHLBEARBEITEN2"), [&window, &ctx] {
        StammWahlenDialog screen(ctx, &window);
        screen.exec();
        // The current election's list text may have changed with its date or kind.
        core::StateRules(ctx.dm, ctx.session, ctx.prompter).refreshStatusLine1();
    });
    window.setCommand(QStringLiteral("Wahlarten2"), [&window, &ctx] {
        // The precondition is tested at every trigger, not once at start-up, so data entered in
        // the meantime counts.
        if (!core::FirstRunChecks(ctx.dm, ctx.session, ctx.prompter).typesPossible()) {
            ctx.prompter.inform(core::FirstRunChecks::typesImpossibleMessage());
            return;
        }
        StammWahlartDialog screen(ctx, &window);
        // The openers have to be added before exec, which returns only after the screen has
        // closed.
        addNominationOpeners(screen, ctx);
        screen.exec();
    });
    window.setCommand(QStringLiteral("Wahlkreise"), [&window, &ctx] {
        StammWahlbereichDialog screen(ctx, &window);
        addNominationOpeners(screen, ctx);
        screen.exec();
    });
}

} // namespace orv::ui
