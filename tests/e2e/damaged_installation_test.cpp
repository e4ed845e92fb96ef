#include "Programs.h"
#include "support/FileSums.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace orv;

// What a real machine does to an installation: a database gone, emptied, damaged, made
// read-only, or a disk that fills up while writing. The headless program is started on the
// damaged installation as a user starts it; it must name the file and the reason in German and
// leave every file of the installation as it was.

namespace {

void overwrite(const QString& file, qint64 at, const QByteArray& bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    if (at < 0)
        ASSERT_TRUE(f.resize(0));
    else
        ASSERT_TRUE(f.seek(at));
    f.write(bytes);
}

} // namespace

TEST(DamagedInstallation, EveryDamageIsNamedInGermanAndNothingChanges)
{
    QTemporaryDir files;
    QByteArray streets = "STR\n";
    for (int i = 0; i < 40000; ++i)
        streets += "\"Lange Strasse " + QByteArray::number(i) + "\"\n";
    const QString streetFile = files.filePath("strassen.csv");
    {
        QFile f(streetFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(streets);
    }

    struct Case
    {
        const char* name;
        std::function<void(const QString& master)> damage;
        qint64 room;     // bytes a file may grow beyond the master database's size; 0: no limit
        QString message; // the start of stderr; %1 the master database
    };
    const QString cannotOpen = QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden:\n");
    const Case cases[] = {
        {"missing", [](const QString& master) { ASSERT_TRUE(QFile::remove(master)); }, 0,
         QStringLiteral("In der Installation \"%2\" fehlt die Hauptdatenbank \"DATEN/daten.s3db\".\n")},
        {"empty", [](const QString& master) { overwrite(master, -1, {}); }, 0,
         cannotOpen + QStringLiteral("Die Datei ist keine SQLite-Datenbank.\n")},
        {"corrupt", [](const QString& master) { overwrite(master, 4096, QByteArray(8192, '\x5a')); }, 0,
         cannotOpen + QStringLiteral("Die Datei ist beschädigt oder keine Datenbank.")},
        {"read-only", [](const QString& master) { QFile(master).setPermissions(QFile::ReadOwner); }, 0,
         cannotOpen + QStringLiteral("Die Datei ist schreibgeschützt.\n")},
        {"disk full", [](const QString&) {}, 256 * 1024,
         QStringLiteral("Datenbankfehler in \"%1\":\nDie Datei kann nicht gelesen oder geschrieben werden.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempInstallation inst;
        const QString home = inst.home();
        const QString master = inst.path("DATEN/daten.s3db");
        c.damage(master);
        const QMap<QString, QByteArray> before = test::fileSums(home);

        QProcess p;
        const rlim_t limit = c.room == 0 ? 0 : rlim_t(QFileInfo(master).size() + c.room);
        p.setChildProcessModifier([limit] {
            if (limit == 0)
                return;
            // A disk that fills up: writing past the limit fails (as an input/output error, where
            // a really full disk is told as such), instead of the process being ended by the signal.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit l{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &l);
        });
        p.start(test::cliPath(), {"import", "--home", home, "--kind", "streets", streetFile});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        const QString expected = QString(c.message)
                                     .replace(QLatin1String("%1"), QDir::toNativeSeparators(master))
                                     .replace(QLatin1String("%2"), QDir::toNativeSeparators(home));
        EXPECT_TRUE(err.contains(expected)) << err.toStdString() << "\nexpected: " << expected.toStdString();
        EXPECT_EQ(test::fileSums(home), before);
    }
}

// Another program holds the master database locked, as a colleague's copy of the program does
// while it writes. A short lock is waited out and the command does its work; a lock held longer
// than the program waits ends the command with a German message naming the file, and nothing
// changes.
TEST(DamagedInstallation, ALockedDatabaseIsWaitedForThenNamed)
{
    QTemporaryDir files;
    const QString streetFile = files.filePath("strassen.csv");
    {
        QFile f(streetFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("STR\n\"Lange Strasse\"\n\"Kurze Strasse\"\n");
    }
    const QString holder = files.filePath("sperre.py");
    {
        QFile f(holder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("import sqlite3, sys, time\n"
                "db = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                "db.execute('begin exclusive')\n"
                "print('gesperrt', flush=True)\n"
                "time.sleep(float(sys.argv[2]))\n"
                "db.execute('commit')\n");
    }
    const struct
    {
        const char* name;
        const char* seconds; // how long the other program holds the lock
        int exitCode;
    } cases[] = {{"short", "2", 0}, {"longer than the program waits", "20", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempInstallation inst;
        const QString home = inst.home();
        const QString master = inst.path("DATEN/daten.s3db");
        const QMap<QString, QByteArray> before = test::fileSums(home);

        QProcess lock;
        lock.start("python3", {holder, master, c.seconds});
        ASSERT_TRUE(lock.waitForReadyRead(10000));
        ASSERT_EQ(lock.readLine().trimmed(), "gesperrt");
        QProcess p;
        p.start(test::cliPath(), {"import", "--home", home, "--kind", "streets", streetFile});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), c.exitCode) << err.toStdString();
        lock.waitForFinished(60000);
        if (c.exitCode == 0)
            continue;
        EXPECT_TRUE(
            err.contains(QStringLiteral("Die Datenbank \"%1\" kann nicht geöffnet werden:\nDie Datenbank ist "
                                        "gesperrt, weil ein anderes Programm sie gerade benutzt.")
                             .arg(QDir::toNativeSeparators(master))))
            << err.toStdString();
        EXPECT_EQ(test::fileSums(home), before);
    }
}
