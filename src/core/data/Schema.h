#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace orv::core {

// One column of a table as the program creates it: name and SQL type ("VARCHAR(50)", "text",
// "integer", "blob").
struct ColumnDef
{
    QString name;
    QString type;
};

// A table the program creates. The key, when there is one, is an integer primary key with
// autoincrement that comes first.
struct TableDef
{
    QString name;
    QString key; // empty: no key column of its own (SQLite's rowid serves)
    std::vector<ColumnDef> columns;

    QStringList columnNames() const; // key first, when there is one
    // The width of a VARCHAR column, 0 for other types and unknown columns.
    int width(const QString& column) const;
    // "CREATE TABLE IF NOT EXISTS name (...)" with the columns in their order.
    QString createStatement() const;
};

// Every table of the master database, the election database and the two update lists, in the
// layout existing installations have, plus the staging layouts the table builders create.
namespace Schema {

std::vector<TableDef> masterTables();   // DATEN/daten.s3db
std::vector<TableDef> electionTables(); // every dat.s3db
TableDef updateNet();                   // SV_UPDATES/update_net.s3db
TableDef updateList();                  // SV_UPDATES/update_list.s3db
// How many characters a VARCHAR column of an election table takes; 0 for any other column, so
// an input field allows what the table holds.
int electionWidth(const QString& table, const QString& column);

// Staging layouts; two builders share a table name each, so these are separate definitions.
TableDef importTemp();
TableDef importStamm();
TableDef mitglieder();
TableDef exportBewWithTrustees();
TableDef exportBewCandidates();
TableDef exportCheckList();
TableDef exportVtp();

} // namespace Schema
} // namespace orv::core
