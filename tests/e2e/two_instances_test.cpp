#include "core/data/Sql.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/SystemPlatform.h"
#include "support/OtherInstance.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// Two users work on one installation at the same time, each in a program of their own.

namespace {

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
