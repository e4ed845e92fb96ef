#pragma once

#include <QString>

namespace orv::core {

// Folder values in the databases keep the stored form ("NDS\KW\0\DAT": backslashes, relative to
// the installation home, no leading separator) so that databases from existing installations
// open unchanged. This is the one place that turns such a value into a real path.
namespace Paths {

// Throws DbException::refusal with a German message when the value would lead out of the home:
// an absolute path, a drive letter, a ".." step, or a link inside the home that points outside.
// A folder database that names anything outside is never opened, changed or deleted from.
QString resolve(const QString& home, const QString& stored);
// A file name built from user data (party, election type or territory names) made safe for the
// file system: no separators, no "..", no control characters.
QString safeFileName(const QString& name);

} // namespace Paths
} // namespace orv::core
