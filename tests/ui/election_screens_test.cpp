/*
 * Drives the screens for elections, election types and areas, with the chooser for taking data
 * over from another type and the menu command that leads to the types. A test usually fills the
 * database with the shared helper and more rows, starts the program, opens a screen and works it
 * by widget name. Results are checked on the screen, in the tables and in the session. Messages
 * are queued with the prompter before the step that raises them, which can be the constructor of a
 * screen.
 */
#include "core/data/DataModule.h"
#include "core/editing/EditPattern.h"
#include "core/session/Scope.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/elections/StammWahlartDialog.h"
#include "ui/elections/StammWahlbereichDialog.h"
#include "ui/elections/StammWahlenDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlAgsDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// Status text for something not entered yet; the type screen and the area screen are both checked
// against it.
const QString kMissing = QStringLiteral("Muss noch erfasst werden !");

// A started program in `state` with party, organisation and a marked municipal election.
QString prepare(test::TestApp& app, const QString& state = "1")
{
    // Leaves starting the program to the caller, so that types, areas and candidates can still be
    // added first. State "3" gets a stem beginning with BB, any other state one with NDS. The
    // returned number links types to this election through wst_nr.
    app.inst.addParty("Bürgerpartei");
    app.inst.addUser("Erika Muster");
    app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState(state);
    const QString nr = app.inst.addElection(
        {.kz_land = state, .stem = state == "3" ? "BB\\KW\\0" : "NDS\\KW\\0", .marked = true});
    return nr;
}

using test::child;

// Reads an entry field or a label by name. The entry field is tried first, so callers need not
// know which of the two a screen uses.
QString text(QWidget& screen, const QString& name)
{
    if (auto* edit = screen.findChild<QLineEdit*>(name))
        return edit->text();
    return child<QLabel>(screen, name)->text();
}

// Focuses a field of a shown screen as a click would, selects what it holds and types.
void typeInto(QWidget& screen, const QString& name, const QString& typed)
{
    auto* field = child<QWidget>(screen, name);
    // Without an active window there may be no focus widget, and the key events below would have
    // no receiver.
    QApplication::setActiveWindow(&screen);
    field->setFocus(Qt::MouseFocusReason);
    // Keys go to whatever widget holds the focus, not to the named field, because a composite
    // field such as a date editor may pass the focus to a part inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    test::typeText(QApplication::focusWidget(), typed);
}

} // namespace

// There is no election in the database here, so the screen opens with nothing to show and has to
// return to that state after a cancelled entry.
TEST(StammWahlenDialog, EnablingFollowsTheStateOfTheList)
{
    test::TestApp app;
    app.start();
    ui::StammWahlenDialog empty(app.ctx);
    EXPECT_EQ(test::enabledButtons(&empty), "neu Beenden");
    EXPECT_FALSE(test::isEnabled(&empty, "p_1"));
    EXPECT_FALSE(test::isEnabled(&empty, "p_2"));

    test::click(&empty, "neu");
    EXPECT_EQ(test::enabledButtons(&empty), "Speichern Abbrechen");
    EXPECT_FALSE(test::isEnabled(&empty, "p_1"));
    EXPECT_TRUE(test::isEnabled(&empty, "p_2"));
    EXPECT_TRUE(test::isEnabled(&empty, "p_3"));
    test::click(&empty, "Abbrechen");
    EXPECT_EQ(test::enabledButtons(&empty), "neu Beenden");
}

TEST(StammWahlenDialog, ChoosingADateFillsTheThreeFieldsAndSavingListsTheElection)
{
    test::TestApp app;
    prepare(app);
    app.start();
    ui::StammWahlenDialog screen(app.ctx);
    EXPECT_EQ(screen.windowTitle(), "STAMMWAHLEN - GRUNDDATEN");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_TRUE(child<QRadioButton>(screen, "rg_1_0")->isChecked()) << "the stored kind is shown";

    screen.show();
    test::click(&screen, "neu");
    child<QRadioButton>(screen, "rg_1_1")->click();
    typeInto(screen, "date_1", "08.10.2023");
    // The date is typed in full and Return finishes it; the three dependent fields are checked
    // only after that.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // One date feeds three fields in three forms: 08.10.2023 gives "8. Oktober 2023", "08.10.23"
    // and "2023". The short form appears again in the list text.
    EXPECT_EQ(text(screen, "DBEdit1"), "8. Oktober 2023");
    EXPECT_EQ(text(screen, "datum_text"), "08.10.23");
    EXPECT_EQ(text(screen, "DBEdit6"), "2023");
    test::click(&screen, "Speichern");

    auto* list = child<QComboBox>(screen, "dbcb_1");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), "LANDTAGSWAHL - 08.10.23");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_TRUE(child<QRadioButton>(screen, "rg_1_1")->isChecked());
}

TEST(StammWahlenDialog, DeletingAsksFirstAndClosingDuringAnEntryAsksBeforeItIsLost)
{
    test::TestApp app;
    prepare(app);
    app.start();
    ui::StammWahlenDialog screen(app.ctx);
    screen.show();

    app.prompter.expectWarn("Datensatz wirklich löschen ?", false);
    test::click(&screen, "loeschen");
    // The question was answered with "no", so the one election from the preparation is still
    // there.
    EXPECT_EQ(app.inst.dm().wahlen().count(), 1);

    test::click(&screen, "aendern");
    // The first close is refused and must leave the entry open with its buttons; the second is
    // agreed to and closes the screen.
    app.prompter.expectWarn(core::EditTexts::discardQuestion, false);
    screen.close();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");

    app.prompter.expectWarn(core::EditTexts::discardQuestion, true);
    screen.close();
    EXPECT_FALSE(screen.isVisible());
}

TEST(StammWahlartDialog, ShowsTheTypeAndSavesADirectElectionWithoutAskingForAreas)
{
    test::TestApp app;
    const QString nr = prepare(app);
    app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true});
    app.start();
    ui::StammWahlartDialog screen(app.ctx);
    EXPECT_EQ(screen.windowTitle(), "Stammdaten - Wahlart(en)");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen import Beenden");
    EXPECT_EQ(text(screen, "lb_amt"), "Art der Vertretung:");
    EXPECT_EQ(text(screen, "lb_status_wbz"), kMissing);
    // The line is put together from the organisation with its place and the type with its area of
    // election, so it also shows that the type belongs to the organisation made by prepare().
    EXPECT_EQ(text(screen, "StatusBar1Panel"), "Ortsverein Nord - Ratswahl/Gemeinde Musterstadt");
    EXPECT_FALSE(child<QWidget>(screen, "ags_waehlen")->isHidden());
    EXPECT_FALSE(test::isEnabled(&screen, "ags_waehlen")) << "the key is chosen while editing";

    test::click(&screen, "neu");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));
    EXPECT_TRUE(test::isEnabled(&screen, "import_beh_dat"));
    // A new type starts with the date of the election it belongs to.
    EXPECT_EQ(text(screen, "wahldatum_dat"), "05.03.23");
    child<QLineEdit>(screen, "WAHLART_BEZ")->setText("Bürgermeisterwahl");
    child<QLineEdit>(screen, "WAHLGEB_BEZ")->setText("Musterstadt");
    // Ticking the box turns the type into a direct election: the caption changes at once, and
    // saving asks no question about areas, so none is queued here.
    child<QCheckBox>(screen, "cb_1")->setChecked(true);
    EXPECT_EQ(text(screen, "lb_amt"), "Amtsbezeichnung:");
    test::click(&screen, "Speichern");

    EXPECT_EQ(child<QComboBox>(screen, "dbcb_1")->currentText(), "Bürgermeisterwahl - Musterstadt");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen import Beenden");
    // The screen is never shown in this test, so isVisible() would be false in any case.
    // isVisibleTo() tells whether the button would appear once the screen does.
    EXPECT_FALSE(child<QWidget>(screen, "wahlbereiche_erfassen")->isVisibleTo(&screen));
}

TEST(StammWahlartDialog, ClosingWithASingleTypeMarksItAndShowsItInTheStatusLine)
{
    test::TestApp app;
    const QString nr = prepare(app);
    app.start();
    {
        // The inner block ends the life of the screen before the checks, which then look only at
        // the table and the session.
        ui::StammWahlartDialog screen(app.ctx);
        EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
        test::click(&screen, "neu");
        child<QLineEdit>(screen, "WAHLART_BEZ")->setText("Ratswahl");
        child<QLineEdit>(screen, "WAHLGEB_BEZ")->setText("Musterstadt");
        // An ordinary type without areas brings up this question on saving. Answering "no" keeps
        // the type and opens no area screen.
        app.prompter.expectWarn("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                                "Möchten Sie jetzt einen Wahlbereich anlegen ? ",
                                false);
        test::click(&screen, "Speichern");
        test::click(&screen, "Beenden");
    }
    // Nobody chose the type in the selection; leaving the screen with "Beenden" set the mark
    // because it is the only one.
    EXPECT_EQ(app.inst.dm().wahlart().count("wa_kennz = 'X' and WST_NR = ?", {nr}), 1);
    EXPECT_EQ(app.session.statusLine2(), "Ortsverein - Ratswahl/Musterstadt");
    EXPECT_EQ(app.session.akt_wahlbereich(), "J");
}

TEST(StammWahlbereichDialog, WithoutATypeOnlyBeendenIsUsable)
{
    test::TestApp app;
    prepare(app, "3");
    app.start();
    // Queued before the screen is created, since the message already comes up in its constructor.
    app.prompter.expectInform("Keine Wahlart mit Wahlbereichs-/Wahlkreiseinteilung definiert!");
    ui::StammWahlbereichDialog screen(app.ctx);
    EXPECT_EQ(test::enabledButtons(&screen), "Beenden");
    // In state "3" the areas are called "Wahlkreis"; the next test uses state "1" and expects
    // "Wahlbereich" in the same title.
    EXPECT_EQ(screen.windowTitle(), "Stammdaten - Wahlkreis(e)");
}

TEST(StammWahlbereichDialog, NumberOfANewAreaMustBeFreeAndOnlyChangingMayRenumber)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QString type = app.inst.addType({.wst_nr = nr, .md_nr = "1", .marked = true}).toString();
    // Area 3 is active and has a candidate, area 9 is inactive. The candidate must follow when
    // area 3 is renumbered, and area 9 shows where inactive areas are listed and where they are
    // left out.
    app.inst.addArea({.wa_nr = type, .wk_nr = "3", .bez = "Mitte"});
    app.inst.addArea({.wa_nr = type, .wk_nr = "9", .bez = "Ruhend", .aktiv = "N"});
    app.inst.addCandidate({.wa_nr = type, .wk_nr = "3"});
    app.start();
    ui::StammWahlbereichDialog screen(app.ctx);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Stammdaten - Wahlbereich(e)");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_EQ(text(screen, "wahlbereich_nr_text"), "3");
    EXPECT_EQ(text(screen, "lb_status_bew"), "Vorhanden !");
    EXPECT_EQ(text(screen, "lb_status_vtp"), kMissing);

    test::click(&screen, "neu");
    EXPECT_TRUE(test::isEnabled(&screen, "wahlbereich_nr_text"));
    EXPECT_FALSE(test::isEnabled(&screen, "nr_aendern"));
    test::type(screen, "wahlbereich_nr_text", "3");
    app.prompter.expectInform("Wahlbereich-/Wahlkreis-Nr. ist bereits vergeben !");
    test::finishField(screen, "wahlbereich_nr_text");
    // A taken number ends the new entry: the screen is back to browsing and the list still has its
    // two areas.
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_EQ(child<QComboBox>(screen, "dbcb_2")->count(), 2) << "inactive areas are listed here";

    test::click(&screen, "aendern");
    EXPECT_FALSE(test::isEnabled(&screen, "wahlbereich_nr_text"));
    // The number field itself stays locked while changing. Renumbering goes through this button
    // and a second field for the new number.
    test::click(&screen, "nr_aendern");
    child<QLineEdit>(screen, "wbz_nr_neu")->setText("7");
    test::click(&screen, "Speichern");
    EXPECT_EQ(child<QComboBox>(screen, "dbcb_2")->currentText(), "7 - Mitte");
    // The candidate was stored under area 3 and is now found under 7, so saving carried the new
    // number over to the candidates.
    EXPECT_EQ(app.inst.dm().bew().count("wk_nr = '7'"), 1);

    // Once the screen is closed, the inactive area is missing from every other area list.
    test::click(&screen, "Beenden");
    // The condition and its bound values belong together and must be passed on as a pair. Of the
    // two areas only the active one, now number 7, is counted.
    const core::SqlScope areas = core::Scope::areas(app.session);
    EXPECT_EQ(app.inst.dm().wahlbereich().count(areas.where, areas.binds), 1);
}

TEST(AuswahlWaDialog, TakesOverAuthorityDataOrAWholeType)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QVariant source = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"});
    const QVariant target = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl"});
    // Gives the source an authority place that the target lacks, so "Hannover" can only have come
    // from the source.
    core::Sql::exec(app.inst.dm().datDb(), "update wahlart set BEH_ORT = 'Hannover' where WA_NR = ?",
                    {source});
    app.start();

    ui::AuswahlWaDialog authority(app.ctx, ui::AuswahlWaDialog::Purpose::AuthorityData, target);
    EXPECT_EQ(authority.windowTitle(), "Auswahl - Wahlart");
    auto* list = child<QComboBox>(authority, "dbcb_1");
    EXPECT_EQ(list->currentData(), target) << "the edited type is preselected";
    // The target was added second. Index 1 therefore shows that it was looked up and not just
    // taken as the first entry.
    EXPECT_EQ(list->currentIndex(), 1);
    list->setCurrentIndex(list->findData(source));
    test::click(&authority, "Button1");
    EXPECT_EQ(authority.result(), QDialog::Accepted);
    EXPECT_EQ(authority.authority().value("BEH_ORT").toString(), "Hannover");
    EXPECT_EQ(authority.authority().size(), 16);

    // Here the argument is the type to copy. It is preselected, so the button is pressed without
    // choosing, and newType() then gives the key of the copy.
    ui::AuswahlWaDialog whole(app.ctx, ui::AuswahlWaDialog::Purpose::WholeType, source);
    test::click(&whole, "Button1");
    const auto copy = app.inst.dm().wahlart().byKey(whole.newType());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->value("WAHLART_BEZ").toString(), "Kreiswahl");
    EXPECT_EQ(copy->value("BEH_ORT").toString(), "Hannover");
}

TEST(ElectionCommands, ElectionTypesNeedAPartyAndAnOrganisation)
{
    test::TestApp app;
    app.start();
    ui::MainWindow window(app.ctx);
    QAction* item = window.menuBar()->findChild<QAction*>("Wahlarten2");
    ASSERT_NE(item, nullptr);
    // The command stays enabled although party and organisation are missing; the reason is given
    // when it is used.
    EXPECT_TRUE(item->isEnabled());
    app.prompter.expectInform(
        "Anlage von Wahlarten nicht möglich!\n"
        "Erfassen Sie zunächst einen Wahlvorschlagsträger sowie eine Parteiorganisation an!");
    item->trigger();
    EXPECT_TRUE(app.prompter.allAnswered());
}

TEST(StammWahlartDialog, SavingStraightFromTheAuthorityNumberChecksItAsLeavingItWould)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QVariant other = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"});
    // The number is given to the other type directly in the table, so that "001" is taken before
    // the screen opens.
    core::Sql::exec(app.inst.dm().datDb(), "update wahlart set WA_NR_K = '001' where WA_NR = ?", {other});
    const QVariant shown = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true});
    app.start();
    ui::StammWahlartDialog screen(app.ctx);
    test::click(&screen, "aendern");
    test::type(screen, "WA_NR_K", "001");
    app.prompter.expectInform("Wahlart \"ID\" ist bereits vergeben - Speicherung nicht möglich!");
    // The field is not left by a separate step before this click, so saving itself has to see that
    // the number is checked.
    test::click(&screen, "Speichern");
    EXPECT_TRUE(app.prompter.allAnswered());
    EXPECT_EQ(text(screen, "WA_NR_K"), "") << "the taken number is cleared, the entry stays open";
    EXPECT_TRUE(test::isEnabled(&screen, "Speichern"));
    // Reads the row again to make sure that the refused number did not reach the table.
    const auto stored = app.inst.dm().wahlart().byKey(shown);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("WA_NR_K").toString(), "");
}

TEST(StammWahlartDialog, TheAuthorityKeyIsChosenFromTheDirectoryAndSavedWithTheType)
{
    test::TestApp app;
    const QString nr = prepare(app);
    const QString waNr =
        app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
    app.start();
    ui::StammWahlartDialog screen(app.ctx);
    test::click(&screen, "aendern");
    // The authority number becomes the middle part of the identifier checked at the end.
    child<QLineEdit>(screen, "WA_NR_K")->setText("001");
    // The click on "ags_waehlen" returns only when the chooser is closed. The timer is therefore
    // set beforehand and fires inside the chooser's own event loop, where it picks the entries and
    // presses the button that takes them over.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<ui::AuswahlAgsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->chooseDistrict(chooser->findChild<QComboBox*>("cb_landkreis")->findText("Region Hannover"));
        chooser->chooseAssociation(
            chooser->findChild<QComboBox*>("cb_gemeindeverband")->findText("Barsinghausen, Stadt"));
        chooser->findChild<QPushButton*>("uebernahme_gemeindeverband")->click();
    });
    test::click(&screen, "ags_waehlen");
    app.prompter.expectWarn("Für diese Wahlart ist noch kein Wahlbereich definiert!\n"
                            "Möchten Sie jetzt einen Wahlbereich anlegen ? ",
                            false);
    test::click(&screen, "Speichern");
    const auto type = app.inst.dm().wahlart().byKey(waNr);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->value("wa_ags").toString(), "032410002")
        << "Barsinghausen, Stadt: 03 2 41 0002, no member";
    // The identifier is the key, the authority number and "K" joined by underscores, here
    // "032410002_001_K".
    EXPECT_EQ(type->value("wa_id").toString(), type->value("wa_ags").toString() + "_001_K");
}

TEST(StammWahlbereichDialog, SavingStraightFromTheNumberFieldChecksItAsLeavingItWould)
{
    struct Case
    {
        const char* number;
        const char* message;
    };
    // Each case gets a program and database of its own, so the refused entry of the first cannot
    // influence the second.
    for (const Case c : {Case{"3", "Wahlbereich-/Wahlkreis-Nr. ist bereits vergeben !"},
                         Case{"", "Wahlbereich-Nr. muss vergeben werden!"}}) {
        SCOPED_TRACE(c.number);
        test::TestApp app;
        const QString nr = prepare(app);
        const QString type = app.inst.addType({.wst_nr = nr, .md_nr = "1", .marked = true}).toString();
        app.inst.addArea({.wa_nr = type, .wk_nr = "3", .bez = "Mitte"});
        app.start();
        ui::StammWahlbereichDialog screen(app.ctx);
        screen.show();
        // "Neu" puts the cursor into the number field; the number is typed and saved at once.
        QApplication::setActiveWindow(&screen);
        test::click(&screen, "neu");
        ASSERT_EQ(QApplication::focusWidget(), child<QWidget>(screen, "wahlbereich_nr_text"));
        // For the second case nothing is typed, so the number field is still empty when saving is
        // tried.
        test::typeText(QApplication::focusWidget(), QString::fromLatin1(c.number));
        app.prompter.expectInform(QString::fromUtf8(c.message));
        test::click(&screen, "Speichern");
        EXPECT_TRUE(app.prompter.allAnswered());
        EXPECT_EQ(app.inst.dm().wahlbereich().count(), 1);
        // The refused entry is dropped and the screen goes back to browsing, unlike the type
        // screen, which keeps its entry open when a number is taken.
        EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    }
}

TEST(StammWahlenDialog, ANewElectionGetsTheDateTypedOrPickedNeverAnEmptyOne)
{
    test::TestApp app;
    prepare(app);
    app.start();
    ui::StammWahlenDialog screen(app.ctx);
    screen.show();
    EXPECT_EQ(text(screen, "datum_text"), "05.03.23");

    // The date the list stood on is not carried into a new election: it starts at today.
    test::click(&screen, "neu");
    // The expected texts are fixed, so they hold only while the program takes 13 December 2026 as
    // today.
    EXPECT_EQ(text(screen, "datum_text"), "13.12.26");
    EXPECT_EQ(text(screen, "DBEdit1"), "13. Dezember 2026");
    test::click(&screen, "Speichern");
    const auto today = app.inst.dm().wahlen().byKey(child<QComboBox>(screen, "dbcb_1")->currentData());
    ASSERT_TRUE(today);
    EXPECT_EQ(today->value("wahldatum_dat").toString(), "13.12.26");
    EXPECT_EQ(today->value("wahljahr").toString(), "2026");

    // Typed the German way, and picking the date the field already shows still fills the columns.
    for (const QString typed : {"13.09.2026", "5.3.2023", "05.03.2023"}) {
        SCOPED_TRACE(typed.toStdString());
        test::click(&screen, "neu");
        typeInto(screen, "date_1", typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Works out the expected texts from the typed one. "d.M.yyyy" reads a day and month with
        // or without a leading zero, so "5.3.2023" and "05.03.2023" are the same day and both must
        // give "5. März 2023", "05.03.23" and "2023".
        const QDate date = QDate::fromString(typed, "d.M.yyyy");
        EXPECT_EQ(text(screen, "DBEdit1"), QLocale(QLocale::German).toString(date, "d. MMMM yyyy"));
        EXPECT_EQ(text(screen, "datum_text"), date.toString("dd.MM.yy"));
        EXPECT_EQ(text(screen, "DBEdit6"), date.toString("yyyy"));
        test::click(&screen, "Speichern");
        // After saving, the list stands on the new election, so its current data is the key of the
        // row just written.
        const auto saved = app.inst.dm().wahlen().byKey(child<QComboBox>(screen, "dbcb_1")->currentData());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->value("wahldatum_dat").toString(), date.toString("dd.MM.yy"));
    }

    // The long date fits its field.
    auto* printed = child<QLineEdit>(screen, "DBEdit1");
    test::click(&screen, "neu");
    // September is the longest German month name, and with a two-digit day it makes the widest
    // kind of date the field has to hold.
    typeInto(screen, "date_1", "30.09.2026");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(printed->text(), "30. September 2026");
    // Takes 4 pixels off the width inside the frame before comparing, so the text must fit with a
    // little room to spare.
    EXPECT_GE(printed->contentsRect().width() - 4, printed->fontMetrics().horizontalAdvance(printed->text()));
}
