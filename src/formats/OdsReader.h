#pragma once

#include "formats/OrcusReader.h"

namespace orv::formats {

// Reads the cell values of an OpenDocument spreadsheet (.ods), as LibreOffice writes it. Date
// cells are dates; number cells keep the leading zeros their number style asks for.
class OdsReader : public OrcusReader
{
public:
    OdsReader() : OrcusReader(OrcusWorkbook::Format::Ods) {}

protected:
    void addMissedCells(const QByteArray& bytes, OrcusWorkbook* book) const override;
};

} // namespace orv::formats
