#include "Programs.h"
#include "core/backup/Backup.h"
#include "support/FileSums.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace orv;

TEST(BackupCommand, BackupAndRestoreWithPasswordFromStandardInput)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("inst");
    ASSERT_EQ(test::runCli({"init", home}).exitCode, 0);
    const QString archive = dir.filePath("sicherung.tar.gz.aes");

    const test::CliRun made =
        test::runCli({"backup", "--home", home, "--out", archive, "--password-file", "-"}, "Kennwort 1\n");
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    EXPECT_TRUE(made.out.startsWith("Datensicherung geschrieben: ")) << made.out.toStdString();

    // A damaged master database in the installation is what the restore repairs.
    QFile master(home + "/DATEN/daten.s3db");
    ASSERT_TRUE(master.open(QIODevice::WriteOnly | QIODevice::Truncate));
    master.write("kaputt");
    master.close();

    const test::CliRun wrong =
        test::runCli({"restore", "--home", home, "--password-file", "-", archive}, "kennwort 1\n");
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("lässt sich mit diesem Kennwort nicht öffnen")) << wrong.err.toStdString();

    const test::CliRun restored =
        test::runCli({"restore", "--home", home, "--password-file", "-", archive}, "Kennwort 1\n");
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    EXPECT_TRUE(restored.out.contains("Datensicherung wiederhergestellt: ")) << restored.out.toStdString();
    EXPECT_GT(QFileInfo(home + "/DATEN/daten.s3db").size(), 1000);
}

TEST(BackupCommand, WrongCallsAndHelp)
{
    const struct
    {
        QStringList args;
        int exitCode;
        const char* text;
    } cases[] = {
        {{"backup"}, 2, "Aufruf:"},
        {{"backup", "--help"}, 0, "sichert alle Datenbanken"},
        {{"restore", "--home", "/nirgends"}, 2, "Aufruf:"},
        {{"restore", "--home", "/nirgends", "/nirgends/x.tar.gz"}, 1, "wurde nicht gefunden"},
        {{"backup", "--home", "/nirgends", "--out", "/tmp/x.tar.gz"},
         1,
         "keine Installation von Orvanto (P)"},
    };
    for (const auto& c : cases) {
        const test::CliRun r = test::runCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE((r.out + r.err).contains(QString::fromUtf8(c.text))) << (r.out + r.err).toStdString();
    }
}

// Killed at any moment of a backup, the program leaves under the chosen name either nothing or a
// complete archive, and the installation's databases as they were.
TEST(BackupCommand, KilledBackupLeavesNoArchiveOrASoundOne)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("inst");
    ASSERT_EQ(test::runCli({"init", home}).exitCode, 0);
    // Enough members that writing the archive takes a while, imported as a user does.
    QByteArray members =
        "Titel;Zusatz;Vorname;Nachname;Strasse;PLZ;Ort;Geburtsdatum;Geburtsort;Geschlecht;Staat\n";
    for (int i = 0; i < 100000; ++i)
        members += "\"\";\"\";\"Eva" + QByteArray::number(i * 7919 % 100003) + "\";\"Name" +
                   QByteArray::number(i) + "\";\"Weg " + QByteArray::number(i % 97) + "\";\"0" +
                   QByteArray::number(1000 + i % 8999) + "\";\"Ort\";1970-01-02;\"\";\"W\";\"D\"\n";
    QFile csv(dir.filePath("mitglieder.csv"));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(members);
    csv.close();
    const test::CliRun imported =
        test::runCli({"import", "--home", home, "--kind", "zmd-csv", "--rebuild", csv.fileName()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    const QMap<QString, QByteArray> before = test::fileSums(home, {"*.s3db"});

    int killed = 0;
    for (const int delayMs : {30, 100, 250, 500, 800, 1200, 2000}) {
        SCOPED_TRACE(delayMs);
        const QString archive = dir.filePath(QStringLiteral("sicherung-%1.tar.gz").arg(delayMs));
        QProcess p;
        p.setProcessEnvironment(test::programEnvironment());
        p.start(test::cliPath(), {"backup", "--home", home, "--out", archive});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(delayMs);
        if (p.state() == QProcess::Running) {
            p.kill();
            ++killed;
        }
        p.waitForFinished();
        if (QFileInfo::exists(archive)) {
            const core::Backup::Info info = core::Backup::inspect(archive);
            EXPECT_TRUE(info.problem.isEmpty()) << info.problem.toStdString();
            EXPECT_GT(info.files, 0);
        }
        EXPECT_EQ(test::fileSums(home, {"*.s3db"}), before);
    }
    // On a busy machine every backup may be killed; on a quiet one the later ones end first.
    EXPECT_GT(killed, 0) << "every backup ended before its kill";

    // The half copies the killed backups left behind go with the next backup into the folder,
    // and that backup, left to end, is sound.
    const QString after = dir.filePath("danach.tar.gz");
    ASSERT_EQ(test::runCli({"backup", "--home", home, "--out", after}).exitCode, 0);
    EXPECT_TRUE(core::Backup::inspect(after).problem.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({".orvanto-sicherung-*"}, QDir::Dirs | QDir::Hidden), QStringList());
}
