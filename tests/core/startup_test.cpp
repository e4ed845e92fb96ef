/*
 * Runs the program's start-up on temporary installations and checks the state it leaves behind. A
 * test first writes the master rows, the marks and the elections, then creates a Started, sets the
 * messages it expects on the prompter and calls run(). An empty result means the start went
 * through; otherwise it is the error text. Afterwards the session, the database connections and
 * the assistant's counter show which election, organisation and folders were taken. The update
 * reminder is a separate call that works on the session a finished run has filled.
 */
#include "core/data/DataModule.h"
#include "core/data/ScratchDb.h"
#include "core/data/Sql.h"
#include "core/installation/Startup.h"
#include "core/session/Session.h"
#include "support/FakePlatform.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

namespace {

// Begins with its own separator, so the tests append it directly to the organisation's name.
const QString kNoType = QStringLiteral(" -  K E I N E   W A H L A R T   D E F I N I E R T  !");

// Runs the start-up on a prepared installation, as the program does.
struct Started
{
    // Takes just the home path, so the start-up reads the installation through a DataModule of its
    // own, not through the one that belongs to inst.
    explicit Started(test::TempInstallation& inst) : dm(inst.home()) {}
    // The Startup object lives for this one call; its results stay in the members below, where the
    // tests read them.
    QString run() { return Startup(dm, session, prompter, assistant, env).run(); }
    DataModule dm;
    Session session;
    test::ScriptedPrompter prompter;
    test::CountingAssistant assistant;
    test::FakeEnvironment env;
};

// A party, an organisation and a user: everything the assistant looks for except elections.
void addMasterData(test::TempInstallation& inst)
{
    inst.addParty("Partei für Alle", "PfA");
    inst.addUser("Erika Muster");
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(Startup, FreshInstallationShowsTheAssistantTwiceAndStopsBeforeTypes)
{
    test::TempInstallation inst;
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    // Party, organisation and election are all absent here, yet the count is 2, the same as for an
    // absent party row alone in the next test; it is not a count of the gaps.
    EXPECT_EQ(s.assistant.shown, 2);
    EXPECT_EQ(s.session.statusLine1(), " / Benutzer: ");
    EXPECT_TRUE(s.session.statusLine2().isEmpty());
    EXPECT_TRUE(s.session.akt_land().isEmpty());
    EXPECT_TRUE(s.session.wahlartMdFilter().isNull()) << "ends before filtering the election types";
    EXPECT_EQ(s.session.menu(), MenuRule::asDesigned());
    EXPECT_EQ(s.session.pfad_programm(), inst.home());
    // Even without an election the connection has a file, the one in the NDS/KW/0 folder.
    EXPECT_TRUE(s.dm.connections().file(Connections::or_dat).endsWith("NDS/KW/0/DAT/dat.s3db"));
}

// Each case after the first takes away one thing. A party row with an empty name counts like an
// absent organisation or election and shows the assistant once; an absent party row shows it
// twice.
TEST(Startup, AssistantPoints)
{
    struct Case
    {
        const char* name;
        bool party;
        const char* p_bez;
        bool organisation;
        bool election;
        int shown;
    };
    const Case cases[] = {
        {"all there", true, "Partei", true, true, 0},        {"party without name", true, "", true, true, 1},
        {"no organisation", true, "Partei", false, true, 1}, {"no election", true, "Partei", true, false, 1},
        {"no party row", false, "", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempInstallation inst;
        if (c.party)
            inst.addParty(c.p_bez);
        if (c.organisation)
            inst.addOrganisation("Ortsverein", "Nord", true);
        if (c.election)
            inst.addElection({});
        Started s(inst);
        ASSERT_TRUE(s.run().isEmpty());
        EXPECT_EQ(s.assistant.shown, c.shown);
    }
}

TEST(Startup, StateWithoutMarkedElection)
{
    test::TempInstallation inst;
    addMasterData(inst);
    inst.addOrganisation("Ortsverein", "Nord", true);
    // Left unmarked and given another state than the marked one (3 against 2), so the test can
    // tell which of the two supplied akt_land.
    inst.addElection({.wa_nr = "3", .kz_land = "3", .stem = "BB\\LW\\0", .wahl_bez = "LANDTAGSWAHL"});
    inst.markState("2");
    Started s(inst);
    // Set before the run, because the message comes up during it.
    s.prompter.expectInform("Stammwahl nicht gefunden");
    ASSERT_TRUE(s.run().isEmpty());
    EXPECT_EQ(s.session.akt_land(), "2") << "from bundesland.BL_NR";
    EXPECT_EQ(s.session.currentBlNr(), "2");
    EXPECT_TRUE(s.session.akt_wahl_nr().isEmpty());
    EXPECT_TRUE(s.session.akt_land_wahl().isEmpty());
    // Without a current election the session has no data folder, while the connection keeps its
    // starting file.
    EXPECT_TRUE(s.session.pfad_daten().isEmpty());
    EXPECT_TRUE(s.dm.connections().file(Connections::or_dat).endsWith("NDS/KW/0/DAT/dat.s3db"));
    // The election list stands on its first row, which the status line names.
    EXPECT_EQ(s.session.statusLine1(), "LANDTAGSWAHL - 05.03.23 / Benutzer: Erika Muster");
    EXPECT_EQ(s.session.statusLine2(), "Ortsverein Nord" + kNoType);
}

TEST(Startup, NoStateMarkSkipsTheElectionWithoutMessage)
{
    test::TempInstallation inst;
    addMasterData(inst);
    inst.addOrganisation("Ortsverein", "Nord", true);
    // The election is marked but no state is, and that is enough for it to be passed over:
    // akt_land stays empty although the election row names a state. In the test above, with a
    // marked state and no marked election, a message appears instead.
    inst.addElection({.marked = true});
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    EXPECT_TRUE(s.session.akt_land().isEmpty());
    EXPECT_TRUE(s.session.pfad_daten().isEmpty());
    EXPECT_EQ(s.session.menu(), MenuRule::asDesigned());
}

TEST(Startup, MarkedElectionAndTypeRestoreTheWholeState)
{
    test::TempInstallation inst;
    addMasterData(inst);
    // Added first and without a mark, so that simply taking the first organisation would give the
    // wrong one.
    inst.addOrganisation("Ortsverein", "Süd");
    const QVariant org = inst.addOrganisation("Ortsverein", "Nord", true);
    // Differs from the election's kz_land of 3 on purpose of the check below: the election's state
    // has to win.
    inst.markState("1");
    const QString nr = inst.addElection({.wa_nr = "4", .kz_land = "3", .stem = "BB\\KW\\0", .marked = true});
    // The type is tied to the election by wst_nr and to the organisation by md_nr; both must fit
    // for it to become the active one.
    inst.addType({.wst_nr = nr,
                  .md_nr = org.toString(),
                  .bez = "Gemeindevertretung",
                  .gebiet = "Bernau",
                  .wvs_art_kennz = "WG",
                  .marked = true,
                  .databaseFolder = "BB\\KW\\0\\DAT"});
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    const Session& st = s.session;
    EXPECT_EQ(st.akt_land(), "3") << "from wahlen.kz_land, over the marked state";
    EXPECT_EQ(st.akt_wahl_nr(), "4");
    // State and election number put together: "3" and "4" give "34".
    EXPECT_EQ(st.akt_land_wahl(), "34");
    // The stored stem uses backslashes and is relative; the session holds the resolved path below
    // the home, with the data, report, PDF, import and export folders side by side under BB/KW/0.
    EXPECT_EQ(st.pfad_daten(), inst.path("BB/KW/0/DAT"));
    EXPECT_EQ(st.pfad_reports(), inst.path("BB/KW/0/REP"));
    EXPECT_EQ(st.pfad_rtf(), inst.path("BB/KW/0/REP/rtf"));
    EXPECT_EQ(st.pfad_pdf(), inst.path("BB/KW/0/PDF"));
    EXPECT_EQ(st.pfad_import(), inst.path("BB/KW/0/IMPORT"));
    EXPECT_EQ(st.pfad_export(), inst.path("BB/KW/0/EXPORT"));
    // These two folders lie directly under the home and do not move with the election.
    EXPECT_EQ(st.pfad_std_reports(), inst.path("std_reports"));
    EXPECT_EQ(st.pfad_fr_templates(), inst.path("fr_templates"));
    EXPECT_EQ(s.dm.connections().file(Connections::or_dat), inst.path("BB/KW/0/DAT/dat.s3db"));
    EXPECT_EQ(st.currentMdNr(), org);
    EXPECT_EQ(st.wahlartMdFilter(), org);
    EXPECT_EQ(st.akt_wahlbereich(), "J");
    EXPECT_EQ(st.akt_wvs_art(), "WG");
    EXPECT_EQ(st.statusLine1(), "KOMMUNALWAHL - 05.03.23 / Benutzer: Erika Muster");
    EXPECT_EQ(st.statusLine2(), "Ortsverein Nord - Gemeindevertretung/Bernau");
    // Brandenburg, municipal, areas, whole territory: the area item is hidden.
    EXPECT_FALSE(st.menu().value("Wahlkreise"));
    EXPECT_TRUE(st.menu().value("AngabenzumWahlvorschlag1"));
    EXPECT_EQ(st.links().wahlbereich.sort, "WK_RANG");
    // Candidates hang on the current area here, so moving to another area changes which candidates
    // are listed.
    EXPECT_EQ(st.links().bew.master, TableLink::Master::Wahlbereich);
}

TEST(Startup, TypeOfAnotherOrganisationIsNotTheActiveOne)
{
    test::TempInstallation inst;
    addMasterData(inst);
    const QVariant other = inst.addOrganisation("Kreisverband", "West");
    inst.addOrganisation("Ortsverein", "Nord", true);
    inst.markState("1");
    const QString nr = inst.addElection({.marked = true});
    // Marked and of the right election, but owned by the organisation that is not current. The
    // mark alone must not make it active.
    inst.addType({.wst_nr = nr, .md_nr = other.toString(), .marked = true});
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    EXPECT_EQ(s.session.statusLine2(), "Ortsverein Nord" + kNoType);
    EXPECT_TRUE(s.session.akt_wahlbereich().isEmpty());
}

TEST(Startup, StateElectionStatusLineNamesTheOrganisation)
{
    test::TempInstallation inst;
    addMasterData(inst);
    inst.addOrganisation("Landesverband", "", true);
    inst.markState("1");
    inst.addElection({.wa_nr = "3", .stem = "NDS\\LW\\0", .wahl_bez = "LANDTAGSWAHL", .marked = true});
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    // A state election turns the menu round: the state list item is available and the candidate
    // data item is not.
    EXPECT_TRUE(s.session.menu().value("Landeswahlvorschlag1"));
    EXPECT_FALSE(s.session.menu().value("BewerberDaten1"));
    // The organisation's second name is empty, but the blank that joins the two parts stays, so
    // two blanks stand before the dash.
    EXPECT_EQ(s.session.statusLine2(), "Landesverband " + kNoType);
}

TEST(Startup, EmptyFolderColumnsUseTheHomeItself)
{
    test::TempInstallation inst;
    addMasterData(inst);
    inst.addOrganisation("Ortsverein", "Nord", true);
    inst.markState("1");
    inst.addElection({.wa_nr = "2", .stem = "", .wahl_bez = "EUROPAWAHL", .marked = true});
    Started s(inst);
    ASSERT_TRUE(s.run().isEmpty());
    // Taking these addresses compiles only while the accessors return references, not values.
    for (const QString* p : {&s.session.pfad_daten(), &s.session.pfad_pdf(), &s.session.pfad_reports(),
                             &s.session.pfad_import(), &s.session.pfad_export()})
        EXPECT_EQ(*p, inst.home());
    // With no folder to go into, the file name is joined straight to the home.
    EXPECT_EQ(s.dm.connections().file(Connections::or_dat), inst.path("dat.s3db"));
}

TEST(Startup, BrokenMasterDatabaseIsReportedByNameAndKept)
{
    test::TempInstallation inst;
    const QString file = inst.path("DATEN/daten.s3db");
    {
        // The inner block closes the file, so the bytes are on disk before the start-up opens the
        // database.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("kaputt");
    }
    Started s(inst);
    const QString error = s.run();
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(file))) << error.toStdString();
    // The start ends before the assistant's checks, which need readable master data.
    EXPECT_EQ(s.assistant.shown, 0);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A damaged database must be left as found, not replaced by a new empty one.
    EXPECT_EQ(f.readAll(), "kaputt");
}

TEST(Startup, UpdateReminderAsksAndOpensTheUpdateScreen)
{
    struct Case
    {
        const char* check;
        const char* last;
        bool yes;
        const char* question; // empty: no question
    };
    // The dates work against the fixed clock and the 30 days stored with the party: 01.10.2026
    // lies too far back, 01.12.2026 does not. The last case has an empty date, which would bring
    // up the first question under "J", so it shows that "N" switches the reminder off.
    const Case cases[] = {
        {"J", "", true,
         "Sie haben bisher noch keine Prüfung auf neue Updates durchgeführt!\r"
         "Möchten Sie den Update-Manager jetzt starten ?"},
        {"J", "01.10.2026", false,
         "Sie haben seit mehr als 30 Tagen keine Prüfung auf neue Updates durchgeführt!\r"
         "Möchten Sie den Update-Manager jetzt aufrufen ?"},
        {"J", "01.12.2026", true, ""},
        {"N", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " " + c.last);
        test::TempInstallation inst;
        inst.addParty("Partei", "P", c.check, 30);
        inst.addOrganisation("Ortsverein", "Nord", true);
        inst.markState("1");
        inst.addElection({.marked = true, .update_last = c.last});
        Started s(inst);
        // The run comes first because the reminder is handed the session and data module that it
        // fills.
        ASSERT_TRUE(s.run().isEmpty());
        test::FixedClock clock;
        test::CountingUpdateScreen updates;
        const bool asks = *c.question != '\0';
        if (asks)
            s.prompter.expectWarn(c.question, c.yes);
        Startup::remindOfUpdates(s.dm, s.session, s.prompter, clock, updates);
        // Both conditions count: the first case asks and gets a yes, so 1; the second asks and
        // gets a no, so 0; the third would say yes but is not asked, so 0.
        EXPECT_EQ(updates.opened, asks && c.yes ? 1 : 0);
    }
}

TEST(Startup, DatabaseErrorsEndTheStartWithTheCentralMessageAndChangeNothing)
{
    struct Case
    {
        const char* name;
        const char* database; // relative to the home
        const char* damage;
        const char* reason;
    };
    // The election is left unmarked below, yet the third case still fails, because the start-up
    // also reads the election database in the NDS/KW/0 folder when no election is current.
    const Case cases[] = {
        {"table missing", "DATEN/daten.s3db", "drop table wahlen", "Die Tabelle \"wahlen\" fehlt."},
        {"column missing", "DATEN/daten.s3db", "alter table bundesland drop column kennz",
         "Die Spalte \"kennz\" fehlt."},
        {"election table missing", "NDS/KW/0/DAT/dat.s3db", "drop table wahlart",
         "Die Tabelle \"wahlart\" fehlt."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempInstallation inst;
        addMasterData(inst);
        inst.addOrganisation("Ortsverein", "Nord", true);
        inst.addElection({});
        const QString file = inst.path(c.database);
        {
            // The block ends the connection before the file is read for comparison and opened by
            // the start-up.
            const ScratchDb db(file);
            Sql::exec(db.db(), c.damage);
        }
        // Taken after the damage, so the final comparison shows that the start-up did not put the
        // table or column back.
        const QByteArray before = readAll(file);
        Started s(inst);
        const QString error = s.run();
        // Compares the beginning only: the database's own text goes on after "no such" with a
        // table or a column, depending on the case.
        EXPECT_TRUE(error.startsWith("Datenbankfehler in \"" + QDir::toNativeSeparators(file) + "\":\n" +
                                     c.reason + "\n\nMeldung der Datenbank: no such"))
            << error.toStdString();
        EXPECT_EQ(readAll(file), before);
    }
}

TEST(Startup, ElectionFolderOutsideTheInstallationIsRefusedAndNeverOpened)
{
    test::TempInstallation inst;
    addMasterData(inst);
    inst.addOrganisation("Ortsverein", "Nord", true);
    inst.markState("1");
    // An election database beside the installation, from before the rank column existed: opening
    // it would add the column.
    QTemporaryDir outside;
    ASSERT_TRUE(QDir().mkpath(outside.filePath("DAT")));
    const QString foreign = outside.filePath("DAT/dat.s3db");
    // A copy of a genuine election database, so apart from the dropped column nothing but its
    // location could cause a refusal.
    ASSERT_TRUE(QFile::copy(inst.path("NDS/KW/0/DAT/dat.s3db"), foreign));
    {
        const ScratchDb db(foreign);
        Sql::exec(db.db(), "alter table wahlbereich drop column WK_RANG");
    }
    const QByteArray before = readAll(foreign);
    // Leads from the home to its neighbour, which requires both temporary folders to share a
    // parent: with homes such as /tmp/a and /tmp/b the stem is "..\b" and resolves to /tmp/b.
    const QString stem = "..\\" + QFileInfo(outside.path()).fileName();
    inst.addElection({.stem = stem, .marked = true});

    Started s(inst);
    // The refusal and the notice that no election is open arrive as a single message, and the
    // folder is quoted as stored, with its backslashes.
    s.prompter.expectInform("Der gespeicherte Ordner \"" + stem +
                            "\\DAT\" liegt nicht innerhalb der Installation \"" +
                            QDir::toNativeSeparators(inst.home()) +
                            "\" und wird nicht verwendet.\nOrdnerangaben müssen relativ zum Programmordner "
                            "sein und dürfen kein \"..\" enthalten (z. B. \"NDS\\KW\\0\\DAT\").\n\n" +
                            Startup::noElectionOpenMessage());
    // A refused folder does not fail the start: the program comes up without a current election
    // and stays on its starting database.
    ASSERT_TRUE(s.run().isEmpty());
    EXPECT_TRUE(s.session.pfad_daten().isEmpty());
    EXPECT_TRUE(s.session.akt_wahl_nr().isEmpty());
    EXPECT_EQ(s.dm.connections().file(Connections::or_dat), inst.path("NDS/KW/0/DAT/dat.s3db"));
    EXPECT_EQ(readAll(foreign), before);
}
