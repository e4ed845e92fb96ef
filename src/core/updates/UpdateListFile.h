#pragma once

#include <QString>

namespace orv::core {

class DataModule;

// The downloaded list of updates: whether a file is one, how it takes the place of
// SV_UPDATES/update_net.s3db, and the refusals the user reads when it is not taken.
namespace UpdateListFile {

bool isUpdateList(const QString& file);
// Puts the checked file in place of update_net.s3db and opens it; empty on success.
QString replace(DataModule& dm, const QString& file);

QString unsignedList();
QString alteredList();
QString notAList();
QString noKey();

} // namespace UpdateListFile
} // namespace orv::core
