/*
 * Finds out what kind of spreadsheet a file is and hands it to the reader for that kind, then
 * brings the results into one common list of named sheets. A binary workbook goes to its reader by
 * path, before the file is read here; for the others the whole content is loaded, because a ZIP
 * archive can be told apart only by looking inside. The outer read() adds what holds for all
 * formats: rows of equal width on success and an empty list on failure.
 */
#include "formats/SpreadsheetReader.h"

#include "formats/CsvReader.h"
#include "formats/OdsReader.h"
#include "formats/OrcusWorkbook.h"
#include "formats/XlsReader.h"
#include "formats/XlsxReader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orv::formats {

SpreadsheetReader::Format SpreadsheetReader::formatOf(const QString& path, const QByteArray& content)
{
    if (content.startsWith("\xD0\xCF\x11\xE0"))
        return Format::Xls;
    // The ZIP signature alone does not tell .xlsx from .ods, so the content is probed for both. An
    // archive that is neither falls through to its extension.
    if (content.startsWith("PK\x03\x04")) {
        if (OrcusWorkbook::detect(OrcusWorkbook::Format::Xlsx, content))
            return Format::Xlsx;
        if (OrcusWorkbook::detect(OrcusWorkbook::Format::Ods, content))
            return Format::Ods;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xls")
        return Format::Xls;
    if (suffix == u"xlsx")
        return Format::Xlsx;
    if (suffix == u"ods")
        return Format::Ods;
    return Format::Csv;
}

namespace {

// Every row as wide as the widest of its sheet, as the .xls reader gives them, so that an empty
// last cell reads the same from every format.
void padRows(QList<SpreadsheetReader::Sheet>* sheets)
{
    for (SpreadsheetReader::Sheet& sheet : *sheets) {
        qsizetype width = 0;
        for (const QStringList& row : sheet.rows)
            width = std::max(width, row.size());
        for (QStringList& row : sheet.rows)
            row.resize(width);
    }
}

} // namespace

bool SpreadsheetReader::read(const QString& path, const Options& options)
{
    // A reader may fail after some sheets have been appended; they are dropped here so that no
    // partial result is seen.
    if (!readUnpadded(path, options)) {
        m_sheets.clear();
        return false;
    }
    padRows(&m_sheets);
    return true;
}

bool SpreadsheetReader::readUnpadded(const QString& path, const Options& options)
{
    m_sheets.clear();
    m_error = {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = FormatError::cannotOpen(path);
        return false;
    }
    // The error is taken over before the sheets and also on success, when it replaces the empty
    // one set above.
    const auto takeXls = [&](const XlsReader& book) {
        m_error = book.formatError();
        for (int i = 0; i < book.sheetCount(); ++i)
            m_sheets.append({book.sheetNames().at(i), book.rows(i)});
        return book.isOk();
    };
    // A binary workbook is mapped by its own reader rather than read here once more.
    const QByteArray head = file.peek(8);
    // peek() leaves the read position at the start, so readAll() below still gets the whole file.
    // Empty content makes formatOf() judge by the extension alone; a ZIP named .xls is held back
    // for the closer look.
    if (head.startsWith("\xD0\xCF\x11\xE0") ||
        (formatOf(path, {}) == Format::Xls && !head.startsWith("PK\x03\x04"))) {
        file.close();
        return takeXls(XlsReader::open(path));
    }
    const QByteArray bytes = file.readAll();
    // Takes a temporary reader, so that one function serves both ZIP formats; sheets are copied
    // only after the whole read succeeded.
    const auto readWith = [&](OrcusReader&& reader) {
        if (!reader.read(bytes, path)) {
            m_error = reader.error();
            return false;
        }
        const QStringList names = reader.sheetNames();
        for (int i = 0; i < names.size(); ++i)
            m_sheets.append({names.at(i), reader.textRows(i)});
        return true;
    };
    switch (formatOf(path, bytes)) {
    case Format::Xlsx:
        return readWith(XlsxReader());
    case Format::Ods:
        return readWith(OdsReader());
    case Format::Xls:
        // A ZIP archive named .xls that is no other workbook: the .xls reader says what it is.
        return takeXls(XlsReader::fromData(bytes, path));
    case Format::Csv:
        break;
    }
    CsvReader reader(options.csv);
    const QList<QStringList> rows = reader.read(bytes, path);
    if (!reader.error().isEmpty()) {
        m_error = reader.error();
        return false;
    }
    // CSV has no sheet name, so the file name without its last extension serves: "liste.alt.csv"
    // gives "liste.alt".
    m_sheets.append({QFileInfo(path).completeBaseName(), rows});
    return true;
}

} // namespace orv::formats
