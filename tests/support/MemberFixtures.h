#pragma once

#include "core/imports/MemberLayout.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace orv::test {

// Three members in each member-list layout, as the member administrations export them: umlauts
// and a Turkish name, a postcode and a house number as number cells and as text with leading
// zeros, dates of birth as date cells, empty cells, and a country that `staat` does not know.
// expected() is what the import must store for them (selected columns, by list text).
namespace MemberFixtures {

using Format = core::MemberLayout::Format;
using Stored = QMap<QString, QString>; // column -> value

// Gives Germany and Turkey the codes the member administrations use ("Deutschland"/"D",
// "Türkei"/"TR"); the shipped table leaves them empty.
void teachCountries(const QSqlDatabase& master);

// Cells for PerlWorkbook of a workbook layout (not ZmdCsv).
QList<QStringList> workbookRows(Format format);
// The CSV export of the member administration ZMD, as bytes in UTF-8 or Windows-1252.
QByteArray zmdCsv(bool utf8);
// A longer ZMD export in UTF-8: men born 31.12.1960 in Hannover, Germans; a member without any
// name stands for a blank line.
struct Member
{
    QString firstName;
    QString surname;
    QString street;
};
QByteArray zmdCsvOf(const QList<Member>& members);

QList<Stored> expected(Format format);
// The stored members in the columns expected() names, ordered by id.
QList<Stored> stored(const QSqlDatabase& master, const QStringList& columns);

} // namespace MemberFixtures
} // namespace orv::test
