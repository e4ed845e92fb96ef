/*
 * Drives the nomination dialogs through their widgets and compares what they show with what ends
 * up in the tables. A test builds a Fixture, which fills an installation and starts the program on
 * it, then opens a dialog on the program's context and presses buttons by object name. The list of
 * enabled buttons serves as the dialog's state, as it differs between no stored row, a row being
 * edited and a stored row. Prompts and handlers for further dialogs have to be queued before the
 * click that raises them. Within a test the steps build on each other, so a step moved or dropped
 * changes what the later ones find.
 */
#include "core/data/DataModule.h"
#include "core/nominations/TrusteeService.h"
#include "core/session/Session.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/nominations/StammVersDialog.h"
#include "ui/nominations/StammWvsDialog.h"
#include "ui/nominations/WvsVtpDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;
using test::child;
using Form = core::TrusteeService::Form;

namespace {

// A started program on a municipal election type "Ratswahl" with areas 1 and 2, and a second type.
struct Fixture
{
    test::TestApp app;
    QString type;
    QString otherType;

    // Everything is stored before app.start(), so the session comes up on the marked state,
    // election and type. The state is given twice, to markState and to the election, and the two
    // have to agree. The second type stays unmarked: it is there to be chosen in a dialog, not to
    // be the current one.
    explicit Fixture(const QString& state = "1", const QString& kind = "4", const QString& partyKind = "P")
    {
        app.inst.addParty("Bürgerpartei");
        app.inst.dm().stamm().update(1, {{"P_ART_KENNZ", partyKind}});
        app.inst.addUser("Erika Muster");
        app.inst.addOrganisation("Ortsverein", "Nord", true);
        app.inst.markState(state);
        const QString nr = app.inst.addElection({.wa_nr = kind, .kz_land = state, .marked = true});
        type = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Ratswahl", .marked = true}).toString();
        otherType = app.inst.addType({.wst_nr = nr, .md_nr = "1", .bez = "Kreiswahl"}).toString();
        // The areas belong to the first type alone. A screen on it lists 1 and 2, while otherType
        // has none.
        for (const char* wk : {"1", "2"})
            app.inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = "Bezirk"});
        app.start();
    }

    // Takes an SQL condition on the table of trustees. The default "1" is true for any row, so a
    // call without an argument counts the whole table.
    qint64 trustees(const QString& where = "1")
    {
        return app.inst.count(app.inst.dm().datDb(), "vtp", where);
    }
};

// Picks an entry as a user would at the keyboard. A combo box that is not editable jumps to the
// next entry starting with the typed letter and reports it as the user's choice, which setting the
// index from code would not do. "H" ends up stored as "Herrn", "F" as "Frau".
void chooseSalutation(QWidget& screen, const QString& name, const QString& letter)
{
    auto* box = child<QComboBox>(screen, name);
    box->setFocus();
    QTest::keyClicks(box, letter);
}

} // namespace

// One fixture serves all four forms because nothing is saved here: every form is seen in its state
// without a row. The screens are never shown, so the test asks whether widgets exist and are
// enabled, not whether they are visible.
TEST(WvsVtpDialog, EachFormHasItsCaptionTrusteesAndFields)
{
    struct Case
    {
        Form form;
        const char* name;
        const char* caption;
        int persons;
        bool areaList;
        bool ortschaft;
        // Object names in the order the helper returns them, joined by blanks. The comparison is
        // on the whole string, so a changed order fails as well as a missing button. The state
        // list is the one form without "import".
        const char* buttonsWithoutRow;
        // Left empty for a form that has no tab widget at all.
        QStringList tabs;
        bool skyBlue; // else the tool-tip colour
    };
    const Case cases[] = {
        {Form::Municipal,
         "F_WVS_VTP_KW",
         "Vertrauenspersonen - Kommunalwahlen",
         2,
         true,
         true,
         "neu import Beenden",
         {},
         true},
        {Form::Constituency,
         "F_WVS_VTP_LW_4",
         "Vertrauenspersonen - Landtagswahl",
         4,
         true,
         false,
         "neu import Beenden",
         {"Vertrauenspersonen 1 + 2", "Vertrauenspersonen 3 + 4"},
         false},
        {Form::Direct,
         "F_WVS_VTP_DW",
         "Vertrauenspersonen - Direktwahlen",
         2,
         false,
         false,
         "neu import Beenden",
         {},
         false},
        {Form::StateList,
         "f_vtp_lwvs_4",
         "Vertrauenspersonen - Landeswahlvorschlag",
         4,
         false,
         false,
         "neu Beenden",
         {"Vertrauenspersonen 1 + 2", "Vertrauenspersonen 3 + 4"},
         true},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew in the loop, so a form's widgets are gone before the next form is searched
        // for the same object names.
        ui::WvsVtpDialog screen(f.app.ctx, c.form);
        EXPECT_EQ(screen.objectName(), c.name);
        EXPECT_EQ(screen.windowTitle(), c.caption);
        EXPECT_EQ(test::enabledButtons(&screen), c.buttonsWithoutRow);
        // Counts to 4 for every form, so that surplus panels are noticed too. With persons = 2,
        // panels 1 and 2 must exist and the search for 3 and 4 must find nothing.
        for (int p = 1; p <= 4; ++p) {
            auto* panel = screen.findChild<QGroupBox*>(QString("p_vtp_%1").arg(p));
            ASSERT_EQ(panel != nullptr, p <= c.persons);
            if (panel) {
                EXPECT_EQ(panel->title(), QString("%1. Vertrauensperson:").arg(p));
                EXPECT_FALSE(panel->isEnabled()) << "locked while no row is edited";
            }
        }
        EXPECT_EQ(screen.findChild<QComboBox*>("dbcb_1") != nullptr, c.areaList);
        EXPECT_EQ(screen.findChild<QLineEdit*>("vt1_ortschaft") != nullptr, c.ortschaft);
        EXPECT_EQ(child<QLineEdit>(screen, "vt1_plz")->maxLength(), 5);
        EXPECT_EQ(child<QLineEdit>(screen, "vt2_hsnr")->maxLength(), 10);
        EXPECT_EQ(child<QLineEdit>(screen, "vt1_name_zusatz")->toolTip(), "von, van u. ä.");
        EXPECT_EQ(child<QLineEdit>(screen, "vt1_hsnr_zusatz")->toolTip(), "Hausnummer - Zusatz");
        // Without a tab widget the list stays empty and matches the {} of the table, so one
        // comparison covers both kinds of form.
        QStringList tabs;
        if (auto* tabWidget = screen.findChild<QTabWidget*>())
            for (int i = 0; i < tabWidget->count(); ++i)
                tabs << tabWidget->tabText(i);
        EXPECT_EQ(tabs, c.tabs);
        // The program runs in colour mode.
        auto* status = child<QStatusBar>(screen, "StatusBar1");
        // Both checks are needed: a palette colour on a child widget is normally painted only when
        // the widget fills its own background.
        EXPECT_TRUE(status->autoFillBackground());
        // The tool-tip colour is read from the running application because it depends on the
        // platform's style. Sky blue is a fixed value.
        EXPECT_EQ(status->palette().color(QPalette::Window),
                  c.skyBlue ? QColor(0x87, 0xce, 0xeb)
                            : QApplication::palette().color(QPalette::ToolTipBase));
    }
}

// The same form is captioned "Vertrauenspersonen - Direktwahlen" in the table above, where the
// fixture uses state "1". State "3" alone makes the difference here.
TEST(WvsVtpDialog, BrandenburgMunicipalDirectScreenNamesItself)
{
    Fixture f("3");
    ui::WvsVtpDialog screen(f.app.ctx, Form::Direct);
    EXPECT_EQ(screen.windowTitle(), "Vertrauenspersonen - Kommunalwahlen Brandenburg");
}

// Takes one screen through the life of a row: cancelled, saved, left for another area and found
// again, kept at a refused deletion and finally deleted. The counts rely on the table being empty
// at the start.
TEST(WvsVtpDialog, CancelledNewRowLeavesNothingAndSavedRowCarriesKeysAndSalutations)
{
    Fixture f;
    ui::WvsVtpDialog screen(f.app.ctx, Form::Municipal);
    screen.show();
    // An entry is made of the area's number and its name, here "1" and "Bezirk". The key presses
    // further down rely on the number coming first.
    EXPECT_EQ(child<QComboBox>(screen, "dbcb_1")->currentText(), "1 - Bezirk");

    test::click(&screen, "neu");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    // The area list is locked during editing, so the new row stays with the area that was selected
    // when "neu" was pressed.
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));
    test::type(screen, "vt1_nachname", "Kaiser");
    test::click(&screen, "Abbrechen");
    EXPECT_EQ(f.trustees(), 0);
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");

    test::click(&screen, "neu");
    chooseSalutation(screen, "vt1_anrede", "H");
    chooseSalutation(screen, "vt2_anrede", "F");
    test::type(screen, "vt1_nachname", "Kaiser");
    test::type(screen, "vt2_ortschaft", "Süd");
    test::click(&screen, "Speichern");
    // With a row stored, "neu" and "import" give way to "aendern" and "loeschen": the screen
    // offers no second row for the same area.
    EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");
    // The first row is the saved one because the cancelled attempt left none. Its keys were never
    // typed: type, area and election come from the session and the area list.
    const core::Row row = *f.app.inst.dm().vtp().first();
    EXPECT_EQ(row.value("wa_nr").toString(), f.type);
    EXPECT_EQ(row.value("wk_nr").toString(), "1");
    EXPECT_EQ(row.value("wst_nr").toString(), f.app.session.currentWahlNr());
    // Choosing one entry fills two columns, sex and salutation. They are joined to be compared at
    // once, "m" + "Herrn".
    EXPECT_EQ(row.value("vt1_geschl").toString() + row.value("vt1_anrede_02").toString(), "mHerrn");
    EXPECT_EQ(row.value("vt2_geschl").toString() + row.value("vt2_anrede_02").toString(), "wFrau");
    EXPECT_EQ(row.value("vt2_ortschaft").toString(), "Süd");

    // The second area has no row of its own.
    auto* areas = child<QComboBox>(screen, "dbcb_1");
    areas->setFocus();
    // Works only because the list was unlocked again by saving.
    QTest::keyClick(areas, Qt::Key_Down);
    EXPECT_EQ(areas->currentText(), "2 - Bezirk");
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");
    EXPECT_TRUE(child<QLineEdit>(screen, "vt1_nachname")->text().isEmpty());
    // Typing the number returns to the first area, where the stored row has to be found again.
    QTest::keyClicks(areas, "1");
    EXPECT_EQ(areas->currentText(), "1 - Bezirk");
    EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");

    // The answer is queued with the question. After "No" the row must still be there, so the count
    // stays 1; after "Yes" the screen returns to its state without a row.
    f.app.prompter.expectWarn("Datensatz wirklich löschen ?'", false);
    test::click(&screen, "loeschen");
    EXPECT_EQ(f.trustees(), 1);
    f.app.prompter.expectWarn("Datensatz wirklich löschen ?'", true);
    test::click(&screen, "loeschen");
    EXPECT_EQ(f.trustees(), 0);
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");
    // Catches a question that was queued but never asked.
    EXPECT_TRUE(f.app.prompter.allAnswered());
}

// The state list stores its row with an empty area number. The constituency's row is added before
// the screen opens, to show that the screen does not take it for its own: the buttons still say
// that there is no row.
TEST(WvsVtpDialog, StateListRowsHaveNoAreaAndAllFourTrusteesGetTheirSalutations)
{
    Fixture f("1", "3");
    f.app.inst.addTrustee({.wa_nr = f.type, .wk_nr = "1"}); // a constituency's row, not the list's
    ui::WvsVtpDialog screen(f.app.ctx, Form::StateList);
    screen.show();
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    test::click(&screen, "neu");
    // The keys are sent to the box itself, so the tab "Vertrauenspersonen 3 + 4" need not be
    // opened first.
    chooseSalutation(screen, "vt3_anrede", "F");
    chooseSalutation(screen, "vt4_anrede", "H");
    test::click(&screen, "Speichern");
    // The condition is essential, as the table now holds two rows and an unfiltered first() could
    // return the constituency's.
    const core::Row row = *f.app.inst.dm().vtp().first("wk_nr = ''");
    EXPECT_EQ(row.value("vt3_geschl").toString() + row.value("vt3_anrede_02").toString(), "wFrau");
    EXPECT_EQ(row.value("vt4_geschl").toString() + row.value("vt4_anrede_02").toString(), "mHerrn");
    EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");
}

// The radio buttons carry the long legal wording as their accessible name, and the wording itself
// is what gets stored, not a number. This test compares the two, since they are not quite
// identical.
TEST(StammVersDialog, NiedersachsenMunicipalWordingIsShownAndTheValueStored)
{
    Fixture f;
    ui::StammVersDialog screen(f.app.ctx);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Angaben zur Mitgliederversammlung");
    EXPECT_EQ(child<QStatusBar>(screen, "StatusBar1")->palette().color(QPalette::Window),
              QColor(0x87, 0xce, 0xeb));
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden");
    // isVisible() is true only for a widget whose window is shown, so this check depends on show()
    // above.
    EXPECT_TRUE(child<QWidget>(screen, "p_wber")->isVisible());

    test::click(&screen, "neu");
    // "neu" fills in a default here; nothing has been typed yet.
    EXPECT_EQ(child<QLineEdit>(screen, "vers_einl_form")->text(), "schriftliche Einladung");
    auto* third = child<QRadioButton>(screen, "vers_art_2");
    // The displayed text has a line break between "des" and "Wahlgebiets". The stored value
    // checked below has a blank in its place, so a break made for the layout does not reach the
    // table.
    EXPECT_EQ(third->accessibleName(),
              "Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes "
              "(NKWG) für die Bestimmung der Bewerberinnen/Bewerber des\nWahlgebiets "
              "zuständige Mitgliederversammlung der Partei");
    third->click();
    child<QRadioButton>(screen, "vers_mitglieder_0")->click();
    // Gathers the area numbers of the current type into one text. The fixture's areas 1 and 2
    // become "1, 2".
    test::click(&screen, "wber_uebernahme");
    EXPECT_EQ(child<QLineEdit>(screen, "vers_wber")->text(), "1, 2");
    test::type(screen, "vers_datum", "12.05.2026");
    test::click(&screen, "Speichern");

    const core::Row row = *f.app.inst.dm().vers().first();
    EXPECT_EQ(
        row.value("vers_art").toString(),
        "Eine nach § 24 Abs. 1 Satz 4 des Niedersächsischen Kommunalwahlgesetzes (NKWG) für die Bestimmung "
        "der Bewerberinnen/Bewerber des Wahlgebiets zuständige Mitgliederversammlung der Partei");
    EXPECT_EQ(row.value("vers_mitglieder").toString(), "Parteimitglieder.");
    EXPECT_EQ(row.value("vers_wber").toString(), "1, 2");
    EXPECT_EQ(row.value("wa_nr").toString(), f.type);
    EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");
}

// The argument "lwvs" opens the screen for the state list. As with the trustees, the list's record
// is the one with an empty area number, and a constituency's record of the same type must not be
// taken for it.
TEST(StammVersDialog, StateElectionHidesTheAreasAndTheListKeepsItsOwnRecord)
{
    Fixture f("1", "3");
    f.app.inst.addAssembly({.wa_nr = f.type, .wk_nr = "1"}); // a constituency's record
    ui::StammVersDialog screen(f.app.ctx, "lwvs");
    screen.show();
    // The screen has already been shown, so a false result means that the group itself is hidden.
    EXPECT_FALSE(child<QWidget>(screen, "p_wber")->isVisible());
    EXPECT_EQ(
        child<QRadioButton>(screen, "vers_art_1")->accessibleName(),
        "Eine Versammlung der von den wahlberechtigten Parteimitgliedern des Wahlkreises in geheimer Wahl "
        "bestimmten Delegierten (Delegiertenvers.)");
    // Searched with plain findChild because finding nothing is the expected result: this election
    // has no third kind of assembly.
    EXPECT_EQ(screen.findChild<QRadioButton*>("vers_art_2"), nullptr);
    EXPECT_EQ(test::enabledButtons(&screen), "neu import Beenden")
        << "the constituency's record is not the list's";
    // Saved without any entry, so no field is compulsory here. The condition below also shows that
    // the area number is stored as an empty text, since NULL would not match it.
    test::click(&screen, "neu");
    test::click(&screen, "Speichern");
    EXPECT_EQ(f.app.inst.count(f.app.inst.dm().datDb(), "vers", "wk_nr = ''"), 1);
}

// Presses "import" twice: first while the chosen type has no record, then after one has been
// inserted for it. The first round must change nothing, the second must create a record for the
// current type.
TEST(StammVersDialog, TakeOverCopiesTheOtherTypesRecordOrSaysThereIsNone)
{
    Fixture f;
    ui::StammVersDialog screen(f.app.ctx);
    screen.show();
    // Registered before the click on "import", because the dialog opens during that click and is
    // operated from this handler.
    test::whenOpened<ui::AuswahlWaDialog>([&f](ui::AuswahlWaDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Auswahl - Wahlart");
        auto* list = child<QComboBox>(dialog, "dbcb_1");
        // The dialog starts on the current type, so another one has to be chosen before there is
        // anything to copy.
        EXPECT_EQ(list->currentText().toStdString().find("Ratswahl") != std::string::npos, true);
        list->setFocus();
        QTest::keyClicks(list, "K"); // Kreiswahl
        f.app.prompter.expectInform("Für diese Wahlart wurde noch keine Daten erfasst!");
        test::click(&dialog, "Button1");
        // After the message Button1 leaves the dialog open for another choice, so Button2 has to
        // end it.
        EXPECT_TRUE(dialog.isVisible());
        test::click(&dialog, "Button2");
    });
    test::click(&screen, "import");
    EXPECT_EQ(f.app.inst.dm().vers().count(), 0);

    // Goes straight into the table, past the screen, so the record belongs to the other type
    // although the session stays on the first.
    f.app.inst.dm().vers().insert(
        {{"wa_nr", f.otherType}, {"vers_leiter", "Anna Kaiser"}, {"vers_wber", "7"}});
    // No message is queued this time: with a record to copy, Button1 alone completes the
    // take-over.
    test::whenOpened<ui::AuswahlWaDialog>([](ui::AuswahlWaDialog& dialog) {
        auto* list = child<QComboBox>(dialog, "dbcb_1");
        list->setFocus();
        QTest::keyClicks(list, "K");
        test::click(&dialog, "Button1");
    });
    test::click(&screen, "import");
    // Source and copy now both exist, so the copy is picked by its type. The type is held as text
    // here, hence the cast of the key before comparing.
    const core::Row copied = *f.app.inst.dm().vers().first("cast(wa_nr as text) = ?", {f.type});
    EXPECT_EQ(copied.value("vers_leiter").toString(), "Anna Kaiser");
    EXPECT_TRUE(copied.value("vers_wber").toString().isEmpty()) << "the areas are the target's own";
    // Choosing "Kreiswahl" in the dialog selects a source only. The session must not move to that
    // type.
    EXPECT_EQ(f.app.session.currentWaNr().toString(), f.type);
    EXPECT_EQ(child<QLineEdit>(screen, "vers_leiter")->text(), "Anna Kaiser");
    EXPECT_EQ(test::enabledButtons(&screen), "aendern loeschen Beenden");
    EXPECT_TRUE(f.app.prompter.allAnswered());
}

// Uses state "3" because the last check, on the hidden menu entry, depends on Brandenburg's rule.
TEST(StammWvsDialog, CancelKeepsTheKindAndSavingItMakesTheProgramFollow)
{
    Fixture f("3");
    ui::StammWvsDialog screen(f.app.ctx);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Angaben zum Wahlvorschlag");
    EXPECT_EQ(child<QStatusBar>(screen, "StatusBar1")->palette().color(QPalette::Window),
              QColor(0x87, 0xce, 0xeb));
    EXPECT_EQ(test::enabledButtons(&screen), "aendern Beenden");
    EXPECT_FALSE(test::isEnabled(&screen, "rg_wvs_art"));
    EXPECT_TRUE(
        child<QLabel>(screen, "hinweis")->text().startsWith("Wichtiger Hinweis:\n\nDas obige Kennzeichen"));

    test::click(&screen, "aendern");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    child<QRadioButton>(screen, "rg_wvs_art_0")->click();
    test::click(&screen, "Abbrechen");
    // The row is a copy taken at this moment and does not follow later changes, which is why it is
    // fetched again after saving.
    core::Row type = *f.app.inst.dm().wahlart().byKey(f.type);
    EXPECT_TRUE(type.value("wvs_art_kennz").toString().isEmpty());
    // A click cannot empty an exclusive group of radio buttons, so the screen itself has to
    // restore the state without a choice.
    EXPECT_FALSE(child<QRadioButton>(screen, "rg_wvs_art_0")->isChecked());

    test::click(&screen, "aendern");
    child<QRadioButton>(screen, "rg_wvs_art_0")->click();
    test::click(&screen, "Speichern");
    type = *f.app.inst.dm().wahlart().byKey(f.type);
    // One choice fills two columns, the short code and the wording that goes with it.
    EXPECT_EQ(type.value("wvs_art_kennz").toString(), "WG");
    EXPECT_EQ(type.value("wvs_art").toString(), "wahlgebietsbezogener");
    // The session and its menu have to change with the save itself; the program is not restarted
    // in between.
    EXPECT_EQ(f.app.session.akt_wvs_art(), "WG");
    EXPECT_FALSE(f.app.session.menu().value("Wahlkreise"))
        << "Brandenburg hides the areas of a territory nomination";
    EXPECT_EQ(test::enabledButtons(&screen), "aendern Beenden");
}
