/*
 * Exercises the master data screens and choosers by clicking their buttons and typing into their
 * fields, then checks the stored rows, the session or the chosen key. The editing screens share
 * one cycle: at rest they offer "aendern" or "neu", while editing only "Speichern" and
 * "Abbrechen", and saving returns them to rest. Each test owns a TestApp whose prompter must know
 * the coming questions before the click that raises them. Some tests close a dialog by leaving its
 * block and look at the session afterwards, because the closing itself has an effect there.
 */
#include "core/data/Sql.h"
#include "core/editing/EditPattern.h"
#include "core/masterdata/MasterRecord.h"
#include "core/session/CurrentSelection.h"
#include "core/session/SessionWriter.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlAgsDialog.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/masterdata/AuswahlUserDialog.h"
#include "ui/masterdata/GrafikDialog.h"
#include "ui/masterdata/StammMandantDialog.h"
#include "ui/masterdata/StammParteiDialog.h"
#include "ui/masterdata/StammProgDialog.h"
#include "ui/masterdata/StammUserDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// Returns null after recording a failure, and the object name must belong to a QLineEdit, not just
// to some widget.
QLineEdit* edit(QWidget& screen, const QString& name)
{
    auto* e = screen.findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name.toStdString();
    return e;
}

QComboBox* combo(QWidget& screen, const QString& name)
{
    auto* c = screen.findChild<QComboBox*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// Clearing first makes the text replace what the record had put there instead of being added to
// it. Leaving the field is not part of this; a test that depends on it calls finishField().
void type(QWidget& screen, const QString& field, const QString& text)
{
    QLineEdit* e = edit(screen, field);
    e->setFocus();
    e->clear();
    test::typeText(e, text);
}

} // namespace

TEST(StammParteiDialog, EditCycleDerivesIdentifierAndKind)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    ui::StammParteiDialog screen(app.ctx);
    EXPECT_EQ(screen.objectName(), "F_Stamm_Partei");
    EXPECT_EQ(screen.windowTitle(), "Stammdaten - Parteibezeichnung");
    // The helper returns the names of the usable buttons in one string, so a button that is
    // wrongly enabled fails the comparison just like a missing one.
    EXPECT_EQ(test::enabledButtons(&screen), "aendern Beenden");
    for (const char* panel : {"p_1", "p_2", "p_4"})
        EXPECT_FALSE(test::isEnabled(&screen, panel)) << panel;

    test::click(&screen, "aendern");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    for (const char* panel : {"p_1", "p_2", "p_4"})
        EXPECT_TRUE(test::isEnabled(&screen, panel)) << panel;
    type(screen, "P_BEZ_KURZ", "BüP");
    // The identifier is derived when the short name is left, not while it is typed, hence this
    // separate step.
    test::finishField(screen, "P_BEZ_KURZ");
    EXPECT_EQ(edit(screen, "P_ID")->text(), "BüP") << "an empty identifier takes the short name";
    type(screen, "P_ID", "4711");
    // Leaving the short name a second time must not overwrite an identifier the user has entered:
    // "BüP" would come back here in place of "4711".
    test::finishField(screen, "P_BEZ_KURZ");
    EXPECT_EQ(edit(screen, "P_ID")->text(), "4711");
    screen.findChild<QRadioButton*>("P_ART_KENNZ_EB")->click();
    test::click(&screen, "Speichern");

    EXPECT_EQ(test::enabledButtons(&screen), "aendern Beenden");
    // Read back from the database, not from the fields, so the test shows that saving really wrote
    // the row.
    const core::Row row = core::MasterRecord::load(app.inst.dm());
    EXPECT_EQ(row.value("P_BEZ_KURZ"), "BüP");
    EXPECT_EQ(row.value("P_ID"), "4711");
    // The radio button's choice is stored twice, as the short code here and as the wording in
    // p_art, and the two have to agree.
    EXPECT_EQ(row.value("P_ART_KENNZ"), "EB");
    EXPECT_EQ(row.value("p_art"), "von einem/einer Einzelberwerber/in");
}

TEST(StammParteiDialog, AssistantOpensItEditingAndLeerenPutsTheBlankPicture)
{
    test::TestApp app;
    ui::StammParteiDialog screen(app.ctx);
    // Enters the editing state without a click on "aendern", and does so here with no party added
    // beforehand.
    screen.startEditing();
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    EXPECT_TRUE(test::isEnabled(&screen, "p_1"));
    type(screen, "P_BEZ", "Wählergemeinschaft");
    screen.findChild<QPushButton*>("Leeren")->click();
    test::click(&screen, "Speichern");
    const core::Row row = core::MasterRecord::load(app.inst.dm());
    EXPECT_EQ(row.value("P_BEZ"), "Wählergemeinschaft");
    // "BM" are the first two bytes of any Windows bitmap, so the column holds a real picture after
    // "Leeren" and not an empty value.
    EXPECT_TRUE(row.value("LOGO").toByteArray().startsWith("BM")) << "the blank bitmap from leer.bmp";
}

TEST(StammMandantDialog, EnterSaveAndDeleteWithBothQuestions)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    ui::StammMandantDialog screen(app.ctx);
    EXPECT_EQ(screen.windowTitle(), "Stammdaten - Parteiorganisationen");
    // Without a record there is nothing to change or delete, so only "neu" and "Beenden" are
    // offered and the chooser is locked.
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));

    test::click(&screen, "neu");
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    // The chooser stays locked during entry, so that the user cannot move to another record with
    // unsaved fields.
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));
    EXPECT_TRUE(test::isEnabled(&screen, "BEH_BEZ_01"));
    type(screen, "BEH_BEZ_01", "Ortsverein");
    type(screen, "BEH_BEZ_02", "Nord");

    // Closing now would lose the entry: the user is asked, and No keeps the screen open.
    app.prompter.expectWarn(core::EditTexts::discardQuestion, false);
    // The dialog has to be visible before close(), otherwise isVisible() could not tell a refused
    // closing from a completed one.
    screen.show();
    screen.close();
    EXPECT_TRUE(screen.isVisible());

    // Saving after the refused closing also shows that the entry survived the question.
    test::click(&screen, "Speichern");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_EQ(combo(screen, "dbcb_1")->currentText(), "Ortsverein Nord");
    // The number is not typed by the user; it has to be there once the record is saved.
    const QString number = screen.findChild<QLabel*>("MD_NR")->text();
    EXPECT_FALSE(number.isEmpty());

    // Deleting asks twice, first a warning and then a confirmation. Both are queued in that order,
    // here with yes and then no.
    app.prompter
        .expectWarn("Datensatz wirklich löschen ?\nAlle Daten für diese Organisation werden gelöscht !'",
                    true)
        .expectConfirm("Bestätigen Sie bitte nochmals die Löschung aller Daten für diese Organisation!\n\n"
                       "Es werden folgende Daten unwiderruflich gelöscht:\n"
                       "Angaben zur Parteiorganisation,\n"
                       "Angaben zu den Bewerbern und Vertrauenspersonen,\n"
                       "Angaben zur Mitgliederversammlung,\n"
                       "Angaben zu den Wahlarten und den Wahlbereichen.",
                       false);
    test::click(&screen, "loeschen");
    EXPECT_EQ(app.inst.dm().mandant().count(), 1) << "Cancel at the second question keeps it";
    // shown().last() is the confirmation text from the round before. It is read here, before the
    // next click, so the long wording need not be repeated.
    app.prompter
        .expectWarn("Datensatz wirklich löschen ?\nAlle Daten für diese Organisation werden gelöscht !'",
                    true)
        .expectConfirm(app.prompter.shown().last(), true);
    test::click(&screen, "loeschen");
    // Only yes to both questions removes the record, and the screen falls back to the state it had
    // with no organisation.
    EXPECT_EQ(app.inst.dm().mandant().count(), 0);
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    EXPECT_EQ(combo(screen, "dbcb_1")->count(), 0);
}

TEST(StammMandantDialog, ClosingRestoresTheOrganisationAtTheRememberedPosition)
{
    test::TestApp app;
    app.inst.addOrganisation("Erster");
    const QVariant second = app.inst.addOrganisation("Zweiter", "", true);
    const QVariant third = app.inst.addOrganisation("Dritter");
    // Puts the session on the middle organisation, so that after its deletion there is still a
    // neighbour on either side.
    core::CurrentSelection::standOnOrganisation(app.session, second);
    {
        ui::StammMandantDialog screen(app.ctx);
        // The name ends in a blank because the display joins two name parts and the second is
        // empty here.
        EXPECT_EQ(combo(screen, "dbcb_1")->currentText(), "Zweiter ");
        app.prompter
            .expectWarn("Datensatz wirklich löschen ?\nAlle Daten für diese Organisation werden gelöscht !'",
                        true)
            .expectConfirm(
                QStringLiteral("Bestätigen Sie bitte nochmals die Löschung aller Daten für diese "
                               "Organisation!\n\nEs werden folgende Daten unwiderruflich gelöscht:\n"
                               "Angaben zur Parteiorganisation,\n"
                               "Angaben zu den Bewerbern und Vertrauenspersonen,\n"
                               "Angaben zur Mitgliederversammlung,\n"
                               "Angaben zu den Wahlarten und den Wahlbereichen."),
                true);
        test::click(&screen, "loeschen");
        // The following record moves into the place of the deleted one.
        EXPECT_EQ(combo(screen, "dbcb_1")->currentText(), "Dritter ");
    }
    // Checked after the block has ended and the screen is gone: the session must hold the number
    // of "Dritter" and no longer that of the deleted organisation.
    EXPECT_EQ(app.session.currentMdNr(), third);
}

TEST(StammUserDialog, AssistantInsertAndDeletingTheLastUser)
{
    test::TestApp app;
    ui::StammUserDialog screen(app.ctx);
    EXPECT_EQ(screen.windowTitle(), "Orvanto(P) - Benutzerverwaltung");
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    // Starts a new record directly, as a click on "neu" would; the buttons and locked chooser
    // checked next are those of the entry state.
    screen.startInserting();
    EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));
    EXPECT_TRUE(test::isEnabled(&screen, "gb_1"));
    EXPECT_EQ(edit(screen, "USER_NAME")->maxLength(), 100);
    EXPECT_EQ(edit(screen, "USER_TEL")->maxLength(), 50);
    type(screen, "USER_NAME", "Jürgen Groß");
    test::click(&screen, "Speichern");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");
    EXPECT_EQ(combo(screen, "dbcb_1")->currentText(), "Jürgen Groß");
    EXPECT_FALSE(test::isEnabled(&screen, "gb_1"));

    // Two messages for one click: the question, and after the yes a notice because the last user
    // is gone. The texts are compared exactly, including the "\r'" at the end.
    app.prompter.expectWarn("Datensatz wirklich löschen ?\r'", true)
        .expectInform("Keine Datensätze vorhanden!");
    test::click(&screen, "loeschen");
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
    EXPECT_FALSE(test::isEnabled(&screen, "dbcb_1"));
}

TEST(AuswahlUserDialog, ChoosingMakesTheUserCurrentAndNamesIt)
{
    test::TestApp app;
    app.inst.addUser("Bert");
    app.inst.addUser("Anna");
    app.inst.markState("1");
    app.inst.addElection({.marked = true});
    app.start();
    ui::AuswahlUserDialog dialog(app.ctx);
    EXPECT_EQ(dialog.windowTitle(), "Auswahl - Benutzer");
    QComboBox* list = combo(dialog, "dbcb_1");
    // Bert was entered first and is the current user after the start, while the list is sorted by
    // name and shows Anna at index 0. The selection must therefore follow the user and not the
    // list position.
    EXPECT_EQ(list->currentText(), "Bert") << "the current user, the first row";
    EXPECT_EQ(list->itemText(0), "Anna");
    // QComboBox sends activated only for a choice by the user, not for setCurrentIndex(), so the
    // test emits the signal itself.
    Q_EMIT list->activated(0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(app.session.statusLine1(), "KOMMUNALWAHL / Benutzer: Anna");

    // A second, empty installation within the same test: with no users there is a notice instead
    // of a choice.
    test::TestApp empty;
    empty.prompter.expectInform("Keine Datensätze zur Auswahl vorhanden!");
    ui::AuswahlUserDialog none(empty.ctx);
    none.reject();
    // Election and user are both blank, and only the fixed text between them remains.
    EXPECT_EQ(empty.session.statusLine1(), " / Benutzer: ");
}

TEST(StammProgDialog, StreetFlagFullScreenAndDistrictKey)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei", "BP", "", 0, "J");
    core::SessionWriter write(app.session);
    // The session needs a state and a full-screen value before the screen is built; both are set
    // directly, as start() is not called here.
    write.set_akt_land("1");
    write.set_vollbild("J");
    {
        ui::StammProgDialog screen(app.ctx);
        EXPECT_EQ(screen.windowTitle(), "Orvanto (P) - Programmeinstellungen");
        EXPECT_EQ(test::enabledButtons(&screen), "aendern Beenden");
        EXPECT_FALSE(test::isEnabled(&screen, "gb_ags"));
        EXPECT_EQ(edit(screen, "DBEdit10")->maxLength(), 1);
        test::click(&screen, "aendern");
        EXPECT_EQ(test::enabledButtons(&screen), "Speichern Abbrechen");
        EXPECT_TRUE(test::isEnabled(&screen, "LMDSpeedButton1"));
        type(screen, "DBEdit9", "03");
        test::click(&screen, "Speichern");
        const core::Row row = core::MasterRecord::load(app.inst.dm());
        // The test touched neither box before saving, yet the results differ: the street flag is
        // written as N, whereas the update flag keeps its unset value.
        EXPECT_EQ(row.value("STR_VERZ"), "N");
        EXPECT_EQ(row.value("AGS_LAND"), "03");
        EXPECT_EQ(row.value("update_check"), "") << "an unset box the user left alone stays unset";

        // Full screen switched off but cancelled: the value on record decides.
        test::click(&screen, "aendern");
        // The box is changed and then cancelled, so this change must reach neither the record nor
        // the session.
        screen.findChild<QCheckBox*>("dbcb_2")->setChecked(false);
        test::click(&screen, "Abbrechen");
        // Sets the session to a value that differs from the record. Closing has to bring back J,
        // which proves that the value is read again and not simply left as it was.
        write.set_vollbild("N");
        screen.done(QDialog::Rejected);
    }
    EXPECT_EQ(app.session.vollbild(), "J");
}

TEST(AuswahlAgsDialog, TargetsDecideLevelsAndTakeOver)
{
    test::TestApp app;
    core::SessionWriter(app.session).set_akt_land("1");
    {
        // The second argument names the screen that asks, and it decides how far down the key can
        // be chosen. For the settings the choice ends at the district.
        ui::AuswahlAgsDialog settings(app.ctx, "stamm_prog");
        EXPECT_EQ(settings.windowTitle(), "Auswahl - Regionalschlüssel");
        // isHidden() is used because the dialog is never shown; isVisible() would be false for its
        // panels in either case.
        EXPECT_TRUE(settings.findChild<QWidget*>("p_gemeindeverband")->isHidden());
        app.prompter.expectInform(
            "Übernahme des Schlüssels für den Landkreis,\n\ndie Region oder die kreisfreie Stadt.");
        settings.findChild<QToolButton*>("hilfe_landkreis")->click();
        const int hannover = combo(settings, "cb_landkreis")->findText("Region Hannover");
        settings.chooseDistrict(hannover);
        // The label shows the parts of the key with dashes; the same "03", "2" and "41" return as
        // the first three fields of the key below.
        EXPECT_EQ(settings.findChild<QLabel*>("id_landkreis")->text(), "03 - 2 - 41");
        settings.findChild<QPushButton*>("uebernahme_landkreis")->click();
        EXPECT_EQ(settings.result(), QDialog::Accepted);
        // The association and municipality parts stay empty, since the key was taken over at the
        // district level.
        EXPECT_EQ(settings.key(), (core::AgsKey{"03", "2", "41", "", "", "Region Hannover"}));
    }
    {
        ui::AuswahlAgsDialog type(app.ctx, "stamm_wahlart");
        // For this target the choice goes on below the district, so a district has to be chosen
        // first to fill the list of associations.
        type.chooseDistrict(combo(type, "cb_landkreis")->findText("Region Hannover"));
        QComboBox* associations = combo(type, "cb_gemeindeverband");
        // A town of its own has one member municipality, an association several.
        type.chooseAssociation(associations->findText("Barsinghausen, Stadt"));
        EXPECT_TRUE(type.findChild<QWidget*>("p_mitgliedsgemeinde")->isHidden());
        app.prompter.expectInform(
            "Übernahme des Schlüssels für die Mitgliedsgemeind bei:\n\n"
            "Gemeinderatswahlen, Ortsratswahlen etc.,\n"
            "wenn der Gemeindeverband in weitere Mitgliedsgemeinden\nuntergliedert ist.");
        type.findChild<QToolButton*>("hilfe_mitgliedsgemeinde")->click();
        // Taken over at the association level: the key has "0002" for the association and nothing
        // for the municipality, although the town does have a member municipality.
        type.findChild<QPushButton*>("uebernahme_gemeindeverband")->click();
        EXPECT_EQ(type.key().ags_verb, "0002");
        EXPECT_EQ(type.key().ags_gem, "");
    }
}

TEST(GrafikDialog, PicturesArriveAsBitmaps)
{
    test::TestApp app;
    QTemporaryDir dir;
    const QString png = dir.filePath("logo.png");
    // A small picture made on the spot and saved as PNG, so the test needs no file of its own and
    // the conversion has real work to do.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    ui::GrafikDialog chooser(app.ctx);
    EXPECT_EQ(chooser.windowTitle(), "ORVANTO (P) - Grafik laden");
    // Nothing can be taken over until a picture has been loaded; the same button is checked again
    // after loadFile().
    EXPECT_FALSE(test::isEnabled(&chooser, "Uebernehmen"));
    ASSERT_TRUE(chooser.loadFile(png));
    // The source was a PNG, so the bitmap signature at the start shows that the content was
    // converted and not passed on as read.
    EXPECT_TRUE(chooser.bitmap().startsWith("BM"));
    EXPECT_TRUE(test::isEnabled(&chooser, "Uebernehmen"));

    // A file that cannot be found gives a message and false as the result; it does not end the
    // dialog.
    app.prompter.expectInform("Datei Logo.bmp nicht gefunden !");
    EXPECT_FALSE(chooser.loadFile(dir.filePath("fehlt.bmp")));
}

TEST(AuswahlGemeindeWaDialog, DoubleClickSwitchesTypeAndMainWindowShowsIt)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QString org = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    app.inst.markState("1");
    const QString nr = app.inst.addElection({.marked = true});
    // Two types of the same election and organisation follow. This one is marked, so the start
    // stands on it; the mayoral one is unmarked and has no areas.
    app.inst.addType(
        {.wst_nr = nr, .md_nr = org, .bez = "Ratswahl", .gebiet = "Musterstadt", .marked = true});
    const QString mayor = app.inst
                              .addType({.wst_nr = nr,
                                        .md_nr = org,
                                        .bez = "Bürgermeisterwahl",
                                        .gebiet = "Musterstadt",
                                        .wahlbereich = "N"})
                              .toString();
    app.start();
    ui::MainWindow w(app.ctx);
    // The starting point for the check after the switch: the council election has areas, so their
    // menu item is visible.
    EXPECT_TRUE(w.menuBar()->findChild<QAction*>("Wahlkreise")->isVisible());

    // The chooser opens modally; pick the mayoral election there and go on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::AuswahlGemeindeWaDialog*>(QApplication::activeModalWidget());
        // Within the lambda ASSERT leaves only the lambda, not the test, and it works there
        // because the lambda returns nothing.
        ASSERT_NE(dialog, nullptr);
        QComboBox* types = dialog->findChild<QComboBox*>("dbcb_2");
        // The list keeps the type numbers as its data, so the entry is found by key and not by
        // caption; the key held as text is turned back into a number for this.
        types->setCurrentIndex(types->findData(mayor.toLongLong()));
        dialog->findChild<QPushButton*>("weiter")->click();
    });
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent() handles the event at once, so the chooser has been opened, answered and closed
    // when the next line runs.
    QApplication::sendEvent(&w, &click);

    EXPECT_EQ(app.session.currentWaNr().toString(), mayor);
    EXPECT_EQ(w.findChild<QLabel*>("StatusBar2Panel")->text(), "Ortsverein - Bürgermeisterwahl/Musterstadt");
    // The mayoral election has no areas, so the item must vanish from a window that is already
    // open.
    EXPECT_FALSE(w.menuBar()->findChild<QAction*>("Wahlkreise")->isVisible());
    // The mark has to reach the election's own database as well: exactly one row has both the mark
    // and the number of the mayoral election.
    EXPECT_EQ(app.inst.count(app.inst.electionDb("NDS\\KW\\0\\DAT"), "wahlart",
                             "wa_kennz = 'X' and WA_NR = ?", {mayor}),
              1);
}

TEST(MasterDataCommands, ElectionTypeSwitchFromTheMenuChecksFirst)
{
    test::TestApp app;
    // A party but no organisation, which is what the command has to notice before it opens a
    // chooser.
    app.inst.addParty("Bürgerpartei");
    app.start();
    ui::MainWindow w(app.ctx);
    app.prompter.expectInform("Es wurde noch keine Organisation erfasst!");
    w.menuBar()->findChild<QAction*>("Wahlartwechseln1")->trigger();
    // Confirms that the queued notice was really shown; without this, a command that did nothing
    // would pass as well.
    EXPECT_TRUE(app.prompter.allAnswered());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no chooser was opened";
}
