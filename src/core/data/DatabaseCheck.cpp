#include "core/data/DatabaseCheck.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/session/StateRules.h"

namespace orv::core {

namespace {

// Adds the columns of the layouts that the database's tables lack, in one transaction. A table
// that is missing as a whole is left to the checks that refuse such a database.
void addMissingColumns(const QSqlDatabase& db, const std::vector<TableDef>& layouts)
{
    QStringList statements;
    for (const TableDef& layout : layouts) {
        QStringList present;
        for (const Row& column :
             Sql::rows(db, QStringLiteral("select name from pragma_table_info(?)"), {layout.name}))
            present << column.value(QStringLiteral("name")).toString();
        if (present.isEmpty())
            continue;
        for (const ColumnDef& column : layout.columns)
            if (!present.contains(column.name, Qt::CaseInsensitive))
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(Sql::ident(layout.name), Sql::ident(column.name), column.type);
    }
    if (statements.isEmpty())
        return;
    Transaction tx(db);
    for (const QString& statement : statements)
        Sql::exec(db, statement);
    tx.commit();
}

// The tables that hold the user's data; the scratch tables of imports, exports and checks are
// made afresh by their builders, some in more than one layout.
std::vector<TableDef> lastingElectionTables()
{
    const QStringList lasting{db::wahlart::table, db::wahlbereich::table, db::bew::table, db::vtp::table,
                              db::vers::table};
    std::vector<TableDef> tables;
    for (const TableDef& t : Schema::electionTables())
        if (lasting.contains(t.name))
            tables.push_back(t);
    return tables;
}

} // namespace

DatabaseCheck::DatabaseCheck(DataModule& dm, StateRules& rules) : m_dm(dm), m_rules(rules) {}

bool DatabaseCheck::run()
{
    m_rules.wahlbereiche_alle();
    const bool added = upgrade(m_dm);
    m_rules.tabellen_verknuepfen();
    return added;
}

bool DatabaseCheck::upgrade(DataModule& dm)
{
    const QSqlDatabase db = dm.datDb();
    const QStringList columns = Sql::columnNames(db, db::wahlbereich::table);
    const bool added = !columns.contains(db::wahlbereich::WK_RANG, Qt::CaseInsensitive);
    if (added) {
        Transaction tx(db);
        Sql::exec(db, QStringLiteral("Alter Table wahlbereich ADD COLUMN WK_RANG integer"));
        // Only areas with a positive number get a rank; "DW", "0" and other texts stay empty.
        const auto areas =
            Sql::rows(db, QStringLiteral("select rowid as rid, WK_NR from wahlbereich order by rowid"));
        for (const Row& area : areas) {
            bool ok = false;
            const int rank = Rows::text(area, db::wahlbereich::WK_NR).trimmed().toInt(&ok);
            if (ok && rank > 0)
                Sql::exec(db, QStringLiteral("update wahlbereich set WK_RANG = ? where rowid = ?"),
                          {rank, area.value(QStringLiteral("rid"))});
        }
        tx.commit();
    }
    addMissingColumns(db, lastingElectionTables());
    addMissingColumns(dm.stammDb(), Schema::masterTables());
    // The candidate screens list an area's candidates and look up the other rows of a changed
    // person; without these an election database of many thousand candidates is read in full.
    Sql::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS bew_area ON bew (wa_nr, wk_nr)"));
    Sql::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS bew_person ON bew (coalesce(bew_nachname, ''), "
                                 "coalesce(bew_vorname, ''), coalesce(bew_gebdat, ''))"));
    return added;
}

} // namespace orv::core
