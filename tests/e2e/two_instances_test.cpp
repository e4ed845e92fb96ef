#include "Programs.h"
#include "core/data/Sql.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/SystemPlatform.h"
#include "support/OtherInstance.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// Two users work on one installation at the same time, each in a program of their own.

namespace {

test::CliRun rebuild(const QString& home, const QString& kind, const QString& file)
{
    return test::runCli({"import", "--home", home, "--kind", kind, "--rebuild", file});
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

    test::OtherInstance other(test::programPath(), inst.home());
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
        const test::CliRun run = rebuild(inst.home(), kind, kind == "streets" ? streets : members);
        EXPECT_EQ(run.exitCode, 1) << kind.toStdString();
        EXPECT_EQ(run.err, refusal) << kind.toStdString();
    }
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str"), 0);

    // The other program ends without a chance to clean up (a crash): its mark is stale then,
    // and the rebuild goes ahead.
    other.kill();
    const test::CliRun run = rebuild(inst.home(), "streets", streets);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str"), 1);
    EXPECT_TRUE(marks.entryList(QDir::Files).isEmpty());
}
