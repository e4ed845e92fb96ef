/*
 * Turns the bytes of an .xls file into cells and row texts that callers can query. Opening runs
 * the bytes through the container and then the record parser, and the resulting workbook data is
 * kept behind a shared pointer only if both succeed. Texts, dates and kinds are not worked out at
 * that point but on each access, from the raw value and the format of the cell. Single lookups use
 * the row index and a binary search, while whole-sheet reads walk the sorted cell list once.
 */
#include "formats/XlsReader.h"

#include "formats/CellText.h"
#include "formats/XlsBiffParser.h"
#include "formats/XlsContainer.h"
#include "formats/XlsWorkbookData.h"

#include <QFile>
#include <QFileInfo>

namespace orv::formats {

namespace {

QString errorText(int code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    // An unlisted code still gets a text, so the cell does not pass for an empty one.
    default:
        return QStringLiteral("#ERROR");
    }
}

// The text of a cell as the program stores it; for dates also the kind, date and time it names.
QString cellText(const XlsWorkbookData& data, const XlsWorkbookData::Cell& c, XlsCell::Kind* kind,
                 QDate* date, QTime* time)
{
    *kind = c.kind;
    switch (c.kind) {
    case XlsCell::Kind::Text:
        return data.strings.at(c.string);
    case XlsCell::Kind::Bool:
        return CellText::boolean(c.value != 0);
    case XlsCell::Kind::Error:
        return errorText(static_cast<int>(c.value));
    case XlsCell::Kind::Number: {
        static const NumberFormat plain;
        // A format index past the table falls back to the plain format instead of reading out of
        // bounds.
        const NumberFormat& format = c.xf < data.xfFormats.size() ? data.xfFormats[c.xf] : plain;
        // A date format alone does not make a date: if the serial names none, such as a negative
        // one, the cell stays a Number and gets its number text below.
        if (format.isDate() && NumberFormat::serialToDate(c.value, data.system1904, date, time)) {
            *kind = XlsCell::Kind::Date;
            if (format.kind == NumberFormat::Kind::Time)
                return CellText::time(*time, format.seconds);
            if (format.kind == NumberFormat::Kind::DateTime)
                return CellText::dateTime(*date, *time, format.seconds);
            return CellText::date(*date);
        }
        return CellText::number(c.value, format);
    }
    // Dates are recognised above from a Number and its format, so a cell stored with kind Date
    // would give an empty text.
    case XlsCell::Kind::Date:
    case XlsCell::Kind::Empty:
        break;
    }
    return {};
}

XlsCell makeCell(const XlsWorkbookData& data, const XlsWorkbookData::Cell& c)
{
    XlsCell::Kind kind;
    QDate date;
    QTime time;
    QString text = cellText(data, c, &kind, &date, &time);
    // For an Error cell the value holds the error code, which must not surface as a number, so it
    // is reported as 0 like a Text.
    const double number = kind == XlsCell::Kind::Text ? 0 : c.value;
    return XlsCell(kind, std::move(text), kind == XlsCell::Kind::Error ? 0 : number, date, time);
}

} // namespace

XlsReader::XlsReader() = default;

XlsReader XlsReader::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        XlsReader reader;
        reader.m_error = FormatError::cannotOpen(path);
        return reader;
    }
    // Mapped rather than read: a member list of tens of megabytes need not be copied once more.
    const qint64 size = file.size();
    // An empty file or a failed mapping falls through to readAll; empty bytes then end in the
    // container's own error message.
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        XlsReader reader = fromData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), static_cast<qsizetype>(size)),
            path);
        // The container that views the mapping is gone once fromData returns, so nothing kept in
        // reader may point into these bytes.
        file.unmap(mapped);
        return reader;
    }
    return fromData(file.readAll(), path);
}

XlsReader XlsReader::fromData(const QByteArray& data, const QString& name)
{
    XlsReader reader;
    // Has to outlive the parser, which reads from the stream this object owns or views.
    const XlsContainer container(data);
    if (!container.isOk()) {
        reader.m_error = FormatError(name, container.error());
        return reader;
    }
    auto book = std::make_shared<XlsWorkbookData>();
    XlsBiffParser parser(container.workbookStream());
    if (!parser.parse(book.get())) {
        reader.m_error = FormatError(name, parser.error());
        return reader;
    }
    // Set only after a complete parse, so a failed reader has no sheets and the accessors return
    // empty results.
    reader.m_data = std::move(book);
    return reader;
}

QStringList XlsReader::sheetNames() const
{
    QStringList names;
    if (m_data)
        for (const auto& sheet : m_data->sheets)
            names.append(sheet.name);
    return names;
}

int XlsReader::sheetCount() const
{
    return m_data ? static_cast<int>(m_data->sheets.size()) : 0;
}

int XlsReader::rowCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? m_data->sheets[static_cast<size_t>(sheet)].rowCount : 0;
}

int XlsReader::columnCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? m_data->sheets[static_cast<size_t>(sheet)].columnCount : 0;
}

XlsCell XlsReader::cell(int row, int column, int sheet) const
{
    // rowCount is 0 for an invalid sheet, so this test also guards the sheet index used below.
    if (row < 0 || row >= rowCount(sheet) || column < 0)
        return {};
    const auto& s = m_data->sheets[static_cast<size_t>(sheet)];
    // rowStart needs one entry more than there are rows: with 0, 2, 2, 5 row 1 is empty and row 2
    // owns cells 2 to 4.
    const auto begin = s.cells.begin() + s.rowStart[static_cast<size_t>(row)];
    const auto end = s.cells.begin() + s.rowStart[static_cast<size_t>(row) + 1];
    // Works only while the cells of a row are sorted by column; gaps are not stored and come back
    // as empty cells.
    const auto it = std::lower_bound(begin, end, column,
                                     [](const XlsWorkbookData::Cell& c, int col) { return c.column < col; });
    if (it == end || it->column != column)
        return {};
    return makeCell(*m_data, *it);
}

XlsCell XlsReader::cell(int row, QStringView columnLetters, int sheet) const
{
    // Invalid letters become column -1, which yields an empty cell.
    return cell(row, columnIndex(columnLetters), sheet);
}

void XlsReader::forEachRow(int sheet, const std::function<void(int row, const QStringList& texts)>& f) const
{
    const int count = rowCount(sheet);
    if (count == 0)
        return;
    const auto& s = m_data->sheets[static_cast<size_t>(sheet)];
    XlsCell::Kind kind;
    QDate date;
    QTime time;
    // Runs on across rows, so the cells must be sorted by row; one out of order would stop it and
    // leave all later rows blank.
    size_t i = 0;
    for (int row = 0; row < count; ++row) {
        // A new list for each row: a caller that keeps the row would otherwise make the next one
        // copy it before overwriting every cell.
        QStringList texts(s.columnCount);
        // Writes through this pointer are unchecked, so every cell's column must be below
        // columnCount.
        QString* out = texts.data();
        for (; i < s.cells.size() && s.cells[i].row == row; ++i)
            out[s.cells[i].column] = cellText(*m_data, s.cells[i], &kind, &date, &time);
        f(row, texts);
    }
}

QList<QStringList> XlsReader::rows(int sheet) const
{
    QList<QStringList> result;
    result.reserve(rowCount(sheet));
    forEachRow(sheet, [&](int, const QStringList& texts) { result.append(texts); });
    return result;
}

int XlsReader::columnIndex(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return -1;
    int index = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return -1;
        // Letters count from 1, not 0, so that A and AA differ: AB gives 1, then 1 * 26 + 2 = 28,
        // and the final subtraction makes it index 27.
        index = index * 26 + (u - u'A' + 1);
    }
    return index - 1;
}

} // namespace orv::formats
