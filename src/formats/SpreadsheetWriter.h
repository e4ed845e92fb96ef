#pragma once

#include "formats/CsvDialect.h"
#include "formats/FormatError.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace orv::formats {

class CsvWriter;
class XlsWriter;
class XlsxWriter;

// Writes one sheet as .xls, .xlsx or .csv, chosen by the file's extension, through the writer of
// that format:
//
//   SpreadsheetWriter writer;
//   writer.open(path, {.sheetName = "Bewerber"});
//   writer.writeHeader({"PLZ", "Name"});
//   writer.writeRow({"01067", "Müller"});
//   if (!writer.close()) report(writer.error().message());
//
// A QString is text, a number a number, a QDate a date shown dd.mm.yyyy (in CSV that text), an
// invalid QVariant an empty cell. The file appears only when it was written completely.
class SpreadsheetWriter
{
public:
    enum class Format { Xls, Xlsx, Csv };

    struct Options
    {
        QString sheetName = QStringLiteral("Tabelle1");
        CsvDialect csv;
    };

    SpreadsheetWriter();
    ~SpreadsheetWriter();
    SpreadsheetWriter(const SpreadsheetWriter&) = delete;
    SpreadsheetWriter& operator=(const SpreadsheetWriter&) = delete;

    // .xls and .xlsx by their extension, anything else as CSV.
    static Format formatOf(const QString& path);

    bool open(const QString& path);
    bool open(const QString& path, const Options& options);
    // A first row of column names (bold in the workbooks).
    bool writeHeader(const QStringList& names);
    bool writeRow(const QVariantList& values);
    // False, with error(), when any step failed; the file is then not there (or as it was).
    bool close();
    const FormatError& error() const { return m_error; }

private:
    bool fail(const QString& reason);

    QString m_path;
    std::unique_ptr<XlsWriter> m_xls;
    std::unique_ptr<XlsxWriter> m_xlsx;
    std::unique_ptr<CsvWriter> m_csv;
    FormatError m_error;
};

} // namespace orv::formats
