#include "Programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;

namespace {

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The manual a new installation gets describes every screen of its text source, each with a
// picture of the screen drawn by this build and the captions read off it.
TEST(Manual, ANewInstallationGetsTheManualWithEveryScreenAndItsPicture)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const test::CliRun init = test::runCli({"init", home});
    ASSERT_EQ(init.exitCode, 0) << init.err.toStdString();

    QFile source(QDir(test::scriptsDir()).filePath("../installation/manual/masken.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QStringList titles;
    for (const QString& line : QString::fromUtf8(source.readAll()).split('\n'))
        if (!line.startsWith('#') && line.contains('|'))
            titles << line.section('|', 1, 1).trimmed();
    ASSERT_GT(titles.size(), 20);

    const QString manual = QDir(home).filePath("svp_help.pdf");
    // Words broken over lines or pages are joined again; the order of the sections is kept.
    const QString text = run("pdftotext", {manual, "-"}).simplified();
    qsizetype at = text.indexOf("Die Masken im Einzelnen");
    ASSERT_GE(at, 0);
    for (const QString& title : titles) {
        const qsizetype found = text.indexOf(title, at);
        EXPECT_GT(found, at) << title.toStdString();
        if (found > at)
            at = found;
    }
    EXPECT_EQ(text.count("Felder und Schaltflächen:"), titles.size());
    EXPECT_TRUE(text.contains("Menü: Stammdaten → Partei/Wahlvorschlagsträger"));
    // Screens of another kind of election are shown on the sample's election of that kind.
    EXPECT_TRUE(
        text.contains("Menü: Wahlvorschläge → Bewerber - Daten (bei der Wahlart „Bürgermeisterwahl“)"));

    // Screens of the other states are shown on an election of that state made for the picture.
    EXPECT_TRUE(text.contains("Menü: Formulare (bei der Wahlart „Stadtratswahl Sachsen-Anhalt“)"));
    EXPECT_TRUE(text.contains(
        "Menü: Wahlvorschläge → Angaben zum Wahlvorschlag (bei der Wahlart „Stadtverordnetenwahl“)"));

    // A screen that opens from within another names the way there.
    EXPECT_TRUE(text.contains("Menü: Wahldaten → Wahlarten, dann „Ändern“, dann „Regionalschlüssel wählen“"));

    // One picture per screen and one of the main window.
    const QStringList images = run("pdfimages", {"-list", manual}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(images.size(), titles.size() + 1);
}
