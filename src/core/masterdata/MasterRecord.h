#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class DataModule;

// The single row of table stamm, which holds the party and the program settings side by side.
namespace MasterRecord {

// The row, or an empty row when the installation has none yet.
Row load(const DataModule& dm);
// Writes the given columns into the row, creating it when there is none.
void save(const DataModule& dm, const Row& values);

} // namespace MasterRecord
} // namespace orv::core
