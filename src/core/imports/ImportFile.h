#pragma once

#include "formats/FormatError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orv::core {

// The rows of the first sheet of a file to import, whatever its format (.xls, .xlsx, .ods or a
// CSV file in UTF-8 or Windows-1252, told by its content), with the checks every import needs
// before it touches a table: the file can be read completely, is not empty and is text where it
// should be.
class ImportFile
{
public:
    // False with error() set when the file cannot be used; rows() then is empty.
    bool read(const QString& path);
    const QList<QStringList>& rows() const { return m_rows; }
    const formats::FormatError& error() const { return m_error; }

private:
    QList<QStringList> m_rows;
    formats::FormatError m_error;
};

} // namespace orv::core
