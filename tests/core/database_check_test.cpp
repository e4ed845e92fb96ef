/*
 * Checks the repair of an election and a master database at program start, and the builders that
 * create work tables on demand. The check tests first take columns or a table away to imitate an
 * older database, then run `DatabaseCheck` twice: the first run adds what is lacking, the second
 * must change nothing. The builder tests compare the tables created with the layouts in `Schema`,
 * down to column count and declared width.
 */
#include "core/data/DataModule.h"
#include "core/data/DatabaseCheck.h"
#include "core/data/Schema.h"
#include "core/data/Sql.h"
#include "core/data/TableBuilders.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateRules.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {
// Maps area number to rank. The rank stays a `QVariant` so that a null can be told from 0. Area
// numbers must be unique in the table, or a later row would replace an earlier one in the map.
QMap<QString, QVariant> ranks(const QSqlDatabase& db)
{
    QMap<QString, QVariant> out;
    for (const Row& r : Sql::rows(db, "select WK_NR, WK_RANG from wahlbereich"))
        out.insert(r.value("WK_NR").toString(), r.value("WK_RANG"));
    return out;
}
} // namespace

TEST(DatabaseCheck, AddsAndFillsTheRankOnceOnly)
{
    test::TempInstallation inst;
    DataModule& dm = inst.dm();
    // An election database from before the rank column existed.
    Sql::exec(dm.datDb(), "alter table wahlbereich drop column WK_RANG");
    // Inserted after the column is gone, so these areas have no rank until the check fills it.
    for (const char* wk : {"1", "2", "DW", "0", "10"})
        inst.addArea({.wa_nr = "1", .wk_nr = wk, .bez = "Bezirk"});
    Session session;
    SessionWriter write(session);
    // The session values must be set before the check, because the run also applies the links
    // whose sort order is tested below.
    write.set_akt_wahl_nr("4");
    write.set_akt_wahlbereich("J");
    test::ScriptedPrompter prompter;
    StateRules rules(dm, session, prompter);

    // The result is true on this run, which adds the column, and false on the second, which finds
    // it present.
    EXPECT_TRUE(DatabaseCheck(dm, rules).run());
    auto r = ranks(dm.datDb());
    // A numeric area number becomes the rank of the same value. Stored as a number, 10 sorts after
    // 2, which it would not do as text. "DW" and "0" give no rank and stay null.
    EXPECT_EQ(r.value("1").toInt(), 1);
    EXPECT_EQ(r.value("2").toInt(), 2);
    EXPECT_EQ(r.value("10").toInt(), 10);
    EXPECT_TRUE(r.value("DW").isNull());
    EXPECT_TRUE(r.value("0").isNull());
    EXPECT_EQ(session.links().wahlbereich.sort, "auswahl") << "links applied after the check";

    // A second start changes no rank, also not for an area added since.
    inst.addArea({.wa_nr = "1", .wk_nr = "3", .bez = "Neu"});
    // A rank changed by hand shows whether the second run fills again: it would turn the 5 back
    // into 1 and give the new area "3" a rank.
    Sql::exec(dm.datDb(), "update wahlbereich set WK_RANG = 5 where WK_NR = '1'");
    EXPECT_FALSE(DatabaseCheck(dm, rules).run());
    r = ranks(dm.datDb());
    EXPECT_EQ(r.value("1").toInt(), 5);
    EXPECT_TRUE(r.value("3").isNull());
}

TEST(DatabaseCheck, AddsTheColumnsAnOlderDatabaseLacksAndKeepsItsRows)
{
    test::TempInstallation inst;
    DataModule& dm = inst.dm();
    inst.addArea({.wa_nr = "1", .wk_nr = "1", .bez = "Bezirk"});
    // One row in the master database, to see that adding a column keeps the data already there.
    Sql::exec(dm.stammDb(), "insert into mandant (BEH_BEZ_01, BEH_BEZ_02) values ('Ortsverein', 'Nord')");
    // Databases of an older version: columns added since are missing, in both databases.
    Sql::exec(dm.datDb(), "alter table bew drop column bew_rufname_stimm");
    Sql::exec(dm.datDb(), "alter table vers drop column vers_uhrzeit");
    // Dropping the column also discards its value "Nord", so after the check it is back but null,
    // while `BEH_BEZ_01` still holds "Ortsverein".
    Sql::exec(dm.stammDb(), "alter table mandant drop column BEH_BEZ_02");
    Sql::exec(dm.datDb(), "drop table import_temp");
    Session session;
    SessionWriter write(session);
    write.set_akt_wahl_nr("4");
    test::ScriptedPrompter prompter;
    StateRules rules(dm, session, prompter);

    DatabaseCheck(dm, rules).run();
    EXPECT_TRUE(Sql::columnNames(dm.datDb(), "bew").contains("bew_rufname_stimm"));
    EXPECT_TRUE(Sql::columnNames(dm.datDb(), "vers").contains("vers_uhrzeit"));
    EXPECT_TRUE(Sql::columnNames(dm.stammDb(), "mandant").contains("BEH_BEZ_02"));
    EXPECT_EQ(Sql::scalar(dm.stammDb(), "select BEH_BEZ_01 from mandant").toString(), "Ortsverein");
    EXPECT_TRUE(Sql::scalar(dm.stammDb(), "select BEH_BEZ_02 from mandant").isNull());
    QStringList present = Sql::columnNames(dm.datDb(), "bew");
    // Index 2 must be the layout of `bew`, so this line depends on the order of the list in
    // `Schema`.
    QStringList layout = Schema::electionTables()[2].columnNames();
    // Both lists are sorted because SQLite appends an added column at the end of the table,
    // whatever its place in the layout.
    present.sort();
    layout.sort();
    EXPECT_EQ(present, layout);
    // A scratch table is made by its builder when needed, not by the check.
    EXPECT_EQ(
        Sql::scalar(dm.datDb(), "select count(*) from sqlite_master where name = 'import_temp'").toInt(), 0);

    // Nothing left to add: a second start writes nothing.
    const qint64 changes = Sql::scalar(dm.datDb(), "select total_changes()").toLongLong();
    DatabaseCheck(dm, rules).run();
    EXPECT_EQ(Sql::scalar(dm.datDb(), "select total_changes()").toLongLong(), changes);
}

TEST(TableBuilders, EachBuilderCreatesItsLayoutEmpty)
{
    test::TempInstallation inst;
    DataModule& dm = inst.dm();
    TableBuilders builders(dm);
    Sql::exec(dm.datDb(), "insert into export (wa_nr) values ('1')");
    // Leaves a row in a table that is about to be built, so the later count of 0 shows that its
    // builder does not keep old contents.
    Sql::exec(dm.stammDb(), "insert into mitglieder (MTGL_NACHNAME) values ('Muster')");

    struct Case
    {
        // Pointer to the builder method, so one loop can run them all.
        void (TableBuilders::*build)();
        TableDef layout;
        // True when the table belongs to the master database, false for the election database.
        bool master;
        int columns;
    };
    // The order counts, because builders can share a table name and the later one replaces the
    // table. The column counts include `id` and are written out here, so a column lost from a
    // layout is noticed even when table and layout still agree.
    const Case cases[] = {
        {&TableBuilders::import_temp_anlegen, Schema::importTemp(), false, 35},
        {&TableBuilders::import_stamm_anlegen, Schema::importStamm(), false, 35},
        {&TableBuilders::mitglieder_anlegen, Schema::mitglieder(), true, 27},
        {&TableBuilders::export_bew_vtp_anlegen, Schema::exportBewWithTrustees(), false, 88},
        {&TableBuilders::export_bew_anlegen, Schema::exportBewCandidates(), false, 56},
        {&TableBuilders::export_pruefliste_anlegen, Schema::exportCheckList(), false, 54},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.name.toStdString());
        (builders.*c.build)();
        // Checked straight after its own build, before a later builder of the same name can
        // replace the table.
        const QSqlDatabase db = c.master ? dm.stammDb() : dm.datDb();
        const QStringList names = Sql::columnNames(db, c.layout.name);
        EXPECT_EQ(names, c.layout.columnNames());
        EXPECT_EQ(names.size(), c.columns);
        EXPECT_EQ(names.front(), "id");
        EXPECT_EQ(Sql::scalar(db, QString("select count(*) from %1").arg(c.layout.name)).toInt(), 0);
        // SQLite keeps the text of the create statement, so the comparison below depends on its
        // exact case and spacing.
        const QString ddl =
            Sql::scalar(db, "select sql from sqlite_master where name = ?", {c.layout.name}).toString();
        EXPECT_TRUE(ddl.contains("id integer PRIMARY KEY autoincrement not null")) << ddl.toStdString();
    }
    // The last builder of a shared name decides the layout.
    EXPECT_EQ(Sql::columnNames(dm.datDb(), "export_bew").mid(0, 6),
              (QStringList{"id", "wa_nr", "wk_nr", "wa_nr_k", "wa_id", "bew_nr"}));
}

TEST(TableBuilders, WidthsThatDifferBetweenTheTwoCandidateLayouts)
{
    // Returns the declared type of a column, or "missing" for an unknown name, so that a renamed
    // column shows up as a readable mismatch.
    auto type = [](const TableDef& t, const QString& column) {
        for (const ColumnDef& c : t.columns)
            if (c.name == column)
                return c.type.toStdString();
        return std::string("missing");
    };
    // The same column can have another width in each layout: `bew_gebdat` has 100 characters in
    // the check list but 50 in the candidate export.
    EXPECT_EQ(type(Schema::exportCheckList(), "bew_gebdat"), "VARCHAR(100)");
    EXPECT_EQ(type(Schema::exportCheckList(), "bew_beruf"), "VARCHAR(200)");
    EXPECT_EQ(type(Schema::exportBewCandidates(), "bew_gebdat"), "VARCHAR(50)");
    EXPECT_EQ(type(Schema::exportBewCandidates(), "bew_gebort"), "VARCHAR(50)");
    EXPECT_EQ(type(Schema::exportBewWithTrustees(), "bew_nr"), "integer");
    EXPECT_EQ(type(Schema::exportBewWithTrustees(), "vt2_ortschaft"), "VARCHAR(50)");
    // Skips the first 71 of the 88 columns. The remaining 17 must be the block from `vt2_anrede`
    // to `vt2_mobil`, so a column inserted before it shifts the start and fails the test.
    const QStringList trusteeTail = Schema::exportBewWithTrustees().columnNames().mid(71);
    EXPECT_EQ(trusteeTail.front(), "vt2_anrede");
    EXPECT_EQ(trusteeTail.back(), "vt2_mobil");
}
