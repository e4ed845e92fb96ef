/*
 * Tests switching the running program to another election with ElectionSwitch. prepare creates
 * four elections and starts with the municipal one; the tests commit another key and check what
 * has to change together: the mark in wahlen, the open election database and the session's values,
 * menu, status lines and links. commit returns an error text, empty on success, and after a
 * failure the old election must still be in force.
 */
#include "core/data/Sql.h"
#include "core/session/ElectionSwitch.h"
#include "support/TestApp.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

// Keys of the rows prepare creates, so that tests can refer to an election without knowing its
// number.
struct Prepared
{
    QVariant org;
    QString municipal;   // NDS municipal election, marked, with an active type
    QString stateLevel;  // NDS state election
    QString brandenburg; // BB municipal election with an active direct-election type
    QString withoutType; // LSA municipal election without types
};

Prepared prepare(test::TestApp& app)
{
    Prepared p;
    app.inst.addParty("Partei", "P");
    app.inst.addUser("Erika Muster");
    p.org = app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    p.municipal = app.inst.addElection({.marked = true});
    // The type needs both keys: wst_nr ties it to the election, md_nr to the organisation.
    app.inst.addType({.wst_nr = p.municipal, .md_nr = p.org.toString(), .marked = true});
    p.stateLevel = app.inst.addElection(
        {.wa_nr = "3", .stem = "NDS\\LW\\0", .wahl_bez = "LANDTAGSWAHL", .wahldatum_dat = "08.10.23"});
    p.brandenburg = app.inst.addElection({.kz_land = "3", .stem = "BB\\KW\\0", .wahldatum_dat = "26.05.24"});
    // This type is stored in the Brandenburg election's own database, so the switch can find it
    // only once that file is open.
    app.inst.addType({.wst_nr = p.brandenburg,
                      .md_nr = p.org.toString(),
                      .bez = "Bürgermeisterwahl",
                      .gebiet = "Bernau",
                      .wahlbereich = "N",
                      .marked = true,
                      .databaseFolder = "BB\\KW\\0\\DAT"});
    p.withoutType = app.inst.addElection({.kz_land = "2", .stem = "LSA\\KW\\0", .wahldatum_dat = "09.06.24"});
    app.start();
    return p;
}

// group_concat puts the numbers of all marked elections into one string, such as 1,3. Comparing it
// with a single key therefore also fails when an old mark was left behind.
QString markedElection(test::TestApp& app)
{
    return Sql::scalar(app.inst.dm().stammDb(), "select group_concat(NR) from wahlen where wa_kennz = 'X'")
        .toString();
}

} // namespace

TEST(ElectionSwitch, ToAStateElection)
{
    test::TestApp app;
    const Prepared p = prepare(app);
    ElectionSwitch sw(app.inst.dm(), app.session, app.prompter);
    EXPECT_EQ(sw.preselected(), p.municipal);
    ASSERT_EQ(sw.choices().size(), 4u);
    EXPECT_EQ(sw.choices()[1].wahl_auswahl, "LANDTAGSWAHL - 08.10.23");
    // Taken before the switch as the reference for the last check.
    const Links before = app.session.links();

    // An empty text means success; the checks below make sense only after that.
    ASSERT_TRUE(sw.commit(p.stateLevel).isEmpty());
    const Session& s = app.session;
    EXPECT_EQ(markedElection(app), p.stateLevel);
    EXPECT_EQ(app.inst.dm().connections().file(Connections::or_dat), app.inst.path("NDS/LW/0/DAT/dat.s3db"));
    EXPECT_EQ(s.akt_land(), "1");
    EXPECT_EQ(s.akt_wahl_nr(), "3");
    // State 1 followed by election number 3 gives 13.
    EXPECT_EQ(s.akt_land_wahl(), "13");
    EXPECT_EQ(s.pfad_reports(), app.inst.path("NDS/LW/0/REP"));
    EXPECT_EQ(s.pfad_rtf(), app.inst.path("NDS/LW/0/REP/rtf")) << "the text-block folder follows the switch";
    EXPECT_EQ(s.statusLine1(), "LANDTAGSWAHL - 08.10.23 / Benutzer: Erika Muster");
    EXPECT_EQ(s.statusLine2(), "Ortsverein Nord");
    EXPECT_TRUE(s.menu().value("Landeswahlvorschlag1"));
    EXPECT_TRUE(s.menu().value("rep_lw"));
    EXPECT_FALSE(s.menu().value("BewerberDaten1"));
    EXPECT_FALSE(s.menu().value("Reports"));
    EXPECT_EQ(s.links(), before) << "state elections keep their links";
}

TEST(ElectionSwitch, ToAnElectionWithADirectElectionTypeAndToOneWithoutType)
{
    test::TestApp app;
    const Prepared p = prepare(app);
    ElectionSwitch sw(app.inst.dm(), app.session, app.prompter);
    ASSERT_TRUE(sw.commit(p.brandenburg).isEmpty());
    EXPECT_EQ(app.session.statusLine2(), "Ortsverein - Bürgermeisterwahl/Bernau");
    EXPECT_EQ(app.session.akt_wahlbereich(), "N") << "refreshed from the type the switch found";
    EXPECT_TRUE(app.session.menu().value("rep_dw"));
    EXPECT_EQ(app.session.links().bew.master, TableLink::Master::Wahlart);

    // Starts from the session the direct election left behind, so the values of its type must be
    // cleared actively; rep_dw below is the exception.
    ASSERT_TRUE(sw.commit(p.withoutType).isEmpty());
    EXPECT_EQ(app.session.statusLine2(),
              "Ortsverein Nord -  K E I N E   W A H L A R T   D E F I N I E R T  !");
    EXPECT_TRUE(app.session.akt_wahlbereich().isEmpty());
    EXPECT_TRUE(app.session.currentWaNr().isNull());
    // The rule leaves rep_dw as the Brandenburg direct election left it.
    EXPECT_TRUE(app.session.menu().value("rep_dw"));
}

// An election kept from an older version of the program gets the columns its database lacks
// before anything reads it.
TEST(ElectionSwitch, AnOlderElectionDatabaseGetsItsMissingColumns)
{
    test::TestApp app;
    const Prepared p = prepare(app);
    {
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older");
        // The file is changed through a connection of its own, which is closed again before the
        // switch opens the database.
        older.setDatabaseName(app.inst.path("NDS/LW/0/DAT/dat.s3db"));
        ASSERT_TRUE(older.open());
        Sql::exec(older, "alter table bew drop column bew_beruf");
        Sql::exec(older, "alter table wahlart drop column last_email");
        older.close();
    }
    // Qt requires that no QSqlDatabase object of a connection is left when it is removed; the end
    // of the block has destroyed this one.
    QSqlDatabase::removeDatabase("older");
    ElectionSwitch sw(app.inst.dm(), app.session, app.prompter);
    ASSERT_TRUE(sw.commit(p.stateLevel).isEmpty());
    // Reads the columns through the connection the switch has opened, so they must exist by the
    // time commit returns.
    EXPECT_TRUE(Sql::columnNames(app.inst.dm().datDb(), "bew").contains("bew_beruf"));
    EXPECT_TRUE(Sql::columnNames(app.inst.dm().datDb(), "wahlart").contains("last_email"));
}

TEST(ElectionSwitch, MissingElectionDatabaseChangesNothing)
{
    test::TestApp app;
    const Prepared p = prepare(app);
    // Asserted because the rest of the test means nothing if the target database is still there.
    ASSERT_TRUE(QFile::remove(app.inst.path("NDS/LW/0/DAT/dat.s3db")));
    const QString status1 = app.session.statusLine1();
    ElectionSwitch sw(app.inst.dm(), app.session, app.prompter);
    const QString error = sw.commit(p.stateLevel);
    EXPECT_TRUE(error.contains("dat.s3db")) << error.toStdString();
    // Mark, session and connection are checked separately, since a switch that stopped half way
    // could leave them pointing at different elections.
    EXPECT_EQ(markedElection(app), p.municipal);
    EXPECT_EQ(app.session.akt_wahl_nr(), "4");
    EXPECT_EQ(app.session.statusLine1(), status1);
    EXPECT_EQ(app.inst.dm().connections().file(Connections::or_dat), app.inst.path("NDS/KW/0/DAT/dat.s3db"));
}
