#pragma once

#include "formats/CsvDialect.h"
#include "formats/FormatError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace orv::formats {

// Reads .xls, .xlsx, .ods and .csv alike: every sheet as rows of text cells that follow CellText
// (leading zeros kept, dates dd.MM.yyyy, whole numbers without decimals, TRUE and FALSE).
//
//   SpreadsheetReader reader;
//   if (!reader.read(path)) report(reader.error().message());
//   for (const QStringList& row : reader.sheets().value(0).rows) ...
//
// The kind of file is told by its first bytes where they are unmistakable, else by its extension;
// a file that is neither a workbook nor has a spreadsheet extension is read as CSV.
class SpreadsheetReader
{
public:
    enum class Format { Xls, Xlsx, Ods, Csv };

    struct Options
    {
        CsvDialect csv; // how a CSV file is laid out; its code page is found from the bytes
    };

    struct Sheet
    {
        QString name;
        QList<QStringList> rows;
    };

    // A workbook that cannot be read completely gives an error and no sheets at all. Every row is
    // as wide as the widest of its sheet.
    bool read(const QString& path, const Options& options = {});
    const QList<Sheet>& sheets() const { return m_sheets; }
    const FormatError& error() const { return m_error; }

    // content may be the whole file or only its start; a ZIP archive needs the whole file.
    static Format formatOf(const QString& path, const QByteArray& content);

private:
    bool readUnpadded(const QString& path, const Options& options);

    QList<Sheet> m_sheets;
    FormatError m_error;
};

} // namespace orv::formats
