/*
 * Walks an update from the search screen to the restarted main program: a signed file list is
 * fetched from a loopback web server, the accepted update is stored, and the updater fetches,
 * checks and runs the installer. The tests build an UpdateRoad, which publishes one update and
 * points the installation's settings at the server; several then spoil what is served to see the
 * refusal. Expected prompts and password answers must be registered before the search or the
 * updater run that triggers them. The launcher keeps its calls as strings, and their order is part
 * of what is checked. Stored results are read back through separately opened data modules.
 */
#include "Programs.h"
#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/Rows.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/SystemPlatform.h"
#include "core/updates/UpdateSettings.h"
#include "core/updates/UpdaterRun.h"
#include "support/OtherInstance.h"
#include "support/TestApp.h"
#include "support/TinyHttpServer.h"
#include "support/TinyProxy.h"
#include "support/WidgetProbe.h"
#include "ui/updates/ProxyPasswortDialog.h"
#include "ui/updates/QtProxyPasswordPrompt.h"
#include "ui/updates/UpdatesDialog.h"
#include "updater/UpdaterWindow.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace orv;

namespace {

// The question the search screen puts once it has found an update. In expectWarn the second
// argument is the user's answer: true accepts, false declines.
const QString kQuestion = QStringLiteral(
    "NEUE UPDATES GEFUNDEN !!!\r\rMöchten sie die aktuelle Update-Datei jetzt downloaden und installieren ?\r"
    "Die Anwendung \"Orvanto\" wird für die Dauer des Updates geschlossen!\rStellen Sie bitte sicher, dass "
    "alle Anwender das Programm geschlossen haben !!!\r\rDer Download und die Installation wird durch den "
    "\"Orvanto-Updater\" ausgeführt.");
// These two messages come first, in this order, when the list could not be fetched at all; a third
// then gives the reason. A list that did arrive but failed its check produces one message only.
const QString kNoData = QStringLiteral("Für diesen Wahlkreis sind (noch) keine Daten vorhanden !");
const QString kListNotLoaded = QStringLiteral("Dateiliste kann nicht geladen werden!");
// Serves both the "altered" and the "wrong key" case: a signature made with another key and a
// signature over other bytes fail the same check, so the user reads the same text.
const QString kAlteredList =
    QStringLiteral("Die Signatur der Dateiliste ist ungültig: die Datei wurde verändert "
                   "oder stammt nicht vom Hersteller. Sie wurde verworfen.");
// Has no leading slash because it is used relative to the served folder and also joined to the
// base URL with "/". The signature lies beside it under the same name plus ".sig".
const QString kListPath = QStringLiteral("fileadmin/svp_update/UPDATE_NET.s3db");

// The maker's tool of the repository, as the maker runs it.
void tool(const QStringList& arguments)
{
    // A fatal assertion returns from this helper only, which is also why it must return void; the
    // calling test goes on with the failure recorded.
    QProcess p;
    // Merged, so that the readAll() in the failure message below also shows what the script wrote
    // to its error output.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{test::scriptsDir() + QStringLiteral("/publish-update.py")} + arguments);
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
}

// SHA-256 of the content, or an empty array if the file cannot be opened. A real hash is 32 bytes
// long, even for an empty file, so isEmpty() tells a missing file from an empty one.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes, bool append = false)
{
    QFile f(path);
    // "|" binds tighter than "?:", so the choice is between Append alone and WriteOnly with
    // Truncate. Append keeps the present bytes, which is how the "altered" cases change a file
    // without replacing it.
    ASSERT_TRUE(f.open(append ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed, and its buffer written out, when f goes out of scope. The bytes are
    // therefore on disk before a caller has the file signed or served.
    f.write(bytes);
}

QString labelText(QWidget& screen, const QString& name)
{
    // A label that is not found gives an empty text instead of a null access.
    auto* label = test::child<QLabel>(screen, name);
    return label ? label->text() : QString();
}

// An installation that serves state 1, municipal elections, the maker's key installed, and a web
// server on loopback on which the maker has published one update: a signed installer script
// that leaves a marker with its arguments in the installation folder.
struct UpdateRoad
{
    test::TestApp app;
    // Holds the maker's key pair and the installer before publication, apart from the folder the
    // server hands out.
    QTemporaryDir keys;
    // Root of the web server. Declared before the server, so it is destroyed after it: members go
    // in reverse order.
    QTemporaryDir web;
    std::unique_ptr<test::TinyHttpServer> server;
    // The address at which the published installer is expected; the entry stored for an accepted
    // update must carry exactly this one.
    QString updateUrl;

    // The order matters: the server must exist before publishing, because its base URL is handed
    // to the publish tool, and the keys must exist before anything can be signed.
    UpdateRoad()
    {
        app.inst.markState("1");
        app.inst.addParty("Bürgerpartei");
        app.inst.addUser("Erika");
        app.inst.addOrganisation("Ortsverein", "", true);
        app.inst.addElection({.marked = true});
        app.start();
        server = std::make_unique<test::TinyHttpServer>(web.path());
        tool({QStringLiteral("keygen"), keys.path()});
        // QFile::copy does not overwrite, so a key file already in place has to go first;
        // otherwise the installation would keep a key that does not fit the signatures made here.
        QFile::remove(core::UpdateSettings::publicKeyFile(app.inst.home()));
        QFile::copy(keys.filePath(QStringLiteral("update_key.pem")),
                    core::UpdateSettings::publicKeyFile(app.inst.home()));
        const QString installer = keys.filePath(QStringLiteral("formulare_2026.sh"));
        // The script joins its two arguments with "|" and uses the second as a path prefix without
        // adding a separator. Called with "/auto" and "<home>/", it writes "/auto|<home>/" to
        // "<home>/installiert.txt"; without the trailing slash the marker would land beside the
        // home folder.
        writeFile(installer, "#!/bin/sh\nprintf '%s|%s\\n' \"$1\" \"$2\" > \"${2}installiert.txt\"\n");
        // Signs and publishes for state 1, the one marked above, so that the search has a matching
        // entry to offer. The text after --bez is what the search screen later shows as the
        // comment.
        tool({QStringLiteral("publish"), privateKey(), web.path(), server->baseUrl(), installer,
              QStringLiteral("--bl-nr"), QStringLiteral("1"), QStringLiteral("--wa-nr"), QStringLiteral("4"),
              QStringLiteral("--bez"), QStringLiteral("Neue Formulare 2026")});
        updateUrl = server->baseUrl() + QStringLiteral("/fileadmin/svp_update/files/formulare_2026.sh");
        // Loads, changes one value and saves, so that the other settings stay as they were.
        core::UpdateSettings settings = core::UpdateSettings::load(app.inst.dm());
        settings.update_server = server->baseUrl();
        settings.save(app.inst.dm());
    }

    QString privateKey() const { return keys.filePath(QStringLiteral("update_private.pem")); }
    QString served(const QString& relative) const { return web.filePath(relative); }
    // The installation's own copy of the file list. Its hash before and after a refused search
    // shows whether it was left alone.
    QString netFile() const { return app.inst.path(QStringLiteral("SV_UPDATES/update_net.s3db")); }
    // Written by the installer script itself, so its existence proves that the script ran.
    QString marker() const { return app.inst.path(QStringLiteral("installiert.txt")); }

    // Must be called after the constructor, which saves the server address; load and save keep
    // that address. Flags are stored as "J" or "N" and the port as text.
    void useProxy(quint16 port, bool credentials)
    {
        core::UpdateSettings settings = core::UpdateSettings::load(app.inst.dm());
        settings.uses_proxy = QStringLiteral("J");
        settings.proxy_server = QStringLiteral("127.0.0.1");
        settings.proxy_port = QString::number(port);
        settings.proxy_need_user_id = credentials ? QStringLiteral("J") : QStringLiteral("N");
        settings.save(app.inst.dm());
    }

    // The user opens the update screen and starts the search.
    void search(ui::UpdatesDialog& dialog)
    {
        dialog.setTimeout(5000);
        dialog.show();
        // Callers read labels, prompts and stored data directly after this click, so the search
        // has to be finished when the click returns.
        test::click(&dialog, "Button1");
    }

    // The updater as the main program started it: its window becomes active, the run goes by,
    // the user closes it with its button.
    void runUpdater(std::function<void()> beforeActivation = {})
    {
        // The updater is a program of its own, so it gets its own data module on the same home
        // folder instead of the one the test app holds. openAll() returns an empty string on
        // success.
        core::DataModule dm(app.inst.home());
        ASSERT_EQ(dm.openAll(), QString());
        updater::UpdaterWindow window;
        ui::QtProxyPasswordPrompt passwords(&window);
        // Declared after dm, window and passwords, which it is given, and so destroyed before
        // them. The prompter, launcher, clock and environment come from the test app, which lets a
        // test answer prompts and read the launcher's calls.
        core::UpdaterRun run(dm, {app.prompter, app.launcher, app.clock, app.env, passwords}, window,
                             test::updaterDir(), 5000);
        run.stampCheckDate();
        bool done = false;
        // A prompt the run opens is answered once the run has started.
        window.onFirstActivation([&] {
            // Has to come before run.run(): the password answer is registered here, and the dialog
            // it is meant for opens inside the run.
            if (beforeActivation)
                beforeActivation();
            run.run();
            // Set only after the run has returned; the wait below depends on it.
            done = true;
        });
        // Restarting the main program hangs on closing the window, not on the end of the run. The
        // click on "beenden" at the end therefore adds the last launcher call.
        window.onClose([&] { run.restartMainProgram(); });
        window.show();
        // The run starts with the first activation, so the window is made active explicitly
        // instead of leaving that to the window system.
        QApplication::setActiveWindow(&window);
        // Keeps handling events while it waits, at most 20 seconds. On a timeout the method
        // returns here, and the three last... texts keep their former values.
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 20000));
        // Copied before the window is closed, since it is a local object and its labels are gone
        // when this method returns.
        lastProcessing = labelText(window, "v_verarbeitung");
        lastSize = labelText(window, "status_1");
        lastProgress = labelText(window, "fortschritt");
        test::click(&window, "beenden");
    }

    // Opens a data module of its own, so the rows come from the stored databases and not from
    // objects the app holds. Sorted by rowid. Uses EXPECT because a fatal assertion cannot stand
    // in a function that returns a value.
    std::vector<core::Row> updateList()
    {
        core::DataModule dm(app.inst.home());
        EXPECT_EQ(dm.openAll(), QString());
        return dm.updateList().rows({}, {}, QStringLiteral("rowid"));
    }

    // The update date stored with the first election, or an empty string if there is no election.
    QString updateLast()
    {
        core::DataModule dm(app.inst.home());
        EXPECT_EQ(dm.openAll(), QString());
        const auto e = dm.wahlen().first();
        return e ? core::Rows::text(*e, core::db::wahlen::update_last) : QString();
    }

    // The updater window's final texts, filled by runUpdater; empty before the first run.
    QString lastProcessing;
    QString lastSize;
    QString lastProgress;
};

// Meant to be called from a whenOpened handler while the dialog is open; the click on Button1
// confirms it.
void typePassword(ui::ProxyPasswortDialog& dialog, const QString& user, const QString& password)
{
    test::type(dialog, "user", user);
    test::type(dialog, "passwort", password);
    test::click(&dialog, "Button1");
}

// The whole road, directly or through the proxy: found, accepted, updater started and the main
// program ended, installer fetched, checked and run with its arguments, marked installed, the
// main program started again.
void walkTheRoad(UpdateRoad& road, const std::function<void()>& passwordAnswer)
{
    auto& app = road.app;
    const QString home = app.inst.home();
    const QString programs = test::updaterDir();
    {
        // The inner block destroys the search screen before the updater's part begins, as the main
        // program has ended by then.
        ui::UpdatesDialog dialog(app.ctx, programs);
        app.prompter.expectWarn(kQuestion, true);
        // Registered before the search because the dialog opens during it. The same function is
        // passed to runUpdater further down: the updater asks again, as the password is not handed
        // over. An empty function means that no password is expected.
        if (passwordAnswer)
            passwordAnswer();
        road.search(dialog);
        EXPECT_EQ(labelText(dialog, "status_download"), "Dateiliste wurde geladen !");
        EXPECT_EQ(labelText(dialog, "update_datei"), "formulare_2026.sh");
        EXPECT_EQ(labelText(dialog, "kommentar"), "Neue Formulare 2026");
    }
    // The order counts: the updater is started first and the main program ends afterwards. "%2"
    // occurs twice, so the home folder is both the --home argument and the working folder.
    EXPECT_EQ(app.launcher.calls,
              QStringList({QStringLiteral("program:%1/orp_updater --home %2 in %2").arg(programs, home),
                           QStringLiteral("end")}));
    // Accepting stores the update with an empty up_install; that field turns to "J" only after the
    // installer has succeeded, as the second look at the list shows.
    auto list = road.updateList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(core::Rows::text(list[0], core::db::update_list::update_url), road.updateUrl);
    EXPECT_EQ(core::Rows::text(list[0], core::db::update_list::wa_bez), "KOMMUNALWAHL");
    EXPECT_EQ(core::Rows::text(list[0], core::db::update_list::up_install), "");

    // Drops the search's two entries, so that indexes 0 and 1 below belong to the updater.
    app.launcher.calls.clear();
    // Passes the installer on to the real system launcher. The marker checked below can only come
    // from the script being executed.
    app.launcher.runner = [](const QString& program, const QStringList& arguments, const QString& folder) {
        return core::SystemLauncher().runProgram(program, arguments, folder);
    };
    road.runUpdater(passwordAnswer);
    EXPECT_EQ(road.lastProcessing, "INSTALLATION DES UPDATES ABGESCHLOSSEN !");
    EXPECT_EQ(road.lastProgress, "100 %");
    QFile marker(road.marker());
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly)) << "the installer did not run";
    EXPECT_EQ(QString::fromUtf8(marker.readAll()), QStringLiteral("/auto|%1/\n").arg(home));
    // Exactly two: the installer run, then the main program started when the updater window was
    // closed.
    ASSERT_EQ(app.launcher.calls.size(), 2);
    EXPECT_TRUE(app.launcher.calls[0].startsWith(QStringLiteral("run:")));
    EXPECT_EQ(app.launcher.calls[1],
              QStringLiteral("program:%1/orvanto_p --home %2 in %2").arg(programs, home));
    list = road.updateList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(core::Rows::text(list[0], core::db::update_list::up_install), "J");
    EXPECT_EQ(road.updateLast(), "13.12.2026");
}

} // namespace

// The direct way, without a proxy: the empty function says that no password dialog is awaited.
TEST(UpdateRoad, FoundAcceptedInstalledAndBackInTheProgram)
{
    UpdateRoad road;
    walkTheRoad(road, {});
    // Taken from the served file, so the expected text follows the script's length. The number
    // stands without a thousands separator.
    const qint64 size = QFileInfo(road.served("fileadmin/svp_update/files/formulare_2026.sh")).size();
    EXPECT_EQ(road.lastSize, QStringLiteral("%1 Byte").arg(size));
}

// A colleague has the program open on the same installation: the update, which replaces files
// the other program uses, is refused with both named, and the updater is not started.
TEST(UpdateRoad, RefusedWhileAnotherUserHasTheProgramOpen)
{
    UpdateRoad road;
    auto& app = road.app;
    // Must be open before the search. The update question is still asked and accepted; the refusal
    // follows that answer, hence the order of the two expectations below.
    test::OtherInstance other(test::programPath(), app.inst.home());
    ASSERT_TRUE(other.isOpen());
    // The other program runs under the same user on the same machine as this test, so the test's
    // own names are the ones the refusal must show.
    const core::InstanceLock::Instance me = core::InstanceLock::self();
    {
        ui::UpdatesDialog dialog(app.ctx, test::updaterDir());
        app.prompter.expectWarn(kQuestion, true)
            .expectInform(
                QStringLiteral("Das Update ist nicht möglich, solange die Installation noch geöffnet ist "
                               "von:\r\rAnwender %1 auf dem Rechner %2\r\rBitte sorgen Sie dafür, dass "
                               "alle anderen Anwender das Programm geschlossen haben.")
                    .arg(me.user, me.machine));
        road.search(dialog);
    }
    EXPECT_TRUE(app.launcher.calls.isEmpty()) << app.launcher.calls.join(", ").toStdString();
    // Although the user said yes, the update is not stored as accepted.
    EXPECT_TRUE(road.updateList().empty());
}

// The same walk with a proxy that asks for no password; the requests that reach the web server
// then show which way they took.
TEST(UpdateRoad, ThroughTinyproxy)
{
    if (!test::TinyProxy::available())
        GTEST_SKIP() << "tinyproxy is not installed (scripts/install-deps.sh installs it)";
    UpdateRoad road;
    test::TinyProxy proxy;
    ASSERT_TRUE(proxy.running()) << proxy.output().toStdString();
    road.useProxy(proxy.port(), false);
    walkTheRoad(road, {});
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(road.server->requests().isEmpty());
    // Tinyproxy names itself in the Via header of what it forwards. A request that went to the
    // server directly would lack the name.
    for (const QString& request : road.server->requests())
        EXPECT_TRUE(request.contains(QLatin1String("tinyproxy"), Qt::CaseInsensitive))
            << request.toStdString();
}

TEST(UpdateRoad, ThroughTinyproxyWithUserAndPassword)
{
    if (!test::TinyProxy::available())
        GTEST_SKIP() << "tinyproxy is not installed (scripts/install-deps.sh installs it)";
    UpdateRoad road;
    test::TinyProxy proxy(QStringLiteral("wahlamt"), QStringLiteral("geheim"));
    ASSERT_TRUE(proxy.running()) << proxy.output().toStdString();
    road.useProxy(proxy.port(), true);
    // walkTheRoad calls this twice, once for the search and once for the updater, and each call
    // registers a new handler for the next password dialog.
    walkTheRoad(road, [] {
        test::whenOpened<ui::ProxyPasswortDialog>([](ui::ProxyPasswortDialog& dialog) {
            // The typed characters must be masked on the screen.
            EXPECT_EQ(test::child<QLineEdit>(dialog, "passwort")->echoMode(), QLineEdit::Password);
            typePassword(dialog, QStringLiteral("wahlamt"), QStringLiteral("geheim"));
        });
    });
    for (const QString& request : road.server->requests())
        EXPECT_TRUE(request.contains(QLatin1String("tinyproxy"), Qt::CaseInsensitive))
            << request.toStdString();
    // Nothing of the password is kept.
    QFile master(road.app.inst.path(QStringLiteral("DATEN/daten.s3db")));
    ASSERT_TRUE(master.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the database file, so the check does not depend on knowing a table
    // or column where the password might be.
    EXPECT_FALSE(master.readAll().contains("geheim"));
}

TEST(UpdateRoad, WrongProxyPasswordIsToldAndNothingIsLoaded)
{
    if (!test::TinyProxy::available())
        GTEST_SKIP() << "tinyproxy is not installed (scripts/install-deps.sh installs it)";
    UpdateRoad road;
    test::TinyProxy proxy(QStringLiteral("wahlamt"), QStringLiteral("geheim"));
    ASSERT_TRUE(proxy.running()) << proxy.output().toStdString();
    road.useProxy(proxy.port(), true);
    // Taken before the search. A refused login must leave the installation's list exactly as it is
    // at this point.
    const QByteArray before = fileHash(road.netFile());
    ui::UpdatesDialog dialog(road.app.ctx, test::updaterDir());
    const QString refused =
        QStringLiteral("Der Proxy-Server hat den Benutzernamen oder das Passwort nicht angenommen.");
    // The two general messages come first and the proxy's reason last, in the order in which the
    // user reads them.
    road.app.prompter.expectInform(kNoData).expectInform(kListNotLoaded).expectInform(refused);
    test::whenOpened<ui::ProxyPasswortDialog>([](ui::ProxyPasswortDialog& d) {
        typePassword(d, QStringLiteral("wahlamt"), QStringLiteral("falsch"));
    });
    road.search(dialog);
    // Shows that all three expected messages really appeared, not just that no other one did.
    EXPECT_TRUE(road.app.prompter.allAnswered());
    EXPECT_EQ(fileHash(road.netFile()), before);
}

// Each refusal of the list says what is wrong and leaves the list loaded before and the accepted
// updates as they were.
TEST(UpdateRoad, RefusedListsLeaveThePreviousList)
{
    // The messages are a function of the road because some contain its port or base URL, which are
    // not known until the road has been built.
    struct Case
    {
        const char* name;
        std::function<void(UpdateRoad&)> spoil;
        std::function<QStringList(UpdateRoad&)> messages;
    };
    const std::vector<Case> cases{
        {"unsigned", [](UpdateRoad& r) { QFile::remove(r.served(kListPath + ".sig")); },
         [](UpdateRoad&) {
             return QStringList{QStringLiteral("Die Dateiliste ist nicht signiert und wurde verworfen.")};
         }},
        {"altered", [](UpdateRoad& r) { writeFile(r.served(kListPath), "x", true); },
         [](UpdateRoad&) { return QStringList{kAlteredList}; }},
        {"wrong key",
         [](UpdateRoad& r) {
             // A key pair the installation does not know. The list itself stays unchanged and is
             // signed properly, but the signature does not fit the public key installed by
             // UpdateRoad.
             QTemporaryDir other;
             tool({QStringLiteral("keygen"), other.path()});
             tool({QStringLiteral("sign"), other.filePath(QStringLiteral("update_private.pem")),
                   r.served(kListPath)});
         },
         [](UpdateRoad&) { return QStringList{kAlteredList}; }},
        {"server down", [](UpdateRoad& r) { r.server->stop(); },
         [](UpdateRoad& r) {
             // Evaluated after the server has been stopped, so port() must still give the port it
             // had been listening on.
             return QStringList{
                 kNoData, kListNotLoaded,
                 QStringLiteral("Der Server 127.0.0.1:%1 ist nicht erreichbar (Verbindung abgelehnt).")
                     .arg(r.server->port())};
         }},
        {"404", [](UpdateRoad& r) { QFile::remove(r.served(kListPath)); },
         [](UpdateRoad& r) {
             return QStringList{kNoData, kListNotLoaded,
                                QStringLiteral("Die Datei %1/%2 wurde auf dem Server nicht gefunden.")
                                    .arg(r.server->baseUrl(), kListPath)};
         }},
        {"not SQLite",
         [](UpdateRoad& r) {
             // Signed again with the right key after the change, so that the signature holds and
             // the content check is reached. Without the new signature this would just repeat the
             // "altered" case.
             writeFile(r.served(kListPath), "bl_nr;wa_nr;partei\n1;4;NEUTRAL\n");
             tool({QStringLiteral("sign"), r.privateKey(), r.served(kListPath)});
         },
         [](UpdateRoad&) {
             return QStringList{
                 QStringLiteral("Die geladene Datei ist keine gültige Dateiliste und wurde verworfen.")};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new road for each case, so that what one case spoils on the server cannot affect the
        // next.
        UpdateRoad road;
        // A first search loads the list; the user declines the update.
        {
            ui::UpdatesDialog dialog(road.app.ctx, test::updaterDir());
            // Declined on purpose: the list gets loaded but no update is accepted, so the empty
            // updateList() below is the state the refused search has to keep.
            road.app.prompter.expectWarn(kQuestion, false);
            road.search(dialog);
        }
        const QByteArray before = fileHash(road.netFile());
        // fileHash gives an empty array for a missing file, and two of those would compare equal.
        // This makes sure there is a previous list to preserve.
        ASSERT_FALSE(before.isEmpty());
        c.spoil(road);
        ui::UpdatesDialog dialog(road.app.ctx, test::updaterDir());
        for (const QString& m : c.messages(road))
            road.app.prompter.expectInform(m);
        road.search(dialog);
        EXPECT_TRUE(road.app.prompter.allAnswered());
        EXPECT_EQ(labelText(dialog, "status_download"), "Dateiliste konnte nicht geladen werden !");
        // The button must be usable again after a refusal, so that the user can repeat the search.
        EXPECT_TRUE(test::isEnabled(&dialog, "Button1"));
        EXPECT_EQ(fileHash(road.netFile()), before);
        EXPECT_TRUE(road.updateList().empty());
        // The earlier list can still be opened and holds its one published entry, beyond having
        // the same bytes.
        EXPECT_EQ(road.app.inst.count(road.app.inst.dm().updateNet().db(), "update_net"), 1);
        // A refused download must not leave its partial file behind.
        const QStringList leftovers =
            QDir(road.app.inst.path("SV_UPDATES")).entryList({"*.part"}, QDir::Files);
        EXPECT_TRUE(leftovers.isEmpty()) << leftovers.join(' ').toStdString();
        EXPECT_TRUE(road.app.launcher.calls.isEmpty());
    }
}

// A refused update file or a failed installation marks nothing; the updater says why and still
// hands back to the main program.
TEST(UpdateRoad, UpdaterRefusesOrFailsWithoutMarking)
{
    // Here the message is a plain string, since none of the texts depends on the road. An empty
    // processing text means that the run stopped before the installation step reported a result.
    struct Case
    {
        const char* name;
        std::function<void(UpdateRoad&)> spoil;
        QString message;
        QString processing;
    };
    const QString file = QStringLiteral("fileadmin/svp_update/files/formulare_2026.sh");
    const std::vector<Case> cases{
        {"unsigned", [file](UpdateRoad& r) { QFile::remove(r.served(file + ".sig")); },
         QStringLiteral("Die Update-Datei ist nicht signiert und wurde gelöscht."), QString()},
        {"altered", [file](UpdateRoad& r) { writeFile(r.served(file), "touch /tmp/x\n", true); },
         QStringLiteral(
             "Die Signatur der Update-Datei ist ungültig: die Datei wurde verändert oder stammt nicht "
             "vom Hersteller. Sie wurde gelöscht."),
         QString()},
        {"installer fails",
         [file](UpdateRoad& r) {
             // Replaced and signed again, so the file passes the check and is really run. The exit
             // code 3 set here is the number the expected message quotes.
             writeFile(r.served(file), "#!/bin/sh\nexit 3\n");
             tool({QStringLiteral("sign"), r.privateKey(), r.served(file)});
         },
         QStringLiteral("Die Installation des Updates ist fehlgeschlagen (Rückgabewert 3)."),
         QStringLiteral("INSTALLATION DES UPDATES FEHLGESCHLAGEN !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateRoad road;
        {
            ui::UpdatesDialog dialog(road.app.ctx, test::updaterDir());
            road.app.prompter.expectWarn(kQuestion, true);
            road.search(dialog);
        }
        // Only after the search: the update has to be found and accepted first, so that the
        // updater is the one to meet the spoiled file.
        c.spoil(road);
        road.app.launcher.calls.clear();
        road.app.launcher.runner = [](const QString& program, const QStringList& arguments,
                                      const QString& folder) {
            return core::SystemLauncher().runProgram(program, arguments, folder);
        };
        // Queued after the accepted question and before the updater run, in which the message
        // appears.
        road.app.prompter.expectInform(c.message);
        road.runUpdater();
        EXPECT_TRUE(road.app.prompter.allAnswered());
        EXPECT_EQ(road.lastProcessing, c.processing);
        // In the "altered" case the original script still stands in front of the added line, so
        // running the file would have written the marker.
        EXPECT_FALSE(QFile::exists(road.marker()));
        const auto list = road.updateList();
        // The accepted entry stays in the list with up_install empty: it is neither deleted nor
        // marked as installed.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(core::Rows::text(list[0], core::db::update_list::up_install), "");
        // Looks at the last call instead of a fixed index, because the failed installation has an
        // installer run before it while the refusals stop earlier.
        EXPECT_TRUE(road.app.launcher.calls.last().startsWith(QStringLiteral("program:")));
        EXPECT_TRUE(road.app.launcher.calls.last().contains(QStringLiteral("/orvanto_p --home")));
    }
}

// The single expected message also says that the general "no data" and "list not loaded" texts do
// not come before it here.
TEST(UpdateRoad, WithoutServerAddressTheCheckSaysSo)
{
    UpdateRoad road;
    core::UpdateSettings settings = core::UpdateSettings::load(road.app.inst.dm());
    settings.update_server.clear();
    settings.save(road.app.inst.dm());
    ui::UpdatesDialog dialog(road.app.ctx, test::updaterDir());
    road.app.prompter.expectInform(QStringLiteral("Es ist keine Adresse des Update-Servers eingestellt.\r"
                                                  "Bitte tragen Sie sie unter \"Proxy-Einstellungen\" ein."));
    road.search(dialog);
    // The server is running and could have answered, so an empty request list shows that the
    // search stopped before contacting it.
    EXPECT_TRUE(road.server->requests().isEmpty());
}
