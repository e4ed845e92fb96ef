/*
 * Drives the export and mail dialogs as a user would, from the main window's menu or through
 * sendCandidateData, down to the files written in the export folder. Handlers for the dialogs are
 * nested in the order the dialogs appear, and each is registered with whenOpened before the click
 * that opens its dialog. Expected messages are likewise announced to the prompter before the step
 * that raises them. The launcher and mail objects of TestApp record what would have left the
 * program, so the tests can read it back.
 */
#include "core/data/DataModule.h"
#include "core/session/Session.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/ExportVerzDialog.h"
#include "ui/exchange/AuswahlExportBewDialog.h"
#include "ui/exchange/DruckProtokollDialog.h"
#include "ui/exchange/ExportWvsDialog.h"
#include "ui/exchange/PasswortDialog.h"
#include "ui/exchange/SendmailDialog.h"
#include "ui/main/ExchangeCommands.h"
#include "ui/main/MainWindow.h"
#include "ui/session/AuswahlWahltypDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace orv;
using test::child;
using test::whenOpened;

namespace {

// A municipal election with the council election of Musterstadt in areas 1 and 2, a candidate
// and a trustee row in each.
struct Started
{
    test::TestApp app;

    // Fills the installation first and calls start() last, so the session begins with the data in
    // place. The election number and the organisation key returned along the way tie the later
    // rows together.
    Started()
    {
        app.inst.addParty("Bürgerpartei", "BP");
        app.inst.addUser("Erika Muster");
        const QVariant md = app.inst.addOrganisation("Ortsverein", "Nord", true);
        // This phone number comes back in the text of the mail, where the second test looks for
        // it.
        app.inst.dm().mandant().update(md, {{"TELEFON", "0511 123"}});
        app.inst.markState("1");
        const QString nr = app.inst.addElection({.marked = true});
        const QString type = app.inst
                                 .addType({.wst_nr = nr,
                                           .md_nr = md.toString(),
                                           .bez = "Ratswahl",
                                           .gebiet = "Musterstadt",
                                           .marked = true})
                                 .toString();
        // The date becomes the last part of the export file names, and the address is the
        // recipient the mail dialog proposes.
        app.inst.dm().wahlart().update(type,
                                       {{"wahldatum_dat", "05.03.23"}, {"BEH_MAIL", "wahlamt@example.org"}});
        // Two areas are needed so that picking one of them shows in the result: the area export
        // must end in "_2". Both candidates carry number 1, so that number is not unique across
        // areas.
        for (const char* wk : {"1", "2"}) {
            app.inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = QStringLiteral("Bezirk ") + wk});
            const QVariant id =
                app.inst.addCandidate({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = "Adler"});
            app.inst.dm().bew().update(id, {{"bew_nr", "1"}, {"bew_auswahl", "Adler, Anna"}});
            app.inst.addTrustee({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .name = "Vogel"});
        }
        app.start();
    }
};

} // namespace

TEST(ExchangeScreens, FromTheMenuTheAuthorityWorkbookAndTheWrsFileOfOneArea)
{
    Started s;
    ui::MainWindow window(s.app.ctx);
    QAction* item = window.menuBar()->findChild<QAction*>("Export1");
    ASSERT_NE(item, nullptr);
    const QString folder = s.app.session.pfad_export();
    // The checks live in a callback that does not run if the dialog never opens. This flag turns
    // such a silent skip into a failure.
    bool screenSeen = false;
    whenOpened<ui::ExportWvsDialog>([&](ui::ExportWvsDialog& screen) {
        screenSeen = true;
        EXPECT_EQ(screen.windowTitle(), "Orvanto (P) - Exportfunktionen");
        EXPECT_EQ(child<QPushButton>(screen, "LMDSpeedButton1")->text(), "Export - Bewerber");
        EXPECT_EQ(child<QLabel>(screen, "LMDSpeedButton6_text")->text(),
                  "Zur manuellen Übergabe an die Wahlauswertung PC-WAHL (Fa. Berninger) - (CSV-Datei).");
        test::keepPicture(screen, "export_wvs");

        // The proposed name is built from the data in Started: party short form BP, type Ratswahl,
        // place Musterstadt, then "kw" and the election date. The test accepts it unchanged, so
        // the same name is expected on disk.
        whenOpened<ui::ExportVerzDialog>([&](ui::ExportVerzDialog& chooser) {
            EXPECT_EQ(child<QLineEdit>(chooser, "datei_name")->text(),
                      "BP_Ratswahl_Musterstadt_kw_05.03.23.xls");
            s.app.prompter.expectInform("Exportdatei wurde erstellt!");
            test::click(&chooser, "weiter");
        });
        test::click(&screen, "LMDSpeedButton1");
        const QString workbook = QDir(folder).filePath("BP_Ratswahl_Musterstadt_kw_05.03.23.xls");
        EXPECT_TRUE(QFile::exists(workbook));
        // The launcher log prefixes an opened file with "file:" and an opened folder with
        // "folder:", so this proves the workbook itself was opened.
        EXPECT_TRUE(s.app.launcher.calls.contains("file:" + workbook));

        s.app.prompter.expectInform("Funktion ist noch nicht verfügbar!");
        test::click(&screen, "LMDSpeedButton9");

        // Two dialogs follow one another here: "weiter" in the first opens the second, so the
        // inner handler must be in place before that click.
        whenOpened<ui::AuswahlWahltypDialog>([&](ui::AuswahlWahltypDialog& kind) {
            whenOpened<ui::AuswahlExportBewDialog>([&](ui::AuswahlExportBewDialog& areas) {
                EXPECT_EQ(areas.windowTitle(), "Auswahl - Export Bewerber");
                auto* list = child<QComboBox>(areas, "dbcb_1");
                EXPECT_TRUE(list->isHidden());
                // Index 1 is the second radio button in child order. A radio button inserted
                // before it in the dialog would shift the choice.
                areas.findChildren<QRadioButton*>()[1]->click();
                EXPECT_FALSE(list->isHidden());
                // Looks the area up by its stored value instead of its visible text. If "2" were
                // absent, findData would give -1 and clear the selection.
                list->setCurrentIndex(list->findData("2"));
                test::keepPicture(areas, "auswahl_export_bew");
                s.app.prompter.expectInform("Exportdatei wurde erstellt!");
                test::click(&areas, "Button1");
            });
            test::click(&kind, "weiter");
        });
        test::click(&screen, "LMDSpeedButton5");
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath("WRS_BP_Ratswahl_Musterstadt_2.csv")));
        test::click(&screen, "Beenden");
    });
    item->trigger();
    EXPECT_TRUE(screenSeen);
    // Fails if an announced message never appeared, which the single clicks above would not
    // notice.
    EXPECT_TRUE(s.app.prompter.allAnswered());
}

TEST(ExchangeScreens, HandoverEnciphersWithTheMaskedPasswordAndHandsTheMailOver)
{
    Started s;
    ui::MainWindow window(s.app.ctx);
    qint64 checks = 0;
    // The second argument is the answer given to the question; true agrees to start the check.
    s.app.prompter.expectWarn(
        "Vor dem E-Mail Versand Ihrer Daten muss eine Vollständigkeitsprüfung erfolgen!\n\n"
        "Möchten Sie den Prüflauf jetzt starten ?",
        true);
    bool screenSeen = false;
    whenOpened<ui::DruckProtokollDialog>([&](ui::DruckProtokollDialog& screen) {
        screenSeen = true;
        EXPECT_EQ(screen.windowTitle(), "ORVANTO (P) - Export & Mail");
        // isVisible() also requires the parents to be shown, so this holds only while the dialog
        // is on screen.
        EXPECT_TRUE(child<QLabel>(screen, "Label2")->isVisible());
        EXPECT_EQ(child<QLabel>(screen, "Label2")->text(), "EXPORTDATEI  ERSTELLT !");
        EXPECT_EQ(child<QLabel>(screen, "Label1")->text(), "Letzter Mail-Versand am: ");
        test::keepPicture(screen, "druck_protokoll");

        whenOpened<ui::PasswortDialog>([&](ui::PasswortDialog& prompt) {
            auto* edit = child<QLineEdit>(prompt, "Edit1");
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            test::type(prompt, "Edit1", "geheim");
            test::keepPicture(prompt, "passwort");
            whenOpened<ui::SendmailDialog>([&](ui::SendmailDialog& mail) {
                EXPECT_EQ(mail.windowTitle(), "Orvanto (P) - Mailversand");
                EXPECT_EQ(child<QLineEdit>(mail, "email")->text(), "wahlamt@example.org");
                // Only the end is compared, because the folder in front of the file name depends
                // on the test's own directory.
                EXPECT_TRUE(child<QLineEdit>(mail, "anhang")
                                ->text()
                                .endsWith("BP_Ratswahl_Musterstadt_05.03.23.enc"));
                EXPECT_TRUE(child<QPlainTextEdit>(mail, "BodyEdit")
                                ->toPlainText()
                                .contains("erfragen sie bitte telefonisch unter: 0511 123."));
                EXPECT_TRUE(child<QCheckBox>(mail, "DialogCheckBox")->isChecked());
                test::keepPicture(mail, "sendmail");
                test::click(&mail, "Button1");
                // A fatal assertion leaves this callback at once, so mails[0] is not read from an
                // empty list.
                ASSERT_EQ(s.app.mail.mails.size(), 1u);
                EXPECT_EQ(s.app.mail.mails[0].recipient, "wahlamt@example.org");

                // Without a mail program the user is told and finds the package in its folder.
                s.app.mail.answer = core::MailClient::Result::NoClient;
                s.app.prompter.expectInform(ui::SendmailDialog::noClientMessage());
                test::click(&mail, "Button1");
                EXPECT_TRUE(s.app.launcher.calls.contains("folder:" + s.app.session.pfad_export()));

                // The mail dialog stays open between attempts, so changing the answer is enough to
                // try the next outcome on the same screen.
                s.app.mail.answer = core::MailClient::Result::Failed;
                s.app.prompter.expectInform("Beim Versand der E-Mail ist ein Fehler aufgetreten.");
                test::click(&mail, "Button1");
                EXPECT_TRUE(mail.isVisible());
                test::click(&mail, "Beenden");
            });
            test::click(&prompt, "Button1");
        });
        test::click(&screen, "LMDSpeedButton1");
        // Read after three attempts, of which the last two reported a missing client and a
        // failure; the time of sending is shown all the same. A literal time can match only with a
        // fixed clock.
        EXPECT_EQ(child<QLabel>(screen, "Label1")->text(), "Letzter Mail-Versand am: 13.12.2026 um 10:00:00");
        EXPECT_TRUE(QFile::exists(
            QDir(s.app.session.pfad_export()).filePath("BP_Ratswahl_Musterstadt_05.03.23.enc")));
        test::click(&screen, "Beenden");
    });
    // The callback returns the old value, 0 on its first call, and leaves checks at 1. A second
    // run of the check would leave 2 and fail below.
    ui::sendCandidateData(window, s.app.ctx, [&] { return checks++; });
    EXPECT_TRUE(screenSeen);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(s.app.prompter.allAnswered());
}
