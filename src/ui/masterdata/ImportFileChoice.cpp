/*
 * Runs ImportVerzDialog and reduces its answer to a path and the rebuild flag; no answer becomes
 * nullopt.
 */
#include "ui/masterdata/ImportFileChoice.h"

#include "ui/common/ImportVerzDialog.h"

namespace orv::ui {

std::optional<ImportChoice> chooseImportFile(QWidget* parent, AppContext& ctx, const QString& aufruf)
{
    const auto chosen = ImportVerzDialog::choose(ctx, aufruf, parent);
    if (!chosen)
        return std::nullopt;
    return ImportChoice{chosen->path(), chosen->rebuild};
}

} // namespace orv::ui
