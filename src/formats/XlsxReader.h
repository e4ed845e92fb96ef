#pragma once

#include "formats/OrcusReader.h"

namespace orv::formats {

// Reads the cell values of an Excel 2007+ workbook (.xlsx). Dates are numbers whose format is a
// date: the built-in formats 14 to 22, 27 to 36, 45 to 47 and 50 to 58, or a custom format with
// day, month or year codes.
class XlsxReader : public OrcusReader
{
public:
    XlsxReader() : OrcusReader(OrcusWorkbook::Format::Xlsx) {}

    // A cell value as text, the way a person typed it (see CellText).
    static QString text(const QVariant& cell);

protected:
    // liborcus skips inline strings, which gnumeric and many exporters write.
    void addMissedCells(const QByteArray& bytes, OrcusWorkbook* book) const override;
};

} // namespace orv::formats
