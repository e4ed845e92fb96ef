#pragma once

#include "formats/NumberFormat.h"

#include <QByteArray>
#include <QVariant>

#include <vector>

namespace orv::formats {

// What liborcus 0.17 leaves out when it reads an .ods: boolean cells, and the number styles of
// number cells (a postcode stored as 1067 and shown 01067). The reader takes them from the
// package's content.xml itself.
class OdsMissedCells
{
public:
    struct Cell
    {
        int sheet; // in the document's order
        int row;
        int column;
        QVariant value;      // a bool, or invalid where only the format is missed
        NumberFormat format; // ZeroPadded for a number shown with leading zeros
    };

    // Throws what liborcus throws for a damaged package, and the German reason for a ZIP
    // directory that ZipDirectory refuses; damaged XML ends the reading quietly,
    // because liborcus has already refused it.
    static std::vector<Cell> read(const QByteArray& package);
};

} // namespace orv::formats
