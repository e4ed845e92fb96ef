/*
 * Runs the demo and check commands of the program and compares exit codes, both output streams and
 * the files on disk with fixed expectations. The first test creates the sample installation once
 * and uses it for all its later steps: row counts read straight from the databases, the
 * completeness check, a few rendered PDFs and an export. The second test covers refusals, where a
 * folder already in use must keep its content, and the help texts. The expected names and counts
 * are tied to the sample data, so a change there has to be followed here.
 */
#include "Programs.h"
#include "support/FileSums.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QString pdfText(const QString& pdf)
{
    // The argument "-" makes pdftotext write to its standard output, so no text file appears in
    // the test's folder.
    return QString::fromUtf8(
        test::ToolRunner::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
}

// The number of rows of each table of the election database the sample data fills.
QString rowCounts(const QString& home, const QString& database,
                  const QStringList& tables = {"wahlart", "wahlbereich", "bew", "vtp", "vers"})
{
    QStringList counts;
    {
        // Qt wants no QSqlDatabase or QSqlQuery object left on a connection when removeDatabase is
        // called. Each query ends with its loop turn and db with this block, so the name is free
        // again for the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-counts"));
        db.setDatabaseName(QDir(home).filePath(database));
        EXPECT_TRUE(db.open());
        for (const QString& table : tables) {
            QSqlQuery q(QStringLiteral("select count(*) from %1").arg(table), db);
            // A query without a result counts as -1, so a missing table shows up as "vers -1" and
            // cannot be mistaken for an empty one, "vers 0".
            counts << QStringLiteral("%1 %2").arg(table).arg(q.next() ? q.value(0).toInt() : -1);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo-counts"));
    return counts.join(QStringLiteral(", "));
}

const QString kCheckHead = QStringLiteral("Der Prüflauf erfolgt für die Ratswahl - Stadt Wiesenbrück!\n\n"
                                          "Es werden nur fehlerhafte Datensätze aufgeführt!\n");

} // namespace

// A new user's first look: the sample installation, its completeness check with the three gaps it
// was given, and a few of its forms.
TEST(DemoCommand, MakesAnInstallationWhoseCheckFindsItsThreeGapsAndWhoseFormsPrint)
{
    QTemporaryDir parent;
    const QString home = parent.filePath("beispiel");
    const test::CliRun demo = test::runCli({"demo", home});
    ASSERT_EQ(demo.exitCode, 0) << demo.err.toStdString();
    EXPECT_EQ(demo.out, "Installation mit Beispieldaten angelegt: " + home + "\n");
    EXPECT_EQ(demo.err, "");
    // Hidden entries are listed too, so a leftover dot file or work folder would also fail the
    // comparison.
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"beispiel"})
        << "nothing left beside it";
    EXPECT_EQ(rowCounts(home, "NDS/KW/0/DAT/dat.s3db"), "wahlart 3, wahlbereich 5, bew 41, vtp 6, vers 3");
    EXPECT_EQ(rowCounts(home, "NDS/LW/0/DAT/dat.s3db"), "wahlart 1, wahlbereich 1, bew 6, vtp 2, vers 0");
    EXPECT_EQ(rowCounts(home, "DATEN/daten.s3db", {"mitglieder", "stamm_str_orte", "stamm_str"}),
              "mitglieder 21, stamm_str_orte 1, stamm_str 14");

    const test::CliRun check = test::runCli({"check", "--home", home});
    // Finding gaps ends the check with status 1 even though it ran properly: the findings go to
    // stdout and stderr stays empty.
    EXPECT_EQ(check.exitCode, 1) << check.err.toStdString();
    EXPECT_EQ(check.out, kCheckHead + "1 - Altstadt, Nr. 4: Brüggemann, Sönke – Geburtsort fehlt\n"
                                      "2 - Nordstadt, Nr. 6: Stöver, Sabine – Beruf/Stand fehlt\n"
                                      "3 - Mühlenviertel, Nr. 2: Böttcher, Klaus-Dieter – Geburtsdatum "
                                      "unvollständig (1957)\n");
    EXPECT_EQ(check.err, "");
    // Limiting the check to one area keeps the heading and drops the findings of areas 1 and 3.
    const test::CliRun one = test::runCli({"check", "--home", home, "--area", "2"});
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_EQ(one.out, kCheckHead + "2 - Nordstadt, Nr. 6: Stöver, Sabine – Beruf/Stand fehlt\n");

    struct Form
    {
        QStringList args;
        // Compared with the start of stdout. The blank after "1 Seite" rules out a plural such as
        // "1 Seiten", and an empty string accepts any page count.
        QString pages;
        QString text;
    };
    const Form forms[] = {
        // The consent declarations of area 1: its eight German candidates; the Austrian has her own.
        {{"--code", "052561_bew_kw", "--area", "1"}, "8 Seiten", "Weiß"},
        {{"--code", "0525615_bew_kw", "--area", "1"}, "1 Seite ", "Gruber"},
        {{"--code", "052567"}, "", "Gasthaus „Zur Linde“"},
    };
    for (const Form& f : forms) {
        // The second argument is the purpose code and names the PDF, so each row has to begin with
        // "--code" and a code of its own.
        const QString pdf = parent.filePath(f.args[1] + ".pdf");
        const test::CliRun render =
            test::runCli(QStringList{"render", "--home", home, "--out", pdf} + f.args);
        ASSERT_EQ(render.exitCode, 0) << f.args.join(' ').toStdString() << render.err.toStdString();
        EXPECT_TRUE(render.out.startsWith(f.pages)) << render.out.toStdString();
        EXPECT_TRUE(pdfText(pdf).contains(f.text)) << f.args.join(' ').toStdString();
    }
    // Every name fits the character set of the authority's transfer files.
    const test::CliRun transfer =
        test::runCli({"export", "--home", home, "--kind", "W", "--out", parent.filePath("wrs.csv")});
    EXPECT_EQ(transfer.exitCode, 0) << transfer.err.toStdString();
}

TEST(DemoCommand, RefusesAFolderInUseAndTheCheckRefusesWhatItCannotCheck)
{
    QTemporaryDir parent;
    const QString made = parent.filePath("neu");
    ASSERT_EQ(test::runCli({"init", made}).exitCode, 0);
    // Taken after init and before the refused call, so any file that demo adds, removes or
    // rewrites shows as a difference.
    const auto before = test::fileSums(made);
    const test::CliRun again = test::runCli({"demo", made});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "Die Installation mit Beispieldaten in \"" + made +
                             "\" konnte nicht angelegt werden:\nIn diesem Ordner besteht bereits eine "
                             "Installation.\n");
    EXPECT_EQ(test::fileSums(made), before) << "the installation is left as it was";

    const QString foreign = parent.filePath("fremd");
    QDir().mkpath(foreign);
    QFile note(foreign + "/notiz.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    EXPECT_EQ(test::runCli({"demo", foreign}).exitCode, 1);
    // A folder with any foreign file is refused as well, and the file must still be alone in it
    // afterwards.
    EXPECT_EQ(QDir(foreign).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"notiz.txt"});

    const QString empty = parent.filePath("leer");
    QDir().mkpath(empty);
    // Calls where the check cannot start: a folder without an installation, a new installation
    // with no election opened, and no arguments. They end with 2, which keeps them apart from the
    // 1 for gaps found.
    struct Case
    {
        QStringList args;
        int exitCode;
        QString err;
    };
    const Case cases[] = {
        {{"--home", empty}, 2, "In „" + empty + "“ liegt keine fertige Installation.\n"},
        {{"--home", made},
         2,
         "Es ist keine Stammwahl geöffnet. Wählen Sie bitte über \"STAMMWAHL WECHSELN\" eine Stammwahl, "
         "deren Datenbank vorhanden ist.\n"},
        {{}, 2, "Aufruf:\n"},
    };
    for (const Case& c : cases) {
        const test::CliRun run = test::runCli(QStringList{"check"} + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        // Only the start is compared, so the usage text may go on after its first line.
        EXPECT_TRUE(run.err.startsWith(c.err)) << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
    // Help that was asked for goes to stdout with status 0, unlike the usage text shown for
    // missing arguments.
    const test::CliRun help = test::runCli({"check", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("prüft die Bewerberdaten der markierten Wahlart auf Vollständigkeit"))
        << help.out.toStdString();
    const test::CliRun demoHelp = test::runCli({"demo", "--help"});
    EXPECT_EQ(demoHelp.exitCode, 0);
    EXPECT_TRUE(demoHelp.out.contains("legt in DIR eine neue Installation mit Beispieldaten an"));
}
