/*
 * Checks the update and proxy screens for their captions, their locked and open controls and what
 * they store. Most tests begin with Started, an application already set up and running, and then
 * find controls by object name and click them. Proxy settings are read back from the data module
 * after saving, so the test covers the way from the field to the stored value. No update is
 * searched for or downloaded; the updater window is filled by hand.
 */
#include "core/updates/UpdateSettings.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/main/MainWindow.h"
#include "ui/updates/ProxyPasswortDialog.h"
#include "ui/updates/ProxySetupDialog.h"
#include "ui/updates/UpdatesDialog.h"
#include "updater/UpdaterWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// With ORV_SCREENSHOT_DIR set, each screen is kept as a picture for looking at.
void keepPicture(QWidget& screen, const QString& name)
{
    const QString folder = qEnvironmentVariable("ORV_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // A grab needs a finished layout: the screen is shown, fitted to its contents and given time
    // to process its events before the picture is taken.
    screen.show();
    screen.adjustSize();
    QApplication::processEvents();
    ASSERT_TRUE(screen.grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

// Keeps the order of the given names and leaves out the disabled ones, so one comparison checks
// both sides. "aendern Beenden" also says that the other five of kProxyControls are locked.
QString enabledNames(QWidget& screen, const QStringList& names)
{
    QStringList on;
    for (const QString& n : names)
        if (test::isEnabled(&screen, n))
            on << n;
    return on.join(QLatin1Char(' '));
}

// Party, user, organisation and a marked election are entered first; start comes last so that the
// application comes up with them in place.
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

// The order here is the order of the names in the expected strings below.
const QStringList kProxyControls{"aendern", "speichern", "automatik", "Beenden", "p_1", "p_2", "p_3"};

} // namespace

TEST(ProxySetupScreen, ChangeSaveAndTakeTheDesktopProxy)
{
    Started s;
    auto& app = s.app;
    // Set in the test application's own environment, so the result does not depend on the proxy of
    // the machine running the test.
    app.env.variables[QStringLiteral("http_proxy")] = QStringLiteral("http://proxy.kreis.local:8080/");
    ui::ProxySetupDialog screen(app.ctx);
    screen.show();
    EXPECT_EQ(screen.windowTitle(), "Orvanto - Proxy Einstellungen");
    EXPECT_EQ(enabledNames(screen, kProxyControls), "aendern Beenden");
    EXPECT_FALSE(test::child<QCheckBox>(screen, "dbcb_1")->isChecked());

    test::click(&screen, "aendern");
    // Changing turns the screen round: everything but "aendern" and "Beenden" opens, so the way
    // out of this state is to save. p_2 is open here although dbcb_1 is not ticked yet.
    EXPECT_EQ(enabledNames(screen, kProxyControls), "speichern automatik p_1 p_2 p_3");
    test::click(&screen, "dbcb_1");
    EXPECT_TRUE(test::isEnabled(&screen, "p_2"));
    test::click(&screen, "automatik");
    EXPECT_EQ(test::child<QLineEdit>(screen, "IP")->text(), "proxy.kreis.local");
    EXPECT_EQ(test::child<QLineEdit>(screen, "PORT")->text(), "8080");
    test::click(&screen, "dbcb_2");
    test::type(screen, "update_server", "http://updates.example.de");
    test::click(&screen, "speichern");
    EXPECT_EQ(enabledNames(screen, kProxyControls), "aendern Beenden");

    // Loaded anew from the data module, so it shows what was saved and not what the fields hold.
    // The ticked boxes are stored as "J".
    const auto stored = core::UpdateSettings::load(app.inst.dm());
    EXPECT_EQ(stored.uses_proxy, "J");
    EXPECT_EQ(stored.proxy_server, "proxy.kreis.local");
    EXPECT_EQ(stored.proxy_port, "8080");
    EXPECT_EQ(stored.proxy_need_user_id, "J");
    EXPECT_EQ(stored.update_server, "http://updates.example.de");

    // Without a proxy the proxy's fields are locked.
    test::click(&screen, "aendern");
    // The box is ticked from the first round, so this click clears it, locks p_2 at once and makes
    // the next save store "N".
    test::click(&screen, "dbcb_1");
    EXPECT_FALSE(test::isEnabled(&screen, "p_2"));
    test::click(&screen, "speichern");
    EXPECT_EQ(core::UpdateSettings::load(app.inst.dm()).uses_proxy, "N");
    keepPicture(screen, QStringLiteral("F_PROXY_SETUP"));
}

TEST(UpdateScreens, CaptionsAndStateAtRest)
{
    Started s;
    ui::UpdatesDialog updates(s.app.ctx, QString());
    updates.show();
    // Collects only labels that have text and would be visible with the dialog. Value labels that
    // are still empty drop out, and the three captions remain.
    QStringList captions;
    for (const QLabel* l : updates.findChildren<QLabel*>())
        if (!l->text().isEmpty() && l->isVisibleTo(&updates))
            captions << l->text();
    EXPECT_EQ(captions, QStringList({"Status:", "Update-Datei:", "Kommentar:"}));
    EXPECT_FALSE(test::child<QWidget>(updates, "p_verbindung")->isVisible());
    EXPECT_TRUE(test::isEnabled(&updates, "Button1"));
    EXPECT_EQ(test::child<QAbstractButton>(updates, "Button1")->text(), "UPDATE-SUCHE starten");
    EXPECT_EQ(test::child<QAbstractButton>(updates, "ToolButton1")->text(), "Proxy-Einstellungen");
    keepPicture(updates, QStringLiteral("F_UPDATES"));

    ui::ProxyPasswortDialog password;
    EXPECT_EQ(password.windowTitle(), "Proxy - Username/Passwort");
    EXPECT_EQ(test::child<QLineEdit>(password, "passwort")->echoMode(), QLineEdit::Password);
    keepPicture(password, QStringLiteral("F_PROXY_PASSWORT"));

    updater::UpdaterWindow form;
    EXPECT_EQ(form.windowTitle(), "Orvanto (P) - Updater (Version 2.1)");
    // Sample values in the form the window displays them. Only the progress is checked, where 42
    // must become "42 %"; the others are there for the picture.
    form.setRate(QStringLiteral("512.25 KB/s"));
    form.setFile(QStringLiteral("/tmp/orp_updater-Ab12Cd/formulare_2026.sh"));
    form.setSize(QStringLiteral("1,5 MB"));
    form.setProgress(42);
    form.setProcessing(QStringLiteral("INSTALLATION DES UPDATES LÄUFT !"), core::UpdaterView::Colour::Red);
    EXPECT_EQ(test::child<QLabel>(form, "fortschritt")->text(), "42 %");
    keepPicture(form, QStringLiteral("Form1"));
}

TEST(UpdateScreens, MainMenuOpensTheUpdateScreen)
{
    Started s;
    ui::MainWindow window(s.app.ctx);
    auto* item = window.menuBar()->findChild<QAction*>(QStringLiteral("Updatessuchen1"));
    ASSERT_NE(item, nullptr);
    // Stays false if no update dialog opens or if its object name is a different one.
    bool opened = false;
    // Registered before the menu item is triggered, because the dialog has to be met and closed
    // while that call is still running.
    test::whenOpened<ui::UpdatesDialog>([&](ui::UpdatesDialog& dialog) {
        opened = dialog.objectName() == QLatin1String("F_UPDATES");
        test::click(&dialog, "Beenden");
    });
    item->trigger();
    EXPECT_TRUE(opened);
}
