#include "core/data/TableBuilders.h"

#include "core/data/DataModule.h"
#include "core/data/Schema.h"

#include <optional>
#include <sqlite3.h>

namespace orv::core {

TableBuilders::TableBuilders(DataModule& dm) : m_dm(dm) {}

void TableBuilders::rebuild(bool inMasterDatabase, const TableDef& table)
{
    const QSqlDatabase db = inMasterDatabase ? m_dm.stammDb() : m_dm.datDb();
    // Inside the caller's transaction the table is rebuilt as part of the caller's work (the
    // filling that follows reuses the pages the old rows leave, with one journal and one sync);
    // otherwise in a transaction of its own.
    sqlite3* raw = Sql::handle(db);
    std::optional<Transaction> own;
    if (!raw || sqlite3_get_autocommit(raw))
        own.emplace(db);
    Sql::exec(db, QStringLiteral("DROP TABLE IF EXISTS ") + Sql::ident(table.name));
    Sql::exec(db, table.createStatement());
    if (own)
        own->commit();
}

void TableBuilders::import_temp_anlegen()
{
    rebuild(false, Schema::importTemp());
}
void TableBuilders::import_stamm_anlegen()
{
    rebuild(false, Schema::importStamm());
}
void TableBuilders::mitglieder_anlegen()
{
    rebuild(true, Schema::mitglieder());
}
void TableBuilders::export_bew_vtp_anlegen()
{
    rebuild(false, Schema::exportBewWithTrustees());
}
void TableBuilders::export_bew_anlegen()
{
    rebuild(false, Schema::exportBewCandidates());
}
void TableBuilders::export_pruefliste_anlegen()
{
    rebuild(false, Schema::exportCheckList());
}

} // namespace orv::core
