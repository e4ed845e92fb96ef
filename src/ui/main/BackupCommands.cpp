/*
 * Sets the "BackupManager1" command, which opens the backup screen modally once the user has
 * confirmed a warning.
 */
#include "ui/main/BackupCommands.h"

#include "core/platform/Prompter.h"
#include "ui/backup/BackupManagerDialog.h"
#include "ui/main/MainWindow.h"

namespace orv::ui {

void addBackupCommands(MainWindow& window, AppContext& ctx)
{
    window.setCommand(QStringLiteral("BackupManager1"), [&window, &ctx] {
        // The question comes before the dialog is constructed, so a refusal returns without any
        // part of the backup screen having run.
        if (!ctx.prompter.warn(
                QStringLiteral("Möchten Sie den Backup-Manager jetzt starten!\r"
                               "Die Anwendung wird für Zeit des Backups geschlossen!\r"
                               "Stellen Sie sicher, dass alle Anwender das Programm geschlossen "
                               "haben!")))
            return;
        BackupManagerDialog dialog(ctx, &window);
        dialog.exec();
    });
}

} // namespace orv::ui
