/*
 * Checks the rules for creating, renumbering, renaming and deleting areas, and what each change
 * does to the candidates (bew) and trustees (vtp) nominated there. Nominations refer to an area by
 * type and number, so a second type with the same numbers shows whether a change spills over. Each
 * database test builds its own Fixture, acts through AreaService and reads the tables back.
 * Expected messages are registered with the prompter before the call that raises them.
 */
#include "core/data/DataModule.h"
#include "core/elections/AreaService.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::AreaService;

namespace {

// A started program whose current type (Ratswahl) has areas 3 "Mitte" and 5 "Nord", each with a
// candidate and a trustee; another type of the election has an area 3 with its own nominations.
struct Fixture
{
    test::TestApp app;
    QString type;
    QString otherType;
    QVariant area3;

    // The rows go in before app.start(), so the program starts with the marked type as its current
    // one. There are three areas but four candidates and four trustees, because the other type
    // gets nominations for number 5 without having such an area. Each combination of type and
    // number thus begins with exactly one row in each table.
    Fixture()
    {
        app.inst.addParty("Bürgerpartei");
        app.inst.addUser("Erika Muster");
        app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState("1");
        const QString nr = app.inst.addElection({.marked = true});
        type = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
        otherType = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"}).toString();
        area3 = app.inst.addArea({.wa_nr = type, .wk_nr = "3", .bez = "Mitte"});
        app.inst.addArea({.wa_nr = type, .wk_nr = "5", .bez = "Nord"});
        app.inst.addArea({.wa_nr = otherType, .wk_nr = "3", .bez = "Mitte"});
        for (const QString& t : {type, otherType})
            for (const char* wk : {"3", "5"}) {
                app.inst.addCandidate({.wa_nr = t, .wk_nr = wk});
                app.inst.addTrustee({.wa_nr = t, .wk_nr = wk});
            }
        app.start();
    }

    // The type key is compared as text because it is passed as a string. The default condition "1"
    // is true for every row. The condition is joined into the SQL as it stands, while type and
    // number are bound in the order of their placeholders.
    qint64 count(const char* table, const QString& waNr, const char* wk, const QString& where = "1")
    {
        return app.inst.count(app.inst.dm().datDb(), table,
                              "cast(wa_nr as text) = ? and wk_nr = ? and " + where, {waNr, wk});
    }
};

} // namespace

// An empty number and the taken 3 are refused, each with its own message; 7 is free and passes
// without one.
TEST(AreaService, NewNumberMustBeGivenAndFree)
{
    Fixture f;
    AreaService service(f.app.inst.dm(), f.app.session, f.app.prompter);
    f.app.prompter.expectInform("Wahlbereich-Nr. muss vergeben werden!");
    EXPECT_FALSE(service.acceptNewNumber(""));
    f.app.prompter.expectInform("Wahlbereich-/Wahlkreis-Nr. ist bereits vergeben !");
    EXPECT_FALSE(service.acceptNewNumber("3"));
    EXPECT_TRUE(service.acceptNewNumber("7"));

    // An empty key makes save() create a row and return its key. The second value is a new number,
    // left empty here because 7 is already the number to store. The false arrives as "N" in
    // WK_AKTIV, and "auswahl" is put together from number and name.
    const QVariant key = service.save({}, {"7", "", "Süd", false, 4});
    const auto row = service.area(key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("auswahl").toString(), "7 - Süd");
    EXPECT_EQ(row->value("WK_AKTIV").toString(), "N");
    EXPECT_EQ(row->value("WA_NR").toString(), f.type);
    EXPECT_EQ(row->value("md_nr").toString(), "1");
    EXPECT_EQ(row->value("wahlgeb_bez").toString(), "Gemeinde Musterstadt");
    EXPECT_EQ(row->value("WK_RANG").toInt(), 4);
}

// Area 3 becomes 7. For the current type the row under 3 moves to 7 and the one under 5 stays,
// while the other type keeps its row under 3. Both tables must follow, or nominations would be
// left behind under a number that no longer exists for the type.
TEST(AreaService, RenumberingMovesOnlyThisTypesNominations)
{
    Fixture f;
    AreaService(f.app.inst.dm(), f.app.session, f.app.prompter).save(f.area3, {"3", "7", "Mitte", true, {}});

    for (const char* table : {"bew", "vtp"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(f.count(table, f.type, "3"), 0);
        EXPECT_EQ(f.count(table, f.type, "7"), 1);
        EXPECT_EQ(f.count(table, f.type, "5"), 1);
        EXPECT_EQ(f.count(table, f.otherType, "3"), 1);
    }
    const auto row = f.app.inst.dm().wahlbereich().byKey(f.area3);
    EXPECT_EQ(row->value("WK_NR").toString(), "7");
    EXPECT_EQ(row->value("auswahl").toString(), "7 - Mitte");
}

// The wanted number 5 belongs to "Nord". A move would merge the nominations of both areas, giving
// 0 under 3 and 2 under 5, so the counts of 1 and 1 show that nothing moved. The refusal concerns
// the number alone: the new name is still saved.
TEST(AreaService, RenumberingToATakenNumberKeepsEveryNumber)
{
    Fixture f;
    f.app.prompter.expectInform("Wahlbereichsnummer ist bereits vergeben !!");
    AreaService(f.app.inst.dm(), f.app.session, f.app.prompter)
        .save(f.area3, {"3", "5", "Zentrum", true, {}});

    EXPECT_EQ(f.count("bew", f.type, "3"), 1);
    EXPECT_EQ(f.count("bew", f.type, "5"), 1);
    EXPECT_EQ(f.count("vtp", f.type, "3"), 1);
    const auto row = f.app.inst.dm().wahlbereich().byKey(f.area3);
    EXPECT_EQ(row->value("WK_NR").toString(), "3");
    EXPECT_EQ(row->value("WK_BEZ").toString(), "Zentrum") << "the other changes are kept";
}

// Candidates carry a copy of the area's name in wk_bez, which has to be rewritten with the area.
// The empty second value leaves the number at 3. Neither area 5 of the same type nor area 3 of the
// other type may take the new name.
TEST(AreaService, RenamingRewritesTheAreaNameOfItsCandidatesOnly)
{
    Fixture f;
    AreaService(f.app.inst.dm(), f.app.session, f.app.prompter)
        .save(f.area3, {"3", "", "Altstadt", true, {}});

    EXPECT_EQ(f.count("bew", f.type, "3", "wk_bez = 'Altstadt'"), 1);
    EXPECT_EQ(f.count("bew", f.type, "5", "wk_bez = 'Altstadt'"), 0);
    EXPECT_EQ(f.count("bew", f.otherType, "3", "wk_bez = 'Altstadt'"), 0);
    EXPECT_EQ(f.app.inst.dm().wahlbereich().byKey(f.area3)->value("auswahl").toString(), "3 - Altstadt");
}

TEST(AreaService, DeletingAnAreaRemovesItsNominationsOnly)
{
    // Runs once with the question refused and once with it confirmed. The Fixture is created
    // inside the loop because the confirmed run deletes rows.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        Fixture f;
        f.app.prompter.expectWarn("Datensatz wirklich löschen ?\nAlle erfassten Bewerberdaten und "
                                  "Vertrauenspersonen für diesen Wahlbereich werden entfernt !",
                                  yes);
        // remove() returns the user's answer. After a no, the row under 3 is still there and three
        // areas remain; after a yes, it is gone and two remain. Area 5 and the other type keep
        // their rows either way.
        EXPECT_EQ(AreaService(f.app.inst.dm(), f.app.session, f.app.prompter).remove(f.area3), yes);
        for (const char* table : {"bew", "vtp"}) {
            EXPECT_EQ(f.count(table, f.type, "3"), yes ? 0 : 1) << table;
            EXPECT_EQ(f.count(table, f.type, "5"), 1) << table;
            EXPECT_EQ(f.count(table, f.otherType, "3"), 1) << table;
        }
        EXPECT_EQ(f.app.inst.dm().wahlbereich().count(), yes ? 2 : 3);
    }
}

// The decision depends on WK_AKTIV in the row passed in: "J" passes silently, "N" is refused with
// a message. The row need not come from the database.
TEST(AreaService, InactiveAreaTakesNoNominations)
{
    Fixture f;
    AreaService service(f.app.inst.dm(), f.app.session, f.app.prompter);
    EXPECT_TRUE(service.mayEnterNominations({{"WK_AKTIV", "J"}}));
    f.app.prompter.expectInform("Erfassung nicht möglich - Wahlbereich/Wahlkreis ist nicht aktiv!");
    EXPECT_FALSE(service.mayEnterNominations({{"WK_AKTIV", "N"}}));
}

// State 3 speaks of a Wahlkreis, states 1 and 2 of a Wahlbereich. words() is static, so no started
// program is needed.
TEST(AreaService, WordsFollowTheState)
{
    EXPECT_EQ(AreaService::words("3").number, "Wahlkreis-Nr.:");
    EXPECT_EQ(AreaService::words("3").title, "Stammdaten - Wahlkreis(e)");
    EXPECT_EQ(AreaService::words("1").list, "Auswahl Wahlbereich:");
    EXPECT_EQ(AreaService::words("2").name, "Wahlbereich-Bezeichnung:");
}
