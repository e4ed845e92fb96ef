/*
 * Sets the main window's "Import1" command to open a new import screen modally on each call.
 */
#include "ui/main/AuthorityImportCommands.h"

#include "ui/imports/ImportWvsDialog.h"
#include "ui/main/MainWindow.h"

namespace orv::ui {

void addAuthorityImportCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("Import1"), [&window, &ctx] {
        ImportWvsDialog screen(ctx, &window);
        screen.exec();
    });
}

} // namespace orv::ui
