#include "core/data/Connections.h"
#include "core/data/Schema.h"
#include "core/data/Sql.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"
#include "support/FakePlatform.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

TEST(Installer, CreatesEveryFolderDatabaseAndShippedRow)
{
    test::TempInstallation inst;
    for (const QString& stem : Installer::electionStems())
        for (const char* sub : {"DAT/dat.s3db", "PDF", "REP/rtf", "IMPORT", "EXPORT"})
            EXPECT_TRUE(QFileInfo::exists(inst.path(stem + "/" + sub))) << (stem + "/" + sub).toStdString();
    EXPECT_EQ(Installer::electionStems().size(), 7);
    for (const char* f : {"dat.s3db", "std_reports/leer.bmp", "fr_templates", "SV_UPDATES/update_list.s3db",
                          "SV_UPDATES/update_net.s3db", "DATEN/daten.s3db", "svp_help.pdf"})
        EXPECT_TRUE(QFileInfo::exists(inst.path(f))) << f;

    DataModule& dm = inst.dm();
    for (const TableDef& t : Schema::masterTables())
        EXPECT_EQ(Sql::columnNames(dm.stammDb(), t.name), t.columnNames()) << t.name.toStdString();
    for (const TableDef& t : Schema::electionTables())
        EXPECT_EQ(Sql::columnNames(dm.datDb(), t.name), t.columnNames()) << t.name.toStdString();
    EXPECT_EQ(dm.agsList().count(), 2415);
    EXPECT_EQ(dm.agsList().count("satzart = '60' and ags_land = '03'"), 964);
    EXPECT_EQ(dm.staat().count(), 210);
    const auto germany = dm.staat().first("staat_schl = '000'");
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->value("staat_angeh").toString(), "deutsch");
    for (const char* empty :
         {"stamm", "mandant", "user", "wahlen", "mitglieder", "stamm_str", "stamm_str_orte"})
        EXPECT_EQ(Sql::scalar(dm.stammDb(), QString("select count(*) from \"%1\"").arg(empty)).toInt(), 0)
            << empty;

    const auto states = dm.bundesland().rows({}, {}, "BL_NR");
    ASSERT_EQ(states.size(), 3u);
    const char* names[] = {"Niedersachsen", "Sachsen-Anhalt", "Brandenburg"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(states[i].value("BUNDESLAND").toString(), names[i]);
        const QByteArray picture = states[i].value("WAPPEN").toByteArray();
        EXPECT_TRUE(picture.startsWith("BM")) << "stored as a bitmap";
        EXPECT_FALSE(QImage::fromData(picture).isNull());
    }
}

TEST(Installer, RefusesAnExistingInstallationAndLeavesItUntouched)
{
    test::TempInstallation inst;
    inst.addUser("Erika");
    const Installer installer(Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    const QString error = installer.create(inst.home());
    EXPECT_TRUE(error.contains("bereits eine Installation")) << error.toStdString();
    EXPECT_EQ(inst.dm().user().count(), 1);
}

TEST(Installer, MissingTemplateIsReportedAndLeavesNoInstallation)
{
    QTemporaryDir dir;
    const QString error = Installer(dir.filePath("nowhere")).create(dir.filePath("home"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Home::isInstallation(dir.filePath("home")));
}

TEST(Home, ResolutionOrder)
{
    test::TempInstallation inst;
    test::FakeEnvironment env;
    EXPECT_EQ(Home::resolve("/x/cli", env, inst.home()), "/x/cli");
    env.variables["ORVANTO_HOME"] = "/x/env";
    EXPECT_EQ(Home::resolve("", env, inst.home()), "/x/env");
    env.variables.clear();
    EXPECT_EQ(Home::resolve("", env, inst.home()), inst.home());
    QTemporaryDir noInstallation;
    EXPECT_NE(Home::resolve("", env, noInstallation.path()), noInstallation.path());
}

TEST(Connections, UnusableDatabaseFilesAreNamedAndNeverChanged)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        QByteArray content;
        bool readOnly;
        const char* reason;
    };
    const Case cases[] = {
        {"missing.s3db", {}, false, "nicht vorhanden"},
        {"empty.s3db", "", false, "keine SQLite-Datenbank"},
        {"text.s3db", "Name;Vorname\nMuster;Erika\n", false, "keine SQLite-Datenbank"},
        {"readonly.s3db", QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0'), true,
         "schreibgeschützt"},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(c.name);
        if (QLatin1String(c.name) != QLatin1String("missing.s3db")) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
            f.close();
            if (c.readOnly)
                f.setPermissions(QFile::ReadOwner);
        }
        Connections connections;
        const QString error = connections.open(Connections::or_stamm, file);
        EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        if (QFileInfo::exists(file)) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.content) << c.name;
        }
    }
}
