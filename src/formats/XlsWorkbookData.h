#pragma once

#include "formats/NumberFormat.h"
#include "formats/XlsCell.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace orv::formats {

// What the BIFF8 parser hands to the reader: raw cell values with their format, before any of
// them is turned into text. Kept compact because a member list has a million cells.
struct XlsWorkbookData
{
    // 16 bytes: an .xls sheet has at most 65,536 rows and 256 columns.
    struct Cell
    {
        union {
            double value;   // number, 0/1 for a boolean, the code of an error
            quint32 string; // index into strings for text cells
        };
        quint16 row;
        quint16 xf;
        quint8 column;
        XlsCell::Kind kind;
    };

    struct Sheet
    {
        QString name;
        std::vector<Cell> cells;       // ordered by row, then column; no two at one place
        std::vector<quint32> rowStart; // first cell of each row in cells, rowCount + 1 entries
        int rowCount = 0;
        int columnCount = 0;
    };

    QStringList strings;                 // shared strings first, then every other cell text
    std::vector<NumberFormat> xfFormats; // the number format of each cell format (XF)
    std::vector<Sheet> sheets;
    bool system1904 = false;
};

} // namespace orv::formats
