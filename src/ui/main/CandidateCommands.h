#pragma once

#include "ui/common/AppContext.h"

namespace orv::ui {

class MainWindow;

// The main-menu items "Bewerber - Daten": under "Wahlvorschläge", under the state list
// ("Landeswahlvorschlag") and under the constituencies ("Kreiswahlvorschlag").
void addCandidateCommands(MainWindow& window, AppContext& ctx);

} // namespace orv::ui
