#pragma once

#include "core/data/Sql.h"

namespace orv::core {

class Prompter;

// The message for a database error: which file, what went wrong in German, and the driver's own
// text as detail for whoever helps the user.
QString databaseErrorMessage(const DbException& error);
// The reason alone, in German, from SQLite's result code and text.
QString databaseErrorReason(int resultCode, const QString& driverText);

// Whether the error lies with the database file or the machine (locked, read-only, damaged, not
// readable or writable, disk full) rather than with a value written: an import tells such an
// error as what it is, not as a fault of the row it was reading.
bool isFileError(const DbException& error);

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
