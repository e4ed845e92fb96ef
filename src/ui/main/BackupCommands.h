#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// "Backup-Manager" of the main menu: after its question, the backup screen.
void addBackupCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
