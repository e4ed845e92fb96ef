/*
 * Runs the command line program's export in a process of its own and judges it by exit code,
 * output and the files it leaves behind. Both tests start from the marked election made by
 * councilElection. The first adds areas, candidates and trustees in steps, so that one call is
 * refused and the same kind of call succeeds later. The second fills one area through nominate and
 * kills the export at different moments. Test and program meet only in the installation's
 * directory, so rows must be committed before a run can see them.
 */
#include "Programs.h"
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "formats/XlsReader.h"
#include "support/TempInstallation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Keys of the inserted rows: nr goes into wst_nr and type into wa_nr of the areas, candidates and
// trustees added later.
struct Election
{
    QString nr;
    QString type;
};

// A party with its marked Niedersachsen municipal election and council type.
Election councilElection(test::TempInstallation& inst)
{
    inst.addParty("Bürgerpartei", "BP");
    inst.addUser("Erika Muster");
    const QVariant md = inst.addOrganisation("Ortsverein", "Nord", true);
    inst.markState("1");
    const QString nr = inst.addElection({.marked = true});
    // The type refers to both the election and the organisation, so it can only be added once
    // their keys are known.
    const QString type = inst.addType({.wst_nr = nr,
                                       .md_nr = md.toString(),
                                       .bez = "Ratswahl",
                                       .gebiet = "Musterstadt",
                                       .marked = true})
                             .toString();
    return {nr, type};
}

// That election with one area, its trustees and the given number of candidates.
void nominate(test::TempInstallation& inst, int candidates)
{
    const auto [nr, type] = councilElection(inst);
    inst.addArea({.wa_nr = type, .wk_nr = "1", .bez = "Bezirk 1"});
    inst.addTrustee({.wa_nr = type, .wk_nr = "1", .wst_nr = nr, .name = "Vogel"});
    // One transaction spares a commit per candidate, and the program's process sees the rows only
    // after the commit below.
    core::Transaction tx(inst.dm().datDb());
    QSqlQuery insert(inst.dm().datDb());
    // Area '1' is fixed in the statement and matches the one area added above.
    insert.prepare("insert into bew (wst_nr, wa_nr, wk_nr, bew_wk_nr, bew_nr, bew_vorname, bew_nachname, "
                   "bew_strasse, bew_plz, bew_ort, bew_beruf) values (?, ?, '1', '1', ?, 'Jörg', ?, "
                   "'Lindenstraße 4', '01067', 'Müllheim', 'Bäckermeister')");
    for (int i = 1; i <= candidates; ++i) {
        // Values are bound by position, so this order must follow the question marks: wst_nr,
        // wa_nr, bew_nr, bew_nachname.
        insert.addBindValue(nr);
        insert.addBindValue(type);
        insert.addBindValue(QString::number(i));
        insert.addBindValue(QStringLiteral("Größer%1").arg(i));
        // ASSERT_TRUE needs a function returning void, which is why this check can stand here but
        // not in councilElection.
        ASSERT_TRUE(insert.exec());
    }
    tx.commit();
}

} // namespace

TEST(ExportCommand, WritesTheTransferFilesWithTheScreensChecksAndExitCodes)
{
    test::TempInstallation inst;
    const auto [nr, type] = councilElection(inst);
    for (const char* wk : {"1", "2"})
        inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = QStringLiteral("Bezirk ") + wk});
    // The candidate of area 2 is stored before the one of area 1, so insertion order and area
    // order differ.
    inst.addCandidate({.wa_nr = type, .wk_nr = "2", .wst_nr = nr, .name = "Zander"});
    inst.addCandidate({.wa_nr = type, .wk_nr = "1", .wst_nr = nr, .name = "Adler"});
    inst.addTrustee({.wa_nr = type, .wk_nr = "1", .wst_nr = nr, .name = "Vogel"});
    QTemporaryDir out;

    const test::CliRun help = test::runCli({"export", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("schreibt eine Übergabedatei der markierten Wahl und Wahlart"))
        << help.out.toStdString();

    // An unknown kind is a wrong call: exit code 2 and the usage text, whereas a refusal because
    // of the data gives 1.
    const test::CliRun wrong =
        test::runCli({"export", "--home", inst.home(), "--kind", "X", "--out", out.filePath("x.csv")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.startsWith("Aufruf:")) << wrong.err.toStdString();

    // One trustee row for two areas: refused as on the screen, and no file.
    const test::CliRun refused =
        test::runCli({"export", "--home", inst.home(), "--kind", "W", "--out", out.filePath("w.csv")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err.trimmed(), "Nicht alle Vertrauenspersonen erfasst! Export nicht möglich !");
    EXPECT_FALSE(QFile::exists(out.filePath("w.csv")));

    // Now each of the two areas has its trustee, and kind W is no longer refused.
    inst.addTrustee({.wa_nr = type, .wk_nr = "2", .wst_nr = nr, .name = "Specht"});
    const test::CliRun wrs = test::runCli(
        {"export", "--home", inst.home(), "--kind", "W", "--area", "2", "--out", out.filePath("w.csv")});
    EXPECT_EQ(wrs.exitCode, 0) << wrs.err.toStdString();
    EXPECT_TRUE(wrs.out.startsWith("Exportdatei wurde erstellt!\n")) << wrs.out.toStdString();
    QFile file(out.filePath("w.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // split() also returns the empty piece after a closing line break, so a file of three finished
    // lines gives 4.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith("2;\"\";\"2\";")) << lines[2].toStdString();

    // The call is well formed but the data has no area 9, hence exit code 1 and not 2.
    const test::CliRun unknownArea = test::runCli(
        {"export", "--home", inst.home(), "--kind", "P", "--area", "9", "--out", out.filePath("p.csv")});
    EXPECT_EQ(unknownArea.exitCode, 1);
    EXPECT_EQ(unknownArea.err.trimmed(), "Den Wahlbereich 9 gibt es in dieser Wahlart nicht.");

    const test::CliRun list =
        test::runCli({"export", "--home", inst.home(), "--kind", "A", "--out", out.filePath("a.xls")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath("a.xls")));
}

// The program killed at any moment of an export leaves the election database sound with all its
// candidates, and under the chosen name either no file or the complete one; the next export
// then works as usual.
TEST(ExportCommand, KilledExportLeavesNoHalfFileAndASoundDatabase)
{
    test::TempInstallation inst;
    const int candidates = 20000;
    nominate(inst, candidates);
    QTemporaryDir out;
    const QString file = out.filePath("liste_a.xls");
    const QStringList args{"export", "--home", inst.home(), "--kind", "A", "--out", file};
    // Records the failed detail and also returns a bool, so a caller can stop on it. The sheet
    // must have one row more than there are candidates, here 20001.
    const auto complete = [&] {
        const formats::XlsReader book = formats::XlsReader::open(file);
        EXPECT_TRUE(book.isOk()) << book.error().toStdString();
        EXPECT_EQ(book.rowCount(), candidates + 1);
        return book.isOk() && book.rowCount() == candidates + 1;
    };

    QElapsedTimer whole;
    // An undisturbed run sets the scale for the kills: if it takes 2000 ms, the share 0.35 means a
    // kill after 700 ms.
    whole.start();
    ASSERT_EQ(test::runCli(args).exitCode, 0);
    const qint64 wholeMs = whole.elapsed();
    ASSERT_TRUE(complete());
    // With this file gone, one found later can only come from a killed run.
    ASSERT_TRUE(QFile::remove(file));

    int killed = 0;
    for (const double share : {0.05, 0.2, 0.35, 0.5, 0.65, 0.8, 0.95}) {
        QProcess p;
        p.start(test::cliPath(), args);
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(wholeMs * share));
        // A late share can find the program already finished; only runs that were still going
        // count as killed.
        if (p.state() == QProcess::Running) {
            p.kill();
            ++killed;
        }
        // The process must have ended before its file and database are looked at.
        p.waitForFinished();
        // No file is a valid result; an existing one has to be complete and is removed so that the
        // next round starts without it.
        if (QFile::exists(file)) {
            EXPECT_TRUE(complete()) << "killed after " << share * 100 << " % of a run";
            QFile::remove(file);
        }
        EXPECT_EQ(core::Sql::rows(inst.dm().datDb(), "pragma integrity_check").front().first().toString(),
                  "ok");
        // The export must not change the candidates, so their number stays the same after each
        // kill.
        EXPECT_EQ(inst.count(inst.dm().datDb(), "bew"), candidates);
    }
    // Without one kill in progress the loop would have shown nothing about interruption.
    EXPECT_GT(killed, 0);

    ASSERT_EQ(test::runCli(args).exitCode, 0);
    EXPECT_TRUE(complete());
}
