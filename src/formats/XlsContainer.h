#pragma once

#include <QByteArray>
#include <QString>

namespace orv::formats {

// The compound-file container around an Excel 97-2003 workbook: one stream named "Workbook" that
// holds the BIFF8 records. libgsf does the container; everything inside the stream is ours.
class XlsContainer
{
public:
    // Finds the workbook stream in the container bytes. On failure returns false and puts the
    // reason, in words for the user, into *error.
    static bool readWorkbookStream(const QByteArray& container, QByteArray* stream, QString* error);
    // Wraps a BIFF8 record stream in a new container and returns its bytes (empty on failure).
    static QByteArray wrapWorkbookStream(const QByteArray& stream, QString* error);
};

} // namespace orv::formats
