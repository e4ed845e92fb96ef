#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;
class RecordDialog;

// The main-menu items of the nominations that concern the nomination kind, the trustees and the
// members' assembly.
void addNominationCommands(MainWindow& window, AppContext& ctx);
// The trustee and assembly screens reached from another screen (election types, areas).
void addNominationOpeners(RecordDialog& screen, AppContext& ctx);

} // namespace orv::ui
