/*
 * Tests saving and deleting elections against the databases of a temporary installation. prepare
 * sets up master data and one marked municipal election and starts the program, so that the
 * session has a current election. The tests then add rows, call ElectionService and read the
 * tables back: the election itself is a row of wahlen in the master database, while its types,
 * areas, candidates, trustees and assemblies lie in the election database of its folder.
 */
#include "core/data/DataModule.h"
#include "core/elections/ElectionService.h"
#include "core/session/SessionWriter.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;
using core::ElectionService;
using core::ElectionValues::dateColumns;

namespace {

const QString kNds = QStringLiteral("NDS\\KW\\0\\DAT");
const QString kLsa = QStringLiteral("LSA\\KW\\0\\DAT");

// A started program in Niedersachsen whose current election is a municipal one.
QString prepare(test::TestApp& app)
{
    // The rows come first and app.start() last, so that the session begins with finished data and
    // the marked election as its current one.
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika Muster");
    app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    const QString nr = app.inst.addElection({.marked = true});
    app.start();
    return nr;
}

} // namespace

TEST(ElectionService, SaveDerivesEveryColumnFromKindStateAndDate)
{
    struct Case
    {
        const char* state;
        int kind;
        const char* wa_nr;
        const char* caption;
        const char* folder;
    };
    // The kinds 0, 1, 2 and 3 are stored as wa_nr 4, 3, 1 and 2. The folder is made of state,
    // kind, 0 and DAT, so state 3 with kind 1 gives BB, LW, 0, DAT. BUNDESTAGSWAHL has no state
    // part and EUROPAWAHL no folder at all.
    const Case cases[] = {
        {"1", 0, "4", "KOMMUNALWAHL", "NDS\\KW\\0\\DAT"},
        {"3", 1, "3", "LANDTAGSWAHL", "BB\\LW\\0\\DAT"},
        {"2", 2, "1", "BUNDESTAGSWAHL", "BW\\0\\DAT"},
        {"1", 3, "2", "EUROPAWAHL", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        test::TestApp app;
        prepare(app);
        // prepare leaves state 1 behind, so the state of the case is set both in the master
        // database and in the running session.
        app.inst.markState(c.state);
        core::SessionWriter(app.session).set_akt_land(c.state);
        ElectionService service(app.inst.dm(), app.session, app.prompter);
        // An empty key asks for a new election; the key returned leads to the stored row.
        const QVariant id = service.save({}, dateColumns(QDate(2023, 10, 8)), c.kind);
        const auto row = app.inst.dm().wahlen().byKey(id);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->value("NR").toString(), id.toString());
        EXPECT_EQ(row->value("wa_nr").toString(), c.wa_nr);
        EXPECT_EQ(row->value("wahl_bez").toString(), c.caption);
        EXPECT_EQ(row->value("wa_bez").toString(), c.caption);
        EXPECT_EQ(row->value("wahl_auswahl").toString(), QString(c.caption) + " - 08.10.23");
        EXPECT_EQ(row->value("wahldatum").toString(), "8. Oktober 2023");
        EXPECT_EQ(row->value("wahljahr").toString(), "2023");
        EXPECT_EQ(row->value("kz_land").toString(), c.state);
        EXPECT_EQ(row->value("wa_pfad_d").toString(), c.folder);
        // The second path must be filled exactly when the first one is, so it is empty just for
        // EUROPAWAHL.
        EXPECT_EQ(row->value("wa_pfad_ex").toString().isEmpty(), QString(c.folder).isEmpty());
        EXPECT_EQ(row->value("wa_aktiv").toString(), "J");
        EXPECT_TRUE(row->value("wa_kennz").toString().isEmpty()) << "a new election is not made current";
    }
}

TEST(ElectionService, ChangingTheDateRewritesTheDatesOfEveryTypeOfTheElection)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QString other = app.inst.addElection({.wahldatum_dat = "01.01.22"});
    for (int i = 0; i < 3; ++i)
        app.inst.addType({.wst_nr = nr, .md_nr = "1"});
    // Belongs to the other election and has no date, so it shows whether the update stays within
    // its own WST_NR.
    const QVariant foreign = app.inst.addType({.wst_nr = other, .md_nr = "1"});

    ElectionService(app.inst.dm(), app.session, app.prompter)
        .save(app.session.currentWahlId(), dateColumns(QDate(2021, 12, 31)), 0);

    auto db = app.inst.dm().datDb();
    // The three columns derive from one QDate. A type with a single stale column drops out of the
    // count, so 3 means that all of them were fully rewritten.
    EXPECT_EQ(app.inst.count(db, "wahlart",
                             "WST_NR = ? and wahldatum_dat = '31.12.21' and wahldatum = '31. Dezember 2021' "
                             "and wahljahr = '2021'",
                             {nr}),
              3);
    EXPECT_TRUE(app.inst.dm().wahlart().byKey(foreign)->value("wahldatum_dat").toString().isEmpty());
}

TEST(ElectionService, DeletingRemovesEverythingUnderTheElectionAndNothingElse)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QString other = app.inst.addElection({});
    // Election to delete: a type held in areas (area 3) and a direct election.
    const QString areas = app.inst.addType({.wst_nr = nr, .md_nr = "1"}).toString();
    // The direct election gets no area row; its candidate and trustee carry DW in place of an area
    // number.
    const QString direct = app.inst.addType({.wst_nr = nr, .md_nr = "1", .wahlbereich = "N"}).toString();
    app.inst.addArea({.wa_nr = areas, .wk_nr = "3", .bez = "Mitte"});
    for (const QString& waNr : {areas, direct}) {
        const QString wk = waNr == areas ? "3" : "DW";
        app.inst.addCandidate({.wa_nr = waNr, .wk_nr = wk, .wst_nr = nr});
        app.inst.addTrustee({.wa_nr = waNr, .wk_nr = wk, .wst_nr = nr});
        app.inst.addAssembly({.wa_nr = waNr});
    }
    // Another election in the same database, with the same area number.
    const QString kept = app.inst.addType({.wst_nr = other, .md_nr = "1"}).toString();
    app.inst.addArea({.wa_nr = kept, .wk_nr = "3", .bez = "Mitte"});
    app.inst.addCandidate({.wa_nr = kept, .wk_nr = "3", .wst_nr = other});
    app.inst.addTrustee({.wa_nr = kept, .wk_nr = "3", .wst_nr = other});
    app.inst.addAssembly({.wa_nr = kept});

    ElectionService(app.inst.dm(), app.session, app.prompter).remove(app.session.currentWahlId());

    auto db = app.inst.electionDb(kNds);
    EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "wahlen", "NR = ?", {nr}), 0);
    for (const char* table : {"wahlart", "wahlbereich", "bew", "vtp", "vers"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(app.inst.count(db, table), 1) << "only the other election's row is left";
        // Together with the total of 1 above, this proves that the remaining row is the right one.
        // The cast makes it a text comparison, however the column stores the number.
        EXPECT_EQ(app.inst.count(db, table, "cast(wa_nr as text) = ?", {kept}), 1);
    }
}

TEST(ElectionService, DeletingAnElectionOfAnotherDatabaseCleansThatDatabase)
{
    test::TestApp app;
    prepare(app);
    const QString lsa = app.inst.addElection({.kz_land = "2", .stem = "LSA\\KW\\0"});
    // databaseFolder puts the rows into the LSA database, while the session's current election
    // stays in the NDS one.
    const QString type = app.inst.addType({.wst_nr = lsa, .md_nr = "1", .databaseFolder = kLsa}).toString();
    app.inst.addArea({.wa_nr = type, .wk_nr = "1", .databaseFolder = kLsa});
    app.inst.addCandidate({.wa_nr = type, .wk_nr = "1", .wst_nr = lsa, .databaseFolder = kLsa});
    app.inst.addTrustee({.wa_nr = type, .wk_nr = "1", .wst_nr = lsa, .databaseFolder = kLsa});
    app.inst.addAssembly({.wa_nr = type, .databaseFolder = kLsa});
    // The open database holds a type with the same number, which belongs to the current election.
    const QString openType =
        app.inst.addType({.wst_nr = app.session.currentWahlNr(), .md_nr = "1"}).toString();
    // The test depends on equal numbers: if they differed, a deletion in the wrong database would
    // match nothing and go unnoticed.
    ASSERT_EQ(openType, type);

    ElectionService(app.inst.dm(), app.session, app.prompter).remove(lsa.toLongLong());

    auto own = app.inst.electionDb(kLsa);
    for (const char* table : {"wahlart", "wahlbereich", "bew", "vtp", "vers"})
        EXPECT_EQ(app.inst.count(own, table), 0) << table;
    // The type in the open database must survive although it has the deleted type's number.
    EXPECT_EQ(app.inst.count(app.inst.electionDb(kNds), "wahlart"), 1);
    EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "wahlen", "NR = ?", {lsa}), 0);
}
