#include "core/data/Sql.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/AppContext.h"
#include "core/session/Session.h"
#include "support/FakePlatform.h"
#include "support/OtherInstance.h"
#include "support/ScriptedPrompter.h"
#include "support/TestApp.h"
#include "support/WidgetProbe.h"
#include "ui/masterdata/StammUserDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace orv;

// Two users work on one installation at the same time, each in a program of their own.

namespace {

const char* const kSecondHome = "ORVANTO_SECOND_INSTANCE_HOME";

QString telephone(test::TempInstallation& inst)
{
    return core::Sql::scalar(inst.dm().stammDb(), "SELECT USER_TEL FROM user WHERE USER_NAME = 'Anna'")
        .toString();
}

QProcessEnvironment childEnvironment()
{
    // Qt warns on stderr without a runtime folder; the user's session has one.
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

struct CliRun
{
    int exitCode;
    QString err;
};

CliRun rebuild(const QString& home, const QString& kind, const QString& file)
{
    QProcess p;
    p.setProcessEnvironment(childEnvironment());
    p.start(QStringLiteral(ORV_CLI_PATH), {"import", "--home", home, "--kind", kind, "--rebuild", file});
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The other user's program: started as a second process by the test below, never on its own.
TEST(TwoInstances, DISABLED_OtherUserChangesTheTelephone)
{
    const QString home = qEnvironmentVariable(kSecondHome);
    ASSERT_FALSE(home.isEmpty());
    core::DataModule dm(home);
    ASSERT_EQ(dm.openAll(), QString());
    const core::InstanceLock open(home);
    core::Session session;
    test::ScriptedPrompter prompter;
    test::RecordingLauncher launcher;
    test::RecordingMailClient mail;
    test::FixedClock clock;
    test::FakeEnvironment env;
    core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    ui::StammUserDialog screen(ctx);
    test::click(&screen, "aendern");
    test::type(screen, "USER_TEL", "0511 222");
    test::click(&screen, "Speichern");
}

TEST(TwoInstances, AChangeSavedMeanwhileIsNotOverwritten)
{
    test::TestApp app;
    app.inst.addUser("Anna");
    ui::StammUserDialog screen(app.ctx);
    test::click(&screen, "aendern");
    test::type(screen, "USER_TEL", "0511 111");

    QProcess other;
    QProcessEnvironment env = childEnvironment();
    env.insert(kSecondHome, app.inst.home());
    other.setProcessEnvironment(env);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests",
                 "--gtest_filter=TwoInstances.DISABLED_OtherUserChangesTheTelephone"});
    ASSERT_TRUE(other.waitForFinished(60000));
    ASSERT_EQ(other.exitCode(), 0) << other.readAllStandardOutput().toStdString();
    ASSERT_EQ(telephone(app.inst), "0511 222");

    app.prompter.expectInform(
        "Der Datensatz wurde inzwischen von einem anderen Anwender geändert.\r"
        "Ihre Änderungen wurden nicht gespeichert; angezeigt wird jetzt der gespeicherte Stand.");
    test::click(&screen, "Speichern");
    EXPECT_EQ(telephone(app.inst), "0511 222");
    EXPECT_EQ(test::child<QLineEdit>(screen, "USER_TEL")->text(), "0511 222");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");

    // Changed again on what is now stored, the entry is saved.
    test::click(&screen, "aendern");
    QTest::keyClick(test::child<QLineEdit>(screen, "USER_TEL"), Qt::Key_A, Qt::ControlModifier);
    test::type(screen, "USER_TEL", "0511 333");
    test::click(&screen, "Speichern");
    EXPECT_EQ(telephone(app.inst), "0511 333");
}

TEST(TwoInstances, RebuildingRefusesWhileTheProgramRunsElsewhere)
{
    QTemporaryDir files;
    test::TempInstallation inst;
    const QString streets = files.filePath("strassen.csv");
    QFile file(streets);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("STR\n\"Am Markt\"\n");
    file.close();
    const QString members = files.filePath("zmd.csv");
    QFile(members).open(QIODevice::WriteOnly);

    test::OtherInstance other(QStringLiteral(ORV_PROGRAM_PATH), inst.home());
    ASSERT_TRUE(other.isOpen());
    const QDir marks(core::InstanceLock::folder(inst.home()));

    const core::InstanceLock::Instance me = core::InstanceLock::self();
    const QString refusal =
        QStringLiteral("\"Datei neu aufbauen\" ist nicht möglich, solange die Installation noch "
                       "geöffnet ist von:\n\nAnwender %1 auf dem Rechner %2\n\n"
                       "Bitte sorgen Sie dafür, dass alle anderen Anwender das Programm "
                       "geschlossen haben.\n")
            .arg(me.user, me.machine);
    for (const QString& kind : {QStringLiteral("streets"), QStringLiteral("zmd-csv")}) {
        const CliRun run = rebuild(inst.home(), kind, kind == "streets" ? streets : members);
        EXPECT_EQ(run.exitCode, 1) << kind.toStdString();
        EXPECT_EQ(run.err, refusal) << kind.toStdString();
    }
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str"), 0);

    // The other program ends without a chance to clean up (a crash): its mark is stale then,
    // and the rebuild goes ahead.
    other.kill();
    const CliRun run = rebuild(inst.home(), "streets", streets);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str"), 1);
    EXPECT_TRUE(marks.entryList(QDir::Files).isEmpty());
}

// While another program writes, the database is locked for a moment; an import started then
// waits for it instead of failing with "database is locked".
TEST(TwoInstances, AWriterWaitsForTheOtherInsteadOfFailing)
{
    QTemporaryDir files;
    test::TempInstallation inst;
    const QString streets = files.filePath("strassen.csv");
    QFile file(streets);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("STR\n\"Am Markt\"\n");
    file.close();

    QProcess other;
    other.start(QStringLiteral("sqlite3"), {inst.path("DATEN/daten.s3db")});
    ASSERT_TRUE(other.waitForStarted());
    other.write(
        "begin exclusive;\ninsert into stamm_str (STR) values ('Kirchgasse');\n.shell sleep 2\ncommit;\n");
    other.closeWriteChannel();
    // The journal stands beside the database while the other's transaction is open.
    const QString journal = inst.path("DATEN/daten.s3db-journal");
    for (int i = 0; i < 100 && !QFile::exists(journal); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(journal));

    QProcess import;
    import.setProcessEnvironment(childEnvironment());
    import.start(QStringLiteral(ORV_CLI_PATH),
                 {"import", "--home", inst.home(), "--kind", "streets", streets});
    ASSERT_TRUE(import.waitForFinished(60000));
    EXPECT_EQ(import.exitCode(), 0) << import.readAllStandardError().toStdString();
    ASSERT_TRUE(other.waitForFinished(10000));
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str"), 2);
}
