#include "core/data/DatabaseError.h"

#include "core/platform/Prompter.h"

namespace orv::core {

void showDatabaseError(Prompter& prompter, const DbException& error)
{
    prompter.inform(error.driverText());
}

} // namespace orv::core
