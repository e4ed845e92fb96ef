/*
 * Puts the inline strings found by a separate pass over the package into the workbook, and leaves
 * turning cells into text to CellText.
 */
#include "formats/XlsxReader.h"

#include "formats/CellText.h"
#include "formats/XlsxInlineStrings.h"

namespace orv::formats {

void XlsxReader::addMissedCells(const QByteArray& bytes, OrcusWorkbook* book) const
{
    for (const XlsxInlineStrings::Cell& cell : XlsxInlineStrings::read(bytes))
        book->put(cell.sheet, cell.row, cell.column, cell.text);
}

QString XlsxReader::text(const QVariant& cell)
{
    return CellText::of(cell);
}

} // namespace orv::formats
