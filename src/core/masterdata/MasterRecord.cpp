/*
 * Reads and writes the first row of stamm, updating it or inserting one.
 */
#include "core/masterdata/MasterRecord.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"

namespace orv::core::MasterRecord {

Row load(const DataModule& dm)
{
    return dm.stamm().first().value_or(Row{});
}

void save(const DataModule& dm, const Row& values)
{
    auto stamm = dm.stamm();
    Row columns = values;
    // The rowid only addresses the row, so it is never written as a column.
    columns.remove(db::rowid);
    if (const auto row = stamm.first())
        stamm.update(Rows::value(*row, db::rowid), columns);
    else
        stamm.insert(columns);
}

} // namespace orv::core::MasterRecord
