#include "core/data/DatabaseCheck.h"

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/session/StateRules.h"

namespace orv::core {

DatabaseCheck::DatabaseCheck(DataModule& dm, StateRules& rules) : m_dm(dm), m_rules(rules) {}

bool DatabaseCheck::run()
{
    const QSqlDatabase db = m_dm.datDb();
    const QStringList columns = Sql::columnNames(db, db::wahlbereich::table);
    const bool added = !columns.contains(db::wahlbereich::WK_RANG, Qt::CaseInsensitive);
    m_rules.wahlbereiche_alle();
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
    // The candidate screens list an area's candidates and look up the other rows of a changed
    // person; without these an election database of many thousand candidates is read in full.
    Sql::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS bew_area ON bew (wa_nr, wk_nr)"));
    Sql::exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS bew_person ON bew (coalesce(bew_nachname, ''), "
                                 "coalesce(bew_vorname, ''), coalesce(bew_gebdat, ''))"));
    m_rules.tabellen_verknuepfen();
    return added;
}

} // namespace orv::core
