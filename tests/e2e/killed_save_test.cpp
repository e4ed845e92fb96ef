#include "core/data/Sql.h"
#include "core/session/AppContext.h"
#include "core/session/Session.h"
#include "support/FakePlatform.h"
#include "support/ScriptedPrompter.h"
#include "support/TempInstallation.h"
#include "support/WidgetProbe.h"
#include "ui/masterdata/StammUserDialog.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

using namespace orv;

namespace {

const char* const kHome = "ORVANTO_SAVING_HOME";

// Selects what the field holds and types over it.
void retype(QWidget& screen, const char* field, const QString& text)
{
    QTest::keyClick(test::child<QLineEdit>(screen, field), Qt::Key_A, Qt::ControlModifier);
    test::type(screen, field, text);
}

} // namespace

// A user who saves the same record over and over: started as a second process by the test
// below, never on its own, and killed while it saves.
TEST(KilledSave, DISABLED_SavesUntilKilled)
{
    const QString home = qEnvironmentVariable(kHome);
    ASSERT_FALSE(home.isEmpty());
    core::DataModule dm(home);
    ASSERT_EQ(dm.openAll(), QString());
    core::Session session;
    test::ScriptedPrompter prompter;
    test::RecordingLauncher launcher;
    test::RecordingMailClient mail;
    test::FixedClock clock;
    test::FakeEnvironment env;
    core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    ui::StammUserDialog screen(ctx);
    for (int i = 1;; ++i) {
        test::click(&screen, "aendern");
        retype(screen, "USER_TEL", QString::number(i).repeated(50).left(50));
        retype(screen, "USER_NAME", QStringLiteral("Anna %1").arg(i));
        test::click(&screen, "Speichern");
    }
}

// Killed at any moment of saving, the database stays sound and holds the record either as it
// was before the save or as it was saved, never half of each.
TEST(KilledSave, TheRecordIsTheOldOrTheNewOneAndTheDatabaseIsSound)
{
    test::TempInstallation inst;
    inst.addUser("Anna");
    int killed = 0;
    for (const int delayMs : {150, 300, 450, 600, 800, 1000, 1300, 1600}) {
        QProcess saving;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHome, inst.home());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        saving.setProcessEnvironment(env);
        saving.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_also_run_disabled_tests", "--gtest_filter=KilledSave.DISABLED_SavesUntilKilled"});
        ASSERT_TRUE(saving.waitForStarted());
        QThread::msleep(delayMs);
        if (saving.state() == QProcess::Running) {
            saving.kill();
            ++killed;
        }
        saving.waitForFinished();

        const QSqlDatabase db = inst.dm().stammDb();
        EXPECT_EQ(core::Sql::scalar(db, "pragma integrity_check").toString(), "ok") << delayMs;
        const auto users = core::Sql::rows(db, "select USER_NAME, USER_TEL from user");
        ASSERT_EQ(users.size(), 1u) << delayMs;
        const QString name = users[0].value("USER_NAME").toString();
        const QString tel = users[0].value("USER_TEL").toString();
        if (name == "Anna") {
            EXPECT_TRUE(tel.isEmpty()) << delayMs;
            continue;
        }
        // Both fields of one save: the name's number is the telephone's digits.
        const QString number = name.mid(QStringLiteral("Anna ").size());
        EXPECT_EQ(tel, number.repeated(50).left(50)) << delayMs;
    }
    EXPECT_GT(killed, 0);
}
