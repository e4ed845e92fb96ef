/*
 * Takes one installation through its first use inside the test process: master data and an
 * election entered while the assistant is shown, then an election type with areas, a renumbering,
 * a switch of type and a second start. The test clicks and types in the dialogs themselves, while
 * questions and messages go to a scripted prompter. Expected messages and handlers for dialogs
 * must be set up before the click that triggers them. Each block works on the session and database
 * rows left by the one before, so the blocks cannot change places. The end compares a new session
 * with the old one.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/installation/Startup.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/elections/StammWahlenDialog.h"
#include "ui/installation/FirstRunAssistantDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/masterdata/StammMandantDialog.h"
#include "ui/masterdata/StammParteiDialog.h"
#include "ui/masterdata/StammUserDialog.h"
#include "ui/session/AuswahlStammwahlDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// Joins the texts of p_1 to p_5 in this order, so one comparison covers all five and a failure
// shows which position differs.
std::string statuses(QWidget& dialog)
{
    QStringList out;
    for (const char* name : {"p_1", "p_2", "p_3", "p_4", "p_5"})
        out << child<QLabel>(dialog, name)->text();
    return out.join(QLatin1Char('|')).toStdString();
}

} // namespace

// A party office's first day: from a fresh installation through the first-run assistant to an
// election with an election type and its areas, then a restart that finds everything again.
TEST(NewcomerRoad, FromAFreshInstallationToARestoredState)
{
    test::TestApp app;
    app.inst.markState("1"); // chosen when the installation was created

    // This runs inside app.start() below in place of a user at the assistant, so it has to be set
    // before that call.
    app.assistant.onShow = [&] {
        // A second showing enters nothing and is caught by the check of the counter after the
        // start.
        if (app.assistant.shown > 1)
            return;
        ui::FirstRunAssistantDialog assistant(app.ctx, {});
        assistant.show();
        EXPECT_EQ(statuses(assistant), "FEHLT !|FEHLT !|FEHLT !|FEHLT !|FEHLT !");
        {
            // Each dialog lives in its own block, so it is gone before the next one opens on the
            // same data.
            ui::StammParteiDialog party(app.ctx);
            party.startEditing();
            type(party, "P_BEZ", "Bürgerpartei Niedersachsen");
            type(party, "P_BEZ_KURZ", "BPN");
            // Typing is followed by finishing the field, because the check of P_ID expects the
            // copy before anything is saved.
            test::finishField(party, "P_BEZ_KURZ");
            EXPECT_EQ(child<QLineEdit>(party, "P_ID")->text(), "BPN") << "the short name is copied";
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
        {
            ui::StammWahlenDialog elections(app.ctx);
            test::click(&elections, "neu");
            child<QRadioButton>(elections, "rg_1_0")->setChecked(true); // KOMMUNALWAHL
            // The date field starts at today; the user selects it and types the election day.
            auto* date = child<QLineEdit>(elections, "date_1");
            QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
            test::typeText(date, "05.03.2023");
            test::click(&elections, "Speichern");
        }
        // The assistant was opened before the entries were made, so its labels have to be read
        // anew.
        assistant.refreshStatus();
        // Four dialogs were saved and four labels say OK; the third is still missing when Button1
        // is clicked.
        EXPECT_EQ(statuses(assistant), "OK|OK|FEHLT !|OK|OK");
        test::click(&assistant, "Button1");
    };
    // The chosen state has no election yet.
    app.prompter.expectInform("Stammwahl nicht gefunden");
    // Runs the startup including the steps above; the message expected from it is already
    // registered.
    app.start();
    EXPECT_EQ(app.assistant.shown, 1) << "the first pass filled what the second would ask for";

    const auto election = app.inst.dm().wahlen().first();
    ASSERT_TRUE(election);
    // The one typed date 05.03.2023 is stored in three forms: short with a two-digit year, written
    // out with the month's name, and the year alone.
    EXPECT_EQ(election->value("wahldatum_dat"), "05.03.23");
    EXPECT_EQ(election->value("wahldatum"), "5. März 2023");
    EXPECT_EQ(election->value("wahljahr"), "2023");
    // The same relative path opens the election's own database further down.
    EXPECT_EQ(election->value("wa_pfad_d"), "NDS\\KW\\0\\DAT");
    EXPECT_EQ(core::Sql::scalar(app.inst.dm().stammDb(), "select count(*) from mandant where md_kennz = 'X'"),
              1)
        << "the assistant marked the organisation";

    // The new election becomes the one the program works on.
    ui::MainWindow window(app.ctx);
    {
        ui::AuswahlStammwahlDialog choose(app.ctx);
        // Nothing is selected first: the dialog is confirmed with the election it offers.
        test::click(&choose, "weiter");
    }
    EXPECT_EQ(app.session.akt_wahl_nr(), "4");

    // An election type with areas 1, 2 and 3, entered through the area question.
    {
        ui::StammWahlartDialog types(app.ctx);
        test::click(&types, "neu");
        type(types, "WAHLART_BEZ", "Ratswahl");
        type(types, "WAHLGEB_BEZ", "Musterstadt");
        // The question comes up during the save below, and true is the answer that leads on to the
        // area dialog.
        app.prompter.expectWarn("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                "Möchten Sie jetzt einen Wahlbereich anlegen ? ",
                                true);
        // Registered before the save because the area dialog opens within that click, when the
        // test can no longer act from outside.
        whenOpened<ui::StammWahlbereichDialog>([](ui::StammWahlbereichDialog& areas) {
            for (const char* number : {"1", "2", "3"}) {
                test::click(&areas, "neu");
                type(areas, "wahlbereich_nr_text", number);
                test::finishField(areas, "wahlbereich_nr_text");
                child<QLineEdit>(areas, "WK_BEZ")->setText(QStringLiteral("Bezirk %1").arg(number));
                test::click(&areas, "Speichern");
            }
            // Closing the area dialog lets the click on "Speichern" in the type dialog return.
            test::click(&areas, "Beenden");
        });
        test::click(&types, "Speichern");
        test::click(&types, "Beenden");
    }
    // Saving the type also made it the session's current one, so its number can be taken from
    // there.
    const QString waNr = app.session.currentWaNr().toString();
    ASSERT_FALSE(waNr.isEmpty());
    QSqlDatabase dat = app.inst.electionDb("NDS\\KW\\0\\DAT");
    EXPECT_EQ(app.inst.count(dat, "wahlbereich", "WA_NR = ?", {waNr}), 3);

    // Renumbering area 3 to 7 takes its candidate along, and only that one.
    app.inst.addCandidate({.wa_nr = waNr, .wk_nr = "3", .name = "Dritte"});
    // The candidate in area 2 is the counter-check: it must keep its number when area 3 is
    // changed.
    app.inst.addCandidate({.wa_nr = waNr, .wk_nr = "2", .name = "Zweite"});
    {
        ui::StammWahlbereichDialog areas(app.ctx);
        auto* list = child<QComboBox>(areas, "dbcb_2");
        // List entries consist of number and name, so area 3 named "Bezirk 3" is found as "3 -
        // Bezirk 3".
        list->setCurrentIndex(list->findText("3 - Bezirk 3"));
        // Setting the index in code does not emit activated, which Qt sends only for a user's
        // choice, so the signal is raised by hand.
        Q_EMIT list->activated(list->currentIndex());
        test::click(&areas, "aendern");
        // The number is changed from within editing, so "aendern" comes first.
        test::click(&areas, "nr_aendern");
        child<QLineEdit>(areas, "wbz_nr_neu")->setText("7");
        test::click(&areas, "Speichern");
        test::click(&areas, "Beenden");
    }
    // The candidate is looked for by new number and name together, so a mere count in area 7 would
    // not be enough.
    EXPECT_EQ(app.inst.count(dat, "bew", "wk_nr = '7' and bew_nachname = 'Dritte'"), 1);
    EXPECT_EQ(app.inst.count(dat, "bew", "wk_nr = '2' and bew_nachname = 'Zweite'"), 1);
    EXPECT_EQ(app.inst.count(dat, "wahlbereich", "WK_NR = '7'"), 1);

    // Switch the type by a double click on the main window, to the same type.
    whenOpened<ui::AuswahlGemeindeWaDialog>(
        [](ui::AuswahlGemeindeWaDialog& chooser) { chooser.findChild<QPushButton*>("weiter")->click(); });
    // The event is sent straight to the window, so it does not matter which child widget lies at
    // the point 5, 5.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &doubleClick);
    EXPECT_EQ(app.session.statusLine1(), "KOMMUNALWAHL - 05.03.23 / Benutzer: Erika Muster");
    EXPECT_EQ(app.session.statusLine2(), "Ortsverein - Ratswahl/Musterstadt");
    // The label must show what the session holds, not only the session be right.
    EXPECT_EQ(child<QLabel>(window, "StatusBar2Panel")->text(), app.session.statusLine2());

    // Restart on the same installation.
    core::DataModule dm(app.inst.home());
    // Session and data module are new and share only the directory with the first ones, so
    // matching values must have come from what was stored.
    core::Session again;
    test::ScriptedPrompter prompter;
    test::CountingAssistant assistant;
    // An empty result means that the start succeeded.
    ASSERT_TRUE(core::Startup(dm, again, prompter, assistant, app.env).run().isEmpty());
    // All entries exist by now, so the assistant must not appear again.
    EXPECT_EQ(assistant.shown, 0);
    EXPECT_EQ(again.statusLine1(), app.session.statusLine1());
    // After a start the organisation is named by its list text, after a switch by its first name
    // line, as the two places have always worded it.
    EXPECT_EQ(again.statusLine2(), "Ortsverein Nord - Ratswahl/Musterstadt");
    EXPECT_EQ(again.menu(), app.session.menu());
    EXPECT_EQ(again.currentWahlNr(), app.session.currentWahlNr());
    EXPECT_EQ(again.currentMdNr(), app.session.currentMdNr());
    // The type chosen before the restart has to be current again without any dialog.
    EXPECT_EQ(again.currentWaNr().toString(), waNr);
    EXPECT_EQ(again.akt_land(), "1");
    EXPECT_EQ(again.akt_wahl_nr(), "4");
    EXPECT_EQ(again.akt_wahlbereich(), "J");
    EXPECT_EQ(again.pfad_daten(), app.session.pfad_daten());
}
