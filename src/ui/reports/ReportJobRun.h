#pragma once

#include "core/reports/ReportJob.h"
#include "ui/common/AppContext.h"

class QWidget;

namespace orv::ui {

// Carries out a prepared print job on screen: tells its message, shows its document in the
// preview or opens the assembly screen of the chosen area.
namespace ReportJobRun {

void run(AppContext& ctx, QWidget* parent, const core::ReportJob& job);

} // namespace ReportJobRun
} // namespace orv::ui
