#pragma once

#include "formats/CsvDialect.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace orv::formats {

// Reads a separated text file into rows of text values. Every value stays text, so postcodes and
// keys keep their leading zeros. The code page is found from the bytes: a UTF-8 byte order mark
// or valid UTF-8 means UTF-8, anything else is Windows-1252. Line ends may be CRLF, LF or CR;
// quoted values may hold separators, doubled quotes and line breaks.
class CsvReader
{
public:
    explicit CsvReader(const CsvDialect& dialect = {});

    QList<QStringList> read(const QByteArray& bytes);
    // False when the file cannot be opened; errorString() says why.
    bool readFile(const QString& path, QList<QStringList>& rows);

    // What the last read found: the code page, and a message when a quote was left open or the
    // file could not be opened (empty otherwise).
    CsvDialect::Encoding encoding() const { return m_encoding; }
    QString errorString() const { return m_error; }

    static QString decode(const QByteArray& bytes, CsvDialect::Encoding* found = nullptr);

private:
    CsvDialect m_dialect;
    CsvDialect::Encoding m_encoding = CsvDialect::Encoding::Windows1252;
    QString m_error;
};

} // namespace orv::formats
