/*
 * Checks how an installation folder is created, recognised, resumed and refused, and how its
 * databases and stored paths are opened. The installer copies from a template folder into a home
 * folder, Home judges that folder by its marker files and master database, and DataModule then
 * opens the result. Most tests work on real files in a temporary folder, so what they compare is
 * the state on disk. Functions that can fail return an error text, and an empty text means
 * success; only Paths reports a refusal by exception.
 */
#include "core/data/Connections.h"
#include "core/data/Schema.h"
#include "core/data/Sql.h"
#include "core/installation/Home.h"
#include "core/installation/Installer.h"
#include "core/installation/Paths.h"
#include "support/FakePlatform.h"
#include "support/TempInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::core;

// Walks through a fresh installation from the outside in: files for each election folder, shared
// files, table columns, then the shipped rows.
TEST(Installer, CreatesEveryFolderDatabaseAndShippedRow)
{
    test::TempInstallation inst;
    // IMPORT and EXPORT are folders, which QFileInfo::exists accepts just like files.
    for (const QString& stem : Installer::electionStems())
        for (const char* sub :
             {"DAT/dat.s3db", "PDF", "REP/rtf/serie_bew_01.rtf", "REP/rtf/gruss.rtf",
              "REP/rep_list_bew_kw.html", "REP/rep_prot_fehler_bew.html", "IMPORT", "EXPORT"})
            EXPECT_TRUE(QFileInfo::exists(inst.path(stem + "/" + sub))) << (stem + "/" + sub).toStdString();
    EXPECT_EQ(Installer::electionStems().size(), 7);
    // Each state numbers its forms alike: a form lands in the report folder of its own state only.
    const auto readForm = [&](const char* path) {
        // A form that cannot be opened reads as empty text, so the checks for its content fail
        // instead of passing unnoticed.
        QFile f(inst.path(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_TRUE(readForm("NDS/KW/0/REP/052559.html").contains("NKWO"));
    EXPECT_TRUE(readForm("LSA/KW/0/REP/052559.html").contains("KWO LSA"));
    EXPECT_FALSE(QFileInfo::exists(inst.path("BB/KW/0/REP/052559.html")));
    // The forms of a state are placed directly in REP; the state's own subfolder must not be
    // carried along.
    EXPECT_FALSE(QFileInfo::exists(inst.path("NDS/KW/0/REP/NDS")));
    for (const char* f : {"dat.s3db", "std_reports/leer.bmp", "std_reports/rep_exp_bew_kw_sv.html",
                          "fr_templates/temp_serie_1.html", "SV_UPDATES/update_list.s3db",
                          "SV_UPDATES/update_net.s3db", "DATEN/daten.s3db", "svp_help.pdf"})
        EXPECT_TRUE(QFileInfo::exists(inst.path(f))) << f;

    // Column names are compared as whole lists, so a missing, additional or reordered column fails
    // as well.
    DataModule& dm = inst.dm();
    for (const TableDef& t : Schema::masterTables())
        EXPECT_EQ(Sql::columnNames(dm.stammDb(), t.name), t.columnNames()) << t.name.toStdString();
    for (const TableDef& t : Schema::electionTables())
        EXPECT_EQ(Sql::columnNames(dm.datDb(), t.name), t.columnNames()) << t.name.toStdString();
    // The row counts are tied to the shipped tables and have to be adjusted together with them.
    EXPECT_EQ(dm.agsList().count(), 2415);
    EXPECT_EQ(dm.agsList().count("satzart = '60' and ags_land = '03'"), 964);
    EXPECT_EQ(dm.staat().count(), 210);
    const auto germany = dm.staat().first("staat_schl = '000'");
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->value("staat_angeh").toString(), "deutsch");
    // Tables for the user's own data must start without a single row.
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
        // The first two bytes show the stored format, and decoding the picture afterwards shows
        // that the data behind them is whole.
        EXPECT_TRUE(picture.startsWith("BM")) << "stored as a bitmap";
        EXPECT_FALSE(QImage::fromData(picture).isNull());
    }
}

TEST(Installer, RefusesAnExistingInstallationAndLeavesItUntouched)
{
    test::TempInstallation inst;
    // This user is the evidence: if create replaced the master database, the count at the end
    // would be 0.
    inst.addUser("Erika");
    const Installer installer(Installer::findTemplateDir(QCoreApplication::applicationDirPath()));
    const QString error = installer.create(inst.home());
    EXPECT_TRUE(error.contains("bereits eine Installation")) << error.toStdString();
    EXPECT_EQ(inst.dm().user().count(), 1);
}

TEST(Installer, MissingTemplateIsReportedAndLeavesNoInstallation)
{
    QTemporaryDir dir;
    // The template folder "nowhere" is never made, so create has to fail, and the target must not
    // look like an installation afterwards.
    const QString error = Installer(dir.filePath("nowhere")).create(dir.filePath("home"));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(Home::isInstallation(dir.filePath("home")));
}

// The folder given on the command line wins, then ORVANTO_HOME, then the last argument.
TEST(Home, ResolutionOrder)
{
    test::TempInstallation inst;
    test::FakeEnvironment env;
    // The given folder is returned as it is, although it does not exist here.
    EXPECT_EQ(Home::resolve("/x/cli", env, inst.home()), "/x/cli");
    env.variables["ORVANTO_HOME"] = "/x/env";
    EXPECT_EQ(Home::resolve("", env, inst.home()), "/x/env");
    env.variables.clear();
    EXPECT_EQ(Home::resolve("", env, inst.home()), inst.home());
    // The last argument counts only if it holds an installation, so an empty folder is passed
    // over.
    QTemporaryDir noInstallation;
    EXPECT_NE(Home::resolve("", env, noInstallation.path()), noInstallation.path());
}

// Each file is unusable for a different reason. The error must name both file and reason, and a
// file that was there must keep its bytes.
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
    // The read-only case carries the 16-byte SQLite signature, so it is not rejected as a foreign
    // file before its permissions matter. The length is given because the signature ends in a zero
    // byte, which would otherwise be cut off.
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
            // Has to follow the writing, since it takes away the right to write.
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

namespace {

QString templateDir()
{
    return Installer::findTemplateDir(QCoreApplication::applicationDirPath());
}

// Makes the missing parent folders and replaces existing content. The assertion leaves only this
// helper and not the calling test, which is also why it returns void.
void writeFile(const QString& file, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Lists files, hidden ones included, relative to the folder. QDirIterator promises no order, so
// sorting is what makes two lists comparable. Folders do not appear in the result.
QStringList filesUnder(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace

// A folder with content but no master database may belong to the user, so it is neither completed
// nor overwritten. This holds for files of an installation as well as for unrelated ones.
TEST(Installer, FolderWithContentButNoMasterDatabaseIsRefusedByName)
{
    struct Case
    {
        const char* name;
        const char* file; // what the folder holds
    };
    const Case cases[] = {
        {"election database", "NDS/KW/0/DAT/dat.s3db"},
        {"update list", "SV_UPDATES/update_list.s3db"},
        {"anything else", "Notizen.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        writeFile(dir.filePath(c.file), "Daten des Benutzers");
        const QStringList before = filesUnder(dir.path());
        // Home::inspect gives its verdict without changing anything; create has to come to the
        // same result and explain it.
        EXPECT_EQ(Home::inspect(dir.path()).state, Home::State::Refused);
        const QString error = Installer(templateDir()).create(dir.path());
        EXPECT_EQ(error, "Die Installation in \"" + QDir::toNativeSeparators(dir.path()) +
                             "\" konnte nicht angelegt werden:\nIm Ordner \"" +
                             QDir::toNativeSeparators(dir.path()) + "\" fehlt die Hauptdatenbank \"" +
                             QDir::toNativeSeparators("DATEN/daten.s3db") +
                             "\".\nDer Ordner ist nicht leer und wird deshalb nicht als neue Installation "
                             "eingerichtet.");
        EXPECT_EQ(filesUnder(dir.path()), before) << "nothing was added";
    }
}

// Creates an installation, takes it back to a half-finished state by hand and lets create finish
// it.
TEST(Installer, MarksTheEndAndFinishesAnInterruptedCreation)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const Installer installer(templateDir());
    EXPECT_EQ(Home::inspect(home).state, Home::State::Empty);
    ASSERT_EQ(installer.create(home), "");
    EXPECT_EQ(Home::inspect(home).state, Home::State::Complete);
    // Serves as the reference: the resumed installation must end with exactly this set of files.
    const QStringList complete = filesUnder(home);
    EXPECT_TRUE(complete.contains("installation.fertig"));
    EXPECT_FALSE(complete.contains("installation.begonnen"));

    // Cut short while the election databases were made: the start marker is there, the end
    // marker and the master database are not, one file was half written.
    QFile::remove(Home::completeMarker(home));
    QFile::remove(Home::masterDatabase(home));
    QFile::remove(dir.filePath("home/LSA/KW/0/DAT/dat.s3db"));
    // This marker makes the difference between Unfinished and Refused. Without it, a folder with
    // content and no master database would be turned away, as in the test before.
    writeFile(Home::begunMarker(home), "");
    // Stands for a copy that stopped halfway. It must be gone at the end, while the real dat.s3db
    // beside it must be made again.
    writeFile(dir.filePath("home/LSA/KW/0/DAT/dat.s3db.part"), "SQLite format 3");
    EXPECT_EQ(Home::inspect(home).state, Home::State::Unfinished);
    ASSERT_EQ(installer.create(home), "");
    EXPECT_EQ(Home::inspect(home).state, Home::State::Complete);
    EXPECT_EQ(filesUnder(home), complete) << "every file made, no piece left";
    DataModule dm(home);
    ASSERT_EQ(dm.openAll(), "");
    // Points datDb() at the database that was missing, so the column check below looks at the file
    // made in the second run.
    ASSERT_EQ(dm.switchElectionDatabase(dir.filePath("home/LSA/KW/0/DAT")), "");
    for (const TableDef& t : Schema::electionTables())
        EXPECT_EQ(Sql::columnNames(dm.datDb(), t.name), t.columnNames()) << t.name.toStdString();
    EXPECT_EQ(dm.agsList().count(), 2415);
}

// A complete master database without an end marker is reported as Unmarked. Such a folder still
// counts as an installation, so create refuses it, and markComplete turns it into Complete.
TEST(Installer, InstallationsFromBeforeTheMarkerStillOpen)
{
    test::TempInstallation inst;
    QFile::remove(Home::completeMarker(inst.home()));
    EXPECT_EQ(Home::inspect(inst.home()).state, Home::State::Unmarked);
    EXPECT_TRUE(Installer(templateDir()).create(inst.home()).contains("bereits eine Installation"));
    ASSERT_EQ(Home::markComplete(inst.home()), "");
    EXPECT_EQ(Home::inspect(inst.home()).state, Home::State::Complete);

    // Without the marker a master database only counts when it holds every master table.
    QFile::remove(Home::completeMarker(inst.home()));
    // One missing table is enough to change the verdict from Unmarked to Refused, and the problem
    // text names that table.
    Sql::exec(inst.dm().stammDb(), "drop table wahlen");
    const Home::Inspection found = Home::inspect(inst.home());
    EXPECT_EQ(found.state, Home::State::Refused);
    EXPECT_EQ(found.problem, "Die Datenbank \"" +
                                 QDir::toNativeSeparators(Home::masterDatabase(inst.home())) +
                                 "\" ist keine vollständige Hauptdatenbank:\nDie Tabelle \"wahlen\" fehlt.");
}

// A name of spaces alone is treated like an empty one and does not become a folder.
TEST(Installer, NoFolderNamedIsRefused)
{
    for (const char* home : {"", "  "})
        EXPECT_EQ(Installer(templateDir()).create(home),
                  "Es wurde kein Ordner für die Installation angegeben.");
}

TEST(Installer, ShippedTablesAreReadAsCsv)
{
    // A copy of the template whose country table quotes a name that holds the separator.
    QTemporaryDir dir;
    const QString copy = dir.filePath("template");
    // Copies file by file, because QFile::copy handles single files and does not make the target's
    // folder.
    QDirIterator it(templateDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = QDir(copy).filePath(QDir(templateDir()).relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).path());
        ASSERT_TRUE(QFile::copy(from, to));
    }
    // Replaces the country table with two rows. The quoted field holds the separator, and the
    // lines end in CR LF, so neither quotes nor a carriage return may turn up in the values read
    // back.
    writeFile(QDir(copy).filePath("tables/staat.csv"),
              "staat_schl;staat_bez;staat_angeh\r\n000;Deutschland;deutsch\r\n"
              "999;\"Bosnien; Herzegowina\";\"bosnisch-herzegowinisch\"\r\n");
    const QString home = dir.filePath("home");
    ASSERT_EQ(Installer(copy).create(home), "");
    DataModule dm(home);
    ASSERT_EQ(dm.openAll(), "");
    const auto row = dm.staat().first("staat_schl = '999'");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("staat_bez").toString(), "Bosnien; Herzegowina");
    EXPECT_EQ(row->value("staat_angeh").toString(), "bosnisch-herzegowinisch");
    // Exactly the two rows above: the country rows come from the CSV file of the template in use
    // and from nowhere else.
    EXPECT_EQ(dm.staat().count(), 2);
}

// Stored folders use backslashes and are relative to the home folder. Each case either resolves to
// a path below it or is refused by a DbException.
TEST(Paths, StoredFoldersStayInsideTheInstallation)
{
    test::TempInstallation inst;
    QTemporaryDir outside;
    // A link that lies inside the installation but leads out of it. The text of "VERKNUEPFT\DAT"
    // looks harmless, so the link itself has to be followed to notice.
    ASSERT_TRUE(QFile::link(outside.path(), inst.path("VERKNUEPFT")));
    const QString home = inst.home();
    struct Case
    {
        QString stored;
        QString resolved; // empty: refused
    };
    // An empty entry means the home folder itself, and a single "." is dropped. Every ".." is
    // refused, even in "NDS\KW\0\..\DAT", which would still end up inside. A leading slash or
    // backslash, a server name and a drive letter are refused as absolute.
    const Case cases[] = {
        {"NDS\\KW\\0\\DAT", home + "/NDS/KW/0/DAT"},
        {"", home},
        {"BB\\LW\\0\\.\\PDF", home + "/BB/LW/0/PDF"},
        {"..\\anderswo\\DAT", ""},
        {"NDS\\..\\..\\DAT", ""},
        {"NDS\\KW\\0\\..\\DAT", ""},
        {"/etc", ""},
        {"\\NDS\\KW\\0\\DAT", ""},
        {"\\\\server\\freigabe\\DAT", ""},
        {"C:\\Programme\\DAT", ""},
        {"VERKNUEPFT\\DAT", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        if (!c.resolved.isEmpty()) {
            EXPECT_EQ(Paths::resolve(home, c.stored), c.resolved);
            continue;
        }
        try {
            Paths::resolve(home, c.stored);
            // Reached only when resolve returned a path instead of throwing.
            ADD_FAILURE() << "not refused";
        } catch (const DbException& e) {
            EXPECT_EQ(e.refusalMessage(),
                      "Der gespeicherte Ordner \"" + c.stored +
                          "\" liegt nicht innerhalb der Installation \"" + QDir::toNativeSeparators(home) +
                          "\" und wird nicht verwendet.\nOrdnerangaben müssen relativ zum "
                          "Programmordner sein und dürfen kein \"..\" enthalten (z. B. "
                          "\"NDS\\KW\\0\\DAT\").");
        }
    }
}

// Member lists are personal data: nothing of a new home is open to group or others, and a member
// deleted from the list is gone from the database file's bytes, not only from its index.
TEST(Installer, PersonalDataStaysWithTheOwner)
{
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    ASSERT_EQ(Installer(Installer::findTemplateDir(QCoreApplication::applicationDirPath())).create(home), "");
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                        QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(home).permissions() & others);
    int entries = 0;
    // Takes in folders and hidden files too, since a folder open to others would be as wrong as an
    // open file.
    QDirIterator it(home, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        ++entries;
        EXPECT_FALSE(entry.permissions() & others) << entry.filePath().toStdString();
    }
    // Makes sure the loop above really saw the installation; with no entries it would pass without
    // checking anything.
    EXPECT_GT(entries, 50);

    DataModule dm(home);
    ASSERT_EQ(dm.openAll(), "");
    // An unusual name, so that finding it in the raw bytes can only come from the rows inserted
    // here.
    const QByteArray name = "Zacharias-Quellenberg";
    auto members = dm.mitglieder();
    for (int i = 0; i < 40; ++i)
        members.insert(
            {{"MTGL_NACHNAME", QString::fromLatin1(name) + QString::number(i)}, {"MTGL_VORNAME", "Ida"}});
    // Reads the database file directly, past SQLite, and opens it anew on each call so that it
    // sees the current bytes.
    const auto fileBytes = [&] {
        QFile f(dm.connections().file(Connections::or_stamm));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    // Needed before the deletion: it shows that the name can be found in the file at all, without
    // which its absence later would prove nothing.
    ASSERT_TRUE(fileBytes().contains(name));
    Sql::exec(dm.stammDb(), "delete from mitglieder");
    EXPECT_FALSE(fileBytes().contains(name));

    // The control: a connection that turns secure deletion off leaves the deleted rows readable,
    // so the check above would see them.
    const QByteArray lingering = "Ottilie-Wunderlich";
    Sql::exec(dm.stammDb(), "pragma secure_delete = off");
    for (int i = 0; i < 40; ++i)
        members.insert({{"MTGL_NACHNAME", QString::fromLatin1(lingering) + QString::number(i)}});
    Sql::exec(dm.stammDb(), "delete from mitglieder");
    EXPECT_TRUE(fileBytes().contains(lingering));
}
