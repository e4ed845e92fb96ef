#include "Programs.h"
#include "core/data/Sql.h"
#include "core/installation/InstanceLock.h"
#include "core/platform/Prompter.h"
#include "core/platform/SystemPlatform.h"
#include "support/OtherInstance.h"
#include "support/TestApp.h"
#include "support/ToolRunner.h"
#include "support/WidgetProbe.h"
#include "ui/common/RecordDialog.h"
#include "ui/masterdata/StammMandantDialog.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

// Two users work on one installation at the same time, each in a program of their own.

namespace {

test::CliRun rebuild(const QString& home, const QString& kind, const QString& file)
{
    return test::runCli({"import", "--home", home, "--kind", kind, "--rebuild", file});
}

// The other user's program saving or deleting a record: a process of its own writing to the same
// database file.
void otherUserWrites(const QString& database, const QString& statement)
{
    const test::ToolRunner::Output run = test::ToolRunner::run(
        QStringLiteral("python3"), {QStringLiteral("-c"),
                                    QStringLiteral("import sqlite3, sys\n"
                                                   "db = sqlite3.connect(sys.argv[1], timeout=15)\n"
                                                   "with db:\n    db.execute(sys.argv[2])\n"),
                                    database, statement});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
}

void type(QWidget& screen, const QString& field, const QString& text)
{
    auto* e = screen.findChild<QLineEdit*>(field);
    ASSERT_NE(e, nullptr) << field.toStdString();
    e->setFocus();
    e->clear();
    test::typeText(e, text);
}

QString shown(QWidget& screen, const QString& field)
{
    return screen.findChild<QLineEdit*>(field)->text();
}

} // namespace

TEST(TwoInstances, ARecordSavedOrDeletedElsewhereIsNotOverwritten)
{
    test::TestApp app;
    app.inst.addParty("Bürgerpartei");
    const QString master = app.inst.dm().stammDb().databaseName();
    ui::StammMandantDialog screen(app.ctx);
    test::click(&screen, "neu");
    type(screen, "BEH_BEZ_01", "Ortsverein");
    type(screen, "BEH_BEZ_02", "Nord");
    test::click(&screen, "Speichern");
    const auto stored = [&] {
        return core::Sql::scalar(app.inst.dm().stammDb(), "select BEH_BEZ_02 from mandant").toString();
    };

    // Saved elsewhere while this screen only showed it: the change starts from the stored state.
    otherUserWrites(master, "update mandant set BEH_BEZ_02 = 'Süd'");
    test::click(&screen, "aendern");
    EXPECT_EQ(shown(screen, "BEH_BEZ_02"), "Süd");
    type(screen, "BEH_BEZ_02", "Ost");
    test::click(&screen, "Speichern");
    EXPECT_EQ(stored(), "Ost");

    // Saved elsewhere during the change: not overwritten; the user is told and sees the other's values.
    test::click(&screen, "aendern");
    type(screen, "BEH_BEZ_02", "West");
    otherUserWrites(master, "update mandant set BEH_BEZ_02 = 'Mitte'");
    app.prompter.expectInform(ui::RecordDialog::changedMeanwhileMessage());
    test::click(&screen, "Speichern");
    EXPECT_EQ(stored(), "Mitte");
    EXPECT_EQ(shown(screen, "BEH_BEZ_02"), "Mitte");
    EXPECT_EQ(test::enabledButtons(&screen), "neu aendern loeschen Beenden");

    // Deleted elsewhere during the change: not written back.
    test::click(&screen, "aendern");
    type(screen, "BEH_BEZ_02", "Nordwest");
    otherUserWrites(master, "delete from mandant");
    app.prompter.expectInform(ui::RecordDialog::deletedMeanwhileMessage());
    test::click(&screen, "Speichern");
    EXPECT_EQ(app.inst.dm().mandant().count(), 0);
    EXPECT_EQ(test::enabledButtons(&screen), "neu Beenden");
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
