/*
 * Copies what OdsMissedCells finds into the workbook that liborcus has already filled.
 */
#include "formats/OdsReader.h"

#include "formats/OdsMissedCells.h"

namespace orv::formats {

void OdsReader::addMissedCells(const QByteArray& bytes, OrcusWorkbook* book) const
{
    for (const OdsMissedCells::Cell& cell : OdsMissedCells::read(bytes)) {
        // An invalid value marks an entry with only a format; putting it would erase the number.
        if (cell.value.isValid())
            book->put(cell.sheet, cell.row, cell.column, cell.value);
        if (cell.format.kind != NumberFormat::Kind::Plain)
            book->setFormat(cell.sheet, cell.row, cell.column, cell.format);
    }
}

} // namespace orv::formats
