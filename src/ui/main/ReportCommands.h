#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// The main-menu items that print: "Formulare" (the form screen of the state and election kind),
// the candidate and trustee letters of "Wahlvorschläge" and "Reports", and the constituency
// assembly under "Kreiswahlvorschlag", which is reached through the area list.
void addReportCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
