#pragma once

#include "ui/installation/FirstRunAssistantDialog.h"

namespace orv::ui {

class MainWindow;

// The program's screens behind the first-run assistant's buttons.
FirstRunAssistantDialog::Openers assistantOpeners(AppContext& ctx, QWidget* parent);
// "Assistent/Grundinstallation" in the main menu.
void addAssistantCommand(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
