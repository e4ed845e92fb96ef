/*
 * Tests the life of an election type through ElectionTypeService: saving with its derived columns,
 * asking for a first area, deleting, closing the screen, checking the authority number and
 * copying. prepare starts a program with one organisation and one current municipal election, and
 * the service takes its context from that session. Questions and messages go to a scripted
 * prompter, so each expected one must be announced before the call that raises it. Results are
 * read back from the tables and from the session.
 */
#include "core/data/DataModule.h"
#include "core/elections/ElectionTypeService.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::ElectionTypeService;
using core::Row;

namespace {

const QString kDeleteQuestion =
    QStringLiteral("Datensatz wirklich löschen ?\nAlle Daten für diese Wahlart werden gelöscht !'");
// The second question, expected only after a yes to the first.
const QString kDeleteAgain =
    QStringLiteral("Bestätigen Sie nochmals die Löschung aller Daten für diese Wahlart!\n"
                   "Folgende Daten werden entfernt !\n"
                   "Erfasste Wahlbereiche, Daten zur Mitgliederversammlung sowie \n"
                   "alle erfassten Bewerber und Vertrauenspersonen !");
const QString kAreaQuestion = QStringLiteral("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                             "Möchten Sie jetzt einen Wahlbereich anlegen ? ");

// A started program: organisation 1 "Ortsverein Nord", a municipal election on 05.03.23.
void prepare(test::TestApp& app)
{
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika Muster");
    app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    app.inst.addElection({.marked = true});
    app.start();
    // Needs no where clause, as prepare has added a single election. The long date and the year
    // set here must turn up again in a saved type.
    core::Sql::exec(app.inst.dm().stammDb(),
                    "update wahlen set wahldatum = '5. März 2023', wahljahr = '2023'");
}

// Fills the input in field order: the row values, the flag for a direct election and an empty
// takeover. WA_NR_K is 001 throughout and becomes the middle part of the expected wa_id.
ElectionTypeService::Input input(const char* bez, const char* gebiet, bool direct = false)
{
    return {{{"WAHLART_BEZ", bez}, {"WAHLGEB_BEZ", gebiet}, {"AMT", "Rat"}, {"WA_NR_K", "001"}}, direct, {}};
}

} // namespace

TEST(ElectionTypeService, SaveDerivesTheListTextKindDatesAndKeys)
{
    struct Case
    {
        QStringList keyParts; // AGS_LAND, AGS_REGBEZ, AGS_KREIS, AGS_VERB, AGS_GEM
        const char* wa_ags;
        const char* wa_id;
    };
    // wa_ags is the five parts joined in order: 03, 1, 51, 0000 and 000 give 031510000000. wa_id
    // appends _001_K to it, with 001 taken from WA_NR_K. When all parts are empty, wa_ags is empty
    // too and wa_id consists of the suffix alone.
    const Case cases[] = {
        {{"03", "1", "51", "0000", "000"}, "031510000000", "031510000000_001_K"},
        {{"", "", "", "", ""}, "", "_001_K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wa_id);
        test::TestApp app;
        prepare(app);
        ElectionTypeService service(app.inst.dm(), app.session, app.prompter);
        auto in = input("Gemeinderatswahl", "Musterstadt");
        // The territory keys reach the service through the takeover row, not through the edited
        // values.
        Row takeover;
        const char* parts[] = {"AGS_LAND", "AGS_REGBEZ", "AGS_KREIS", "AGS_VERB", "AGS_GEM"};
        for (int i = 0; i < 5; ++i)
            takeover.insert(parts[i], c.keyParts[i]);
        in.takeover = takeover;
        const QVariant key = service.save({}, in);
        const auto row = app.inst.dm().wahlart().byKey(key);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value("wa_ags").toString(), c.wa_ags);
        EXPECT_EQ(row->value("wa_id").toString(), c.wa_id);
        EXPECT_EQ(row->value("wa_nr_txt").toString(), key.toString());
        EXPECT_EQ(row->value("wahlart_ausw").toString(), "Gemeinderatswahl - Musterstadt");
        // None of this is in the input: the two keys must match the session, and the dates those
        // of the election.
        EXPECT_EQ(row->value("WST_NR").toString(), app.session.currentWahlNr());
        EXPECT_EQ(row->value("MD_NR").toString(), app.session.currentMdNr().toString());
        EXPECT_EQ(row->value("wahldatum").toString(), "5. März 2023");
        EXPECT_EQ(row->value("wahldatum_dat").toString(), "05.03.23");
        EXPECT_EQ(row->value("wahljahr").toString(), "2023");
        // The input's direct flag is false, so both columns must say J.
        EXPECT_EQ(row->value("WAHLBEREICH").toString(), "J");
        EXPECT_EQ(row->value("wa_mit_wk").toString(), "J");
    }
}

TEST(ElectionTypeService, DirectElectionClearsTheScopeAndAsksForNoArea)
{
    test::TestApp app;
    prepare(app);
    const QVariant key =
        app.inst.addType({.wst_nr = app.session.currentWahlNr(), .md_nr = "1", .wvs_art_kennz = "WG"});
    // Fills the long text that goes with WG, so that the test can see the save clear both columns.
    core::Sql::exec(app.inst.dm().datDb(), "update wahlart set wvs_art = 'wahlgebietsbezogener'");
    ElectionTypeService service(app.inst.dm(), app.session, app.prompter);

    // Saving under an existing key changes that type; the flag true turns it into a direct
    // election.
    service.save(key, input("Bürgermeisterwahl", "Musterstadt", true));

    const auto row = app.inst.dm().wahlart().byKey(key);
    EXPECT_EQ(row->value("WAHLBEREICH").toString(), "N");
    EXPECT_EQ(row->value("wa_mit_wk").toString(), "N");
    EXPECT_EQ(row->value("wvs_art_kennz").toString(), "");
    EXPECT_EQ(row->value("wvs_art").toString(), "");
    EXPECT_EQ(app.session.akt_wahlbereich(), "N");
    EXPECT_FALSE(service.askForFirstArea(key)); // the scripted prompter fails on any question
}

TEST(ElectionTypeService, AsksForTheFirstAreaOnlyForAnAreaTypeWithoutAreas)
{
    test::TestApp app;
    prepare(app);
    const QString nr = app.session.currentWahlNr();
    const QVariant none = app.inst.addType({.wst_nr = nr, .md_nr = "1"});
    const QVariant withArea = app.inst.addType({.wst_nr = nr, .md_nr = "1"});
    app.inst.addArea({.wa_nr = withArea.toString(), .wk_nr = "1"});
    // Has no area either, but the scope WG makes areas unnecessary, so it must not lead to the
    // question.
    const QVariant territory = app.inst.addType({.wst_nr = nr, .md_nr = "1", .wvs_art_kennz = "WG"});
    ElectionTypeService service(app.inst.dm(), app.session, app.prompter);

    // One answer is scripted, for the first call. An unexpected question fails the test, so the
    // other two calls must return false without asking.
    app.prompter.expectWarn(kAreaQuestion, true);
    EXPECT_TRUE(service.askForFirstArea(none));
    EXPECT_FALSE(service.askForFirstArea(withArea));
    EXPECT_FALSE(service.askForFirstArea(territory));
}

TEST(ElectionTypeService, DeletingAsksTwiceAndRemovesOnlyTheTypesRows)
{
    struct Case
    {
        bool first;
        bool second;
        bool deleted;
    };
    // The combination of no and then yes is left out, because a no to the first question ends the
    // dialogue.
    for (const Case c : {Case{false, false, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << c.second);
        test::TestApp app;
        prepare(app);
        const QString nr = app.session.currentWahlNr();
        const QString other = app.inst.addElection({});
        QStringList types;
        // Creates one full set of rows per election in the same database, both with area number 3.
        // A deletion that went by area number alone would hit types[1] too.
        for (const QString& wst : {nr, other}) {
            const QString waNr = app.inst.addType({.wst_nr = wst, .md_nr = "1"}).toString();
            app.inst.addArea({.wa_nr = waNr, .wk_nr = "3"});
            app.inst.addCandidate({.wa_nr = waNr, .wk_nr = "3"});
            app.inst.addTrustee({.wa_nr = waNr, .wk_nr = "3"});
            app.inst.addAssembly({.wa_nr = waNr});
            types << waNr;
        }
        app.prompter.expectWarn(kDeleteQuestion, c.first);
        // After a first no, no second answer is scripted, so asking again would fail the test.
        if (c.first)
            app.prompter.expectWarn(kDeleteAgain, c.second);

        EXPECT_EQ(ElectionTypeService(app.inst.dm(), app.session, app.prompter).remove(types[0]), c.deleted);

        auto db = app.inst.dm().datDb();
        for (const char* table : {"wahlart", "wahlbereich", "bew", "vtp", "vers"}) {
            // Only two yeses bring the rows of types[0] down to 0; those of types[1] stay in each
            // case.
            EXPECT_EQ(app.inst.count(db, table, "cast(wa_nr as text) = ?", {types[0]}), c.deleted ? 0 : 1)
                << table;
            EXPECT_EQ(app.inst.count(db, table, "cast(wa_nr as text) = ?", {types[1]}), 1) << table;
        }
    }
}

TEST(ElectionTypeService, ClosingMarksASingleTypeAndRestoresTheCurrentOne)
{
    // The counts cover the three outcomes of closing: no type to select, a single type that gets
    // marked by itself, and several types, none of which is marked.
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        test::TestApp app;
        prepare(app);
        QVariantList keys;
        // The first type is held in areas and the second is a direct election, so the session
        // values checked below reveal which one is current.
        for (int i = 0; i < count; ++i)
            keys << app.inst.addType({.wst_nr = app.session.currentWahlNr(),
                                      .md_nr = "1",
                                      .bez = i == 0 ? "Ratswahl" : "Kreiswahl",
                                      .wahlbereich = i == 0 ? "J" : "N"});
        ElectionTypeService service(app.inst.dm(), app.session, app.prompter);
        // Opened with no current type; the user looked at the last type.
        service.choose(keys.isEmpty() ? QVariant() : keys.back());
        // The empty first argument stands for the type that was current on opening, the second for
        // the one looked at last.
        service.close({}, keys.isEmpty() ? QVariant() : keys.back());

        // With two types no row is marked, yet the session must stay on the type viewed last.
        EXPECT_EQ(app.inst.count(app.inst.dm().datDb(), "wahlart", "wa_kennz = 'X'"), count == 1 ? 1 : 0);
        if (count == 0) {
            EXPECT_EQ(app.session.statusLine2(),
                      "Ortsverein Nord -  K E I N E   W A H L A R T   D E F I N I E R T  !");
            EXPECT_TRUE(app.session.currentWaNr().isNull());
        } else {
            EXPECT_EQ(app.session.currentWaNr(), keys.back());
            EXPECT_EQ(app.session.statusLine2(), count == 1 ? "Ortsverein - Ratswahl/Gemeinde Musterstadt"
                                                            : "Ortsverein - Kreiswahl/Gemeinde Musterstadt");
            EXPECT_EQ(app.session.akt_wahlbereich(), count == 1 ? "J" : "N");
        }
    }
}

TEST(ElectionTypeService, AuthorityNumberIsUniqueAmongTheElectionsTypesWithTheSameKey)
{
    test::TestApp app;
    prepare(app);
    const QString nr = app.session.currentWahlNr();
    const QVariant first = app.inst.addType({.wst_nr = nr, .md_nr = "1"});
    const QVariant second = app.inst.addType({.wst_nr = nr, .md_nr = "1"});
    // Gives the number and the state key to the first type alone; the second is the one checked
    // against it.
    core::Sql::exec(app.inst.dm().datDb(),
                    "update wahlart set WA_NR_K = '001', AGS_LAND = '03' where WA_NR = ?", {first});
    ElectionTypeService service(app.inst.dm(), app.session, app.prompter);
    const Row key{{"AGS_LAND", "03"}};

    // One message is scripted, for the single call below that must find a collision. The calls
    // that find the number free must stay silent.
    app.prompter.expectInform("Wahlart \"ID\" ist bereits vergeben - Speicherung nicht möglich!");
    EXPECT_FALSE(service.waNrKFree(second, key, "001"));
    EXPECT_TRUE(service.waNrKFree(first, key, "001")) << "a type does not collide with itself";
    EXPECT_TRUE(service.waNrKFree(second, key, "002"));
    // The same number is free under a different key, here 15 instead of 03.
    EXPECT_TRUE(service.waNrKFree(second, Row{{"AGS_LAND", "15"}}, "001"));
}

TEST(ElectionTypeService, CopyingATypeKeepsItsDataButLeavesTheTerritoryEmpty)
{
    test::TestApp app;
    prepare(app);
    // 7 differs from the session's organisation, so the MD_NR check below can tell a replaced
    // value from a copied one.
    const QVariant source =
        app.inst.addType({.wst_nr = app.session.currentWahlNr(), .md_nr = "7", .wahlbereich = "N"});
    // These two columns stand for data that the copy must take along unchanged.
    core::Sql::exec(app.inst.dm().datDb(), "update wahlart set BEH_MAIL = 'wahl@stadt.de', AGS_GEM = '001'");
    const QVariant copy = ElectionTypeService(app.inst.dm(), app.session, app.prompter).copyType(source);
    const auto row = app.inst.dm().wahlart().byKey(copy);
    ASSERT_TRUE(row);
    EXPECT_NE(copy, source);
    EXPECT_EQ(row->value("WAHLART_BEZ").toString(), "Gemeinderatswahl");
    EXPECT_EQ(row->value("WAHLBEREICH").toString(), "N");
    EXPECT_EQ(row->value("BEH_MAIL").toString(), "wahl@stadt.de");
    EXPECT_EQ(row->value("AGS_GEM").toString(), "001");
    EXPECT_EQ(row->value("MD_NR").toString(), app.session.currentMdNr().toString());
    // The name of the territory is emptied, whereas its key part AGS_GEM, checked above, is
    // carried over.
    EXPECT_EQ(row->value("WAHLGEB_BEZ").toString(), "");
}
