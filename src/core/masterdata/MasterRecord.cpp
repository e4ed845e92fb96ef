#include "core/masterdata/MasterRecord.h"

#include "core/data/DataModule.h"

namespace orv::core::MasterRecord {

Row load(const DataModule& dm)
{
    return dm.stamm().first().value_or(Row{});
}

void save(const DataModule& dm, const Row& values)
{
    auto stamm = dm.stamm();
    Row columns = values;
    columns.remove(QStringLiteral("rowid"));
    if (const auto row = stamm.first())
        stamm.update(row->value(QStringLiteral("rowid")), columns);
    else
        stamm.insert(columns);
}

} // namespace orv::core::MasterRecord
