/*
 * Connects main-window menu items to modal screens, each created when its command runs. The
 * commands hold pointers to the window and the context, so both must outlive them. The
 * election-type item first asks a check object whether the chooser may open.
 */
#include "ui/main/MasterDataCommands.h"

#include "core/session/ElectionTypeSwitch.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/masterdata/AuswahlUserDialog.h"
#include "ui/masterdata/StammMandantDialog.h"
#include "ui/masterdata/StammParteiDialog.h"
#include "ui/masterdata/StammProgDialog.h"
#include "ui/masterdata/StammUserDialog.h"

namespace orv::ui {

namespace {

template <typename Screen>
void openModal(MainWindow& window, AppContext& ctx)
{
    // The screen lives on the stack and exec() blocks until it closes, so each call starts with a
    // fresh screen.
    Screen screen(ctx, &window);
    screen.exec();
}

} // namespace

void addMasterDataCommands(MainWindow& window, AppContext& ctx)
{
    MainWindow* w = &window;
    AppContext* c = &ctx;
    window.setCommand(QStringLiteral("ParteiOrganisation1"),
                      [w, c] { openModal<StammParteiDialog>(*w, *c); });
    window.setCommand(QStringLiteral("Organisation1"), [w, c] { openModal<StammMandantDialog>(*w, *c); });
    window.setCommand(QStringLiteral("Benutzer2"), [w, c] { openModal<StammUserDialog>(*w, *c); });
    window.setCommand(QStringLiteral("Userwechseln1"), [w, c] { openModal<AuswahlUserDialog>(*w, *c); });
    window.setCommand(QStringLiteral("Programmeinstellungen1"),
                      [w, c] { openModal<StammProgDialog>(*w, *c); });
    // The check runs at the click, against the session as it is then; a refusal opens nothing
    // here.
    window.setCommand(QStringLiteral("Wahlartwechseln1"), [w, c] {
        if (core::ElectionTypeSwitch(c->dm, c->session, c->prompter).mayOpen())
            openModal<AuswahlGemeindeWaDialog>(*w, *c);
    });
    // The double click goes to the chooser without the checks of the menu command.
    window.setDoubleClickCommand([w, c] { openModal<AuswahlGemeindeWaDialog>(*w, *c); });
}

} // namespace orv::ui
