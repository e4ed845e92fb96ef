#pragma once

#include <QString>
#include <QStringList>

namespace orv::core {

// How one election table is tied to the current election type or area. The program shows each
// table as a query derived from this and the current rows, in place of linked table cursors.
struct TableLink
{
    enum class Master { None, Wahlart, Wahlbereich };
    Master master = Master::None;
    QStringList fields; // linked fields, e.g. {"WA_NR", "WK_NR"}; empty: every row
    QString sort;       // order by, empty: stored order

    bool operator==(const TableLink&) const = default;
};

struct Links
{
    TableLink wahlbereich;
    TableLink vtp;
    TableLink bew;
    TableLink vers;

    bool operator==(const Links&) const = default;
};

namespace LinkRule {

// tabellen_verknuepfen: the standard links for the current kind. Only municipal kinds ("4", "5")
// are linked; state, federal and European elections keep whatever links they had.
Links linkTables(const Links& current, const QString& akt_wahl_nr, const QString& akt_wahlbereich);
// wahlbereiche_alle: with areas ("J"), the area table shows every area row in stored order.
Links allAreas(const Links& current, const QString& akt_wahlbereich);
// vtp_je_wahlart: the trustees of the whole election type.
Links trusteesPerType(const Links& current);

} // namespace LinkRule
} // namespace orv::core
