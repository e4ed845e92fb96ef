/*
 * Connects the member list, the places and the streets to their modal screens. Members need an
 * election type and streets need a place, so those two commands count the records first and show a
 * message instead of the screen when there are none.
 */
#include "ui/main/ImportCommands.h"

#include "core/data/DataModule.h"
#include "core/platform/Prompter.h"
#include "core/session/Scope.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/StammMitgliederDialog.h"
#include "ui/masterdata/StammStrDialog.h"
#include "ui/masterdata/StammStrOrteDialog.h"

namespace orv::ui {

void addImportCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("Parteimitglieder1"), [&window, &ctx] {
        const core::SqlScope types = core::Scope::types(ctx.session);
        // Counts only the types within the scope of the current session, so types outside it do
        // not open the member list.
        if (ctx.dm.wahlart().count(types.where, types.binds) == 0) {
            ctx.prompter.inform(QStringLiteral("Erfassen Sie zunächst eine Wahlart und einen Wahlbereich"));
            return;
        }
        StammMitgliederDialog screen(ctx, &window);
        screen.exec();
    });
    window.setCommand(QStringLiteral("Orte1"), [&window, &ctx] {
        StammStrOrteDialog screen(ctx, &window);
        screen.exec();
    });
    window.setCommand(QStringLiteral("Straen1"), [&window, &ctx] {
        // Counts all places without a scope; a single one is enough.
        if (ctx.dm.stammStrOrte().count() == 0) {
            ctx.prompter.inform(QStringLiteral("Es wurde noch kein Ort definiert!"));
            return;
        }
        StammStrDialog screen(ctx, &window);
        screen.exec();
    });
}

} // namespace orv::ui
