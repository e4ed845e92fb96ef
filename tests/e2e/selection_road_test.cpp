/*
 * Follows which election, type and area the program treats as current: after a first start, after
 * changes on the screens, after a switch of type and when a database is missing. Most tests write
 * their rows first, because app.start() derives the session from them; the first test enters
 * everything through screens while the start is still running. The results are compared in the
 * session, the status lines, the lists and the database, which have to agree. Messages and answers
 * are scripted before the action that raises them.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/elections/ElectionService.h"
#include "core/elections/ElectionTypeService.h"
#include "core/installation/Startup.h"
#include "core/session/Scope.h"
#include "core/session/StateRules.h"
#include "core/session/StateSwitch.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/elections/StammWahlenDialog.h"
#include "ui/installation/FirstRunAssistantDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/masterdata/StammMandantDialog.h"
#include "ui/masterdata/StammParteiDialog.h"
#include "ui/masterdata/StammProgDialog.h"
#include "ui/masterdata/StammUserDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orv;

namespace {

using test::child;
using test::type;
using test::whenOpened;

// The user selects what the date field shows and types the election day over it.
void typeDate(QWidget& elections, QDate date)
{
    auto* field = child<QLineEdit>(elections, "date_1");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // The year is typed with four digits but stored and shown with two: 20.09.2026 ends up as
    // 20.09.26.
    test::typeText(field, date.toString("dd.MM.yyyy"));
}

// Opens a new elections screen for each call, so it starts from the session as it is now. It does
// not check that saving worked, because one test calls it to provoke a refusal.
void enterElection(test::TestApp& app, QDate date)
{
    ui::StammWahlenDialog elections(app.ctx);
    test::click(&elections, "neu");
    child<QRadioButton>(elections, "rg_1_0")->setChecked(true); // KOMMUNALWAHL
    typeDate(elections, date);
    test::click(&elections, "Speichern");
}

// Builds the types screen anew, so the list reflects the session at the time of the call and not
// that of an earlier screen.
QStringList typeList(test::TestApp& app)
{
    ui::StammWahlartDialog types(app.ctx);
    QStringList texts;
    auto* list = child<QComboBox>(types, "dbcb_1");
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

bool menuItemShown(ui::MainWindow& window, const QString& name)
{
    auto* action = window.findChild<QAction*>(name);
    // Without this check a mistyped name would return false and pass as a hidden item in the test
    // that expects hidden items.
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action && action->isVisible();
}

} // namespace

// A fresh installation: party, organisation, user and the first election through the assistant's
// screens, then the first election type. It belongs to that election and organisation, so every
// list that shows the current election's types shows it.
TEST(SelectionRoad, FirstTypeBelongsToTheFirstElectionAndOrganisation)
{
    test::TestApp app;
    // With the state already settled the start does not ask for it; the last test covers the start
    // without it.
    app.inst.markState("1");
    // Runs inside app.start(), at the point where the assistant would wait for the user.
    app.assistant.onShow = [&] {
        // Only the first showing enters data. A later one returns at once, otherwise party,
        // organisation and election would be entered again.
        if (app.assistant.shown > 1)
            return;
        ui::FirstRunAssistantDialog assistant(app.ctx, {});
        assistant.show();
        {
            // Each screen has its own block and is gone before the next opens. The order matters
            // at the end: a type can be saved only once there is a current election to attach it
            // to.
            ui::StammParteiDialog party(app.ctx);
            party.startEditing();
            type(party, "P_BEZ", "Bürgerpartei");
            test::click(&party, "Speichern");
        }
        {
            ui::StammMandantDialog organisation(app.ctx);
            test::click(&organisation, "neu");
            type(organisation, "BEH_BEZ_01", "Ortsverein");
            type(organisation, "BEH_BEZ_02", "Nord");
            test::click(&organisation, "Speichern");
        }
        {
            ui::StammUserDialog users(app.ctx);
            users.startInserting();
            type(users, "USER_NAME", "Erika Muster");
            test::click(&users, "Speichern");
        }
        // Nothing selects this election afterwards, so the type below depends on the first
        // election becoming current by itself.
        enterElection(app, QDate(2026, 9, 13));
        {
            ui::StammWahlartDialog types(app.ctx);
            test::click(&types, "neu");
            type(types, "WAHLART_BEZ", "Ratswahl");
            type(types, "WAHLGEB_BEZ", "Musterstadt");
            // The answer false declines to create an area now. The type has to be stored all the
            // same, as the status line and the list show later.
            app.prompter.expectWarn("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                    "Möchten Sie jetzt einen Wahlbereich anlegen ? ",
                                    false);
            test::click(&types, "Speichern");
            test::click(&types, "Beenden");
        }
        // The assistant was opened before anything was entered, so it has to read the state again
        // before its label can show the type.
        assistant.refreshStatus();
        EXPECT_EQ(child<QLabel>(assistant, "p_3")->text(), "OK") << "the assistant sees the type";
        test::click(&assistant, "Button1");
    };
    // The start reports the missing election before the assistant has supplied one, so the message
    // is scripted although the test ends with an election.
    app.prompter.expectInform("Stammwahl nicht gefunden");
    app.start();

    const auto election = app.inst.dm().wahlen().first();
    const auto organisation = app.inst.dm().mandant().first();
    ASSERT_TRUE(election && organisation);
    QSqlDatabase dat = app.inst.electionDb("NDS\\KW\\0\\DAT");
    const QString nr = election->value("NR").toString();
    const QString mdNr = organisation->value("MD_NR").toString();
    // Both numbers must match in one row: the type belongs to this election and this organisation
    // together.
    EXPECT_EQ(app.inst.count(dat, "wahlart", "WST_NR = ? and cast(MD_NR as text) = ?", {nr, mdNr}), 1);
    // coalesce turns null into an empty text, so one condition finds types whose number is null as
    // well as those where it is empty.
    EXPECT_EQ(app.inst.count(dat, "wahlart", "coalesce(WST_NR, '') = '' or coalesce(MD_NR, '') = ''"), 0);
    EXPECT_EQ(election->value("wa_kennz"), "X") << "the first election became the current one";
    EXPECT_EQ(app.session.statusLine1(), "KOMMUNALWAHL - 13.09.26 / Benutzer: Erika Muster");
    EXPECT_EQ(app.session.statusLine2(), "Ortsverein Nord - Ratswahl/Musterstadt");
    EXPECT_EQ(typeList(app), QStringList{"Ratswahl - Musterstadt"});

    // A second election leaves the first one current.
    enterElection(app, QDate(2027, 5, 2));
    EXPECT_EQ(app.session.currentWahlNr(), nr);
}

// Without a current election or organisation the type is refused, not stored without them.
TEST(SelectionRoad, TypeWithoutElectionIsRefused)
{
    test::TestApp app;
    app.inst.markState("1");
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika");
    app.inst.addOrganisation("Ortsverein", "", true);
    // The assistant still appears because there is no election, but nothing is entered, so the
    // start ends without a current one.
    app.assistant.onShow = [] {};
    app.prompter.expectInform("Stammwahl nicht gefunden");
    app.start();

    ui::StammWahlartDialog types(app.ctx);
    test::click(&types, "neu");
    type(types, "WAHLART_BEZ", "Ratswahl");
    app.prompter.expectInform("Speicherung nicht möglich - es ist keine Stammwahl ausgewählt!");
    test::click(&types, "Speichern");
    // The message alone would not prove the refusal, so the table is checked for a row stored
    // without its election.
    EXPECT_EQ(app.inst.count(app.inst.electionDb("NDS\\KW\\0\\DAT"), "wahlart"), 0);
}

// "Ändern" in the elections screen edits the election the status line names.
TEST(SelectionRoad, ElectionsScreenOpensOnTheCurrentElection)
{
    test::TestApp app;
    app.inst.markState("1");
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika");
    app.inst.addOrganisation("Ortsverein", "", true);
    // The older election comes first in the table and is not marked. A screen that simply opened
    // on the first row would show 05.03.23.
    app.inst.addElection({.wahldatum_dat = "05.03.23"});
    const QString current = app.inst.addElection({.wahldatum_dat = "13.09.26", .marked = true});
    app.start();
    ASSERT_EQ(app.session.statusLine1(), "KOMMUNALWAHL - 13.09.26 / Benutzer: Erika");

    ui::StammWahlenDialog elections(app.ctx);
    EXPECT_EQ(child<QComboBox>(elections, "dbcb_1")->currentText(), "KOMMUNALWAHL - 13.09.26");
    test::click(&elections, "aendern");
    typeDate(elections, QDate(2026, 9, 20));
    test::click(&elections, "Speichern");
    // Looks the row up by the number of the marked election, so a change saved to the older one
    // would fail here.
    const auto changed = app.inst.dm().wahlen().first("NR = ?", {current});
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->value("wahldatum_dat"), "20.09.26");
}

// At start and after a switch of type the program stands on the first active area by rank, so
// the candidates of that area are the ones in view.
TEST(SelectionRoad, CurrentAreaFollowsStartAndTypeSwitch)
{
    test::TestApp app;
    app.inst.markState("1");
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika");
    const QVariant org = app.inst.addOrganisation("Ortsverein", "", true);
    const QString nr = app.inst.addElection({.marked = true});
    const QString council =
        app.inst.addType({.wst_nr = nr, .md_nr = org.toString(), .bez = "Ratswahl", .marked = true})
            .toString();
    const QString district =
        app.inst.addType({.wst_nr = nr, .md_nr = org.toString(), .bez = "Kreiswahl"}).toString();
    struct AreaRow
    {
        QString wa_nr, wk_nr, aktiv;
        int rank;
    };
    // Numbers, ranks and insertion order disagree on purpose. For the council the ranks give 2, 3,
    // 1, and 2 is inactive, so area 3 is expected; for the district, rank 1 makes it area 9
    // although 8 was added first.
    for (const AreaRow& a :
         {AreaRow{council, "1", "J", 3}, AreaRow{council, "2", "N", 1}, AreaRow{council, "3", "J", 2},
          AreaRow{district, "8", "J", 2}, AreaRow{district, "9", "J", 1}}) {
        const QVariant key =
            app.inst.addArea({.wa_nr = a.wa_nr, .wk_nr = a.wk_nr, .bez = "Bezirk", .aktiv = a.aktiv});
        // The rank is written by SQL once the row exists, using the key addArea returned. This has
        // to happen before the start, which picks the area by rank.
        core::Sql::exec(app.inst.electionDb("NDS\\KW\\0\\DAT"),
                        "update wahlbereich set WK_RANG = ? where NR = ?", {a.rank, key});
    }
    // Each of these areas gets one candidate, so the name in view tells which area is current.
    app.inst.addCandidate({.wa_nr = council, .wk_nr = "3", .name = "Dritte"});
    app.inst.addCandidate({.wa_nr = council, .wk_nr = "1", .name = "Erste"});
    app.inst.addCandidate({.wa_nr = district, .wk_nr = "9", .name = "Neunte"});
    app.start();

    // Asks for the scope again on each call, so the same lambda shows the council's candidates
    // first and the district's after the switch.
    const auto candidatesInView = [&] {
        const core::SqlScope scope = core::Scope::candidates(app.session);
        QStringList names;
        for (const core::Row& row : app.inst.dm().bew().rows(scope.where, scope.binds))
            names << row.value("bew_nachname").toString();
        return names;
    };
    EXPECT_EQ(app.session.currentWkNr(), "3") << "area 2 ranks first but is inactive";
    EXPECT_EQ(candidatesInView(), QStringList{"Dritte"});

    ui::MainWindow window(app.ctx);
    // Must be registered before the double click is sent, because the chooser opens while that
    // event is being handled.
    whenOpened<ui::AuswahlGemeindeWaDialog>([](ui::AuswahlGemeindeWaDialog& chooser) {
        auto* types = chooser.findChild<QComboBox*>("dbcb_2");
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(types->findText("Kreiswahl - Gemeinde Musterstadt"));
        // setCurrentIndex() does not emit activated(), which Qt sends for a choice by the user, so
        // the signal is raised here by hand.
        Q_EMIT types->activated(types->currentIndex());
        chooser.findChild<QPushButton*>("weiter")->click();
    });
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers the event directly and does not take ownership, so it may live on the
    // stack and the checks can follow at once.
    QApplication::sendEvent(&window, &doubleClick);
    EXPECT_EQ(app.session.currentWaNr().toString(), district);
    // The area has to move along with the type: the district has no area 3, so keeping the old
    // number would leave no candidates in view.
    EXPECT_EQ(app.session.currentWkNr(), "9");
    EXPECT_EQ(candidatesInView(), QStringList{"Neunte"});
}

// The marked election's own database is missing: the program says so and works on no election,
// rather than on the default database under that election's name.
TEST(SelectionRoad, MissingElectionDatabaseLeavesNoElectionCurrent)
{
    test::TestApp app;
    app.inst.markState("2");
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika");
    const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
    // Its stem gives this election a database of its own, separate from the one that receives the
    // type below.
    const QString lsa = app.inst.addElection({.kz_land = "2", .stem = "LSA\\KW\\0", .marked = true});
    // A type of the default database, which must not pass for one of the marked election.
    app.inst.addType({.wst_nr = lsa, .md_nr = org.toString(), .bez = "Fremde Wahl", .marked = true});
    const QString file = app.inst.path("LSA\\KW\\0\\DAT") + "/dat.s3db";
    // Removed after the seeding and before the start, so the election is still marked in the
    // master data while its file is gone.
    ASSERT_TRUE(QFile::remove(file));

    // The path is converted to native separators because the message shows it that way and the
    // text is compared exactly.
    app.prompter.expectInform("Die Datenbank \"" + QDir::toNativeSeparators(file) +
                              "\" kann nicht geöffnet werden:\nDie Datei ist nicht vorhanden.\n\n"
                              "Es ist keine Stammwahl geöffnet. Wählen Sie bitte über \"STAMMWAHL "
                              "WECHSELN\" eine Stammwahl, deren Datenbank vorhanden ist.");
    app.start();
    // All four values must be empty together. A leftover data path or type would let later screens
    // work on data of another election.
    EXPECT_TRUE(app.session.currentWahlNr().isEmpty());
    EXPECT_TRUE(app.session.akt_wahl_nr().isEmpty());
    EXPECT_TRUE(app.session.pfad_daten().isEmpty());
    EXPECT_TRUE(app.session.currentWaNr().isNull());

    ui::MainWindow window(app.ctx);
    EXPECT_EQ(child<QLabel>(window, "StatusBar1Panel")->text(), "Keine Stammwahl geöffnet / Benutzer: Erika");
    EXPECT_EQ(child<QLabel>(window, "StatusBar2Panel")->text(),
              "Ortsverein Nord -  K E I N E   W A H L A R T   D E F I N I E R T  !");
    // These items work on an election's areas, trustees and candidates, so they are hidden while
    // none is open.
    for (const char* name : {"Wahlkreise", "Vertrauenspersonen1", "BewerberDaten1", "Reports"})
        EXPECT_FALSE(menuItemShown(window, name)) << name;
    // The type added above must not turn up here, which shows that the screen does not fall back
    // to another database.
    EXPECT_TRUE(typeList(app).isEmpty());
}

// The state question at the first start was cancelled: it comes back at the next start, the
// program settings offer it, and until then a new election is refused.
TEST(SelectionRoad, StateCanBeChosenLater)
{
    // Unlike the other tests, this one does not call markState(), so the start has to ask for the
    // state.
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika");
    app.inst.addOrganisation("Ortsverein", "", true);
    app.assistant.onShow = [] {};
    app.start();
    EXPECT_EQ(app.assistant.stateAsked, 1);
    EXPECT_EQ(app.assistant.offeredStates, (QStringList{"Niedersachsen", "Sachsen-Anhalt", "Brandenburg"}));

    app.prompter.expectInform("Speicherung nicht möglich - es ist noch kein Bundesland gewählt!\n"
                              "Wählen Sie das Bundesland bitte in den Programmeinstellungen.");
    enterElection(app, QDate(2026, 9, 13));
    // The refusal must come before anything is stored, since an election entered without a state
    // would have no proper data path.
    EXPECT_EQ(app.inst.dm().wahlen().count(), 0);

    {
        // The next start asks again; cancelled once more.
        core::DataModule dm(app.inst.home());
        core::Session again;
        test::ScriptedPrompter prompter;
        test::CountingAssistant assistant;
        ASSERT_TRUE(core::Startup(dm, again, prompter, assistant, app.env).run().isEmpty());
        EXPECT_EQ(assistant.stateAsked, 1);
    }

    {
        ui::StammProgDialog settings(app.ctx);
        test::click(&settings, "aendern");
        auto* states = child<QComboBox>(settings, "cb_bundesland");
        states->setCurrentIndex(states->findText("Sachsen-Anhalt"));
        test::click(&settings, "Speichern");
        EXPECT_FALSE(test::isEnabled(&settings, "cb_bundesland")) << "once chosen the state stays";
    }
    // The choice reaches the running session at once; no restart lies between saving the settings
    // and entering the election.
    EXPECT_EQ(app.session.akt_land(), "2");

    enterElection(app, QDate(2026, 9, 13));
    const auto election = app.inst.dm().wahlen().first();
    ASSERT_TRUE(election);
    // The chosen state decides where the election lives: state 2 gives the LSA folder, stored as a
    // relative path in the row and held as a full path in the session.
    EXPECT_EQ(election->value("kz_land"), "2");
    EXPECT_EQ(election->value("wa_pfad_d"), "LSA\\KW\\0\\DAT");
    EXPECT_EQ(app.session.pfad_daten(), app.inst.path("LSA\\KW\\0\\DAT"));

    // Another start with new objects, so the state can come only from what the settings screen
    // stored, not from the session above.
    core::DataModule dm(app.inst.home());
    core::Session again;
    test::ScriptedPrompter prompter;
    test::CountingAssistant assistant;
    ASSERT_TRUE(core::Startup(dm, again, prompter, assistant, app.env).run().isEmpty());
    EXPECT_EQ(assistant.stateAsked, 0) << "an answered question is not asked again";
    EXPECT_EQ(again.akt_land(), "2");
}
