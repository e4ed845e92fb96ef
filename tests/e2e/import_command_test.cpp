/*
 * Runs the command line program's import in its own process, then reads the member and street
 * tables through the test's own connection to the same installation. Input files come from write,
 * and members turns the member table into a list that can be compared as a whole. In the first
 * test later checks build on rows stored by earlier calls, so their order matters. The second
 * kills a large rebuild at several moments and compares the table with the list read before.
 */
#include "Programs.h"
#include "core/data/Sql.h"
#include "core/masterdata/StreetDirectory.h"
#include "support/MemberFixtures.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The bytes go out unchanged, so the caller decides the encoding. The file is closed on return,
// which completes it before the program reads it.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// Joins id, name and birth date without separators: 1, "Müller, Jürgen" and 31.12.1960 give
// "1Müller, Jürgen31.12.1960". A missing date adds nothing, and the sort by id makes two lists
// comparable.
QStringList members(test::TempInstallation& inst)
{
    QStringList out;
    for (const core::Row& r : core::Sql::rows(
             inst.dm().stammDb(), "SELECT id, MTGL_AUSWAHL, MTGL_GEBDAT FROM mitglieder ORDER BY id"))
        out << r.value("id").toString() + r.value("MTGL_AUSWAHL").toString() +
                   r.value("MTGL_GEBDAT").toString();
    return out;
}

} // namespace

TEST(ImportCommand, MembersAndStreetsWithCountsAndExitCodes)
{
    QTemporaryDir dir;
    test::TempInstallation inst;
    test::MemberFixtures::teachCountries(inst.dm().stammDb());
    const QString csv = write(dir, "zmd.csv", test::MemberFixtures::zmdCsv(false));

    test::CliRun run = test::runCli({"import", "--home", inst.home(), "--kind", "zmd-csv", "--rebuild", csv});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, u"3 Datensätze importiert.\n");
    EXPECT_EQ(members(inst),
              (QStringList{"1Müller, Jürgen31.12.1960", "2Özdemir, Ayse05.03.1975", "3Weiß, Anna-Lena"}));

    // A file of the wrong layout: the reason on stderr, exit code 1, nothing changed.
    run = test::runCli({"import", "--home", inst.home(), "--kind", "mavis", "--rebuild", csv});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(
        run.err.startsWith(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: Zeile 2: Die Datei hat "
                                          "nicht den Aufbau einer Mitgliederliste aus SPD MAVIS")
                               .arg(csv)))
        << run.err.toStdString();
    EXPECT_EQ(members(inst).size(), 3);

    // Wrong calls.
    EXPECT_EQ(test::runCli({"import", "--home", inst.home(), "--kind", "unbekannt", csv}).exitCode, 2);
    // Leaving out --home is a wrong call and gives 2, like the unknown kind above.
    EXPECT_EQ(test::runCli({"import", "--kind", "mavis", csv}).exitCode, 2);
    // Here the call is complete but the directory does not exist, which gives 1.
    EXPECT_EQ(test::runCli({"import", "--home", dir.filePath("nichts"), "--kind", "mavis", csv}).exitCode, 1);

    // The street import below refers to this place by its number, 1, so it must be saved first.
    core::StreetDirectory(inst.dm()).savePlace({}, QStringLiteral("Altstadt"));
    // \xFC is ü as a single byte, not UTF-8. The escape ends at the h because that is no hex
    // digit; a following letter from a to f would be taken into it. STR is the heading, which
    // leaves two streets.
    const QString streets = write(dir, "strassen.csv", "STR\n\"Am Markt\"\n\"M\xFChlenweg\"\n");
    run = test::runCli({"import", "--home", inst.home(), "--kind", "streets", "--place", "1", streets});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(
        run.out,
        u"Import von 2 Datensätzen beendet. Datenverarbeitung wird gestartet!\n2 Datensätze importiert.\n");
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str", "str_ort = '1'"), 2);
    // The same file is refused when the place number is unknown.
    run = test::runCli({"import", "--home", inst.home(), "--kind", "streets", "--place", "9", streets});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, u"Der Ort mit der Nummer 9 ist nicht vorhanden.\n");
}

// The program killed at any moment of "Datei neu aufbauen" leaves either the old list or the
// complete new one, never a part or none.
TEST(ImportCommand, KilledImportLeavesTheOldOrTheWholeNewList)
{
    QTemporaryDir dir;
    test::TempInstallation inst;
    const QString small = write(dir, "klein.csv", test::MemberFixtures::zmdCsv(true));
    ASSERT_EQ(
        test::runCli({"import", "--home", inst.home(), "--kind", "zmd-csv", "--rebuild", small}).exitCode, 0);
    // Read after the small import, this is the state every interrupted rebuild must leave.
    const QStringList old = members(inst);

    QByteArray big =
        "Titel;Zusatz;Vorname;Nachname;Strasse;PLZ;Ort;Geburtsdatum;Geburtsort;Geschlecht;Staat\n";
    // The number makes the import long enough to be interrupted and tells the new list from the
    // small one.
    const int rows = 150000;
    for (int i = 0; i < rows; ++i)
        big += "\"\";\"\";\"Eva\";\"Name" + QByteArray::number(i) +
               "\";\"Weg 1\";\"01067\";\"Ort\";1970-01-02;\"\";\"W\";\"D\"\n";
    const QString file = write(dir, "gross.csv", big);
    int killed = 0;
    for (const int delayMs : {300, 700, 1100, 1500, 2000}) {
        QProcess p;
        p.start(test::cliPath(), {"import", "--home", inst.home(), "--kind", "zmd-csv", "--rebuild", file});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(delayMs);
        // A run that has already ended is not counted as killed.
        if (p.state() == QProcess::Running) {
            p.kill();
            ++killed;
        }
        p.waitForFinished();
        const qint64 count = inst.count(inst.dm().stammDb(), "mitglieder");
        // The full count means the new list was stored completely, which is the other permitted
        // result.
        if (count == rows) {
            // Finished before the kill: put the old list back for the next round.
            ASSERT_EQ(test::runCli({"import", "--home", inst.home(), "--kind", "zmd-csv", "--rebuild", small})
                          .exitCode,
                      0);
            // The old list has just been imported again, so there is nothing to compare in this
            // round.
            continue;
        }
        // Any count other than 150000 ends up here, so a table with 40000 rows or none fails just
        // as a changed old list does.
        EXPECT_EQ(members(inst), old) << "killed after " << delayMs << " ms";
    }
    // At least one round must have hit a running import for the test to mean anything.
    EXPECT_GT(killed, 0);
}
