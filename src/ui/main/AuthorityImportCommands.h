#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// The main-menu item "Import": the election authority's master data.
void addAuthorityImportCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
