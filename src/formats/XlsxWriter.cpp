/*
 * Streams one sheet into a ".part" file beside the target and moves it into place in close().
 * open() has to come first; writeHeader() and writeRow() then pass their values to writeCell(),
 * which picks the cell type, and advance m_row themselves. A failed cell does not stop the
 * writing: fail() keeps the first message, and close() then deletes the part file and returns
 * false.
 */
#include "formats/XlsxWriter.h"

#include "formats/NumberFormat.h"

#include <QDate>
#include <QFile>

#include <xlsxwriter.h>

namespace orv::formats {

XlsxWriter::~XlsxWriter()
{
    discard();
}

void XlsxWriter::discard()
{
    // After close() or a failed open() the pointer is null, so the destructor neither closes a
    // workbook twice nor removes anything.
    if (!m_workbook)
        return;
    // libxlsxwriter has no way to drop a workbook unwritten; closing it writes the part file,
    // which is removed at once.
    workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    QFile::remove(m_partPath);
}

FormatError XlsxWriter::error() const
{
    return m_error.isEmpty() ? FormatError() : FormatError::writing(m_path, m_error);
}

void XlsxWriter::fail(const QString& message)
{
    if (m_error.isEmpty())
        m_error = message;
}

bool XlsxWriter::open(const QString& path, const QString& sheetName)
{
    // A workbook still open from an earlier call is dropped here, while m_partPath still names its
    // file.
    discard();
    m_error.clear();
    m_row = 0;
    m_path = path;
    m_partPath = path + QStringLiteral(".part");

    lxw_workbook_options options{};
    // In this mode libxlsxwriter flushes a row once a later one is begun, so rows must be written
    // in ascending order; m_row only counts up until the next open().
    options.constant_memory = LXW_TRUE;
    m_workbook = workbook_new_opt(QFile::encodeName(m_partPath).constData(), &options);
    if (!m_workbook) {
        fail(QStringLiteral("Sie kann nicht angelegt werden."));
        return false;
    }
    const QByteArray name = sheetName.toUtf8();
    const lxw_error nameError = workbook_validate_sheet_name(m_workbook, name.constData());
    if (nameError != LXW_NO_ERROR) {
        fail(QStringLiteral("Ungültiger Tabellenname \"%1\": %2").arg(sheetName, lxw_strerror(nameError)));
        discard();
        return false;
    }
    m_sheet = workbook_add_worksheet(m_workbook, name.constData());
    m_bold = workbook_add_format(m_workbook);
    format_set_bold(m_bold);
    m_date = workbook_add_format(m_workbook);
    format_set_num_format(m_date, "dd.mm.yyyy");
    return m_sheet != nullptr;
}

void XlsxWriter::writeHeader(const QStringList& names)
{
    for (int column = 0; column < names.size(); ++column)
        writeCell(column, names.at(column), m_bold);
    ++m_row;
}

void XlsxWriter::writeRow(const QVariantList& values)
{
    for (int column = 0; column < values.size(); ++column)
        writeCell(column, values.at(column), nullptr);
    ++m_row;
}

void XlsxWriter::writeCell(int column, const QVariant& value, lxw_format* format)
{
    // An invalid value writes nothing, yet the caller's column count goes on: {1, invalid, 3}
    // fills columns A and C.
    if (!m_sheet || !value.isValid())
        return;
    const auto col = static_cast<lxw_col_t>(column);
    lxw_error result = LXW_NO_ERROR;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        result = worksheet_write_number(m_sheet, m_row, col, value.toDouble(), format);
        break;
    case QMetaType::Bool:
        result = worksheet_write_boolean(m_sheet, m_row, col, value.toBool() ? 1 : 0, format);
        break;
    case QMetaType::QDate: {
        const QDate date = value.toDate();
        if (const auto serial = NumberFormat::dateToSerial(date)) {
            result = worksheet_write_number(m_sheet, m_row, col, *serial, m_date);
        } else {
            const QByteArray text = date.toString(QStringLiteral("dd.MM.yyyy")).toUtf8();
            result = worksheet_write_string(m_sheet, m_row, col, text.constData(), format);
        }
        break;
    }
    default: {
        const QString text = value.toString();
        // Counts UTF-16 units: 32,767 pass, while 32,768 record an error and leave the cell out.
        if (text.size() > kMaxTextLength) {
            fail(QStringLiteral("Zeile %1, Spalte %2: Der Text ist länger als %3 Zeichen.")
                     .arg(m_row + 1)
                     .arg(column + 1)
                     .arg(kMaxTextLength));
            return;
        }
        result = worksheet_write_string(m_sheet, m_row, col, text.toUtf8().constData(), format);
        break;
    }
    }
    if (result != LXW_NO_ERROR)
        fail(QStringLiteral("Zeile %1, Spalte %2: %3")
                 .arg(m_row + 1)
                 .arg(column + 1)
                 .arg(lxw_strerror(result)));
}

bool XlsxWriter::close()
{
    if (!m_workbook)
        return false;
    const lxw_error result = workbook_close(m_workbook);
    // workbook_close() frees the workbook even when it fails, so both pointers are dropped before
    // anything can use them again.
    m_workbook = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR)
        fail(QString::fromUtf8(lxw_strerror(result)));
    if (!m_error.isEmpty()) {
        QFile::remove(m_partPath);
        return false;
    }
    // QFile::rename() does not overwrite, so an existing target has to go first; after a failed
    // write the function has already returned and left it untouched.
    QFile::remove(m_path);
    if (!QFile::rename(m_partPath, m_path)) {
        fail(QStringLiteral("Sie kann nicht an ihren Platz geschrieben werden."));
        QFile::remove(m_partPath);
        return false;
    }
    return true;
}

} // namespace orv::formats
