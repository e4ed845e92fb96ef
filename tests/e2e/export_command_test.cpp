#include "Programs.h"
#include "core/data/DataModule.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

} // namespace

TEST(ExportCommand, WritesTheTransferFilesWithTheScreensChecksAndExitCodes)
{
    test::TempInstallation inst;
    inst.addParty("Bürgerpartei", "BP");
    inst.addUser("Erika Muster");
    const QVariant md = inst.addOrganisation("Ortsverein", "Nord", true);
    inst.markState("1");
    const QString nr = inst.addElection({.marked = true});
    const QString type = inst.addType({.wst_nr = nr,
                                       .md_nr = md.toString(),
                                       .bez = "Ratswahl",
                                       .gebiet = "Musterstadt",
                                       .marked = true})
                             .toString();
    for (const char* wk : {"1", "2"})
        inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = QStringLiteral("Bezirk ") + wk});
    inst.addCandidate({.wa_nr = type, .wk_nr = "2", .wst_nr = nr, .name = "Zander"});
    inst.addCandidate({.wa_nr = type, .wk_nr = "1", .wst_nr = nr, .name = "Adler"});
    inst.addTrustee({.wa_nr = type, .wk_nr = "1", .wst_nr = nr, .name = "Vogel"});
    QTemporaryDir out;

    const test::CliRun help = test::runCli({"export", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("schreibt eine Übergabedatei der markierten Wahl und Wahlart"))
        << help.out.toStdString();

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

    inst.addTrustee({.wa_nr = type, .wk_nr = "2", .wst_nr = nr, .name = "Specht"});
    const test::CliRun wrs = test::runCli(
        {"export", "--home", inst.home(), "--kind", "W", "--area", "2", "--out", out.filePath("w.csv")});
    EXPECT_EQ(wrs.exitCode, 0) << wrs.err.toStdString();
    EXPECT_TRUE(wrs.out.startsWith("Exportdatei wurde erstellt!\n")) << wrs.out.toStdString();
    QFile file(out.filePath("w.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].startsWith("2;\"\";\"2\";")) << lines[2].toStdString();

    const test::CliRun unknownArea = test::runCli(
        {"export", "--home", inst.home(), "--kind", "P", "--area", "9", "--out", out.filePath("p.csv")});
    EXPECT_EQ(unknownArea.exitCode, 1);
    EXPECT_EQ(unknownArea.err.trimmed(), "Den Wahlbereich 9 gibt es in dieser Wahlart nicht.");

    const test::CliRun list =
        test::runCli({"export", "--home", inst.home(), "--kind", "A", "--out", out.filePath("a.xls")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath("a.xls")));
}
