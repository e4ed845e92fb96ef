#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class Prompter;

// The message for a database error: which file, what went wrong in German, and the driver's own
// text as detail for whoever helps the user.
QString databaseErrorMessage(const DbException& error);
// The reason alone, in German, from SQLite's result code and text.
QString databaseErrorReason(int resultCode, const QString& driverText);

// The one place where a database error reaches the user: the message above, as an information box.
void showDatabaseError(Prompter& prompter, const DbException& error);

// Runs `work` and shows a database error centrally instead of letting it escape to the event
// loop. Returns false when an error was shown.
template <typename Work>
bool guarded(Prompter& prompter, Work&& work)
{
    try {
        work();
        return true;
    } catch (const DbException& e) {
        showDatabaseError(prompter, e);
        return false;
    }
}

} // namespace orv::core
