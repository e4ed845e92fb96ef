#include "Programs.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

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
