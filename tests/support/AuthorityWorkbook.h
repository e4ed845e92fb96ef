#pragma once

#include <QString>

namespace orv::test {

// Workbooks in the election authority's layout, written by an independent writer (Perl's
// Spreadsheet::WriteExcel), so the import is tested against a file it did not write itself.
namespace AuthorityWorkbook {

// Three election types: "Gemeinderatswahl" (authority number 1) with areas 1 Nord, 2 Süd-Ost,
// 3 Mitte; "Ortsratswahl Alt-Öhringen" (2) with areas 01 to 04; the direct election
// "Bürgermeisterwahl" (3) with one row, no area number and a run-off day. Postcodes, key parts and
// area numbers keep leading zeros (as text cells and as number cells formatted with zeros), the
// year is a number cell, the fax column is empty. Returns false when the writer failed.
bool write(const QString& path);
// A member list as a workbook: names where the authority's file has its numbers.
bool writeMemberList(const QString& path);

} // namespace AuthorityWorkbook
} // namespace orv::test
