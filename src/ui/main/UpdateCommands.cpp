/*
 * Connects one menu item to a modal update screen; the folder is copied into the command, window
 * and context are referenced.
 */
#include "ui/main/UpdateCommands.h"

#include "ui/main/MainWindow.h"
#include "ui/updates/UpdatesDialog.h"

namespace orv::ui {

void addUpdateCommands(MainWindow& window, AppContext& ctx, const QString& programFolder)
{
    window.setCommand(QStringLiteral("Updatessuchen1"), [&window, &ctx, programFolder] {
        UpdatesDialog dialog(ctx, programFolder, &window);
        dialog.exec();
    });
}

} // namespace orv::ui
