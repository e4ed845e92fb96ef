#pragma once

#include "core/reports/ReportRenderer.h"
#include "ui/common/AppContext.h"

class QWidget;

namespace orv::ui {

// Produces one report and shows it: fills the template, writes the PDF into a temporary folder
// (with a progress bar and "Abbrechen" when that takes longer than a second) and opens the
// modal preview. A fault is told with its message and nothing is shown.
class ReportRun
{
public:
    static bool show(AppContext& ctx, QWidget* parent, const core::ReportRequest& request,
                     const QString& title);
};

} // namespace orv::ui
