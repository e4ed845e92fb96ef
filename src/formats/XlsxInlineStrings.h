#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

namespace orv::formats {

// The text of the cells that hold their string inline (t="inlineStr"), as libxlsxwriter's
// constant-memory mode and gnumeric write them. liborcus 0.17 passes such cells over without
// their text, so the reader takes it from the package itself.
class XlsxInlineStrings
{
public:
    struct Cell
    {
        int sheet; // in the workbook's order
        int row;
        int column;
        QString text;
    };

    // Throws what liborcus throws for a damaged package or damaged XML, and the German reason
    // for a ZIP directory that ZipDirectory refuses.
    static std::vector<Cell> read(const QByteArray& package);

    // "B12" or "$B$12" as 0-based row and column; false for anything else or beyond Excel's
    // 1,048,576 rows and 16,384 columns.
    static bool parseReference(std::string_view reference, int& row, int& column);
};

} // namespace orv::formats
