#pragma once

#include "ui/common/AppContext.h"

#include <QtGlobal>
#include <functional>

namespace orv::ui {

class MainWindow;

// Wires "Export": the export screen opens once for every condition of the current election
// that holds, each after the previous one closed.
void addExchangeCommands(MainWindow& window, AppContext& ctx);

// The road of "E-Mail Versand (Bewerberdaten)": candidates and trustees must exist, the user
// agrees to the completeness check, `completenessCheck` runs it and answers how many faults it
// listed; only without a fault does the handover screen open.
void sendCandidateData(MainWindow& window, AppContext& ctx, const std::function<qint64()>& completenessCheck);

} // namespace orv::ui
