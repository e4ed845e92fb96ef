/*
 * Connects the first-run assistant's buttons to the program's data entry screens and adds the
 * assistant to the main menu. Each opener builds its screen on the stack when called and runs it
 * modally, so a screen starts fresh at every opening.
 */
#include "ui/installation/AssistantScreens.h"

#include "core/session/StateRules.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/elections/StammWahlenDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/StammMandantDialog.h"
#include "ui/masterdata/StammParteiDialog.h"
#include "ui/masterdata/StammUserDialog.h"

namespace orv::ui {

FirstRunAssistantDialog::Openers assistantOpeners(AppContext& ctx, QWidget* parent)
{
    // Filled by position: party, organisations, electionTypes, users, elections. All five have the
    // same type, so swapped entries would compile and open the wrong screen. The functions hold a
    // reference to ctx and the bare parent pointer, and both must outlive them.
    return {
        [&ctx, parent] {
            StammParteiDialog screen(ctx, parent);
            screen.startEditing();
            screen.exec();
        },
        [&ctx, parent] {
            StammMandantDialog screen(ctx, parent);
            screen.exec();
        },
        [&ctx, parent] {
            StammWahlartDialog screen(ctx, parent);
            screen.exec();
        },
        [&ctx, parent] {
            StammUserDialog screen(ctx, parent);
            screen.startInserting();
            screen.exec();
            // The status line names the current user, who may just have been entered.
            core::StateRules(ctx.dm, ctx.session, ctx.prompter).refreshStatusLine1();
        },
        [&ctx, parent] {
            StammWahlenDialog screen(ctx, parent);
            screen.exec();
        },
    };
}

void addAssistantCommand(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("AssistentGrundinstallation1"), [&window, &ctx] {
        FirstRunAssistantDialog dialog(ctx, assistantOpeners(ctx, &window), &window);
        dialog.exec();
    });
}

} // namespace orv::ui
