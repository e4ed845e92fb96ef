#pragma once

#include "core/installation/Home.h"

#include <QDir>
#include <QString>

namespace orv::cli {

// Why a command cannot work on the folder: it holds no finished installation. Empty when it does.
inline QString notAFinishedInstallation(const QString& dir)
{
    const core::Home::Inspection inspection = core::Home::inspect(dir);
    if (inspection.state == core::Home::State::Complete || inspection.state == core::Home::State::Unmarked)
        return {};
    return inspection.problem.isEmpty() ? QStringLiteral("In „%1“ liegt keine fertige Installation.")
                                              .arg(QDir::toNativeSeparators(dir))
                                        : inspection.problem;
}

} // namespace orv::cli
