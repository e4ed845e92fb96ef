#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace orv::test {

// Writes a legacy Excel workbook (.xls) with Perl's Spreadsheet::WriteExcel, a writer that owes
// nothing to ours. Each row is a list of cells "COLUMN=kind:value": kind s text, n number,
// z number shown as 00000 (a postcode cell), d date yyyy-mm-dd shown as dd.mm.yyyy. Row 1 of the
// sheet is a heading over every column used; the rows follow from row 2.
class PerlWorkbook
{
public:
    // Empty on success, else what perl said.
    static QString write(const QString& path, const QList<QStringList>& rows);
};

} // namespace orv::test
