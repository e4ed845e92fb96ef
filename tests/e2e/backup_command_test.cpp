#include "Programs.h"
#include "core/backup/Backup.h"
#include "support/FileSums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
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

namespace {

// Every table of every database of the installation, as sqlite3 dumps it, by database.
QMap<QString, QString> dumps(const QString& home)
{
    QMap<QString, QString> result;
    for (const QString& db : test::fileSums(home, {"*.s3db"}).keys()) {
        QProcess p;
        p.start("sqlite3", {QDir(home).filePath(db), ".dump"});
        EXPECT_TRUE(p.waitForFinished(60000));
        result.insert(db, QString::fromUtf8(p.readAllStandardOutput()));
    }
    return result;
}

QString sqlite(const QString& file, const QString& sql)
{
    QProcess p;
    p.start("sqlite3", {file, sql});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// A backup of the sample installation, taken while another program keeps adding organisations,
// holds a consistent state: sound databases with the writer's rows up to some point, none missing
// before it. Restored over a changed installation, it brings back every table as it was.
TEST(BackupCommand, ABackupWhileAnotherProgramWritesIsConsistentAndRestoresEveryTable)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("beispiel");
    ASSERT_EQ(test::runCli({"demo", home}).exitCode, 0);
    const QString master = home + "/DATEN/daten.s3db";

    const QString quiet = dir.filePath("ruhig.tar.gz");
    ASSERT_EQ(test::runCli({"backup", "--home", home, "--out", quiet}).exitCode, 0);
    const QMap<QString, QString> atBackup = dumps(home);
    ASSERT_GT(atBackup.size(), 5);
    ASSERT_TRUE(atBackup.value("DATEN/daten.s3db").contains("Ortsverband Wiesenbrück"));

    QProcess writer;
    writer.start("python3",
                 {"-c",
                  "import sqlite3,sys,time\n"
                  "db=sqlite3.connect(sys.argv[1],timeout=30)\n"
                  "n=0\n"
                  "end=time.time()+float(sys.argv[2])\n"
                  "while time.time()<end:\n"
                  "  n+=1\n"
                  "  with db: db.execute('insert into mandant (BEH_BEZ_01) values (?)',('Schreiber %d'%n,))\n"
                  "  if n==1: print('begonnen',flush=True)\n"
                  "print(n)\n",
                  master, "4"});
    ASSERT_TRUE(writer.waitForStarted());
    // The backup starts once the writer has written its first row.
    ASSERT_TRUE(writer.waitForReadyRead(30000));
    ASSERT_EQ(writer.readLine().trimmed(), "begonnen");
    QThread::msleep(200);
    const QString busy = dir.filePath("waehrend.tar.gz");
    const test::CliRun made = test::runCli({"backup", "--home", home, "--out", busy});
    ASSERT_TRUE(writer.waitForFinished(60000));
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const int written = writer.readAll().trimmed().toInt();

    const QString elsewhere = dir.filePath("zurueck");
    const test::CliRun restored = test::runCli({"restore", "--home", elsewhere, busy});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    for (const QString& db : test::fileSums(elsewhere, {"*.s3db"}).keys())
        EXPECT_EQ(sqlite(QDir(elsewhere).filePath(db), "pragma integrity_check"), "ok") << db.toStdString();
    const QString rows =
        sqlite(elsewhere + "/DATEN/daten.s3db",
               "select count(*) || ' ' || coalesce(max(cast(substr(BEH_BEZ_01, 11) as integer)), 0) "
               "from mandant where BEH_BEZ_01 like 'Schreiber %'");
    const int kept = rows.section(' ', 0, 0).toInt();
    EXPECT_GT(kept, 0) << "the writer was at work before the backup";
    EXPECT_LE(kept, written);
    EXPECT_EQ(rows.section(' ', 1, 1).toInt(), kept) << "no row missing before the last one kept";

    // The round trip: the quiet backup over the installation the writer changed.
    ASSERT_NE(dumps(home), atBackup);
    const test::CliRun back = test::runCli({"restore", "--home", home, quiet});
    ASSERT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(dumps(home), atBackup);
}
