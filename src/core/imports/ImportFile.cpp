/*
 * Reads a file through SpreadsheetReader and keeps the rows of its first sheet once they pass the
 * checks for emptiness and zero characters. Each call to read() drops the rows and error of the
 * previous one, so an object can be used again. A failing path sets the error and leaves no rows
 * behind.
 */
#include "core/imports/ImportFile.h"

#include "formats/SpreadsheetReader.h"

#include <QFileInfo>

namespace orv::core {

bool ImportFile::read(const QString& path)
{
    m_rows.clear();
    m_error = {};
    const QFileInfo info(path);
    // Only an existing regular file of size zero is answered here; a missing path or a directory
    // goes on to the reader.
    if (info.exists() && info.isFile() && info.size() == 0) {
        m_error = formats::FormatError(path, QStringLiteral("Sie ist leer."));
        return false;
    }
    formats::SpreadsheetReader reader;
    formats::SpreadsheetReader::Options options;
    // The member administrations quote texts and pad some fields with blanks.
    options.csv.trimValues = true;
    if (!reader.read(path, options)) {
        m_error = reader.error();
        return false;
    }
    if (!reader.sheets().isEmpty())
        m_rows = reader.sheets().constFirst().rows;
    // A text file in UTF-16 reads as Windows-1252 with a zero byte in every other place.
    for (qsizetype r = 0; r < m_rows.size(); ++r)
        for (const QString& cell : std::as_const(m_rows[r]))
            if (cell.contains(QChar(u'\0'))) {
                // `cell` refers into m_rows and must not be used from here on; only the index r
                // is.
                m_rows.clear();
                m_error = formats::FormatError(
                    path,
                    QStringLiteral(
                        "Die Datei enthält Nullzeichen; ist sie in UTF-16 gespeichert? Erwartet wird "
                        "eine Tabelle (.xls, .xlsx, .ods) oder eine CSV-Datei in UTF-8 oder "
                        "Windows-1252."),
                    int(r + 1));
                return false;
            }
    if (m_rows.isEmpty()) {
        m_error = formats::FormatError(path, QStringLiteral("Sie enthält keine Zeilen."));
        return false;
    }
    return true;
}

} // namespace orv::core
