#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// Wires the main-window commands of the member list and the street directory: "Parteimitglieder
// (Mitgliederverwaltung)", "Orte" and "Straßen", each with its precondition.
void addImportCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
