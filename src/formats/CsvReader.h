#pragma once

#include "formats/CsvDialect.h"
#include "formats/FormatError.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orv::formats {

// Reads a separated text file into rows of text values. Every value stays text, so postcodes and
// keys keep their leading zeros. The code page is found from the bytes: a UTF-8 byte order mark
// means UTF-8 (and bytes that are not are an error), valid UTF-8 without it too, anything else is
// Windows-1252. Line ends may be CRLF, LF or CR;
// quoted values may hold separators, doubled quotes and line breaks.
class CsvReader
{
public:
    explicit CsvReader(const CsvDialect& dialect = {});

    // name is what an error message calls the file.
    QList<QStringList> read(const QByteArray& bytes, const QString& name = {});
    // False when the file cannot be opened or read without fault; error() says why. The rows read
    // are kept all the same.
    bool readFile(const QString& path, QList<QStringList>& rows);

    // What the last read found: the code page, and an error when a quote was left open, a file
    // marked as UTF-8 holds other bytes or the file could not be opened (empty otherwise).
    CsvDialect::Encoding encoding() const { return m_encoding; }
    const FormatError& error() const { return m_error; }
    QString errorString() const { return m_error.message(); }

    // badLine, when given, is set to the first line (from 1) that is not UTF-8 although the byte
    // order mark says so, and to 0 when there is none.
    static QString decode(const QByteArray& bytes, CsvDialect::Encoding* found = nullptr,
                          int* badLine = nullptr);

private:
    CsvDialect m_dialect;
    CsvDialect::Encoding m_encoding = CsvDialect::Encoding::Windows1252;
    FormatError m_error;
};

} // namespace orv::formats
