/*
 * Runs the backup manager from its menu item through a whole round trip: question, encrypted
 * backup, later change, restore, and a look into the restored database. The dialogs are driven by
 * handlers registered before the action that opens them, and each expected message is queued with
 * the prompter before the click that raises it. Both visits work on the same temporary folder, so
 * the second finds what the first wrote.
 */
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/backup/BackupManagerDialog.h"
#include "ui/main/MainWindow.h"

#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The lines are parted by \r here, while the messages of the restore use \n; the expected texts
// keep that difference.
const QString kQuestion =
    QStringLiteral("Möchten Sie den Backup-Manager jetzt starten!\r"
                   "Die Anwendung wird für Zeit des Backups geschlossen!\r"
                   "Stellen Sie sicher, dass alle Anwender das Programm geschlossen haben!");

// The data is put in before start(), so the program comes up with a marked state, a party, a user,
// an organisation and a marked election already there.
struct Started
{
    test::TestApp app;
    Started()
    {
        app.inst.markState("1");
        app.inst.addParty("Bürgerpartei");
        app.inst.addUser("Erika");
        app.inst.addOrganisation("Ortsverein", "", true);
        app.inst.addElection({.marked = true});
        app.start();
    }
};

// Saves a picture only when ORV_SCREENSHOT_DIR is set, so a normal run writes none. The ASSERT
// leaves just this helper; the calling test goes on after a failed save.
void keepPicture(QWidget& screen, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    screen.show();
    // Lets the pending show and layout events run, so that the picture has the finished screen.
    QApplication::processEvents();
    ASSERT_TRUE(screen.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// Replaces the folder as a user would: empty the field, type the path, then finish the field. The
// list of backups is read right after this call, so the folder has to be taken over by then.
void chooseFolder(QWidget& dialog, const QString& folder)
{
    auto* field = test::child<QLineEdit>(dialog, "ordner");
    field->clear();
    field->setFocus();
    test::typeText(field, folder);
    test::finishField(dialog, "ordner");
}

} // namespace

TEST(BackupScreen, MenuAsksFirstThenBacksUpAndRestoresEncrypted)
{
    Started s;
    ui::MainWindow window(s.app.ctx);
    auto* item = window.menuBar()->findChild<QAction*>(QStringLiteral("BackupManager1"));
    ASSERT_NE(item, nullptr);

    // "No" leaves the program as it was.
    s.app.prompter.expectWarn(kQuestion, false);
    item->trigger();

    // Declared outside the handlers because the folder is deleted with this object, and the backup
    // made in the first dialog must still be there for the second.
    QTemporaryDir folder;
    s.app.prompter.expectWarn(kQuestion, true);
    // An ASSERT inside the handler ends only the handler. The flag stays false if the dialog never
    // opened or the backup is not listed, and the check after the trigger then stops the test.
    bool made = false;
    test::whenOpened<ui::BackupManagerDialog>([&](ui::BackupManagerDialog& dialog) {
        chooseFolder(dialog, folder.path());
        auto* list = test::child<QTableWidget>(dialog, "sicherungen");
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_FALSE(test::isEnabled(&dialog, "wiederherstellen"));

        // Two different passwords are caught before anything is written.
        test::child<QLineEdit>(dialog, "kennwort")->setText("geheim");
        test::child<QLineEdit>(dialog, "kennwort_wdh")->setText("geheim!");
        s.app.prompter.expectInform("Die beiden Kennwörter stimmen nicht überein.");
        test::click(&dialog, "erstellen");
        EXPECT_EQ(list->rowCount(), 0);

        test::child<QLineEdit>(dialog, "kennwort")->setText("geheim");
        test::child<QLineEdit>(dialog, "kennwort_wdh")->setText("geheim");
        s.app.prompter.expectInform("Die Datensicherung wurde im Sicherungsordner erstellt.");
        test::click(&dialog, "erstellen");
        ASSERT_EQ(list->rowCount(), 1);
        EXPECT_EQ(list->item(0, 2)->text(), "ja");
        EXPECT_TRUE(list->item(0, 3)->text().endsWith(".tar.gz.aes"));
        EXPECT_TRUE(test::child<QLineEdit>(dialog, "kennwort")->text().isEmpty());
        keepPicture(dialog, QStringLiteral("F_BACKUP"));
        made = true;
        test::click(&dialog, "schliessen");
    });
    item->trigger();
    ASSERT_TRUE(made);

    // A change after the backup, which the restore takes back.
    s.app.inst.addOrganisation("Neuer Ortsverein");
    s.app.prompter.expectWarn(kQuestion, true);
    test::whenOpened<ui::BackupManagerDialog>([&](ui::BackupManagerDialog& dialog) {
        chooseFolder(dialog, folder.path());
        auto* list = test::child<QTableWidget>(dialog, "sicherungen");
        ASSERT_EQ(list->rowCount(), 1);
        list->selectRow(0);
        s.app.prompter.expectWarn("Soll die Datensicherung vom " + list->item(0, 0)->text() +
                                      " wiederhergestellt werden?\n"
                                      "Der jetzige Stand wird vorher im Sicherungsordner gesichert.\n"
                                      "Orvanto (P) wird danach beendet.",
                                  true);
        // The password prompt opens during the click on "wiederherstellen", so its handler has to
        // be registered before that click. It enters the password the backup was made with.
        test::whenOpened<QInputDialog>([](QInputDialog& ask) {
            ask.setTextValue("geheim");
            ask.accept();
        });
        s.app.prompter.expectInform("Die Datensicherung wurde wiederhergestellt.\n"
                                    "Orvanto (P) wird jetzt beendet. Bitte starten Sie das Programm neu.");
        test::click(&dialog, "wiederherstellen");
    });
    item->trigger();
    // Looks at the last call alone, so calls the launcher got earlier do not matter.
    EXPECT_EQ(s.app.launcher.calls.value(s.app.launcher.calls.size() - 1), "end");
    // The encrypted backup and the kept state beside it.
    EXPECT_EQ(QDir(folder.path()).entryList({"Orvanto-P-Sicherung_*"}, QDir::Files).size(), 2);

    // Reads the database file over a connection of its own, so the result shows what the restore
    // left on disk and not what the running program still holds.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "backup_check");
    db.setDatabaseName(s.app.inst.home() + "/DATEN/daten.s3db");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT count(*) FROM mandant WHERE BEH_BEZ_01 = 'Neuer Ortsverein'"));
    ASSERT_TRUE(q.next());
    // The organisation was added after the backup, so a count of 0 proves that the older state is
    // back.
    EXPECT_EQ(q.value(0).toInt(), 0);
}
