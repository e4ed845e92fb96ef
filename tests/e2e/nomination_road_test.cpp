/*
 * Drives one municipal nomination through the application's own windows and then reads the result
 * from the database. Elections, types, areas and candidates are written directly through the data
 * module before the start; trustees, the assembly and the kind of nomination are then entered on
 * screen. A handler for a dialog is registered before the menu item or button that opens it, and a
 * dialog opened from another one gets its handler inside the outer handler. The stages build on
 * each other: the final count of 5 trustee rows needs the rows left by the earlier ones.
 */
#include "core/data/DataModule.h"
#include "core/session/Session.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/elections/AuswahlWaWberDialog.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/nominations/StammVersDialog.h"
#include "ui/nominations/StammWvsDialog.h"
#include "ui/nominations/WvsVtpDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;
using test::child;
using test::whenOpened;

namespace {

// Finds the menu item by object name at any depth of the menu bar. A failed assertion here leaves
// just this helper, so the test itself carries on and reports its later checks too.
void trigger(ui::MainWindow& window, const char* item)
{
    QAction* action = window.menuBar()->findChild<QAction*>(item);
    ASSERT_NE(action, nullptr) << item;
    // Calling trigger() from code bypasses the menu, so the enabled state a user depends on is
    // checked separately.
    ASSERT_TRUE(action->isEnabled()) << item;
    action->trigger();
}

// The user picks an entry of a drop-down list by typing its first letter, or moves on with a key.
void pick(QWidget& screen, const char* list, const QString& letter)
{
    auto* box = child<QComboBox>(screen, list);
    box->setFocus();
    // A letter typed soon after another one would continue the list's search instead.
    QTest::qWait(QApplication::keyboardInputInterval() + 10);
    QTest::keyClicks(box, letter);
}
// Moves relative to the entry now selected, where pick() searches by letter. Key_Down advances by
// one entry and stays put on the last.
void step(QWidget& screen, const char* list, Qt::Key key)
{
    auto* box = child<QComboBox>(screen, list);
    box->setFocus();
    QTest::keyClick(box, key);
}

QString text(QWidget& screen, const char* field)
{
    return child<QLineEdit>(screen, field)->text();
}

} // namespace

// A party office in Niedersachsen enters the trustees of its three council areas, takes one area's
// trustees over from the district election, records its assembly, and switches the nomination to
// the whole territory and back without losing anything.
TEST(NominationRoad, TrusteesAssemblyAndNominationKindOfAMunicipalElection)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    app.inst.dm().stamm().update(1, {{"P_ART_KENNZ", "P"}});
    app.inst.addUser("Erika Muster");
    app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    const QString nr = app.inst.addElection({.marked = true});
    // This type alone is marked, so it is the current one the screens start on; the district type
    // below serves as a source for take-overs.
    const QString council =
        app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
    const QString district = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"}).toString();
    for (const char* wk : {"1", "2", "3"})
        app.inst.addArea({.wa_nr = council, .wk_nr = wk, .bez = QString("Bezirk %1").arg(wk)});
    // The district's area has number 1 as well, so a trustee row is identified by wa_nr and wk_nr
    // together, not by the area number alone.
    app.inst.addArea({.wa_nr = district, .wk_nr = "1", .bez = "Kreisteil"});
    // The district election's trustees were kept on a four-person row.
    core::Row four{{"wa_nr", district}, {"wk_nr", "1"}};
    // Fills the surnames Kreis 1 to Kreis 4. The last two are there to show that a take-over into
    // the municipal form leaves them behind.
    for (int p = 1; p <= 4; ++p)
        four.insert(QString("vt%1_nachname").arg(p), QString("Kreis %1").arg(p));
    app.inst.dm().vtp().insert(four);
    // Two candidates of area 1, entered on the candidate screen.
    for (const char* name : {"Kaiser", "Lehmann"})
        app.inst.dm().bew().insert({{"wa_nr", council}, {"wk_nr", "1"}, {"bew_nachname", name}});
    // The start comes after the seeding because it settles the current election, type and area
    // from what the database holds.
    app.start();
    ui::MainWindow window(app.ctx);
    auto& dm = app.inst.dm();
    // The default condition 1 is true for each row in SQLite, so a call without an argument counts
    // the whole table.
    auto vtpCount = [&](const QString& where = "1") { return app.inst.count(dm.datDb(), "vtp", where); };

    // Trustees for areas 1 and 2 by hand; area 3 taken over from the district election.
    whenOpened<ui::WvsVtpDialog>([&](ui::WvsVtpDialog& screen) {
        // One dialog class serves both layouts: its object name ends in KW while nominating by
        // area and in DW after the switch to the whole territory below.
        EXPECT_EQ(screen.objectName(), "F_WVS_VTP_KW");
        for (const char* surname : {"Adler", "Berger"}) {
            test::click(&screen, "neu");
            pick(screen, "vt1_anrede", "H");
            test::type(screen, "vt1_vorname", "Jörg");
            test::type(screen, "vt1_nachname", surname);
            pick(screen, "vt2_anrede", "F");
            test::type(screen, "vt2_nachname", "Zander");
            test::click(&screen, "Speichern");
            // After saving, the list moves one area on: from 1 to 2, then from 2 to 3. The loop
            // therefore ends on area 3, which has no trustees and can receive the take-over.
            step(screen, "dbcb_1", Qt::Key_Down);
        }
        EXPECT_EQ(child<QComboBox>(screen, "dbcb_1")->currentText(), "3 - Bezirk 3");
        // An area without trustees offers entry and take-over but no editing or deleting; once it
        // is filled the offer is reversed.
        EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");

        whenOpened<ui::AuswahlWaWberDialog>([&](ui::AuswahlWaWberDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Auswahl - Wahlart/Wahlbereich");
            EXPECT_TRUE(child<QComboBox>(dialog, "dbcb_1")->currentText().contains("Ratswahl"));
            EXPECT_EQ(child<QComboBox>(dialog, "dbcb_2")->currentText(), "3 - Bezirk 3");
            // The council's own area 3 has no trustees yet.
            app.prompter.expectInform("Für diese Wahlart wurde noch keine Vertrauensperson erfasst!");
            // The message does not close the dialog, so another source can be chosen in the same
            // dialog right afterwards.
            test::click(&dialog, "Button1");
            // K lands on Kreiswahl, and the area list follows the type at once: it now shows that
            // type's only area instead of area 3.
            pick(dialog, "dbcb_1", "K");
            EXPECT_EQ(child<QComboBox>(dialog, "dbcb_2")->currentText(), "1 - Kreisteil");
            test::click(&dialog, "Button1");
        });
        test::click(&screen, "import");
        EXPECT_EQ(text(screen, "vt1_nachname"), "Kreis 1");
        EXPECT_EQ(text(screen, "vt2_nachname"), "Kreis 2");
        // The take-over stores the row by itself. Speichern is not pressed for area 3, yet the
        // count below finds its row.
        EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");
        EXPECT_EQ(child<QComboBox>(screen, "dbcb_1")->currentText(), "3 - Bezirk 3") << "still on the target";
        test::click(&screen, "Beenden");
    });
    trigger(window, "Vertrauenspersonen1");
    // The cast compares the key as text however the column stores it. The 3 are two rows entered
    // by hand and one taken over; the district's own row has another wa_nr.
    EXPECT_EQ(vtpCount(QString("cast(wa_nr as text) = '%1'").arg(council)), 3);
    const core::Row second = *dm.vtp().first("cast(wa_nr as text) = ? and wk_nr = '2'", {council});
    EXPECT_EQ(second.value("vt1_nachname").toString(), "Berger");
    // Neither this value nor the sex below was typed: choosing H gave "Herrn" for the first
    // trustee, and choosing F gave "w" for the second.
    EXPECT_EQ(second.value("vt1_anrede_02").toString(), "Herrn");
    EXPECT_EQ(second.value("vt2_geschl").toString(), "w");
    const core::Row taken = *dm.vtp().first("cast(wa_nr as text) = ? and wk_nr = '3'", {council});
    EXPECT_TRUE(taken.value("vt3_nachname").toString().isEmpty())
        << "two trustees only on the municipal form";
    // Picking the district as a source must not make it the current type, or the assembly below
    // would be stored under the wrong wa_nr.
    EXPECT_EQ(app.session.currentWaNr().toString(), council);

    // The assembly: a take-over from a type without assembly says so and adds nothing; then the
    // record is entered in Niedersachsen's municipal wording.
    whenOpened<ui::StammVersDialog>([&](ui::StammVersDialog& screen) {
        whenOpened<ui::AuswahlWaDialog>([&](ui::AuswahlWaDialog& dialog) {
            pick(dialog, "dbcb_1", "K");
            app.prompter.expectInform("Für diese Wahlart wurde noch keine Daten erfasst!");
            test::click(&dialog, "Button1");
            // Button1 only reports the missing data and leaves the dialog open, so Button2 has to
            // close it.
            test::click(&dialog, "Button2");
        });
        test::click(&screen, "import");
        EXPECT_EQ(dm.vers().count(), 0);
        test::click(&screen, "neu");
        child<QRadioButton>(screen, "vers_art_4")->click();
        child<QRadioButton>(screen, "vers_mitglieder_1")->click();
        // Fills the area field from the type's areas, which gives the "1, 2, 3" checked below.
        test::click(&screen, "wber_uebernahme");
        test::type(screen, "vers_datum", "14.03.2026");
        test::type(screen, "vers_uhrzeit", "19:30");
        test::click(&screen, "Speichern");
        test::click(&screen, "Beenden");
    });
    trigger(window, "AngabenzurMitgliederversammlung1");
    const core::Row assembly = *dm.vers().first();
    // The two radio buttons are stored as finished wording, not as numbers, so the legal text has
    // to match to the letter.
    EXPECT_EQ(assembly.value("vers_art").toString(),
              "Eine nach § 24 Abs. 1 Satz 5 NKWG für die Bestimmung der Bewerberinnen/Bewerber von der "
              "Delegiertenversammlung der Partei gebildete Teilversammlung");
    EXPECT_EQ(assembly.value("vers_mitglieder").toString(), "Delegierte.");
    EXPECT_EQ(assembly.value("vers_wber").toString(), "1, 2, 3");
    // Nothing on the screen was set for the invitation, so this is the default the record
    // receives.
    EXPECT_EQ(assembly.value("vers_einl_form").toString(), "schriftliche Einladung");
    EXPECT_EQ(assembly.value("wa_nr").toString(), council);

    // The nomination for the whole territory: the area trustees give way to the territory's own.
    auto switchKind = [&](const char* radio) {
        ui::StammWvsDialog kind(app.ctx, &window);
        kind.show();
        test::click(&kind, "aendern");
        child<QRadioButton>(kind, radio)->click();
        test::click(&kind, "Speichern");
        test::click(&kind, "Beenden");
    };
    switchKind("rg_wvs_art_0");
    EXPECT_EQ(app.session.akt_wvs_art(), "WG");
    // Two levels deep: the menu item opens the types screen, whose vtp_erfassen button opens the
    // trustee screen, so the inner handler must be in place before that click.
    whenOpened<ui::StammWahlartDialog>([&](ui::StammWahlartDialog& types) {
        whenOpened<ui::WvsVtpDialog>([&](ui::WvsVtpDialog& screen) {
            EXPECT_EQ(screen.objectName(), "F_WVS_VTP_DW");
            EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden") << "the area trustees are hidden";
            test::click(&screen, "neu");
            test::type(screen, "vt1_nachname", "Weit");
            test::click(&screen, "Speichern");
            test::click(&screen, "Beenden");
        });
        test::click(&types, "vtp_erfassen");
        test::click(&types, "Beenden");
    });
    trigger(window, "Wahlarten2");
    // The territory's trustees are kept under the area number WG, next to the rows of areas 1 to
    // 3. That is why switching back can show those again.
    EXPECT_EQ(vtpCount("wk_nr = 'WG'"), 1);

    switchKind("rg_wvs_art_1");
    EXPECT_EQ(app.session.akt_wvs_art(), "WK");
    whenOpened<ui::WvsVtpDialog>([&](ui::WvsVtpDialog& screen) {
        EXPECT_EQ(screen.objectName(), "F_WVS_VTP_KW");
        EXPECT_EQ(text(screen, "vt1_nachname"), "Adler") << "area 1's trustees are back";
        test::click(&screen, "Beenden");
    });
    trigger(window, "Vertrauenspersonen1");
    EXPECT_EQ(vtpCount(), 5) << "three areas, the territory's row and the district's row";
    EXPECT_EQ(app.inst.count(dm.datDb(), "bew", "wk_nr = '1'"), 2) << "no candidate was deleted";
    // Fails if a message scripted above was never shown, which the checks on the data alone would
    // not reveal.
    EXPECT_TRUE(app.prompter.allAnswered());
}
