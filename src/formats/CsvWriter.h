#pragma once

#include "formats/CsvDialect.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace orv::formats {

// Writes rows of values as a separated text file. A QString value is text; a number (int, double,
// ...) is written bare where the dialect quotes only text, a fraction with a decimal comma as
// German programs read it; a QDate as dd.MM.yyyy and a bool as TRUE or FALSE, bare like a number; an invalid
// QVariant is an empty value without quotes.
class CsvWriter
{
public:
    explicit CsvWriter(const CsvDialect& dialect = {});

    void addRow(const QVariantList& values);
    // The encoded bytes of all rows added so far.
    QByteArray data() const;
    // Writes the file completely or not at all; false with errorString() when that fails.
    bool writeFile(const QString& path);
    QString errorString() const { return m_error; }
    // Characters that Windows-1252 cannot hold and that were written as '?'.
    int unmappableCount() const;

private:
    void addValue(const QVariant& value);

    CsvDialect m_dialect;
    QString m_text;
    QString m_error;
};

} // namespace orv::formats
