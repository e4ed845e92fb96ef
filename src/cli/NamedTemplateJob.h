#pragma once

#include "core/reports/ReportJob.h"

#include <optional>

namespace orv::core {
class Clock;
class DataModule;
class Prompter;
class Session;
} // namespace orv::core

namespace orv::cli {

// The document of a template that no form button prints directly, named by its file: the
// templates the area list prints for the current area, the letters, the candidate list of
// "Übersicht", the check list and the letters of the completeness check, and the handover
// protocol. Each is prepared as the screen that prints it does; no value for any other name.
std::optional<core::ReportJob> namedTemplateJob(core::DataModule& dm, core::Session& session,
                                                core::Prompter& prompter, const core::Clock& clock,
                                                const QString& templateBase);

} // namespace orv::cli
