#pragma once

#include "ui/common/AppContext.h"

#include <QString>

namespace orv::ui {

class MainWindow;

// "Updates suchen" of the main menu: the update screen, with the updater looked for in the
// program's own folder.
void addUpdateCommands(MainWindow& window, AppContext& ctx, const QString& programFolder);

} // namespace orv::ui
