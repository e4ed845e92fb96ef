#pragma once

#include "ui/common/AppContext.h"

#include <QString>

#include <optional>

class QWidget;

namespace orv::ui {

// The file an import reads and, for the member and street lists, whether it adds to the list or
// builds it anew.
struct ImportChoice
{
    QString path;
    bool rebuild = false;
};

// Opens the import file chooser for the job named by `aufruf`; nullopt when the user cancelled.
std::optional<ImportChoice> chooseImportFile(QWidget* parent, AppContext& ctx, const QString& aufruf);

} // namespace orv::ui
