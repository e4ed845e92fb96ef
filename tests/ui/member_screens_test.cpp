/*
 * Plays a user's work on the member, places and streets screens and checks the outcome both in the
 * widgets and in the database tables. Each test builds its own program through prepare, writes an
 * import file where one is needed, and triggers menu items, actions and buttons. Because modal
 * dialogs hold up the code that opens them, what is to happen inside them is registered first,
 * with whenOpened or chooseFile, and the messages to expect are announced to the prompter before
 * the click that causes them. Reversing that order would leave a dialog with nobody to drive it.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/session/Session.h"
#include "support/MemberFixtures.h"
#include "support/PerlWorkbook.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/ImportVerzDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/StammMitgliederDialog.h"
#include "ui/masterdata/StammStrDialog.h"
#include "ui/masterdata/StammStrOrteDialog.h"
#include "ui/nominations/PosListeDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using namespace orv;
using test::child;
using test::whenOpened;

namespace {

// Looks the action up by object name, not by its visible text. EXPECT_NE is used because the
// ASSERT macros cannot stand in a function that returns a value; a missing name is reported here
// and the null pointer is still returned.
QAction* item(ui::MainWindow& w, const QString& name)
{
    QAction* a = w.menuBar()->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name.toStdString();
    return a;
}

// A started program with party, organisation, a marked municipal election and type with one area.
void prepare(test::TestApp& app, bool withType = true)
{
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("1");
    const QString nr = app.inst.addElection({.marked = true});
    // Without the type there is no area either, since an area needs the type's number;
    // MenuPreconditions works on that state.
    if (withType) {
        const QVariant wa = app.inst.addType({.wst_nr = nr, .md_nr = org.toString(), .marked = true});
        app.inst.addArea({.wa_nr = wa.toString(), .wk_nr = "1", .bez = "Nord"});
    }
    test::MemberFixtures::teachCountries(app.inst.dm().stammDb());
    app.start();
}

// Drives the next modal dialog of the given kind once it is the active one. The import chooser
// opens two dialogs in a row, and the second is not up yet when the first has just been closed.
template <typename Dialog>
void whenShown(std::function<void(Dialog&)> drive)
{
    // The timer has no parent, so it must free itself. The slot calls deleteLater, not delete,
    // because the timer is still emitting its signal at that point. The slot also holds its own
    // copies of drive and the clock, as it runs after this function has returned.
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(timer, &QTimer::timeout, [timer, drive, started] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // Another active window, or none, gives a null cast and the polling goes on. After 60
        // seconds the slot falls through with a null dialog, so the wait ends in the ASSERT below.
        if (!dialog && started->elapsed() < 60000)
            return;
        // Stopped before drive runs: driving the dialog can process events, and a running timer
        // would then fire again and drive the same dialog twice.
        timer->stop();
        timer->deleteLater();
        QWidget* active = QApplication::activeModalWidget();
        // ASSERT in a lambda leaves only the lambda. The text names the class of the window that
        // was active instead.
        ASSERT_NE(dialog, nullptr) << (active ? active->metaObject()->className() : "no modal window");
        drive(*dialog);
    });
    timer->start(10);
}

// The import chooser opens on the election's import folder, where the user has put the file: the
// user clicks it, says how to import it and presses "Weiter".
void chooseFile(const QString& path, bool rebuild)
{
    whenShown<ui::ImportVerzDialog>([path, rebuild](ui::ImportVerzDialog& chooser) {
        EXPECT_TRUE(child<QRadioButton>(chooser, "hinzufuegen")->isChecked()) << "preselected";
        auto* files = child<QListWidget>(chooser, "FileListBox1");
        const auto found = files->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << path.toStdString();
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself. The size check above makes found.front() valid.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(found.front()).center());
        if (rebuild)
            child<QRadioButton>(chooser, "neu_aufbauen")->click();
        test::click(&chooser, "weiter");
    });
}

// Reads the first column of the current row, whichever column is current. With no current row the
// invalid index yields an empty string.
QString currentText(QWidget& screen)
{
    auto* view = child<QTableView>(screen, "mitglieder_liste");
    return view ? view->currentIndex().siblingAtColumn(0).data().toString() : QString();
}

} // namespace

// From the menu to the imported list: import a MAVIS workbook from the election's import folder,
// search by typing, take a member over as trustee, delete the list after the question.
TEST(MemberScreen, UserImportsSearchesTakesOverAndDeletes)
{
    test::TestApp app;
    prepare(app);
    const QString file = QDir(app.session.pfad_import()).filePath("mavis.xls");
    ASSERT_EQ(test::PerlWorkbook::write(
                  file, test::MemberFixtures::workbookRows(core::MemberLayout::Format::Mavis)),
              QString());
    ui::MainWindow window(app.ctx);
    // The checks inside the handler run only if the screen opens; this flag makes the test fail if
    // it never does.
    bool opened = false;
    whenOpened<ui::StammMitgliederDialog>([&](ui::StammMitgliederDialog& screen) {
        opened = true;
        EXPECT_EQ(screen.windowTitle(), u"Parteimitglieder (aus Mitgliederverwaltung)");
        auto* view = child<QTableView>(screen, "mitglieder_liste");
        EXPECT_EQ(view->model()->rowCount(), 0);
        EXPECT_FALSE(test::isEnabled(&screen, "uebernahme_vt1"));

        // This only starts a timer and returns; the chooser it waits for is opened by the next
        // line.
        chooseFile(file, false);
        screen.findChild<QAction*>("import_spd")->trigger();
        ASSERT_EQ(view->model()->rowCount(), 3);
        EXPECT_EQ(currentText(screen), u"Müller, Jürgen");

        // Typing the start of a name moves the current row, whatever the case: "öz" finds
        // "Özdemir" and "WEI" finds "Weiß". The row found last is the one both takeovers below
        // work on.
        test::type(screen, "suchbegriff", QStringLiteral("öz"));
        EXPECT_EQ(currentText(screen), u"Özdemir, Ayşe");
        child<QLineEdit>(screen, "suchbegriff")->clear();
        test::type(screen, "suchbegriff", QStringLiteral("WEI"));
        EXPECT_EQ(currentText(screen), u"Weiß, Anna-Lena");
        test::keepPicture(screen, QStringLiteral("mitglieder"));

        EXPECT_TRUE(child<QComboBox>(screen, "dbcb_wahlbereich")->isVisible());
        app.prompter.expectInform("Datensatz erfolgreich übernommen!");
        test::click(&screen, "uebernahme_vt1");
        // Area '1' is the single one that prepare created.
        EXPECT_EQ(app.inst.count(app.inst.dm().datDb(), "vtp", "vt1_nachname = 'Weiß' AND wk_nr = '1'"), 1);

        // The same member becomes a candidate of the area beside the list, at position 1.
        whenOpened<ui::PosListeDialog>([&](ui::PosListeDialog& positions) {
            EXPECT_EQ(child<QLineEdit>(positions, "mtgl_auswahl")->text(), u"Weiß, Anna-Lena");
            test::typeText(child<QLineEdit>(positions, "bew_pos"), "1");
            app.prompter.expectInform("Datensatz in die Bewerberliste übernommen!");
            test::click(&positions, "uebernahme");
        });
        test::click(&screen, "uebernahme_bew");
        EXPECT_EQ(app.inst.count(app.inst.dm().datDb(), "bew",
                                 "bew_nachname = 'Weiß' AND bew_nr = '1' AND wk_nr = '1'"),
                  1);

        // The question comes twice: answered with false, the three rows stay; answered with true,
        // both the view and the table are emptied.
        app.prompter.expectWarn("Sollen wirklich alle Mitglieder gelöscht werden?", false);
        test::click(&screen, "liste_loeschen");
        EXPECT_EQ(view->model()->rowCount(), 3);
        app.prompter.expectWarn("Sollen wirklich alle Mitglieder gelöscht werden?", true);
        test::click(&screen, "liste_loeschen");
        EXPECT_EQ(view->model()->rowCount(), 0);
        EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "mitglieder"), 0);
        test::click(&screen, "Beenden");
    });
    item(window, "Parteimitglieder1")->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(app.prompter.allAnswered());
}

// A file of another layout is refused with the message that says what was expected; the list
// stays as it was.
TEST(MemberScreen, WrongLayoutIsRefusedWithItsReason)
{
    test::TestApp app;
    prepare(app);
    const QString file = QDir(app.session.pfad_import()).filePath("lips.xls");
    ASSERT_EQ(
        test::PerlWorkbook::write(file, test::MemberFixtures::workbookRows(core::MemberLayout::Format::Lips)),
        QString());
    ui::StammMitgliederDialog screen(app.ctx);
    app.prompter.expectInform(
        QStringLiteral(
            "Die Datei „%1“ kann nicht gelesen werden: Zeile 2: Die Datei hat nicht den Aufbau einer "
            "Mitgliederliste aus SPD MAVIS: in Spalte H steht „Dr.“, erwartet wird das Geschlecht als "
            "„männlich“ oder „weiblich“.")
            .arg(file));
    // The list is empty beforehand, so zero rows afterwards mean that nothing of the refused file
    // was taken in, even with rebuilding chosen.
    chooseFile(file, true);
    screen.findChild<QAction*>("import_spd")->trigger();
    EXPECT_EQ(child<QTableView>(screen, "mitglieder_liste")->model()->rowCount(), 0);
    EXPECT_TRUE(app.prompter.allAnswered());
}

TEST(MemberScreen, MenuPreconditions)
{
    test::TestApp app;
    prepare(app, false);
    ui::MainWindow window(app.ctx);
    // prepare left out the type, and no place has been entered, so each of the two items answers
    // with a message.
    app.prompter.expectInform("Erfassen Sie zunächst eine Wahlart und einen Wahlbereich");
    item(window, "Parteimitglieder1")->trigger();
    app.prompter.expectInform("Es wurde noch kein Ort definiert!");
    item(window, "Straen1")->trigger();
    EXPECT_TRUE(app.prompter.allAnswered());
}

// Places entered on the places screen, then the streets screen: enabling by what exists, the
// import with its two messages, and a street saved under the place shown.
TEST(StreetScreens, PlacesThenStreetsWithImport)
{
    test::TestApp app;
    prepare(app);
    ui::MainWindow window(app.ctx);
    whenOpened<ui::StammStrOrteDialog>([&](ui::StammStrOrteDialog& places) {
        EXPECT_EQ(places.windowTitle(), u"Straßenbestand - Orte");
        // focusWidget below is null unless a window of the program is active, so the handler waits
        // for activation first.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&places));
        EXPECT_EQ(test::enabledButtons(&places), "neu Beenden");
        // The order matters: Neustadt is saved second, and the last count of the test looks for
        // streets with str_ort '2'.
        for (const QString& name : {QStringLiteral("Altstadt"), QStringLiteral("Neustadt")}) {
            test::click(&places, "neu");
            test::typeText(QApplication::focusWidget(), name);
            test::click(&places, "Speichern");
        }
        EXPECT_EQ(test::enabledButtons(&places), "neu aendern loeschen Beenden");
        test::keepPicture(places, QStringLiteral("orte"));
        test::click(&places, "Beenden");
    });
    item(window, "Orte1")->trigger();

    const QString file = QDir(app.session.pfad_import()).filePath("strassen.csv");
    {
        // The inner block ends the life of the QFile, which flushes and closes the file before the
        // import reads it.
        QFile csv(file);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        // Written as Latin-1 bytes: \xDF is ß and \xFC is ü. A hex escape swallows all hex digits
        // that follow it, so a d or e right after one is escaped as well. Of the four lines the
        // first is the heading, hence the three records in the message.
        csv.write("\"Stra\xDF\x65\"\r\n\"M\xFChlenweg\"\r\n\"Am Markt\"\r\n\"Zur L\xFC\x64\x65\"\r\n");
    }
    whenOpened<ui::StammStrDialog>([&](ui::StammStrDialog& streets) {
        EXPECT_EQ(streets.windowTitle(), u"Straßenbestand - Straßen");
        ASSERT_TRUE(QTest::qWaitForWindowActive(&streets));
        auto* placeList = child<QComboBox>(streets, "dbcb_1");
        EXPECT_TRUE(placeList->isEnabled());
        EXPECT_FALSE(test::isEnabled(&streets, "dbcb_2"));
        EXPECT_EQ(test::enabledButtons(&streets), "neu Beenden");
        placeList->setFocus();
        // One step down goes from the first place to the second, so the import and the new street
        // both belong to Neustadt.
        QTest::keyClick(placeList, Qt::Key_Down);
        EXPECT_EQ(placeList->currentText(), u"Neustadt");

        app.prompter.expectInform("Import von 3 Datensätzen beendet. Datenverarbeitung wird gestartet!");
        app.prompter.expectInform("IMPORT BEENDET!");
        chooseFile(file, true);
        test::click(&streets, "Import");
        auto* streetList = child<QComboBox>(streets, "dbcb_2");
        EXPECT_EQ(streetList->count(), 3);
        EXPECT_EQ(streetList->currentText(), u"Am Markt");
        EXPECT_EQ(test::enabledButtons(&streets), "neu aendern loeschen Beenden");

        // With the chooser and the messages closed, the user is back in the street screen.
        QApplication::setActiveWindow(&streets);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&streets));
        test::click(&streets, "neu");
        // While a street is being entered both lists are locked, which keeps its place fixed until
        // it is saved or cancelled.
        EXPECT_FALSE(placeList->isEnabled());
        EXPECT_FALSE(streetList->isEnabled());
        EXPECT_EQ(test::enabledButtons(&streets), "Speichern Abbrechen");
        test::typeText(QApplication::focusWidget(), QStringLiteral("Ölweg"));
        test::click(&streets, "Speichern");
        EXPECT_EQ(streetList->currentText(), u"Ölweg");
        // The screen's own "Import" does not push "Beenden" into the tool bar's overflow.
        EXPECT_TRUE(streets.findChild<QToolButton*>("Beenden")->isVisible());
        test::keepPicture(streets, QStringLiteral("strassen"));

        app.prompter.expectWarn("Datensatz wirklich löschen ?\n'", true);
        // The street just saved is the current one, so the count drops from four to the three
        // imported ones.
        test::click(&streets, "loeschen");
        EXPECT_EQ(streetList->count(), 3);
        test::click(&streets, "Beenden");
    });
    item(window, "Straen1")->trigger();
    EXPECT_EQ(app.inst.count(app.inst.dm().stammDb(), "stamm_str", "str_ort = '2'"), 3);
    EXPECT_TRUE(app.prompter.allAnswered());
}
