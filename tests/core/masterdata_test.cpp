/*
 * Exercises the master data services against a temporary installation and checks what ends up in
 * its databases and session. Saving a party or an organisation derives further columns from the
 * ones given, and removing an organisation reaches from the master database into the election
 * database. The user and settings services also change the Session, from which the status line and
 * the full screen flag are read. Where a test calls start(), it first seeds its rows and marks the
 * current state and election, since remove() and the status line depend on what is current.
 */
#include "core/data/Sql.h"
#include "core/masterdata/MasterRecord.h"
#include "core/masterdata/OrganisationService.h"
#include "core/masterdata/PartyService.h"
#include "core/masterdata/ProgramSettings.h"
#include "core/masterdata/UserService.h"
#include "core/session/SessionWriter.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(PartyService, SavingDerivesThePhraseOfTheKind)
{
    struct Case
    {
        const char* kennz; // empty: no kind chosen
        const char* p_art;
    };
    const Case cases[] = {{"P", "von einer Partei"},
                          {"PV", "von einer politischen Vereinigung"},
                          {"WG", "von einer Wählergruppe"},
                          {"LV", "von einer Listenvereinigung"},
                          {"EB", "von einem/einer Einzelberwerber/in"},
                          {"", "wie bisher"}};
    for (const Case& c : cases) {
        // A fresh installation for each kind keeps the final count meaningful: one row means that
        // save updated the party already there and did not add a second one.
        test::TestApp app;
        app.inst.addParty("Bürgerpartei");
        // The marker text shows whether save wrote p_art at all. With no kind chosen it has to
        // survive.
        core::Sql::exec(app.inst.dm().stammDb(), "update stamm set p_art = 'wie bisher'");
        core::Row row{{"P_BEZ", "Bürgerpartei"}};
        // For the last case the column is left out of the row instead of being stored empty, so
        // save sees a row without any kind.
        if (*c.kennz)
            row.insert("P_ART_KENNZ", c.kennz);
        core::PartyService(app.inst.dm()).save(row);
        const core::Row saved = core::MasterRecord::load(app.inst.dm());
        EXPECT_EQ(saved.value("p_art").toString().toStdString(), c.p_art) << c.kennz;
        EXPECT_EQ(app.inst.dm().stamm().count(), 1);
    }
}

TEST(PartyService, ShortNameFillsOnlyAnEmptyIdentifier)
{
    EXPECT_EQ(core::PartyService::pIdAfterShortName("", "BP"), "BP");
    EXPECT_EQ(core::PartyService::pIdAfterShortName("4711", "BP"), "4711");
    EXPECT_EQ(core::PartyService::pIdAfterShortName("", ""), "");
}

TEST(PartyService, FirstSaveCreatesTheSingleRow)
{
    test::TestApp app;
    core::PartyService(app.inst.dm()).save({{"P_BEZ", "Neue Liste"}, {"P_ART_KENNZ", "WG"}});
    // The second save carries no P_ART_KENNZ, so the phrase for WG checked below must be the one
    // derived by the first save; the name is replaced, the phrase is kept.
    core::PartyService(app.inst.dm()).save({{"P_BEZ", "Neue Liste e.V."}});
    ASSERT_EQ(app.inst.dm().stamm().count(), 1);
    const core::Row row = core::MasterRecord::load(app.inst.dm());
    EXPECT_EQ(row.value("P_BEZ"), "Neue Liste e.V.");
    EXPECT_EQ(row.value("p_art"), "von einer Wählergruppe");
}

TEST(OrganisationService, SavingDerivesListTextNumberAndRegionalKey)
{
    struct Case
    {
        const char* bez1;
        const char* bez2;
        // The regional key is these five parts joined in order: 03, 1, 01, 0000 and 000 give
        // 031010000000. Empty parts add nothing, so 03, 2 and 54 give the shorter 03254.
        QStringList key; // AGS_LAND .. AGS_GEM
        const char* auswahl;
        const char* regional;
    };
    // The list text is both names with a blank between them, and the blank stays when a name is
    // empty: "Kreisverband " keeps it at the end, and two empty names leave a single blank.
    const Case cases[] = {
        {"Ortsverein", "Nord", {"03", "1", "01", "0000", "000"}, "Ortsverein Nord", "031010000000"},
        {"Kreisverband", "", {"03", "2", "54", "", ""}, "Kreisverband ", "03254"},
        {"", "", {"", "", "", "", ""}, " ", ""},
    };
    const QStringList parts{"AGS_LAND", "AGS_REGBEZ", "AGS_KREIS", "AGS_VERB", "AGS_GEM"};
    test::TestApp app;
    const core::OrganisationService service(app.inst.dm(), app.session);
    for (const Case& c : cases) {
        core::Row row{{"BEH_BEZ_01", c.bez1}, {"BEH_BEZ_02", c.bez2}, {"md_kennz", "X"}};
        for (int i = 0; i < parts.size(); ++i)
            row.insert(parts[i], c.key[i]);
        // A null key asks for a new row, and save returns the key it was stored under. That key is
        // also what md_nr_txt must hold as text.
        const QVariant key = service.save({}, row);
        const auto saved = service.row(key);
        // row() gives back something that may be empty, so this has to stop the test before the
        // result is dereferenced.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->value("md_nr_txt").toString(), key.toString());
        EXPECT_EQ(saved->value("AUSWAHL").toString().toStdString(), c.auswahl);
        EXPECT_EQ(saved->value("AGS_REGIONAL").toString().toStdString(), c.regional);
        EXPECT_EQ(saved->value("md_kennz").toString(), "") << "saving never sets the mark";
    }
    // Changing a row derives again from its new values.
    const QVariant first = service.choices().front().md_nr;
    service.save(first, {{"BEH_BEZ_01", "Stadtverband"}, {"BEH_BEZ_02", "Süd"}});
    EXPECT_EQ(service.row(first)->value("AUSWAHL"), "Stadtverband Süd");
}

TEST(OrganisationService, DeletingRemovesTheOrganisationsElectionDataOfTheCurrentElectionOnly)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika Muster");
    const QString a = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    const QString b = app.inst.addOrganisation("Ortsverein", "Süd").toString();
    app.inst.markState("1");
    const QString current = app.inst.addElection({.marked = true});
    // An earlier election kept in the same election database.
    const QString earlier = app.inst.addElection({.wahldatum_dat = "11.09.16"});
    const QString typeA = app.inst.addType({.wst_nr = current, .md_nr = a, .marked = true}).toString();
    const QString typeAEarlier = app.inst.addType({.wst_nr = earlier, .md_nr = a}).toString();
    const QString typeB = app.inst.addType({.wst_nr = current, .md_nr = b}).toString();
    QSqlDatabase dat = app.inst.electionDb("NDS\\KW\\0\\DAT");
    // The area is added without an organisation, so md_nr is set afterwards through the returned
    // number. That lets an area belong to a type of one organisation and itself carry another.
    const auto area = [&](const QString& wa, const QString& md, const QString& wk) {
        const QVariant nr = app.inst.addArea({.wa_nr = wa, .wk_nr = wk, .bez = wk});
        core::Sql::exec(dat, "update wahlbereich set md_nr = ? where NR = ?", {md, nr});
    };
    const auto candidate = [&](const QString& wa, const QString& md, const QString& name) {
        const QVariant nr = app.inst.addCandidate({.wa_nr = wa, .wk_nr = "1", .name = name});
        core::Sql::exec(dat, "update bew set md_nr = ? where nr = ?", {md, nr});
    };
    // A1 matches the deleted type and the organisation, and it is the one area expected to go. The
    // other three each miss one or both: A-fremd has the type but organisation b, A-frueher has
    // organisation a but a type of the earlier election.
    area(typeA, a, "A1");
    area(typeA, b, "A-fremd");
    area(typeB, b, "B1");
    area(typeAEarlier, a, "A-frueher");
    // Trustees and assemblies get no organisation here, so their type alone decides: the rows of
    // typeA go, those of the other two types stay.
    for (const QString& wa : {typeA, typeB, typeAEarlier}) {
        app.inst.addTrustee({.wa_nr = wa, .wk_nr = "1", .name = "VP " + wa});
        app.inst.addAssembly({.wa_nr = wa, .wk_nr = "1", .name = "Leiter " + wa});
    }
    // Candidates follow a wider rule than areas. Bewerber A frueher hangs on a type that survives,
    // yet goes because its md_nr is a.
    candidate(typeA, a, "Bewerber A");
    candidate(typeAEarlier, a, "Bewerber A frueher");
    candidate(typeB, b, "Bewerber B");
    candidate(typeB, "", "Bewerber ohne Organisation");
    app.start();

    core::OrganisationService(app.inst.dm(), app.session).remove(a);

    // Returns the first column of each row as text, so the queries passed in select a single
    // column and fix their order.
    const auto rows = [&](const QString& sql) {
        QStringList out;
        for (const core::Row& r : core::Sql::rows(dat, sql))
            out << r.first().toString();
        return out;
    };
    EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "mandant"), 1);
    EXPECT_EQ(rows("select WA_NR from wahlart order by WA_NR"), (QStringList{typeAEarlier, typeB}));
    EXPECT_EQ(rows("select WK_BEZ from wahlbereich order by NR"), (QStringList{"A-fremd", "B1", "A-frueher"}))
        << "areas of the deleted type that belong to another organisation stay";
    EXPECT_EQ(rows("select wa_nr from vtp order by nr"), (QStringList{typeB, typeAEarlier}));
    EXPECT_EQ(rows("select wa_nr from vers order by nr"), (QStringList{typeB, typeAEarlier}));
    EXPECT_EQ(rows("select bew_nachname from bew order by nr"),
              (QStringList{"Bewerber B", "Bewerber ohne Organisation"}))
        << "every candidate of the organisation goes";
}

TEST(OrganisationService, WithoutATypeInTheCurrentElectionOnlyTheOrganisationRowGoes)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika Muster");
    const QString a = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    app.inst.addOrganisation("Ortsverein", "Süd");
    app.inst.markState("1");
    app.inst.addElection({.marked = true});
    const QString earlier = app.inst.addElection({.wahldatum_dat = "11.09.16"});
    const QString typeEarlier = app.inst.addType({.wst_nr = earlier, .md_nr = a}).toString();
    QSqlDatabase dat = app.inst.electionDb("NDS\\KW\\0\\DAT");
    const QVariant nr =
        app.inst.addCandidate({.wa_nr = typeEarlier, .wk_nr = "1", .name = "Bewerber A frueher"});
    // The candidate carries organisation a, the same mark that gets a candidate deleted in the
    // test above. Here the organisation has no type in the current election, and the row must
    // stay.
    core::Sql::exec(dat, "update bew set md_nr = ? where nr = ?", {a, nr});
    app.start();

    core::OrganisationService(app.inst.dm(), app.session).remove(a);

    EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "mandant"), 1);
    EXPECT_EQ(app.inst.count(dat, "wahlart"), 1);
    EXPECT_EQ(app.inst.count(dat, "bew"), 1) << "the candidates go only with a type of the current election";
}

TEST(UserService, PositionsSurviveDeletionAndTheChoiceNamesTheElectionKind)
{
    test::TestApp app;
    for (const char* name : {"Anna", "Bert", "Clara"})
        app.inst.addUser(name);
    app.inst.markState("1");
    app.inst.addElection({.marked = true});
    app.start();
    core::UserService users(app.inst.dm(), app.session);
    // Positions count from 0, so index 2 is the third user, Clara.
    users.choose(users.choices()[2].id);
    EXPECT_EQ(users.currentPosition(), 2);
    users.remove(users.choices()[2].id);
    // Two users are left at places 0 and 1, so place 2 lies past the end and the choice falls back
    // to the last one, Bert.
    users.restorePosition(2);
    EXPECT_EQ(app.session.currentUserId(), users.choices()[1].id) << "the row now at that place, or the last";

    users.refreshStatusLineAfterChoice(app.prompter);
    EXPECT_EQ(app.session.statusLine1(), "KOMMUNALWAHL / Benutzer: Bert");
    // The list moves up after a removal, so taking index 0 twice removes both remaining users.
    users.remove(users.choices()[0].id);
    users.remove(users.choices()[0].id);
    // With no user left there is no row to fall back on: the current id becomes null, and the
    // status line keeps its label with nothing after it.
    users.restorePosition(0);
    EXPECT_TRUE(app.session.currentUserId().isNull());
    users.refreshStatusLineAfterChoice(app.prompter);
    EXPECT_EQ(app.session.statusLine1(), "KOMMUNALWAHL / Benutzer: ");
}

TEST(ProgramSettings, EditingStoresAnUnsetStreetFlagAndTheRecordDecidesFullScreen)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei", "BP", "", 0, "J");
    const core::ProgramSettings settings(app.inst.dm(), app.session);
    core::Row row = settings.load();
    ASSERT_TRUE(row.value("STR_VERZ").toString().isEmpty());
    // beginEdit changes just the row in memory. The "N" for the unset street flag reaches the
    // database through the save that follows.
    core::ProgramSettings::beginEdit(row);
    settings.save(row);
    EXPECT_EQ(settings.load().value("STR_VERZ"), "N");
    EXPECT_EQ(settings.load().value("P_BEZ"), "Bürgerpartei") << "the party's columns stay";

    // The session is set to the opposite of the "J" expected from the record, so applyVollbild
    // must really overwrite it for the check to hold.
    core::SessionWriter(app.session).set_vollbild("N");
    settings.applyVollbild();
    EXPECT_EQ(app.session.vollbild(), "J");
}
