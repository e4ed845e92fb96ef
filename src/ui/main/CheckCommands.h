#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// The main-menu items that check the candidates' data before printing and the editor of the
// letters' text blocks: "Vollständigkeitsprüfung - Bewerberdaten", "Serienbrief - Datenkontrolle"
// and "Textverwaltung".
void addCheckCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
