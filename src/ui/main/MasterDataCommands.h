#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// Wires the master-data commands of the main window: party, organisations, users, user and
// election-type switches, program settings, and the double click that opens the
// organisation and election-type chooser.
void addMasterDataCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
