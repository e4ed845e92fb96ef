/*
 * Checks how rows from the database are addressed and stored. Columns are found by their exact
 * stored spelling, the column constants must fit the schema definitions, and a Table must give
 * back the same values as a list of row maps. The first and last tests read real SQLite files of a
 * temporary installation, while the middle one compares definitions and opens no database.
 */
#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/data/Table.h"
#include "support/TempInstallation.h"

#include <gtest/gtest.h>

using namespace orv;
namespace db = core::db;

// The names code reads by are the names the databases hold, in their case.
TEST(Rows, ColumnsAreReadByTheirStoredNames)
{
    test::TempInstallation inst;
    inst.addParty("Bürgerpartei", "BP");
    const auto stamm = inst.dm().stamm().first();
    ASSERT_TRUE(stamm.has_value());
    EXPECT_EQ(core::Rows::text(*stamm, db::stamm::P_BEZ_KURZ), "BP");
    EXPECT_EQ(core::Rows::text(*stamm, db::stamm::P_BEZ), "Bürgerpartei");

    // "wa_nr" is lower case in wahlen and upper case in wahlart; a row knows only its own spelling.
    inst.addElection({.kz_land = "2", .stem = "LSA\\KW\\0", .marked = true});
    const auto rows = core::Sql::rows(inst.dm().stammDb(), QStringLiteral("select * from wahlen"));
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_EQ(rows.size(), 1u);
    const core::Row& wahlen = rows.front();
    // The election was added without a wa_nr, so the 4 is the helper's default.
    EXPECT_EQ(core::Rows::text(wahlen, db::wahlen::wa_nr), "4");
#ifdef QT_NO_DEBUG
    // With QT_NO_DEBUG defined, a wrong column name throws, and ADD_FAILURE is reached if nothing
    // was thrown. Otherwise the same read ends the process, which is why the other branch needs a
    // death test that looks for the column name in the error output.
    try {
        core::Rows::text(wahlen, db::wahlart::WA_NR);
        ADD_FAILURE() << "a row without the column must not read as empty";
    } catch (const core::DbException& e) {
        EXPECT_TRUE(e.driverText().startsWith("Die Spalte \"WA_NR\" fehlt im gelesenen Datensatz"))
            << e.driverText().toStdString();
    }
#else
    EXPECT_DEATH(core::Rows::text(wahlen, db::wahlart::WA_NR), "WA_NR");
#endif
}

// Every constant of a table is a column of it, and the layout the program creates uses them.
TEST(Rows, ConstantsNameTheCreatedLayout)
{
    // An unknown table is recorded as a failure and answered with an empty definition, so the
    // comparisons that follow fail normally instead of reading through a bad reference.
    const auto find = [](const std::vector<core::TableDef>& tables, QLatin1String name) {
        for (const core::TableDef& t : tables)
            if (t.name == name)
                return t;
        ADD_FAILURE() << "no table " << name.data();
        return core::TableDef{};
    };
    const auto master = core::Schema::masterTables();
    const auto election = core::Schema::electionTables();
    EXPECT_EQ(find(master, db::mandant::table).key, db::mandant::MD_NR);
    EXPECT_EQ(find(master, db::wahlen::table).key, db::wahlen::ID);
    EXPECT_EQ(find(election, db::wahlart::table).key, db::wahlart::WA_NR);
    EXPECT_EQ(find(election, db::wahlbereich::table).key, db::wahlbereich::NR);
    const QStringList vtp = find(election, db::vtp::table).columnNames();
    for (QLatin1String c :
         {db::vtp::vt1_ortschaft, db::vtp::vt2_ortschaft, db::vtp::vt4_mobil, db::vtp::wst_nr})
        EXPECT_TRUE(vtp.contains(c)) << c.data();
    // The numbered columns are not uniform: vt1 and vt2 have an ortschaft, vt3 has none, so names
    // must not be built by counting.
    EXPECT_FALSE(vtp.contains(QStringLiteral("vt3_ortschaft")));
    const QStringList wahlbereich = find(election, db::wahlbereich::table).columnNames();
    EXPECT_TRUE(wahlbereich.contains(db::wahlbereich::nrn_nicht_mitgl));
    EXPECT_TRUE(core::Schema::updateList().columnNames().contains(db::update_list::up_install));
}

// A table holds what the row maps hold, typed alike, so a list may read either way.
TEST(Rows, TableHoldsWhatRowMapsHold)
{
    test::TempInstallation inst;
    const QSqlDatabase db = inst.dm().datDb();
    core::Sql::exec(db, QStringLiteral("create table probe (n integer, r real, t text, e text, b blob)"));
    core::Sql::exec(db, QStringLiteral("insert into probe values (7, 2.5, 'Süd', null, x'00ff')"));
    // Nulls and values swap places against the first row, and the empty text in t stands against
    // the null in e, so the two must stay distinct.
    core::Sql::exec(db, QStringLiteral("insert into probe values (null, null, '', 'x', null)"));
    // The bound "-" excludes neither row; it sends a parameter through both readers. A null in t
    // would fail the comparison and drop its row. Ordering by rowid lets the results be compared
    // index by index.
    const QString sql = QStringLiteral("select n, r, t, e, b from probe where t <> ? order by rowid");
    const std::vector<core::Row> maps = core::Sql::rows(db, sql, {QStringLiteral("-")});
    const core::Table table = core::Sql::table(db, sql, {QStringLiteral("-")});
    EXPECT_EQ(table.columns(), (QStringList{"n", "r", "t", "e", "b"}));
    ASSERT_EQ(table.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.row(i), maps[std::size_t(i)]);
        // QVariant can treat numbers of different types as equal, so equal rows do not yet prove
        // equal types.
        for (const QString& column : table.columns())
            EXPECT_EQ(table.value(i, column).metaType(), maps[std::size_t(i)].value(column).metaType())
                << column.toStdString();
    }
    EXPECT_EQ(table.value(0, "t").toString(), "Süd");
    EXPECT_TRUE(table.value(0, "e").isNull());
    // With two rows the valid indexes are 0 and 1. Index 2 and an unknown column both give an
    // invalid QVariant rather than an error.
    EXPECT_FALSE(table.value(2, "n").isValid());
    EXPECT_FALSE(table.value(0, "nothing").isValid());

    // Maps with different columns come back as they went in.
    const std::vector<core::Row> uneven{{{"NR", 7}, {"NAME", "Nord"}}, {{"NR", 9}, {"ORT", "Hannover"}}};
    // The maps share NR but differ in NAME and ORT. Row 0 must come back without an ORT key, since
    // even an empty one would make the maps unequal.
    const core::Table fromMaps(uneven);
    EXPECT_EQ(fromMaps.rowCount(), 2);
    EXPECT_EQ(fromMaps.row(0), uneven[0]);
    EXPECT_EQ(fromMaps.row(1), uneven[1]);
    EXPECT_EQ(core::Table(std::vector<core::Row>{}).rowCount(), 0);
}
