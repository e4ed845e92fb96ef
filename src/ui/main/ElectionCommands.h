#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// The main-menu items of the elections: the election list, the election types and the areas.
void addElectionCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
