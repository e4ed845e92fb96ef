/*
 * Takes temporary installations through core::Backup and back. create() packs the home folder into
 * an archive, inspect() and list() tell what an archive or a folder of them holds, and restore()
 * replaces the home folder after saving the state it replaces into a safety folder. Results are
 * read from the database file on disk or compared as checksums of the whole installation. The
 * tests cover the round trip, clashing names, an open write transaction, passwords and archives
 * that must be refused.
 */
#include "core/backup/Backup.h"
#include "core/backup/BackupCipher.h"
#include "support/FileSums.h"
#include "support/TempInstallation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Reads one value straight from a database file, on a connection of its own, so that what the
// test sees is the file on disk and not a connection opened before a restore.
QStringList organisations(const QString& home)
{
    // Qt keeps connections by name, and adding a name twice replaces the earlier one; a fresh UUID
    // keeps repeated calls apart from each other and from the installation's own connections.
    const QString name = QUuid::createUuid().toString();
    QStringList result;
    {
        // The block ends the life of db and q before removeDatabase(). Qt wants no QSqlDatabase or
        // QSqlQuery left on a connection that is removed; otherwise it warns and may leak
        // resources.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(home + QStringLiteral("/DATEN/daten.s3db"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT BEH_BEZ_01 FROM mandant ORDER BY BEH_BEZ_01")));
        while (q.next())
            result << q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

TEST(Backup, RestoresTheSavedStateAndKeepsTheReplacedOneFirst)
{
    test::TempInstallation inst;
    inst.addOrganisation(QStringLiteral("Ortsverband Nord"));
    QTemporaryDir folder;
    const QString archive = folder.filePath(core::Backup::fileName(QDateTime::currentDateTime(), false));
    const core::Backup::Result made = core::Backup::create(inst.home(), archive);
    ASSERT_TRUE(made.ok) << made.error.toStdString();

    const core::Backup::Info info = core::Backup::inspect(archive);
    EXPECT_TRUE(info.problem.isEmpty()) << info.problem.toStdString();
    EXPECT_FALSE(info.encrypted);
    EXPECT_GT(info.files, 8); // every database of every state and kind, templates, pictures

    inst.addOrganisation(QStringLiteral("Ortsverband Süd"));
    ASSERT_EQ(organisations(inst.home()), (QStringList{"Ortsverband Nord", "Ortsverband Süd"}));

    QTemporaryDir safety;
    const core::Backup::Result restored = core::Backup::restore(inst.home(), archive, {}, safety.path());
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(organisations(inst.home()), QStringList{"Ortsverband Nord"});

    // The state just replaced is itself a sound backup that brings the second organisation back.
    ASSERT_TRUE(QFileInfo(restored.path).dir() == QDir(safety.path()));
    EXPECT_EQ(core::Backup::list(safety.path()).size(), 1);
    ASSERT_TRUE(core::Backup::restore(inst.home(), restored.path, {}, safety.path()).ok);
    EXPECT_EQ(organisations(inst.home()), (QStringList{"Ortsverband Nord", "Ortsverband Süd"}));
}

TEST(Backup, BackupsWithinOneSecondKeepApartAndDated)
{
    QTemporaryDir folder;
    QStringList paths;
    // Paths asked for within moments can share date and time, so the date alone can't tell them
    // apart. A file is put at each path before the next is asked for, and the third has to differ
    // from the first, which is encrypted as well.
    for (const bool encrypted : {true, false, true}) {
        const QString path = core::Backup::newArchivePath(folder.path(), encrypted);
        ASSERT_FALSE(paths.contains(path));
        EXPECT_TRUE(core::Backup::isBackupName(QFileInfo(path).fileName())) << path.toStdString();
        const QString plain = folder.filePath(QStringLiteral("inhalt"));
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        // encrypt() reports failure as a text; an empty one means success.
        if (encrypted)
            ASSERT_EQ(core::BackupCipher::encrypt(plain, path, QStringLiteral("geheim")), QString());
        else
            ASSERT_TRUE(QFile::rename(plain, path));
        paths << path;
    }
    // An encrypted backup is dated by its name alone.
    EXPECT_TRUE(core::Backup::inspect(paths.last()).created.isValid());

    // A restore right after a backup keeps the current state beside it, not in its place.
    test::TempInstallation inst;
    QTemporaryDir same;
    const QString archive = core::Backup::newArchivePath(same.path(), false);
    ASSERT_TRUE(core::Backup::create(inst.home(), archive).ok);
    const auto fileSum = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray kept = fileSum(archive);
    // The safety folder is the one that holds the archive being restored, so the new safety backup
    // must take another name. The checksum shows that the archive was not written over, and the
    // list of two that both exist.
    const core::Backup::Result restored = core::Backup::restore(inst.home(), archive, {}, same.path());
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_NE(restored.path, archive);
    EXPECT_EQ(fileSum(archive), kept);
    EXPECT_EQ(core::Backup::list(same.path()).size(), 2);
}

TEST(Backup, CopiesOnlyCommittedDataWhileAnotherConnectionWrites)
{
    test::TempInstallation inst;
    inst.addOrganisation(QStringLiteral("Ortsverband Nord"));
    QSqlDatabase db = inst.dm().stammDb();
    ASSERT_TRUE(db.transaction());
    ASSERT_TRUE(
        QSqlQuery(db).exec(QStringLiteral("INSERT INTO mandant (BEH_BEZ_01) VALUES ('Halb geschrieben')")));

    QTemporaryDir folder;
    const QString archive = folder.filePath(QStringLiteral("Orvanto-P-Sicherung_x.tar.gz"));
    const core::Backup::Result made = core::Backup::create(inst.home(), archive);
    // Commits after the archive is made and before an assertion can leave the test. From here on
    // the row is in the installation too, so the archive is unpacked into a home of its own to see
    // what it holds.
    db.commit();
    ASSERT_TRUE(made.ok) << made.error.toStdString();

    const QString elsewhere = folder.filePath(QStringLiteral("neu"));
    ASSERT_TRUE(core::Backup::restore(elsewhere, archive, {}, folder.path()).ok);
    EXPECT_EQ(organisations(elsewhere), QStringList{"Ortsverband Nord"});
}

TEST(Backup, EncryptedBackupOpensOnlyWithItsPassword)
{
    test::TempInstallation inst;
    inst.addOrganisation(QStringLiteral("Ortsverband Nord"));
    QTemporaryDir folder;
    const QString archive = folder.filePath(core::Backup::fileName(QDateTime::currentDateTime(), true));
    const QString password = QStringLiteral("Wahl-Äpfel 2027");
    ASSERT_TRUE(core::Backup::create(inst.home(), archive, password).ok);
    EXPECT_TRUE(core::BackupCipher::isEncrypted(archive));
    EXPECT_TRUE(core::Backup::inspect(archive).encrypted);

    inst.addOrganisation(QStringLiteral("Ortsverband Süd"));
    // Süd was added after the backup, so these sums differ from the saved state: a refused restore
    // that replaced the database all the same would show.
    const auto before = test::fileSums(inst.home());
    QTemporaryDir safety;
    // The second password differs from the right one in upper and lower case alone, W/w and Ä/ä,
    // so neither letter may be folded.
    const struct
    {
        QString password;
        const char* message;
    } refused[] = {
        {QString(), "ist verschlüsselt. Bitte geben Sie ihr Kennwort an."},
        {QStringLiteral("wahl-äpfel 2027"), "lässt sich mit diesem Kennwort nicht öffnen"},
    };
    for (const auto& c : refused) {
        const core::Backup::Result r = core::Backup::restore(inst.home(), archive, c.password, safety.path());
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
    }
    EXPECT_EQ(test::fileSums(inst.home()), before);
    // A missing or wrong password must be noticed before the current state is saved: no safety
    // backup may be left over from an attempt that fails.
    EXPECT_TRUE(QDir(safety.path()).isEmpty());

    const core::Backup::Result r = core::Backup::restore(inst.home(), archive, password, safety.path());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(organisations(inst.home()), QStringList{"Ortsverband Nord"});
    // The kept state is encrypted with the same password.
    EXPECT_TRUE(core::BackupCipher::isEncrypted(r.path));
}

TEST(Backup, DamagedOrForeignArchivesAreRefusedAndChangeNothing)
{
    test::TempInstallation inst;
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("gut.tar.gz"));
    ASSERT_TRUE(core::Backup::create(inst.home(), good).ok);
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = goodFile.readAll();

    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile f(folder.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    QByteArray flipped = bytes;
    // Turns over a single bit in the middle; 0x41, for example, would become 0x01. Length and
    // beginning stay as they were, so neither of them gives the damage away.
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);

    // Archives with a name that would land outside the installation, and a plain tar without
    // the list of files, made by the system's own tar, as a foreign file would be.
    const QString escape = folder.filePath(QStringLiteral("ausbruch.tar.gz"));
    // With -c, argv[1] is the archive to write and argv[2] the name of its single entry, whose
    // content is the five bytes "boese". The same script thus makes both foreign archives.
    const QString script =
        QStringLiteral("import io,sys,tarfile\n"
                       "t=tarfile.open(sys.argv[1],'w:gz')\n"
                       "d=b'boese'\n"
                       "i=tarfile.TarInfo(sys.argv[2]);i.size=len(d);t.addfile(i,io.BytesIO(d))\n"
                       "t.close()\n");
    // execute() returns the exit code, or a negative value if the program can't start or crashes,
    // so a machine without this Python fails here and not later with a puzzling message.
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), script, escape, QStringLiteral("../boese.txt")}),
              0);
    const QString noList = folder.filePath(QStringLiteral("ohne_liste.tar.gz"));
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral("-c"), script, noList, QStringLiteral("DATEN/daten.s3db")}),
              0);

    const struct
    {
        QString path;
        const char* message;
    } cases[] = {
        {write(QStringLiteral("gekippt.tar.gz"), flipped), "ist beschädigt"},
        {write(QStringLiteral("halb.tar.gz"), bytes.left(bytes.size() / 2)), "ist beschädigt"},
        {write(QStringLiteral("text.tar.gz"), "kein Archiv"), "ist keine Datensicherung"},
        {escape, "unzulässigen Eintrag: \"../boese.txt\""},
        {noList, "Inhaltsverzeichnis fehlt"},
        {folder.filePath(QStringLiteral("fehlt.tar.gz")), "wurde nicht gefunden"},
    };
    const auto before = test::fileSums(inst.home());
    for (const auto& c : cases) {
        // folder is also the safety folder. The archives made in it do not have the names of
        // backups, which is why list() can be empty at the end although the files are there.
        const core::Backup::Result r = core::Backup::restore(inst.home(), c.path, {}, folder.path());
        EXPECT_FALSE(r.ok) << c.path.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << r.error.toStdString();
    }
    EXPECT_EQ(test::fileSums(inst.home()), before);
    // "../" from the home folder leads to its parent, so this is where the entry would have
    // landed.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(inst.home()).absolutePath() + QStringLiteral("/boese.txt")));
    // No safety backup was needed for a restore that never began.
    EXPECT_TRUE(core::Backup::list(folder.path()).isEmpty());
}
