/*
 * Passes rows on to one of three format writers, chosen when a file is opened, and gathers their
 * differing ways of failing into one error. The calls run open, header, rows, close; at most one
 * of the three writer pointers is set in between, and which one it is decides the path of each
 * call. The .xls and .csv writers are given the path only at close, while the .xlsx writer gets it
 * at open.
 */
#include "formats/SpreadsheetWriter.h"

#include "formats/CsvWriter.h"
#include "formats/XlsWriter.h"
#include "formats/XlsxWriter.h"

#include <QFileInfo>

namespace orv::formats {

SpreadsheetWriter::SpreadsheetWriter() = default;

// Defined here, where the three writers are complete types; the header only declares them, and
// unique_ptr needs the full type to delete one.
SpreadsheetWriter::~SpreadsheetWriter() = default;

SpreadsheetWriter::Format SpreadsheetWriter::formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"xls")
        return Format::Xls;
    if (suffix == u"xlsx")
        return Format::Xlsx;
    return Format::Csv;
}

// Keeps the first reason, as later failures are often only its consequence. It returns false, so
// callers can write "step || fail(reason)".
bool SpreadsheetWriter::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = FormatError::writing(m_path, reason);
    return false;
}

bool SpreadsheetWriter::open(const QString& path)
{
    return open(path, Options());
}

bool SpreadsheetWriter::open(const QString& path, const Options& options)
{
    // Opening again drops a writer that was never closed, along with its rows and the old error.
    m_path = path;
    m_error = {};
    m_xls.reset();
    m_xlsx.reset();
    m_csv.reset();
    switch (formatOf(path)) {
    case Format::Xls:
        m_xls = std::make_unique<XlsWriter>();
        m_xls->setSheetName(options.sheetName);
        return true;
    case Format::Xlsx:
        m_xlsx = std::make_unique<XlsxWriter>();
        // On failure the writer is removed, so later calls report failure as for a file that was
        // not opened, and the error from here stays in place.
        if (!m_xlsx->open(path, options.sheetName)) {
            m_error = m_xlsx->error();
            m_xlsx.reset();
            return false;
        }
        return true;
    case Format::Csv:
        m_csv = std::make_unique<CsvWriter>(options.csv);
        return true;
    }
    return false;
}

bool SpreadsheetWriter::writeHeader(const QStringList& names)
{
    if (m_xls)
        return m_xls->setHeader(names) || fail(m_xls->reason());
    if (m_xlsx) {
        m_xlsx->writeHeader(names);
        return true;
    }
    if (m_csv) {
        m_csv->addRow(QVariantList(names.cbegin(), names.cend()));
        return true;
    }
    return fail(QStringLiteral("Sie wurde nicht geöffnet."));
}

bool SpreadsheetWriter::writeRow(const QVariantList& values)
{
    if (m_xls)
        return m_xls->addRow(values) || fail(m_xls->reason());
    if (m_xlsx) {
        // libxlsxwriter reports a failed cell only when the workbook is closed.
        m_xlsx->writeRow(values);
        return true;
    }
    if (m_csv) {
        m_csv->addRow(values);
        return true;
    }
    return fail(QStringLiteral("Sie wurde nicht geöffnet."));
}

bool SpreadsheetWriter::close()
{
    bool written = false;
    if (m_xls) {
        // A row refused earlier leaves the file unwritten: half a list is worse than none.
        written = m_error.isEmpty() && (m_xls->save(m_path) || fail(m_xls->reason()));
    } else if (m_xlsx) {
        // Closed whatever happened before, since cell failures come to light only here.
        written = m_xlsx->close();
        if (!written && m_error.isEmpty())
            m_error = m_xlsx->error();
    } else if (m_csv) {
        written = m_error.isEmpty() && m_csv->writeFile(m_path);
        if (!written && m_error.isEmpty())
            m_error = FormatError::cannotOpen(m_path, FormatError::Action::Write);
    } else {
        return fail(QStringLiteral("Sie wurde nicht geöffnet."));
    }
    // The writers go even after a failure: a new open() is needed before more rows, and a second
    // close() returns false.
    m_xls.reset();
    m_xlsx.reset();
    m_csv.reset();
    return written && m_error.isEmpty();
}

} // namespace orv::formats
