/*
 * Runs the import, export and take-over dialogs with real mouse clicks and key presses, and
 * compares the outcome with the dialogs' return values, the session and the database. The data is
 * set up first and the program started on it afterwards. Handlers for modal dialogs are registered
 * before the call that opens them; where one dialog follows another instead of opening on top of
 * it, whenOpenedAfterwards keeps looking until the right one is active. Messages and the answers
 * to questions are queued in the prompter ahead of the click that causes them.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/nominations/PositionList.h"
#include "core/session/Session.h"
#include "support/AuthorityWorkbook.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/ExportVerzDialog.h"
#include "ui/common/ImportVerzDialog.h"
#include "ui/imports/ImportWvsDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/AuswahlGemeindeWaDialog.h"
#include "ui/nominations/PosListeDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;
using test::child;
using test::whenOpened;

namespace {

// Drives the next dialog of this kind once it is the active one; the dialog before it may still be
// closing when the first look comes.
template <typename Dialog>
void whenOpenedAfterwards(std::function<void(Dialog&)> drive, int looks = 300)
{
    // Looks every 10 ms; qobject_cast gives null while no dialog or one of another type is active,
    // and the next look is scheduled with one fewer left. With 300 this amounts to about three
    // seconds before the failure is recorded. `drive` is captured by value, because the caller's
    // copy is gone by the time the timer fires.
    QTimer::singleShot(10, [drive, looks] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget()))
            drive(*dialog);
        else if (looks > 0)
            whenOpenedAfterwards<Dialog>(drive, looks - 1);
        else
            ADD_FAILURE() << "the dialog never opened";
    });
}

// A program started on an election with two organisations, as the first-run assistant leaves it.
struct Started
{
    test::TestApp app;
    // Organisation numbers as returned by the database, kept so that tests can tell which of the
    // two an import went to.
    QVariant nord;
    QVariant sued;

    Started()
    {
        // All rows are written before start(), so the program begins on finished data. "Nord" is
        // the marked organisation and thereby the current one. No election type is added, which
        // the authority import test depends on.
        app.inst.addParty("Bürgerpartei Niedersachsen", "BPN");
        app.inst.addUser("Erika Muster");
        nord = app.inst.addOrganisation("Ortsverein", "Nord", true);
        sued = app.inst.addOrganisation("Ortsverein", "Süd");
        app.inst.markState("1");
        app.inst.addElection({.marked = true});
        app.start();
    }
};

// Clicks the entry of a list as a user does, with the mouse; `open` then presses Enter on it.
void clickEntry(QAbstractItemView* view, const QString& text, bool open = false)
{
    ASSERT_NE(view, nullptr);
    // Searches the first column from the top for the exact text and stops at the first hit, so of
    // two entries with the same text the upper one is clicked.
    const QModelIndexList found =
        view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << "no entry " << text.toStdString();
    // An entry outside the visible part has no clickable position, so it is scrolled into view
    // before its rectangle is read.
    view->scrollTo(found.front());
    const QPoint at = view->visualRect(found.front()).center();
    // visualRect is given in viewport coordinates, hence the click goes to the viewport; the Enter
    // key below goes to the view itself, which handles the keyboard.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (open)
        QTest::keyClick(view, Qt::Key_Return);
}

// Reads the model and not the screen, so entries scrolled out of sight are included.
QStringList entries(QAbstractItemView* view)
{
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, 0).data().toString();
    return out;
}

} // namespace

// From the menu "Import": the authority's file lies in the election's import folder; the user picks
// it, sees the importable types and takes one over with its areas into the other organisation.
TEST(ImportScreens, AuthorityImportFromTheMenuToATakenOverType)
{
    Started s;
    // The import folder must exist before the workbook can be written into it.
    ASSERT_TRUE(QDir().mkpath(s.app.session.pfad_import()));
    ASSERT_TRUE(
        test::AuthorityWorkbook::write(QDir(s.app.session.pfad_import()).filePath("wahlbehoerde.xls")));
    ui::MainWindow window(s.app.ctx);
    QAction* item = window.menuBar()->findChild<QAction*>("Import1");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());

    bool driven = false;
    bool chooserShown = false;
    whenOpened<ui::ImportWvsDialog>([&](ui::ImportWvsDialog& screen) {
        EXPECT_EQ(screen.windowTitle(), "ORVANTO (P) - Importfunktionen");
        // The screen has two phases: at first only the import button is offered and the lists are
        // hidden. Once a file has been read this is reversed, as checked further down.
        EXPECT_FALSE(child<QListView>(screen, "importierbare_wahlarten")->isVisible());
        whenOpened<ui::ImportVerzDialog>([&](ui::ImportVerzDialog& chooser) {
            EXPECT_EQ(chooser.windowTitle(), "Orvanto (P) - Dateiauswahl (Import)");
            EXPECT_EQ(child<QLabel>(chooser, "hinweis")->text(),
                      "Wählen Sie aus der Dateiliste die zu importierende Datei.");
            // Plain findChild is used because the absence of the button is the expected result.
            EXPECT_EQ(chooser.findChild<QRadioButton*>("neu_aufbauen"), nullptr) << "no choice for this job";
            // First attempt without a selection: the message comes and the chooser must survive
            // it, so that the same window can be used for the second attempt.
            s.app.prompter.expectInform("Es wurde keine Importdatei ausgewählt!");
            test::click(&chooser, "weiter");
            ASSERT_TRUE(chooser.isVisible()) << "the chooser stays open";
            auto* name = child<QLineEdit>(chooser, "datei_name");
            EXPECT_TRUE(name->isReadOnly());
            clickEntry(child<QListWidget>(chooser, "FileListBox1"), "wahlbehoerde.xls");
            EXPECT_EQ(name->text(), "wahlbehoerde.xls");
            // The organisation chooser opens once this file chooser has closed.
            whenOpenedAfterwards<ui::AuswahlGemeindeWaDialog>([&](ui::AuswahlGemeindeWaDialog& orgChooser) {
                chooserShown = true;
                auto* list = child<QComboBox>(orgChooser, "dbcb_1");
                EXPECT_TRUE(list->currentText().contains("Nord"));
                // Moving down from "Nord" selects "Süd" and brings up the second of the two
                // messages announced below.
                QTest::keyClick(list, Qt::Key_Down);
                EXPECT_TRUE(list->currentText().contains("Süd"));
                test::click(&orgChooser, "weiter");
            });
            // Once as the chooser opens on "Nord", once as the user moves on to "Süd": neither
            // organisation has an election type yet.
            s.app.prompter.expectInform("Für diese Organisation wurde noch keine Wahlart erfasst!")
                .expectInform("Für diese Organisation wurde noch keine Wahlart erfasst!");
            // Closes the file chooser. The organisation chooser then opens while the click on
            // import_stammdaten is still running, which is why its handler had to be scheduled
            // above.
            test::click(&chooser, "weiter");
        });
        // The organisation has no election type yet: the organisation chooser comes up; whatever
        // the user picks there, the import goes on for the organisation it was opened on.
        test::click(&screen, "import_stammdaten");
        EXPECT_TRUE(chooserShown);
        // The user moved to "Süd" in the chooser, yet the session must still stand on "Nord".
        EXPECT_EQ(s.app.session.currentMdNr().toString(), s.nord.toString());

        auto* importable = child<QListView>(screen, "importierbare_wahlarten");
        auto* organisations = child<QListView>(screen, "verfuegbare_mandanten");
        auto* types = child<QListView>(screen, "vorhandene_wahlarten");
        EXPECT_TRUE(importable->isVisible());
        EXPECT_FALSE(child<QWidget>(screen, "import_stammdaten")->isVisible());
        // Joined into one string, so that number, order and wording are checked in a single
        // comparison.
        EXPECT_EQ(entries(importable).join(" | "),
                  "Gemeinderatswahl - Gemeinde Müsterstadt | Ortsratswahl - Alt-Öhringen | "
                  "Bürgermeisterwahl - Gemeinde Müsterstadt");
        EXPECT_EQ(entries(organisations).size(), 2);
        EXPECT_TRUE(entries(types).isEmpty());
        EXPECT_FALSE(test::isEnabled(&screen, "uebernahme")) << "no importable type chosen yet";

        // The entry is found by a part of its text; value(0) turns "not found" into an empty
        // string, which the next line catches before anything is clicked.
        const QString sued = entries(organisations).filter("Süd").value(0);
        ASSERT_FALSE(sued.isEmpty());
        // Both choices are made before the button is used: the organisation decides where the type
        // goes, the importable entry decides which type.
        clickEntry(organisations, sued);
        clickEntry(importable, "Ortsratswahl - Alt-Öhringen");
        s.app.prompter.expectInform("Übernahme beendet!");
        test::click(&screen, "uebernahme");
        EXPECT_EQ(entries(types), QStringList{"Ortsratswahl - Alt-Öhringen"});
        // Three types were offered and the one taken over has left the list.
        EXPECT_EQ(entries(importable).size(), 2);
        EXPECT_FALSE(test::isEnabled(&screen, "uebernahme")) << "the next type is chosen anew";
        // Ends the modal screen so that trigger() returns and the database can be checked.
        screen.close();
        driven = true;
    });
    item->trigger();
    EXPECT_TRUE(driven);

    // The key is cast to text so that it compares equal to the bound string whatever type the
    // column has. The rows are looked up under "Süd", proving that the type went to the chosen
    // organisation and not to the current one.
    const auto types = s.app.inst.dm().wahlart().rows("cast(MD_NR as text) = ?", {s.sued.toString()});
    // Stops the test here if there is no row, as types[0] is read right after.
    ASSERT_EQ(types.size(), 1u);
    QStringList areas;
    for (const core::Row& area : s.app.inst.dm().wahlbereich().rows(
             "cast(WA_NR as text) = ?", {types[0]["WA_NR"].toString()}, "WK_RANG"))
        areas << area["auswahl"].toString();
    EXPECT_EQ(areas.join(", "), "01 - Kirchweg, 02 - Mühlenberg, 03 - Feldmark, 04 - Außenbereich");
    EXPECT_TRUE(s.app.prompter.allAnswered());
}

TEST(ImportScreens, ImportWithoutOrganisationIsRefused)
{
    test::TestApp app;
    // The same kind of setup as in Started, but without an organisation, which is the one thing
    // the import button is refused for here.
    app.inst.addParty("Bürgerpartei Niedersachsen", "BPN");
    app.inst.markState("1");
    app.inst.addElection({.marked = true});
    app.start();
    ui::ImportWvsDialog screen(app.ctx);
    // Shown without blocking, so the test can click on the screen directly and needs no handler.
    screen.show();
    app.prompter.expectInform("Erfassen Sie zuerst die Adressdaten Ihrer Parteiorganisation!");
    test::click(&screen, "import_stammdaten");
    EXPECT_TRUE(child<QWidget>(screen, "import_stammdaten")->isVisible()) << "still the first phase";
    EXPECT_TRUE(app.prompter.allAnswered());
}

TEST(ImportScreens, ChoosersReturnWhatTheUserChose)
{
    Started s;
    ASSERT_TRUE(QDir().mkpath(s.app.session.pfad_import() + "/Mitglieder"));
    // The temporary QFile creates the file on opening and closes it at the end of the statement.
    // An empty file is enough, since the chooser only returns its path.
    QFile(s.app.session.pfad_import() + "/Mitglieder/mavis.xls").open(QIODevice::WriteOnly);

    // A member job: the folder is opened with Enter, the rebuild chosen.
    whenOpened<ui::ImportVerzDialog>([&](ui::ImportVerzDialog& chooser) {
        EXPECT_TRUE(child<QRadioButton>(chooser, "hinzufuegen")->isChecked()) << "preselected";
        // Enter on the folder makes the file list show its content; only then can the file be
        // clicked.
        clickEntry(child<QListWidget>(chooser, "DirectoryListBox1"), "Mitglieder", true);
        clickEntry(child<QListWidget>(chooser, "FileListBox1"), "mavis.xls");
        child<QRadioButton>(chooser, "neu_aufbauen")->click();
        test::click(&chooser, "weiter");
    });
    const auto choice = ui::ImportVerzDialog::choose(s.app.ctx, "import_bew_spd");
    ASSERT_TRUE(choice.has_value());
    // The path must include the opened subfolder, not just the import folder and the file name.
    EXPECT_EQ(choice->path(), QDir(s.app.session.pfad_import()).filePath("Mitglieder/mavis.xls"));
    EXPECT_TRUE(choice->rebuild);

    whenOpened<ui::ImportVerzDialog>(
        [&](ui::ImportVerzDialog& chooser) { test::click(&chooser, "abbrechen"); });
    // Cancelling gives an empty optional, which a caller can tell apart from a chosen file.
    EXPECT_FALSE(ui::ImportVerzDialog::choose(s.app.ctx, "import_strassen").has_value());

    // The export chooser proposes the name; an existing file is replaced only after Yes.
    const QString existing = QDir(s.app.session.pfad_export()).filePath("sv_stamm_direktwahlen.xls");
    ASSERT_TRUE(QDir().mkpath(s.app.session.pfad_export()));
    QFile(existing).open(QIODevice::WriteOnly);
    whenOpened<ui::ExportVerzDialog>([&](ui::ExportVerzDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Orvanto (P) - Dateiauswahl (Export)");
        EXPECT_EQ(child<QLineEdit>(chooser, "datei_name")->text(), "sv_stamm_direktwahlen.xls");
        EXPECT_EQ(entries(child<QListWidget>(chooser, "FileListBox1")),
                  QStringList{"sv_stamm_direktwahlen.xls"});
        // The second argument is the answer given to the question: first No, then Yes. Each is
        // queued directly before its click, so the two answers cannot change places.
        s.app.prompter.expectWarn("Soll die bestehende Datei ersetzt werden ?", false);
        test::click(&chooser, "weiter");
        ASSERT_TRUE(chooser.isVisible()) << "No keeps the chooser open";
        s.app.prompter.expectWarn("Soll die bestehende Datei ersetzt werden ?", true);
        test::click(&chooser, "weiter");
    });
    // After Yes the chooser returns the path of the existing file; it is the caller that gets to
    // write it.
    EXPECT_EQ(ui::ExportVerzDialog::choose(s.app.ctx, "export_stamm_dw"), existing);
    EXPECT_TRUE(s.app.prompter.allAnswered());
}

TEST(ImportScreens, PositionListTakesTheMemberOver)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei Niedersachsen", "BPN");
    app.inst.addUser("Erika Muster");
    const QVariant md = app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    const QString wst = app.inst.addElection({.marked = true});
    const QString type =
        app.inst.addType({.wst_nr = wst, .md_nr = md.toString(), .bez = "Gemeinderatswahl", .marked = true})
            .toString();
    app.inst.addArea({.wa_nr = type, .wk_nr = "3", .bez = "Mitte"});
    app.inst.addCandidate({.wa_nr = type, .wk_nr = "3", .wst_nr = wst});
    // Puts the candidate already on the list at position 1, which the first attempt below then
    // runs into.
    core::Sql::exec(app.inst.dm().datDb(), "update bew set bew_nr = '1'");
    app.start();
    const core::Row member{{"MTGL_GESCHL", "m"},
                           {"MTGL_AUSWAHL", "Özdemir, Cem"},
                           {"MTGL_VORNAME", "Cem"},
                           {"MTGL_NACHNAME", "Özdemir"},
                           {"MTGL_GEBDAT", "01.02.1980"}};
    // Dereferenced without a check, which holds because area 3 was added above.
    const core::Row area = *app.inst.dm().wahlbereich().first("WK_NR = '3'");

    whenOpened<ui::PosListeDialog>([&](ui::PosListeDialog& screen) {
        EXPECT_EQ(screen.windowTitle(), "Übernahme - Bewerberdaten");
        EXPECT_EQ(child<QLineEdit>(screen, "wahlart_ausw")->text(),
                  "Gemeinderatswahl - Gemeinde Musterstadt");
        EXPECT_EQ(child<QLineEdit>(screen, "mtgl_auswahl")->text(), "Özdemir, Cem");
        EXPECT_EQ(child<QLineEdit>(screen, "auswahl")->text(), "3 - Mitte");
        auto* position = child<QLineEdit>(screen, "bew_pos");
        // The letter must be dropped while typing, leaving "1", the position that is already
        // taken.
        test::typeText(position, "1x");
        EXPECT_EQ(position->text(), "1") << "digits only";
        // The wording comes from PositionList, so the test follows when the question is rephrased;
        // the answer is No.
        app.prompter.expectWarn(core::PositionList::positionTakenQuestion(), false);
        test::click(&screen, "uebernahme");
        ASSERT_TRUE(screen.isVisible()) << "No: nothing taken, the screen stays";
        // Selecting the old text lets the new digit replace it; otherwise the field would end up
        // with "12" instead of "2".
        position->selectAll();
        test::typeText(position, "2");
        app.prompter.expectInform("Datensatz in die Bewerberliste übernommen!");
        test::click(&screen, "uebernahme");
    });
    // Returns true only after the second attempt went through; the rows are then read directly
    // from the database.
    EXPECT_TRUE(ui::PosListeDialog::open(app.ctx, member, area));
    const auto taken =
        core::Sql::rows(app.inst.dm().datDb(), "select * from bew where bew_nachname = 'Özdemir'");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0]["bew_nr"].toString(), "2");
    // The candidate keeps just the year of the member's birth date: "01.02.1980" becomes "1980".
    EXPECT_EQ(taken[0]["bew_geb_jahr"].toString(), "1980");
    EXPECT_TRUE(app.prompter.allAnswered());
}
