#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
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
    ASSERT_EQ(rows.size(), 1u);
    const core::Row& wahlen = rows.front();
    EXPECT_EQ(core::Rows::text(wahlen, db::wahlen::wa_nr), "4");
#ifdef QT_NO_DEBUG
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
    EXPECT_FALSE(vtp.contains(QStringLiteral("vt3_ortschaft")));
    const QStringList wahlbereich = find(election, db::wahlbereich::table).columnNames();
    EXPECT_TRUE(wahlbereich.contains(db::wahlbereich::nrn_nicht_mitgl));
    EXPECT_TRUE(core::Schema::updateList().columnNames().contains(db::update_list::up_install));
}
