/*
 * Runs the switch between organisations and election types against a temporary installation and
 * checks both the session and the marks in the databases. The fixture starts an application with
 * two organisations, and the tests then call the switch in the order a dialog would: mayOpen, the
 * lists, then preview, commit or cancel. Preview and cancel show only in the session, while commit
 * also moves the 'X' marks. A second start on the same databases must arrive at the same selection
 * from those marks.
 */
#include "core/data/Sql.h"
#include "core/installation/Startup.h"
#include "core/session/ElectionTypeSwitch.h"
#include "core/session/LinkRule.h"
#include "core/session/MenuRule.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// One election shared by both organisations. A has two types, of which only the council election
// is marked, so switching to the mayor's election is a real change. B's marked type shows whether
// a switch by A touches rows that are not its own.
struct Fixture
{
    test::TestApp app;
    QString election;
    QString a;
    QString b;
    QString councilA;
    QString mayorA;
    QString councilB;

    // Niedersachsen, municipal election; organisation A works on its council election, B has
    // its own marked type.
    Fixture()
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        a = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
        b = app.inst.addOrganisation("Kreisverband").toString();
        // State "1" and an election with default values are what give the folder NDS\KW\0\DAT that
        // the tests open later.
        app.inst.markState("1");
        election = app.inst.addElection({.marked = true});
        councilA = app.inst
                       .addType({.wst_nr = election,
                                 .md_nr = a,
                                 .bez = "Ratswahl",
                                 .gebiet = "Musterstadt",
                                 .wvs_art_kennz = "WK",
                                 .marked = true})
                       .toString();
        mayorA = app.inst
                     .addType({.wst_nr = election,
                               .md_nr = a,
                               .bez = "Bürgermeisterwahl",
                               .gebiet = "Musterstadt",
                               .wahlbereich = "N",
                               .wvs_art_kennz = "WG"})
                     .toString();
        councilB = app.inst
                       .addType({.wst_nr = election,
                                 .md_nr = b,
                                 .bez = "Kreiswahl",
                                 .gebiet = "Landkreis",
                                 .marked = true})
                       .toString();
        // Comes last, because the tests expect the session to start out on the organisation and
        // type marked above.
        app.start();
    }

    // Returns the first column of each result row as text, so the query has to select the key
    // first. A query over several rows also needs an "order by", because the callers compare whole
    // lists.
    QStringList marked(const QString& sql, QSqlDatabase db)
    {
        QStringList keys;
        for (const core::Row& r : core::Sql::rows(db, sql))
            keys << r.first().toString();
        return keys;
    }
};

// The nomination tables' links. The area table of a direct election keeps whatever link it
// had, so it depends on the way there, not on the state.
std::vector<core::TableLink> nominationLinks(const core::Links& links)
{
    return {links.vtp, links.bew, links.vers};
}

} // namespace

// Commits the mayor's election for A and checks the marks, the session, and then a second session
// built from the stored marks alone.
TEST(ElectionTypeSwitch, CommitMarksStateAndRestartRestoresIt)
{
    Fixture f;
    core::ElectionTypeSwitch sw(f.app.inst.dm(), f.app.session, f.app.prompter);
    ASSERT_TRUE(sw.mayOpen());
    const auto orgs = sw.organisations();
    ASSERT_EQ(orgs.size(), 2u);
    // The list text is both parts of the name with a space between them. B has no second part, so
    // the space stays at the end: "Kreisverband ".
    EXPECT_EQ(orgs[0].auswahl, "Kreisverband ") << "sorted by the list text";
    // A is second in the list but is still preselected, so the choice follows the mark and not the
    // position.
    EXPECT_EQ(sw.preselectedOrganisation().toString(), f.a);
    const auto orgA = orgs[1];
    const auto types = sw.types(orgA.md_nr);
    ASSERT_EQ(types.size(), 2u);
    // The marked council election is preselected although the mayor's election stands first in the
    // list.
    EXPECT_EQ(core::ElectionTypeSwitch::preselectedType(types).toString(), f.councilA);
    EXPECT_EQ(sw.types(orgA.md_nr, core::ElectionTypeSwitch::Filter::Direktwahlen).size(), 1u);
    const auto mayor = types[0];
    // Guards the index above: the rest of the test is meaningless if the first entry is not the
    // mayor's election.
    ASSERT_EQ(mayor.wa_nr.toString(), f.mayorA);

    sw.commit(orgA, mayor);

    // The marks live in two databases: the organisation's in the master database, the election
    // type's in the database of the election folder.
    QSqlDatabase dat = f.app.inst.electionDb("NDS\\KW\\0\\DAT");
    EXPECT_EQ(f.marked("select MD_NR from mandant where md_kennz = 'X'", f.app.inst.dm().stammDb()),
              QStringList{f.a});
    // A's mark has moved from councilA to mayorA, so A still has exactly one marked type.
    EXPECT_EQ(f.marked("select WA_NR from wahlart where wa_kennz = 'X' order by WA_NR", dat),
              (QStringList{f.mayorA, f.councilB}))
        << "the other organisation keeps its own marked type";
    const auto& s = f.app.session;
    // These values belong to the mayor's type as the fixture created it ("N" and "WG"), which
    // shows that the session took them from the new type and not from the council election.
    EXPECT_EQ(s.akt_wahlbereich(), "N");
    EXPECT_EQ(s.akt_wvs_art(), "WG");
    EXPECT_EQ(s.akt_wahl_nr(), "4");
    EXPECT_EQ(s.currentWaNr().toString(), f.mayorA);
    EXPECT_EQ(s.statusLine1(), "KOMMUNALWAHL - 05.03.23 / Benutzer: Erika Muster");
    // After a commit the line carries only the first part of the name, "Ortsverein" without
    // "Nord".
    EXPECT_EQ(s.statusLine2(), "Ortsverein - Bürgermeisterwahl/Musterstadt");
    EXPECT_FALSE(s.menu().value("Wahlkreise"));
    EXPECT_TRUE(s.menu().value("BewerberDaten1"));
    // With a direct election the nominations hang on the election type itself, which fits the
    // constituency menu item being switched off above.
    EXPECT_EQ(s.links().bew.master, core::TableLink::Master::Wahlart);

    // A new start on the same installation comes back to the same selection. The start names
    // the organisation by its list text, the switch by its name.
    core::Session restarted;
    test::CountingAssistant assistant;
    // An empty string means the start succeeded. The new session has no knowledge of the switch,
    // so everything compared below must come from the databases.
    ASSERT_EQ(core::Startup(f.app.inst.dm(), restarted, f.app.prompter, assistant, f.app.env).run(), "");
    EXPECT_EQ(restarted.currentMdNr().toString(), f.a);
    EXPECT_EQ(restarted.currentWaNr().toString(), f.mayorA);
    EXPECT_EQ(restarted.akt_wahlbereich(), s.akt_wahlbereich());
    EXPECT_EQ(restarted.akt_wvs_art(), s.akt_wvs_art());
    EXPECT_EQ(restarted.akt_wahl_nr(), s.akt_wahl_nr());
    EXPECT_EQ(restarted.menu(), s.menu());
    EXPECT_EQ(nominationLinks(restarted.links()), nominationLinks(s.links()));
    EXPECT_EQ(restarted.statusLine1(), s.statusLine1());
    EXPECT_EQ(restarted.statusLine2(), "Ortsverein Nord - Bürgermeisterwahl/Musterstadt");
}

// Follows a preview by both forms of cancel. No commit happens in between, so the marks at the end
// must be those the fixture set.
TEST(ElectionTypeSwitch, PreviewAndCancelLeaveTheMarks)
{
    Fixture f;
    core::ElectionTypeSwitch sw(f.app.inst.dm(), f.app.session, f.app.prompter);
    // Index 1 is A, because "Kreisverband " sorts before "Ortsverein Nord".
    const auto orgA = sw.organisations()[1];
    const auto mayor = sw.types(orgA.md_nr)[0];
    sw.preview(orgA, mayor);
    // A preview already changes the session and uses the full list text, "Ortsverein Nord", unlike
    // a commit.
    EXPECT_EQ(f.app.session.statusLine2(), "Ortsverein Nord - Bürgermeisterwahl/Musterstadt");
    EXPECT_EQ(f.app.session.akt_wahlbereich(), "N");
    // The type passed here is the previewed one, yet the session returns to councilA, the type
    // that is still marked.
    sw.cancel(orgA, mayor);
    EXPECT_EQ(f.app.session.statusLine2(), "Ortsverein - Bürgermeisterwahl/Musterstadt");
    EXPECT_EQ(f.app.session.akt_wahlbereich(), "J") << "the kind of the active type is back";
    EXPECT_EQ(f.app.session.currentWaNr().toString(), f.councilA);
    // Without a type in the list there is nothing to return to, so the status line says that none
    // is defined and uses the list text of the organisation again.
    sw.cancel(orgA, std::nullopt);
    EXPECT_EQ(f.app.session.statusLine2(),
              "Ortsverein Nord -  K E I N E   W A H L A R T   D E F I N I E R T  !");
    QSqlDatabase dat = f.app.inst.electionDb("NDS\\KW\\0\\DAT");
    EXPECT_EQ(f.marked("select WA_NR from wahlart where wa_kennz = 'X' order by WA_NR", dat),
              (QStringList{f.councilA, f.councilB}));
}

// Covers the two reasons for mayOpen to refuse. Each case builds its own application, so no rows
// carry over from one to the next.
TEST(ElectionTypeSwitch, MenuCommandRefusesWithoutOrganisationOrType)
{
    struct Case
    {
        bool organisation;
        const char* message;
    };
    const Case cases[] = {{false, "Es wurde noch keine Organisation erfasst!"},
                          {true, "Für diese Organisation wurde noch keine Wahlart erfasst!"}};
    for (const Case& c : cases) {
        test::TestApp app;
        app.inst.addParty("Bürgerpartei");
        app.inst.markState("1");
        const QString election = app.inst.addElection({.marked = true});
        if (c.organisation) {
            const QString own = app.inst.addOrganisation("Ortsverein", "", true).toString();
            const QString other = app.inst.addOrganisation("Kreisverband").toString();
            // A type of another organisation in the right election must not count either; together
            // with the row below, each key matches once but never both in one row.
            app.inst.addType({.wst_nr = election, .md_nr = other});
            // A type of the same organisation in another election does not count.
            app.inst.addType({.wst_nr = "999", .md_nr = own});
        }
        app.start();
        // The expectation has to be set before mayOpen runs, because that call is what shows the
        // message.
        app.prompter.expectInform(c.message);
        EXPECT_FALSE(core::ElectionTypeSwitch(app.inst.dm(), app.session, app.prompter).mayOpen())
            << c.message;
    }
}
