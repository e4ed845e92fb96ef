/*
 * Drives the main window and two small dialogs through real Qt widgets and compares what the user
 * would read or trigger. A test typically fills a TestApp's installation, calls start() so the
 * session stands on that data, and then builds MainWindow on app.ctx. Widgets and actions are
 * found by object name, so these names are part of what is tested. Questions and program launches
 * end up in the prompter and launcher of the TestApp: an expected message is queued before the
 * action that raises it, and a launch is read back from the call list afterwards.
 */
#include "core/installation/DemoInstallation.h"
#include "core/session/MenuRule.h"
#include "core/session/SessionWriter.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/common/ScreenParts.h"
#include "ui/main/InfoDialog.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MainWindow.h"
#include "ui/session/AuswahlWahltypDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// Searches below the menu bar at any depth, so a command in a nested submenu is found as easily as
// a top-level one. A missing name is recorded with EXPECT because googletest allows ASSERT only in
// functions returning void.
QAction* item(ui::MainWindow& w, const QString& name)
{
    QAction* a = w.menuBar()->findChild<QAction*>(name);
    EXPECT_NE(a, nullptr) << name.toStdString();
    return a;
}

// What the user reads: the caption without the '&' that marks its Alt letter.
QString shown(const QAction* a)
{
    QString text = a->text();
    // After a removal the next character slides into position i and the loop steps past it, so a
    // doubled mark leaves one behind. In "Soll && Haben" the '&' at 5 goes, its twin moves to 5,
    // and i continues at 6: "Soll & Haben".
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char('&'))
            text.remove(i, 1);
    return text;
}

// A missing label records a failure and yields an empty string, so the caller's comparison still
// runs instead of crashing on a null pointer.
QString labelText(QWidget& w, const QString& name)
{
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text() : QString();
}

// A started program with party, organisation, user and a marked municipal election.
void prepare(test::TestApp& app)
{
    // The order matters: the type entered last needs the key of the organisation and the number of
    // the election, and start() has to come after all records so that it finds them.
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QVariant org = app.inst.addOrganisation("Ortsverein", "Nord", true);
    app.inst.markState("2");
    // kz_land repeats the state marked one line earlier, and the type's databaseFolder is this
    // stem with \DAT added; the three values have to be changed together.
    const QString nr = app.inst.addElection({.kz_land = "2", .stem = "LSA\\KW\\0", .marked = true});
    app.inst.addType({.wst_nr = nr,
                      .md_nr = org.toString(),
                      .bez = "Stadtratswahl",
                      .gebiet = "Halle",
                      .marked = true,
                      .databaseFolder = "LSA\\KW\\0\\DAT"});
    app.start();
}

} // namespace

TEST(MainWindow, ShowsTheStateItWasStartedWith)
{
    test::TestApp app;
    prepare(app);
    // Built only after prepare() has run start(), because the labels checked below show values of
    // the session as it stands by then.
    ui::MainWindow w(app.ctx);
    EXPECT_EQ(w.objectName(), "F_Haupt");
    EXPECT_EQ(w.windowTitle(), "ORVANTO (P) - Wahlvorbereitung & Organisation");
    EXPECT_EQ(labelText(w, "DBText1"), "Sachsen-Anhalt");
    EXPECT_EQ(labelText(w, "DBText2"), "BP");
    EXPECT_EQ(labelText(w, "LMDLabel1"), "WAHLVORSCHLAGSVERWALTUNG");
    EXPECT_EQ(labelText(w, "LMDLabel2"), "BEWERBERVERWALTUNG");
    auto* wappen = w.findChild<QLabel*>("wappen");
    ASSERT_NE(wappen, nullptr);
    EXPECT_EQ(wappen->toolTip(), "Gewähltes Bundesland.");
    // A QLabel without a picture returns a null pixmap, so this tells a loaded coat of arms from
    // an empty label that merely has the tooltip.
    EXPECT_FALSE(wappen->pixmap().isNull());
    EXPECT_EQ(labelText(w, "StatusBar1Panel"), "KOMMUNALWAHL - 05.03.23 / Benutzer: Erika Muster");
    // Composed as organisation, then type and area: "Ortsverein" and "Nord" are joined by a blank,
    // "Stadtratswahl" and "Halle" by a slash.
    EXPECT_EQ(labelText(w, "StatusBar2Panel"), "Ortsverein Nord - Stadtratswahl/Halle");
    ASSERT_NE(w.findChild<QStatusBar*>("StatusBar1"), nullptr);
    ASSERT_NE(w.findChild<QStatusBar*>("StatusBar2"), nullptr);

    // Sachsen-Anhalt, municipal, areas: the municipal report menu is shown.
    for (const QString& name : core::MenuRule::items())
        EXPECT_EQ(item(w, name)->isVisible(), app.session.menu().value(name)) << name.toStdString();
    // Visibility of a QAction is a property of its own, so it can be checked although the window
    // was never shown.
    EXPECT_TRUE(item(w, "rep_kw")->isVisible());
    EXPECT_FALSE(item(w, "rep_lw")->isVisible());

    // A switch elsewhere tells the window, which shows the new state.
    core::SessionWriter write(app.session);
    // Starts from the present menu and applies the rule for state "1" and kind "3"; among the
    // results is rep_lw, which was hidden a moment ago.
    write.setMenu(core::MenuRule::apply(app.session.menu(), "1", "3", "", ""));
    write.setStatusLine2("anders");
    // Both changes are made before the one publish(), and the window is looked at only after it.
    write.publish();
    EXPECT_TRUE(item(w, "rep_lw")->isVisible());
    EXPECT_EQ(labelText(w, "StatusBar2Panel"), "anders");
}

// The sample data entered once, then a start of the program on them: it stands on the council
// election the sample data marked.
TEST(MainWindow, OpensOnTheSampleElection)
{
    test::TestApp app;
    {
        // Filling uses a session of its own. What the window shows later therefore has to come
        // from the stored data by way of start(), not from values left behind in app.session.
        core::Session filling;
        ASSERT_TRUE(core::DemoInstallation(app.inst.dm(), filling, app.prompter).fill());
    }
    app.start();
    // With complete data on record the start must go straight through without bringing up the
    // assistant.
    EXPECT_EQ(app.assistant.shown, 0);
    ui::MainWindow w(app.ctx);
    w.show();
    test::keepPicture(w, "haupt_beispieldaten");
    EXPECT_EQ(labelText(w, "DBText1"), "Niedersachsen");
    EXPECT_EQ(labelText(w, "DBText2"), "BSL");
    EXPECT_EQ(labelText(w, "StatusBar1Panel"), "KOMMUNALWAHL - 12.09.27 / Benutzer: Karin Lüdtke");
    EXPECT_EQ(labelText(w, "StatusBar2Panel"),
              "Ortsverband Wiesenbrück der BSL - Ratswahl/Stadt Wiesenbrück");
    EXPECT_EQ(app.session.akt_land_wahl(), "14");
    // The J belongs with the visible Wahlkreise item checked below; a type entered without areas
    // hides that item.
    EXPECT_EQ(app.session.akt_wahlbereich(), "J");
    // The nomination kind is Brandenburg's; a Niedersachsen type has none, so the handover to
    // the authority applies to it.
    EXPECT_EQ(app.session.akt_wvs_art(), "");
    EXPECT_EQ(app.session.currentWkNr(), "1");
    // Niedersachsen, municipal, areas: candidates, trustees and areas are at hand, the check too.
    for (const char* name : {"BewerberDaten1", "Vertrauenspersonen1", "Wahlkreise"})
        EXPECT_TRUE(item(w, name)->isVisible()) << name;
    EXPECT_TRUE(item(w, "vollstaendigkeitspruefung")->isEnabled());
    EXPECT_TRUE(app.prompter.allAnswered());
}

// The app is neither filled nor started, so captions and usability are tested as the window sets
// them up on an empty session.
TEST(MainWindow, CompleteMenuWithNamesCaptionsAndUsability)
{
    test::TestApp app;
    ui::MainWindow w(app.ctx);
    struct Item
    {
        const char* name;
        const char* caption;
        bool enabled;
    };
    // Captions repeat, "Bewerber - Brief 1" for instance stands in several submenus, so the object
    // name is what tells the entries apart.
    const Item items[] = {
        {"WAHLBEARBEITEN2", "STAMMWAHL BEARBEITEN", true},
        {"STAMMWAHLWECHSELN1", "STAMMWAHL WECHSELN", true},
        {"Wahlartwechseln1", "Aktive Wahlart wechseln", true},
        {"Userwechseln1", "Benutzer wechseln", true},
        {"AssistentGrundinstallation1", "Assistent/Grundinstallation", true},
        {"Ende2", "Ende", true},
        {"ParteiOrganisation1", "Partei/Wahlvorschlagsträger", true},
        {"Organisation1", "Adressdaten/Organisation", true},
        {"Parteimitglieder1", "Parteimitglieder (Mitgliederverwaltung)", true},
        {"Benutzer2", "Benutzer", true},
        {"Orte1", "Orte", true},
        {"Straen1", "Straßen", true},
        {"Programmeinstellungen1", "Programmeinstellungen", true},
        {"Wahlarten2", "Wahlarten", true},
        {"Wahlkreise", "Wahlkreise/Wahlbereiche", true},
        // Hidden as designed, and a hidden item is not usable either.
        {"AngabenzumWahlvorschlag1", "Angaben zum Wahlvorschlag", false},
        {"Bewerber1", "Bewerber - Daten", true},
        {"Vertrauenspersonen2", "Vertrauenspersonen", true},
        {"AngabenzurMitgliederversammlung2", "Angaben zur Mitgliederversammlung", true},
        {"BewerberDaten2", "Bewerber - Daten", true},
        {"Vertrauenspersonen3", "Vertrauenspersonen", true},
        {"AngabenzurMitgliederversammlung3", "Angaben zur Mitgliederversammlung", true},
        {"BewerberBrief13", "Bewerber - Brief 1", true},
        {"BewerberBrief25", "Bewerber - Brief 2", true},
        {"VertrauenspersonenBrief35", "Vertrauenspersonen - Brief 3", true},
        {"Vertrauenspersonen1", "Vertrauenspersonen", true},
        {"BewerberDaten1", "Bewerber - Daten", true},
        {"AngabenzurMitgliederversammlung1", "Angaben zur Mitgliederversammlung", true},
        {"BewerberDatenberprfung1", "Serienbrief - Datenkontrolle", true},
        {"Serienbrief11", "Bewerber - Brief 1", true},
        {"VertrauenspersonenBrief32", "Vertrauenspersonen - Brief 3", true},
        {"vollstaendigkeitspruefung", "Vollständigkeitsprüfung - Bewerberdaten", true},
        {"Formulare1", "Formulare", true},
        {"Export1", "Export", true},
        {"Import1", "Import", true},
        {"extverwaltung1", "Textverwaltung", true},
        {"Serienbrief12", "Bewerber - Brief 1", true},
        {"BewerberBrief21", "Bewerber - Brief 2", true},
        {"Serienbrief23", "Vertrauenspersonen - Brief 1", true},
        {"VertrauenspersonenBrief31", "Vertrauenspersonen - Brief 3", true},
        {"BewerberBrief11", "Bewerber - Brief 1", true},
        {"VertrauenspersonenBrief33", "Vertrauenspersonen - Brief 3", true},
        {"BewerberBrief12", "Bewerber - Brief 1", true},
        {"VertrauenspersonenBrief34", "Vertrauenspersonen - Brief 3", true},
        {"UploadManager1", "E-Mail Versand (Bewerberdaten)", true},
        {"BackupManager1", "Backup-Manager", true},
        {"Info1", "Info", true},
        {"Installationsordneranzeigen1", "Installationsordner anzeigen", true},
        {"Installationsordnerffnen1", "Installationsordner öffnen", true},
        {"Updatessuchen1", "Updates suchen", true},
        {"SelvanoPHandbuch1", "Orvanto (P) - Handbuch (PDF)", true},
        {"OnlineSupport1", "Orvanto (P) - Online-Support", true},
    };
    // Submenus are usable wherever the menu rule shows them.
    const std::pair<const char*, const char*> submenus[] = {{"Landeswahlvorschlag1", "Landeswahlvorschlag"},
                                                            {"Kreiswahlvorschlag1", "Kreiswahlvorschlag"},
                                                            {"Reports", "Reports"},
                                                            {"rep_kw", "Kommunalwahlen"},
                                                            {"rep_dw", "Direktwahlen"},
                                                            {"rep_lw", "Landtagswahlen"}};
    for (const auto& [name, caption] : submenus) {
        QAction* a = item(w, name);
        // Stops the test here, since the next lines use the pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(shown(a).toStdString(), caption);
        // Having a menu is what makes the action a submenu; a plain command with the same caption
        // would fail.
        EXPECT_NE(a->menu(), nullptr) << name;
        EXPECT_EQ(a->isVisible(), app.session.menu().value(name)) << name;
    }
    for (const Item& i : items) {
        QAction* a = item(w, i.name);
        ASSERT_NE(a, nullptr);
        // Compared without the '&' so that this table stays valid when an Alt letter moves; the
        // letters have a test of their own.
        EXPECT_EQ(shown(a).toStdString(), i.caption) << i.name;
        EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
    }
    // Kept out of the table because the loop above does not look at visibility, and being hidden
    // is the point for this item.
    QAction* check = item(w, "CheckDatabase1");
    EXPECT_FALSE(check->isVisible());
    EXPECT_EQ(shown(check), "Check - Database");
    // Every command of the menu, in submenus and on the menu bar.
    int leaves = 0;
    // findChildren descends into the submenus. Actions that open a menu, separators and unnamed
    // actions are left out, so what remains are the commands proper.
    for (QAction* a : w.menuBar()->findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty())
            ++leaves;
    // More than the table lists, so adding or dropping a command has to be reflected here even if
    // the table does not name it.
    EXPECT_EQ(leaves, 70);
}

TEST(MainWindow, EveryMenuLevelIsReachedWithItsOwnAltLetter)
{
    test::TestApp app;
    ui::MainWindow w(app.ctx);
    // "Wahl&vorschläge" is marked inside the word because W already belongs to "&Wahldaten" on the
    // same bar.
    const std::pair<const char*, const char*> topLevel[] = {
        {"Datei1", "&Datei"},         {"Stammdaten1", "&Stammdaten"},
        {"Wahldaten1", "&Wahldaten"}, {"Wahlvorschlge1", "Wahl&vorschläge"},
        {"Formulare1", "&Formulare"}, {"Export1", "&Export"},
        {"Import1", "&Import"},       {"Reports2", "&Reports"},
        {"Tools1", "&Tools"},         {"Hilfe1", "&Hilfe"}};
    for (const auto& [name, text] : topLevel)
        EXPECT_EQ(item(w, name)->text().toStdString(), text);

    // A level is a set of entries visible side by side: the menu bar itself plus each menu below
    // it, hence 20 levels for 19 menus.
    QList<QWidget*> levels{w.menuBar()};
    for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
        levels << menu;
    EXPECT_EQ(levels.size(), 20);
    for (QWidget* level : levels) {
        // A fresh set for each level, since a letter must be unique only among neighbours; the
        // same letter may return in another menu.
        QSet<QChar> letters;
        for (QAction* a : level->actions()) {
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            // An action with no marked letter ends the test. That includes a separator without
            // text, so adding one to a menu means adapting this loop.
            ASSERT_FALSE(letter.isEmpty()) << a->objectName().toStdString();
            // Exactly one mark also rules out a literal "&&" in a caption.
            EXPECT_EQ(a->text().count(QLatin1Char('&')), 1) << a->objectName().toStdString();
            // The sequence for "&Datei" is Alt+D; key() drops the Alt and leaves D, which is
            // stored as 'd' so that upper and lower case count as the same letter.
            const QChar key = QChar(letter[0].key()).toLower();
            EXPECT_FALSE(letters.contains(key))
                << a->objectName().toStdString() << " shares Alt+" << QString(key).toStdString();
            letters.insert(key);
        }
    }
    // The keyboard test relies on this A when it opens the help menu and types the letter.
    EXPECT_EQ(item(w, "Installationsordneranzeigen1")->text(), "Installationsordner &anzeigen");
    EXPECT_EQ(item(w, "SelvanoPHandbuch1")->text(), "Orvanto (P) - &Handbuch (PDF)");
}

TEST(MainWindow, CaptionsAndMenuPathsAsTheUserReadsThem)
{
    // Pairs of raw and read text. A trailing blank is dropped, and "&&" stands for one real '&'.
    // In "&&&Neu" the first two marks give that '&' and the third only marks the N.
    const QList<std::pair<QString, QString>> captions{{"&Datei", "Datei"},
                                                      {"Ü&bernahme ", "Übernahme"},
                                                      {"Soll && Haben", "Soll & Haben"},
                                                      {"&&&Neu", "&Neu"}};
    for (const auto& [raw, read] : captions)
        EXPECT_EQ(ui::ScreenParts::withoutMnemonic(raw), read) << raw.toStdString();

    test::TestApp app;
    prepare(app);
    ui::MainWindow w(app.ctx);
    // The path joins the captions from the top menu down to the command, with the Alt marks of
    // both removed.
    EXPECT_EQ(ui::MainMenu::path(item(w, "Installationsordneranzeigen1")),
              "Hilfe → Installationsordner anzeigen");
}

TEST(MainWindow, KeyboardOpensMenusAndTheManual)
{
    test::TestApp app;
    prepare(app);
    ui::MainWindow w(app.ctx);
    w.show();
    // Qt delivers menu letters and shortcuts to the active window only, so the test must not type
    // before the window has become active.
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_D, Qt::AltModifier);
    // The menu is named after its action with "_menu" appended.
    auto* datei = w.findChild<QMenu*>("Datei1_menu");
    ASSERT_NE(datei, nullptr);
    EXPECT_TRUE(datei->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), datei);
    // The first Escape closes the popup. The second goes to the menu bar, which can keep the
    // keyboard after its menu has closed, so that the next Alt letter starts afresh.
    QTest::keyClick(datei, Qt::Key_Escape);
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    EXPECT_FALSE(datei->isVisible());

    // Alt+H, then A: "Installationsordner anzeigen".
    QTest::keyClick(&w, Qt::Key_H, Qt::AltModifier);
    QMenu* hilfe = w.findChild<QMenu*>("Hilfe1_menu");
    ASSERT_TRUE(hilfe->isVisible());
    // Queued before the key press, because the command runs and shows its message while keyClick()
    // is still at work.
    app.prompter.expectInform(app.inst.home() + "/");
    QTest::keyClick(hilfe, Qt::Key_A);
    EXPECT_FALSE(hilfe->isVisible());

    // Counting first proves that F1 caused exactly one launch; last() alone could be satisfied by
    // an earlier entry.
    const auto before = app.launcher.calls.size();
    QTest::keyClick(&w, Qt::Key_F1);
    ASSERT_EQ(app.launcher.calls.size(), before + 1);
    EXPECT_EQ(app.launcher.calls.last(), "file:" + app.inst.home() + "/svp_help.pdf");
}

TEST(MainWindow, HelpCommands)
{
    test::TestApp app;
    prepare(app);
    ui::MainWindow w(app.ctx);
    const QString home = app.inst.home();

    app.prompter.expectInform(home + "/");
    item(w, "Installationsordneranzeigen1")->trigger();

    // The launcher notes each call as text with its kind in front: "folder:", "file:" or
    // "program:", the last followed by the working folder.
    item(w, "Installationsordnerffnen1")->trigger();
    EXPECT_EQ(app.launcher.calls.last(), "folder:" + home);

    // The installation brings its manual; without it the user is told where it was looked for.
    item(w, "SelvanoPHandbuch1")->trigger();
    EXPECT_EQ(app.launcher.calls.last(), "file:" + home + "/svp_help.pdf");
    // A desktop without a program for the document or the folder is named plainly.
    app.launcher.accept = false;
    // With the launcher refusing, the same two commands must end in a message that includes the
    // path concerned.
    app.prompter.expectInform("Für diese Datei ist kein Programm zum Öffnen eingerichtet:\n" + home +
                              "/svp_help.pdf");
    item(w, "SelvanoPHandbuch1")->trigger();
    app.prompter.expectInform("Für Ordner ist kein Programm zum Anzeigen eingerichtet:\n" + home);
    item(w, "Installationsordnerffnen1")->trigger();
    // Accepting again before the manual is removed, so that the next message can only stem from
    // the missing file and not from a refused launch.
    app.launcher.accept = true;
    ASSERT_TRUE(QFile::remove(home + "/svp_help.pdf"));
    app.prompter.expectInform("Das Handbuch wurde nicht gefunden:\n" + home + "/svp_help.pdf");
    item(w, "SelvanoPHandbuch1")->trigger();

    app.prompter.expectInform(
        "Das Support-Programm \"or_support\" wurde weder im Installationsordner noch im Suchpfad gefunden.");
    item(w, "OnlineSupport1")->trigger();
    // Now the program is found by name, and the same command launches it with the installation
    // folder as working folder.
    app.env.programs["or_support"] = "/opt/support/or_support";
    item(w, "OnlineSupport1")->trigger();
    EXPECT_EQ(app.launcher.calls.last(), "program:/opt/support/or_support  in " + home);
}

TEST(MainWindow, InfoAndWahltypDialogs)
{
    // Both dialogs are built without a TestApp, as they take neither session nor data.
    ui::InfoDialog info;
    EXPECT_EQ(info.windowTitle(), "INFO ZU ORVANTO (P)");
    EXPECT_EQ(labelText(info, "ProductName"), "Orvanto (P)");
    EXPECT_EQ(labelText(info, "Comments"), "Wahlvorbereitung & Organisation");
    EXPECT_EQ(labelText(info, "Version"), "Version: 2.0.16\r\n\r\nStand  : 9. März 2016");

    ui::AuswahlWahltypDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Auswahl - Wahltyp");
    auto* list = dialog.findChild<QComboBox*>("cb_1");
    ASSERT_NE(list, nullptr);
    const QStringList expected{"4 - Regionsversammlung", "5 - Gemeindewahl", "6 - Stadtbezirkswahl",
                               "7 - Ortsratswahl"};
    // One dialog is reused for four rounds. Round i = 2 starts with entry 1 left over from the
    // round before, so finding index 0 after show() proves the reset.
    for (int i = 0; i < 4; ++i) {
        dialog.show();
        EXPECT_EQ(list->currentIndex(), 0) << "first item preselected on every activation";
        EXPECT_EQ(list->itemText(i), expected[i]);
        list->setCurrentIndex(i);
        dialog.findChild<QPushButton*>("weiter")->click();
        // The result is the leading digit of the chosen entry: index 2, "6 - Stadtbezirkswahl",
        // gives "6".
        EXPECT_EQ(dialog.wahltyp_wrs(), QString::number(i + 4));
    }
}
