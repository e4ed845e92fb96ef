#pragma once

#include "core/data/Sql.h"
#include "core/elections/ElectionValues.h"

#include <vector>

namespace orv::core {

class DataModule;
class Session;

// The elections (table wahlen): saving with every derived column, and deleting with everything
// that hangs under an election in its own election database.
class ElectionService
{
public:
    ElectionService(DataModule& dm, const Session& session);

    std::vector<Row> elections() const;

    // Inserts (id null) or updates an election with the date columns shown on the screen and the
    // kind at `kindItem` of ElectionValues::kinds() (-1: none chosen). The state is the current
    // one. The election's types in the open election database take over its dates. Returns ID.
    QVariant save(const QVariant& id, const ElectionValues::DateColumns& date, int kindItem);

    // Deletes the election, and its types, areas, candidates, trustees and assembly rows in the
    // election database its data folder names.
    void remove(const QVariant& id);

private:
    DataModule& m_dm;
    const Session& m_session;
};

} // namespace orv::core
