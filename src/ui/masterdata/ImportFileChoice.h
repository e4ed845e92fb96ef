#pragma once

#include "ui/common/AppContext.h"

#include <QString>

#include <optional>

class QWidget;

namespace orv::ui {

// The file an import reads and, for the member and street lists, whether it adds to the list or
// builds it anew. The folder shown first is the current election's import folder.
struct ImportChoice
{
    QString path;
    bool rebuild = false;
};

// nullopt when the user cancelled.
std::optional<ImportChoice> chooseImportFile(QWidget* parent, const AppContext& ctx, bool offerRebuild);

} // namespace orv::ui
