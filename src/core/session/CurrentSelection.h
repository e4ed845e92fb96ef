#pragma once

#include "core/data/Sql.h"

#include <optional>

namespace orv::core {

class DataModule;
class Session;

// The rows the program currently stands on, read fresh from the tables.
namespace CurrentSelection {

std::optional<Row> organisation(const DataModule& dm, const Session& session);
std::optional<Row> electionType(const DataModule& dm, const Session& session);
// The status line of the master-data screens: organisation and active election type
// (mandant.auswahl + " - " + wahlart_bez + "/" + wahlgeb_bez).
QString screenStatusLine(const DataModule& dm, const Session& session);

} // namespace CurrentSelection
} // namespace orv::core
