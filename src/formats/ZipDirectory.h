#pragma once

#include <QByteArray>
#include <QString>

namespace orv::formats {

// The central directory of a ZIP archive, checked before liborcus or the reader's own passes
// inflate anything. liborcus trusts the sizes the directory claims and allocates them up front,
// so a damaged or hostile archive claiming gigabytes would end the program for lack of memory;
// an offset pointing outside the file would have it read beyond the bytes it was given.
class ZipDirectory
{
public:
    // Empty when the directory is consistent and every entry unpacks to a sane size; otherwise
    // the German reason the archive is refused.
    static QString refusal(const QByteArray& archive);
};

} // namespace orv::formats
