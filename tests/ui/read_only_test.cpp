/*
 * Fills an installation, locks its folder and then runs the program on it, from the start to a
 * refused save. The order carries the test: checksums and permissions are taken after the last
 * write and before the lock, and the permissions are restored before the final comparison.
 */
#include "core/installation/Startup.h"
#include "support/FileSums.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/masterdata/StammParteiDialog.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace orv;

// An installation on a medium that cannot be written to (here: its folder made read-only) opens
// for reading with a message first; a change is refused with the database's message and leaves
// every file as it was.
TEST(ReadOnlyInstallation, OpensForReadingAfterAMessageAndRefusesChanges)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QString org = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    const QString nr = app.inst.addElection({.marked = true});
    app.inst.addType({.wst_nr = nr, .md_nr = org, .bez = "Ratswahl", .marked = true});
    const QString home = app.inst.home();
    const auto before = test::fileSums(home);
    const QFile::Permissions writable = QFile::permissions(home);
    // Execute permission has to stay, since a folder without it cannot be entered. Without write
    // permission no file can be created in it or removed from it.
    ASSERT_TRUE(QFile::setPermissions(home, QFile::ReadOwner | QFile::ExeOwner));

    app.prompter.expectInform(core::Startup::readOnlyMessage(home));
    app.start();
    ui::MainWindow window(app.ctx);
    EXPECT_EQ(window.findChild<QLabel*>("StatusBar2Panel")->text(),
              "Ortsverein Nord - Ratswahl/Gemeinde Musterstadt");

    // Set by the handler alone. Without it the test could pass although the dialog never opened.
    bool tried = false;
    test::whenOpened<ui::StammParteiDialog>([&](ui::StammParteiDialog& screen) {
        EXPECT_EQ(test::child<QLineEdit>(screen, "P_BEZ_KURZ")->text(), "BP") << "the data are there";
        test::click(&screen, "aendern");
        test::type(screen, "P_BEZ_KURZ", "X");
        // The refusal is not queued in advance. Any prompt is answered with yes, and the text is
        // looked for afterwards among those shown.
        app.prompter.answerUnexpected(true);
        test::click(&screen, "Speichern");
        tried = true;
        screen.reject();
    });
    window.menuBar()->findChild<QAction*>("ParteiOrganisation1")->trigger();
    ASSERT_TRUE(tried);
    EXPECT_TRUE(app.prompter.shown().join('\n').contains("Die Datenbank ist schreibgeschützt."))
        << app.prompter.shown().join('\n').toStdString();

    ASSERT_TRUE(QFile::setPermissions(home, writable));
    EXPECT_EQ(test::fileSums(home), before);
}
