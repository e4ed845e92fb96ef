#pragma once

#include "formats/XlsCell.h"
#include "formats/XlsNumberFormat.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv::formats {

// What the BIFF8 parser hands to the reader: raw cell values with their format, before any of
// them is turned into text. Kept compact because a member list has a million cells.
struct XlsWorkbookData
{
    struct Cell
    {
        double value = 0; // number, 0/1 for a boolean, the code of an error
        quint32 row = 0;
        quint32 string = 0; // index into strings for text cells
        quint16 column = 0;
        quint16 xf = 0;
        XlsCell::Kind kind = XlsCell::Kind::Empty;
    };

    struct Sheet
    {
        QString name;
        std::vector<Cell> cells;       // ordered by row, then column; no two at one place
        std::vector<quint32> rowStart; // first cell of each row in cells, rowCount + 1 entries
        int rowCount = 0;
        int columnCount = 0;
    };

    QStringList strings;                    // shared strings first, then every other cell text
    std::vector<XlsNumberFormat> xfFormats; // the number format of each cell format (XF)
    std::vector<Sheet> sheets;
    bool system1904 = false;
};

} // namespace orv::formats
