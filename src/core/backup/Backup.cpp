/*
 * Packs an installation folder into a gzip-compressed tar with a JSON manifest of sizes and
 * SHA-256 sums, and turns such an archive back into an installation. Creating takes consistent
 * copies of the databases, adds them and the other files to a tar in a temporary folder, and then
 * encrypts or renames that tar to its final place. Restoring decrypts if necessary, unpacks,
 * verifies, backs up the present state and only then swaps entries by renaming. The manifest links
 * both directions: it is written last, and reading trusts an archive's contents only after
 * comparing them with it.
 */
#include "core/backup/Backup.h"

#include "core/backup/BackupCipher.h"
#include "core/installation/Home.h"
#include "core/installation/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace orv::core {

namespace {

const QString kManifest = QStringLiteral("orvanto-sicherung.json");
// 16 << 20 is 16,777,216 bytes; the manifest is collected in memory while unpacking, so its size
// needs a bound.
constexpr qint64 kManifestLimit = 16 << 20;
constexpr qint64 kChunk = 1 << 16;

struct ArchiveFree
{
    void operator()(archive* a) const
    {
        // Closing and freeing in one: both kinds of archive handle accept archive_free.
        archive_free(a);
    }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// Describes one file either as measured while packing or unpacking, or as listed in the manifest;
// verify compares the two kinds field by field.
struct Entry
{
    QString path; // relative, with "/"
    qint64 size = 0;
    QByteArray sha256; // hex
};

// Decides by the file ending alone, ignoring case, whether a file goes through SQLite's online
// copy and is integrity-checked on restore. A database under another ending would be packed as
// plain bytes.
bool isDatabase(const QString& path)
{
    return path.endsWith(QLatin1String(".s3db"), Qt::CaseInsensitive);
}

// What belongs to an installation's state. Left out: SQLite's side files (the online copy
// carries what they hold), the program's own executables when the home is the program folder,
// lock files of running instances, and earlier backups kept inside the home.
bool belongsInBackup(const QFileInfo& fi)
{
    const QString name = fi.fileName();
    static const QStringList sideFiles{QStringLiteral("-journal"), QStringLiteral("-wal"),
                                       QStringLiteral("-shm")};
    for (const QString& suffix : sideFiles)
        if (name.endsWith(suffix))
            return false;
    if (name.endsWith(QLatin1String(".lock")) || Backup::isBackupName(name))
        return false;
    return !fi.isExecutable();
}

// Copies a database through SQLite's backup interface instead of reading its bytes, so that the
// result is one consistent state even while others have it open. Returns an empty string on
// success, otherwise a message for the user.
QString copyDatabase(const QString& from, const QString& to)
{
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    QString error;
    int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_open_v2(QFile::encodeName(to).constData(), &dst,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(src, 5000);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (!b) {
            rc = sqlite3_errcode(dst);
        } else {
            // A colleague's write in progress makes a step wait; the copy then carries the state
            // after that write, never half of it.
            for (int tries = 0; tries < 200; ++tries) {
                // A step of -1 copies all remaining pages at once, so success is SQLITE_DONE and
                // not SQLITE_OK. Only busy and locked are retried; the pauses add up to at most
                // 200 x 50 ms = 10 seconds, besides the waiting inside SQLite itself. If the tries
                // run out, rc still holds the busy code and becomes the error.
                rc = sqlite3_backup_step(b, -1);
                if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                    break;
                QThread::msleep(50);
            }
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK)
        error = QStringLiteral("Die Datenbank \"%1\" kann nicht gesichert werden: %2")
                    .arg(QDir::toNativeSeparators(from), QString::fromUtf8(sqlite3_errstr(rc)));
    // SQLite can hand out a handle even when opening failed, so both are closed on every path;
    // closing a null handle does nothing.
    sqlite3_close(src);
    sqlite3_close(dst);
    return error;
}

// Runs SQLite's own check on an unpacked database and returns an empty string when it is sound. A
// healthy database yields a single row "ok"; otherwise the first row, which describes the first
// problem found, is returned.
QString integrityProblem(const QString& path)
{
    sqlite3* db = nullptr;
    QString problem;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        problem = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) != SQLITE_OK ||
            sqlite3_step(st) != SQLITE_ROW)
            problem = QString::fromUtf8(sqlite3_errmsg(db));
        else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                 !text || qstrcmp(text, "ok") != 0)
            problem = QString::fromUtf8(text ? text : "");
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return problem;
}

// Streams one file into the archive under the given name and fills entry with its size and
// checksum for the manifest. The name and the source differ for databases, where the bytes come
// from a temporary copy. On false the archive is half written and has to be abandoned.
bool addFile(archive* a, const QString& name, const QString& source, Entry& entry)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    entry.path = name;
    entry.size = in.size();
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname_utf8(e, name.toUtf8().constData());
    // In a tar the size stands in the header ahead of the data, so it is fixed here before a byte
    // is read, and the length read is compared with it at the end.
    archive_entry_set_size(e, entry.size);
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0600);
    archive_entry_set_mtime(e, QFileInfo(source).lastModified().toSecsSinceEpoch(), 0);
    bool ok = archive_write_header(a, e) == ARCHIVE_OK;
    archive_entry_free(e);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 written = 0;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        // An empty read before the end means a read error or a file that shrank; without this exit
        // the loop might never finish. A file of 0 bytes skips the loop and gets the checksum of
        // empty input.
        if (chunk.isEmpty())
            return false;
        hash.addData(chunk);
        ok = archive_write_data(a, chunk.constData(), size_t(chunk.size())) == chunk.size();
        written += chunk.size();
    }
    entry.sha256 = hash.result().toHex();
    // A file that grew or shrank while it was read would not match its size in the header.
    return ok && written == entry.size;
}

// Adds data from memory as a file of its own; used for the manifest, which is never listed in
// itself and so needs no checksum.
bool addBytes(archive* a, const QString& name, const QByteArray& data)
{
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname_utf8(e, name.toUtf8().constData());
    archive_entry_set_size(e, data.size());
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0600);
    bool ok = archive_write_header(a, e) == ARCHIVE_OK;
    archive_entry_free(e);
    return ok && archive_write_data(a, data.constData(), size_t(data.size())) == data.size();
}

// A name from an archive is only used when it stays inside the folder it is unpacked into.
bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char('\\')) ||
        path.contains(QChar(0)))
        return false;
    // Splitting keeps empty parts, so "a//b" and "a/" are refused along with "../x" and "./x",
    // while "DATEN/daten.s3db" passes.
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// When error is set, files and manifest may hold only what was read up to that point and must not
// be used.
struct Unpacked
{
    QString error;
    QList<Entry> files; // every file unpacked, with its sum
    QByteArray manifest;
};

// Reads the archive; with a target folder the files are written there, else only summed.
Unpacked unpack(const QString& tarPath, const QString& target)
{
    Unpacked result;
    const QString shown = QDir::toNativeSeparators(tarPath);
    // The smart pointer frees the reader on each of the early returns below.
    ArchivePtr a(archive_read_new());
    archive_read_support_filter_gzip(a.get());
    archive_read_support_format_tar(a.get());
    if (archive_read_open_filename(a.get(), QFile::encodeName(tarPath).constData(), 1 << 16) != ARCHIVE_OK) {
        result.error = QStringLiteral("Die Datei \"%1\" ist keine Datensicherung von Orvanto (P): %2")
                           .arg(shown, QString::fromUtf8(archive_error_string(a.get())));
        return result;
    }
    archive_entry* e = nullptr;
    int rc = ARCHIVE_OK;
    QSet<QString> seen;
    while ((rc = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
        const QString name = QString::fromUtf8(archive_entry_pathname_utf8(e) ? archive_entry_pathname_utf8(e)
                                                                              : archive_entry_pathname(e));
        // Folder entries are ignored because folders are created from the paths of the files in
        // them; an empty folder is therefore not recreated.
        if (archive_entry_filetype(e) == AE_IFDIR)
            continue;
        // Links, devices and other special entries are refused, and so is a repeated name, whose
        // second file would overwrite the first while both were counted.
        if (archive_entry_filetype(e) != AE_IFREG || !isSafeRelativePath(name) || seen.contains(name)) {
            // A damaged archive can read as an entry with a garbled name before its damage shows
            // further on; then the damage is what the user is told.
            int drained = ARCHIVE_OK;
            // Reads on to the end of the archive without using the contents. Reaching the end
            // shows the archive is readable, so the entry itself is at fault; any other code means
            // damage. The name was copied beforehand because e is reused here.
            while ((drained = archive_read_data_skip(a.get())) == ARCHIVE_OK &&
                   (drained = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK) {
            }
            result.error =
                drained == ARCHIVE_EOF
                    ? QStringLiteral("Die Datensicherung \"%1\" enthält einen unzulässigen Eintrag: \"%2\"")
                          .arg(shown, name)
                    : QStringLiteral("Die Datensicherung \"%1\" ist beschädigt: %2")
                          .arg(shown, QString::fromUtf8(archive_error_string(a.get())));
            return result;
        }
        seen.insert(name);
        const bool isManifest = name == kManifest;
        if (isManifest && archive_entry_size(e) > kManifestLimit) {
            result.error =
                QStringLiteral(
                    "Die Datensicherung \"%1\" ist beschädigt: ihr Inhaltsverzeichnis ist zu groß.")
                    .arg(shown);
            return result;
        }
        std::unique_ptr<QFile> out;
        // The manifest is not written to the target: restore moves every top-level entry of that
        // folder into the installation, and the manifest would end up there.
        if (!isManifest && !target.isEmpty()) {
            const QString path = target + QLatin1Char('/') + name;
            QDir().mkpath(QFileInfo(path).absolutePath());
            out = std::make_unique<QFile>(path);
            if (!out->open(QIODevice::WriteOnly)) {
                result.error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                   .arg(QDir::toNativeSeparators(path), out->errorString());
                return result;
            }
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        Entry entry;
        entry.path = name;
        char buf[1 << 16];
        la_ssize_t n = 0;
        // Zero marks the end of this entry. Negative codes include libarchive's warnings, so a
        // warning while reading data also counts as damage.
        while ((n = archive_read_data(a.get(), buf, sizeof buf)) > 0) {
            if (isManifest) {
                result.manifest.append(buf, n);
                continue;
            }
            hash.addData(QByteArrayView(buf, n));
            entry.size += n;
            if (out && out->write(buf, n) != n) {
                result.error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                                   .arg(QDir::toNativeSeparators(out->fileName()), out->errorString());
                return result;
            }
        }
        if (n < 0) {
            result.error = QStringLiteral("Die Datensicherung \"%1\" ist beschädigt: %2")
                               .arg(shown, QString::fromUtf8(archive_error_string(a.get())));
            return result;
        }
        if (!isManifest) {
            entry.sha256 = hash.result().toHex();
            result.files.append(entry);
        }
    }
    // The loop also stops on warnings and errors; only a regular end of archive counts as success.
    if (rc != ARCHIVE_EOF)
        result.error = QStringLiteral("Die Datensicherung \"%1\" ist beschädigt: %2")
                           .arg(shown, QString::fromUtf8(archive_error_string(a.get())));
    return result;
}

// Files are keyed by path so that verify can look up each unpacked file. The other fields may only
// be relied on when valid is true.
struct Manifest
{
    QDateTime created;
    QMap<QString, Entry> files;
    bool valid = false;
};

// Never reports an error itself: missing, broken or foreign JSON gives an empty object, its format
// reads as 0, and the result stays invalid.
Manifest parseManifest(const QByteArray& bytes)
{
    Manifest m;
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    if (root.value(QStringLiteral("format")).toInt() != 1)
        return m;
    m.created = QDateTime::fromString(root.value(QStringLiteral("created")).toString(), Qt::ISODate);
    for (const QJsonValue& v : root.value(QStringLiteral("files")).toArray()) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.path = o.value(QStringLiteral("path")).toString();
        // JSON numbers are doubles, which hold whole numbers exactly up to 2^53. A missing size
        // becomes -1, which no unpacked file can match.
        e.size = qint64(o.value(QStringLiteral("size")).toDouble(-1));
        e.sha256 = o.value(QStringLiteral("sha256")).toString().toLatin1();
        m.files.insert(e.path, e);
    }
    // An empty file list counts as invalid, since an installation without a single file cannot
    // have been backed up.
    m.valid = m.created.isValid() && !m.files.isEmpty();
    return m;
}

// Compares what was unpacked with the archive's own list and checks every database.
QString verify(const Unpacked& u, const Manifest& m, const QString& tree, const QString& shown)
{
    if (!m.valid)
        return QStringLiteral(
                   "Die Datensicherung \"%1\" ist unvollständig: ihr Inhaltsverzeichnis fehlt oder ist "
                   "beschädigt.")
            .arg(shown);
    // Unpacked names are unique, so equal counts together with a match for each unpacked file in
    // the loop below prove that both lists hold the same files. With 3 files unpacked and 4
    // listed, the message names 3 of 4.
    if (u.files.size() != m.files.size())
        return QStringLiteral(
                   "Die Datensicherung \"%1\" ist unvollständig: %2 von %3 Dateien sind enthalten.")
            .arg(shown)
            .arg(u.files.size())
            .arg(m.files.size());
    for (const Entry& e : u.files) {
        const auto it = m.files.constFind(e.path);
        if (it == m.files.cend() || it->size != e.size || it->sha256 != e.sha256)
            return QStringLiteral(
                       "Die Datensicherung \"%1\" ist beschädigt: die Datei \"%2\" stimmt nicht mit ihrer "
                       "Prüfsumme überein.")
                .arg(shown, e.path);
    }
    if (!m.files.contains(QStringLiteral("DATEN/daten.s3db")))
        return QStringLiteral("Die Datensicherung \"%1\" enthält keine Stammdatenbank (DATEN/daten.s3db).")
            .arg(shown);
    // The database check needs files on disk, so it is skipped when the archive was only summed.
    // It comes after the checksums because they prove only that the bytes are those packed, not
    // that the database was sound.
    if (!tree.isEmpty()) {
        for (const Entry& e : u.files) {
            if (!isDatabase(e.path))
                continue;
            if (const QString problem = integrityProblem(tree + QLatin1Char('/') + e.path);
                !problem.isEmpty())
                return QStringLiteral("Die Datenbank \"%1\" in der Datensicherung \"%2\" ist beschädigt: %3")
                    .arg(e.path, shown, problem);
        }
    }
    return {};
}

// Shared by make, which names its folder with it, and by the clean-up, which recognises such
// folders by it; both have to keep to the same form.
QString stagingPrefix(const InstanceLock::Instance& instance)
{
    return QStringLiteral(".orvanto-sicherung-") + InstanceLock::tag(instance);
}

// The staging folder of a backup that was broken off (the program killed, the machine switched
// off) holds part of a copy of personal data; it goes before the next backup into the folder.
// Only folders of this machine's processes that no longer run are touched.
void removeBrokenOffStaging(const QString& folder)
{
    const QString own = stagingPrefix(InstanceLock::self());
    // Cuts the process number off the tag and keeps the part up to the last underscore. With a tag
    // like "pc_4711" the pattern is ".orvanto-sicherung-pc_*"; a folder ending in "pc_4711-AbCdEf"
    // leaves "4711-AbCdEf", and the part before the hyphen is process 4711.
    const QString machinePrefix = own.left(own.lastIndexOf(QLatin1Char('_')) + 1);
    const QFileInfoList found = QDir(folder).entryInfoList({machinePrefix + QLatin1Char('*')},
                                                           QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : found) {
        bool ok = false;
        const qint64 pid =
            fi.fileName().mid(machinePrefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&ok);
        // A name without a readable positive number is left alone, since nothing tells whether its
        // process still runs.
        if (ok && pid > 0 && !InstanceLock::running(pid))
            QDir(fi.absoluteFilePath()).removeRecursively();
    }
}

// Renames a file or a folder. It works only within one file system, which is why both staging
// folders are created next to their destination. On POSIX systems an existing file is replaced in
// one step, but a folder that is not empty is not.
bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// The date runs from year to second with leading zeros, so sorting by name sorts by time. 1 May
// 2024, 10:15:00 gives "Orvanto-P-Sicherung_2024-05-01_101500.tar.gz", with ".aes" added when
// encrypted. inspect reads the date back from this form, so both have to change together.
QString Backup::fileName(const QDateTime& when, bool encrypted)
{
    return QStringLiteral("Orvanto-P-Sicherung_%1.tar.gz%2")
        .arg(when.toString(QStringLiteral("yyyy-MM-dd_HHmmss")),
             encrypted ? QStringLiteral(".aes") : QString());
}

QString Backup::newArchivePath(const QString& folder, bool encrypted)
{
    const QDir dir(folder);
    const QString name = fileName(QDateTime::currentDateTime(), encrypted);
    // The stem ends at the first dot. A second backup within the same second gets "-2" before the
    // endings, as in "..._101500-2.tar.gz", a third "-3". The path is only chosen here, not
    // reserved.
    const QString stem = name.left(name.indexOf(QLatin1Char('.')));
    // Both the plain and the encrypted form of a name count as taken, so a listing sorted by
    // name keeps the order in which the backups were made.
    const auto taken = [&dir](const QString& s) {
        return QFileInfo::exists(dir.filePath(s + QStringLiteral(".tar.gz"))) ||
               QFileInfo::exists(dir.filePath(s + QStringLiteral(".tar.gz.aes")));
    };
    QString chosen = stem;
    for (int n = 2; taken(chosen); ++n)
        chosen = stem + QLatin1Char('-') + QString::number(n);
    return dir.filePath(chosen + name.mid(stem.size()));
}

// Used both to list backups and to keep earlier ones out of a new backup. The loose middle part
// also accepts the "-2" names from newArchivePath.
bool Backup::isBackupName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral(R"(^Orvanto-P-Sicherung_.*\.tar\.gz(\.aes)?$)"));
    return re.match(name).hasMatch();
}

// An ordinary backup fails on a database that cannot be copied instead of keeping it in a doubtful
// state; only restore asks for the lenient way.
Backup::Result Backup::create(const QString& home, const QString& archivePath, const QString& password)
{
    return make(home, archivePath, password, false);
}

// Builds the archive for create and for the safety copy in restore. With keepDamaged, a database
// that SQLite cannot copy goes in as its raw file, so that a broken installation can still be kept
// before it is replaced. The result carries a path only when ok is true.
Backup::Result Backup::make(const QString& home, const QString& archivePath, const QString& password,
                            bool keepDamaged)
{
    Result result;
    const QString shownHome = QDir::toNativeSeparators(home);
    if (!Home::isInstallation(home)) {
        result.error =
            QStringLiteral("Im Ordner \"%1\" ist keine Installation von Orvanto (P).").arg(shownHome);
        return result;
    }
    const QFileInfo target(archivePath);
    if (!QDir().mkpath(target.absolutePath())) {
        result.error = QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                           .arg(QDir::toNativeSeparators(target.absolutePath()));
        return result;
    }
    // Everything in the making stays in a hidden folder beside the archive, so the archive's
    // own name only ever holds a complete backup. The folder is named after this process, so a
    // later backup can tell the folder of a backup that was broken off.
    removeBrokenOffStaging(target.absolutePath());
    // The folder deletes itself with its contents on every return, including the database copies
    // and the unencrypted tar.
    QTemporaryDir staging(target.absolutePath() + QLatin1Char('/') + stagingPrefix(InstanceLock::self()) +
                          QStringLiteral("-XXXXXX"));
    if (!staging.isValid()) {
        result.error = QStringLiteral("Im Ordner \"%1\" kann nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(target.absolutePath()));
        return result;
    }
    const QString tarPath = staging.filePath(QStringLiteral("sicherung.tar.gz"));

    QStringList files;
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    // If the archive is written somewhere inside the installation, the walk meets this staging
    // folder, which must not be packed into itself.
    const QString stagingRoot = QFileInfo(staging.path()).absoluteFilePath();
    // The marks of running instances describe this moment, not the state being kept.
    const QString instances = QFileInfo(InstanceLock::folder(home)).absoluteFilePath() + QLatin1Char('/');
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        if (fi.absoluteFilePath().startsWith(stagingRoot) || fi.absoluteFilePath().startsWith(instances) ||
            !belongsInBackup(fi))
            continue;
        files.append(QDir(home).relativeFilePath(fi.absoluteFilePath()));
    }
    // A directory walk has no dependable order; sorting makes the order in the archive and its
    // manifest depend only on the names.
    files.sort();

    ArchivePtr a(archive_write_new());
    archive_write_add_filter_gzip(a.get());
    archive_write_set_format_pax_restricted(a.get());
    if (archive_write_open_filename(a.get(), QFile::encodeName(tarPath).constData()) != ARCHIVE_OK) {
        result.error =
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                .arg(QDir::toNativeSeparators(archivePath), QString::fromUtf8(archive_error_string(a.get())));
        return result;
    }
    QJsonArray list;
    int n = 0;
    for (const QString& rel : files) {
        const QString source = home + QLatin1Char('/') + rel;
        QString copy = source;
        if (isDatabase(rel)) {
            // Copies are numbered because databases in different folders may share a file name.
            copy = staging.filePath(QStringLiteral("db%1.s3db").arg(n++));
            if (const QString error = copyDatabase(source, copy); !error.isEmpty()) {
                if (!keepDamaged) {
                    result.error = error;
                    return result;
                }
                // Points back to the original, which also keeps the removal below from deleting
                // it.
                copy = source;
            }
        }
        Entry entry;
        if (!addFile(a.get(), rel, copy, entry)) {
            result.error = QStringLiteral("Die Datei \"%1\" kann nicht gesichert werden.")
                               .arg(QDir::toNativeSeparators(source));
            return result;
        }
        // Removing each copy at once means that normally only one database copy takes up space in
        // the staging folder at a time. The comparison protects the installation's own files.
        if (copy != source)
            QFile::remove(copy);
        list.append(QJsonObject{{QStringLiteral("path"), rel},
                                {QStringLiteral("size"), double(entry.size)},
                                {QStringLiteral("sha256"), QString::fromLatin1(entry.sha256)}});
    }
    // Goes in after all files, because their sizes and checksums are known only once they have
    // been read.
    const QJsonObject manifest{
        {QStringLiteral("format"), 1},
        {QStringLiteral("created"), QDateTime::currentDateTime().toString(Qt::ISODate)},
        {QStringLiteral("files"), list}};
    // Closing writes out what the compressor still holds, so a full disk may show only here; its
    // result counts as much as that of the writes before it.
    if (!addBytes(a.get(), kManifest, QJsonDocument(manifest).toJson(QJsonDocument::Compact)) ||
        archive_write_close(a.get()) != ARCHIVE_OK) {
        result.error =
            QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
                .arg(QDir::toNativeSeparators(archivePath), QString::fromUtf8(archive_error_string(a.get())));
        return result;
    }
    // The handle is released before the tar is encrypted or renamed, but after the last use of its
    // error text.
    a.reset();

    // An empty password means an unencrypted backup, which only needs renaming because the tar
    // already lies in a folder beside its destination.
    if (!password.isEmpty()) {
        result.error = BackupCipher::encrypt(tarPath, archivePath, password);
    } else if (!replaceFile(tarPath, archivePath)) {
        result.error = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(archivePath));
    }
    result.ok = result.error.isEmpty();
    if (result.ok)
        result.path = archivePath;
    return result;
}

// Reads a plain archive to its end and checks its sums without writing anything; databases are not
// opened. An encrypted archive is not read this way, so its file count and problem keep their
// initial values.
Backup::Info Backup::inspect(const QString& archivePath)
{
    Info info;
    const QFileInfo fi(archivePath);
    info.path = fi.absoluteFilePath();
    info.size = fi.size();
    info.encrypted = BackupCipher::isEncrypted(archivePath);
    if (info.encrypted) {
        // Without the password only the name tells the date.
        const QString format = QStringLiteral("yyyy-MM-dd_HHmmss");
        // Takes what follows the first underscore and cuts it to the 17 characters of the format:
        // "2024-05-01_101500.tar.gz.aes" becomes "2024-05-01_101500". A "-2" after the time is cut
        // off as well.
        const QString stamp = fi.fileName().section(QLatin1Char('_'), 1).left(format.size());
        info.created = QDateTime::fromString(stamp, format);
        return info;
    }
    const Unpacked u = unpack(archivePath, {});
    const Manifest m = parseManifest(u.manifest);
    info.created = m.created;
    info.files = int(m.files.size());
    info.problem = u.error.isEmpty() ? verify(u, m, {}, QDir::toNativeSeparators(archivePath)) : u.error;
    return info;
}

// Reverse name order puts later dates first. Since inspect reads each unencrypted archive
// completely, the time needed grows with the total size of the backups.
QList<Backup::Info> Backup::list(const QString& folder)
{
    QList<Info> result;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& fi : entries)
        if (isBackupName(fi.fileName()))
            result.append(inspect(fi.absoluteFilePath()));
    return result;
}

// Everything that can fail without touching the installation comes first: the lock check,
// decrypting, unpacking, verifying and the safety backup. Only then are entries exchanged.
Backup::Result Backup::restore(const QString& home, const QString& archivePath, const QString& password,
                               const QString& safetyFolder)
{
    Result result;
    const QString shown = QDir::toNativeSeparators(archivePath);
    if (!QFileInfo(archivePath).isFile()) {
        result.error = QStringLiteral("Die Datensicherung \"%1\" wurde nicht gefunden.").arg(shown);
        return result;
    }
    // Colleagues working on the installation would go on writing into databases that are no
    // longer the installation's.
    if (const QString refused = InstanceLock::refusal(home, QStringLiteral("Die Wiederherstellung"));
        !refused.isEmpty()) {
        result.error = refused;
        return result;
    }
    const QString parent = QFileInfo(home).absolutePath();
    // Unpacked beside the installation, on the same file system, so the final step is renames.
    QTemporaryDir staging(parent + QStringLiteral("/.orvanto-wiederherstellung-XXXXXX"));
    if (!staging.isValid()) {
        result.error = QStringLiteral("Im Ordner \"%1\" kann nicht geschrieben werden.")
                           .arg(QDir::toNativeSeparators(parent));
        return result;
    }
    QString tarPath = archivePath;
    if (BackupCipher::isEncrypted(archivePath)) {
        if (password.isEmpty()) {
            result.error =
                QStringLiteral("Die Datensicherung \"%1\" ist verschlüsselt. Bitte geben Sie ihr Kennwort "
                               "an.")
                    .arg(shown);
            return result;
        }
        // The decrypted tar lies in the staging folder and disappears with it; a plain archive is
        // read where it is.
        tarPath = staging.filePath(QStringLiteral("sicherung.tar.gz"));
        if (const QString error = BackupCipher::decrypt(archivePath, tarPath, password); !error.isEmpty()) {
            result.error = error;
            return result;
        }
    }
    const QString tree = staging.filePath(QStringLiteral("inhalt"));
    const Unpacked u = unpack(tarPath, tree);
    if (!u.error.isEmpty()) {
        result.error = u.error;
        return result;
    }
    if (const QString error = verify(u, parseManifest(u.manifest), tree, shown); !error.isEmpty()) {
        result.error = error;
        return result;
    }

    // The state being replaced is kept first, so a restore of the wrong backup can be undone.
    if (Home::isInstallation(home)) {
        // The safety copy uses the password of the backup being restored, so it is encrypted
        // exactly when a password was given. The lenient mode lets a damaged installation be
        // replaced too.
        const Result safety = make(home, newArchivePath(safetyFolder, !password.isEmpty()), password, true);
        if (!safety.ok) {
            result.error =
                QStringLiteral("Vor der Wiederherstellung konnte der jetzige Stand nicht gesichert werden; "
                               "es wurde nichts verändert.\n%1")
                    .arg(safety.error);
            return result;
        }
        // Set before the exchange, so the caller learns where the safety copy lies even if a later
        // move fails.
        result.path = safety.path;
    }

    // Each top-level entry of the backup takes the place of its namesake; what is moved aside
    // comes back if a later move fails.
    const QString aside = staging.filePath(QStringLiteral("vorher"));
    QDir().mkpath(aside);
    QDir().mkpath(home);
    QList<QPair<QString, bool>> moved; // name, whether an older entry was moved aside
    // Whole top-level entries are exchanged, not merged: a replaced folder loses files that the
    // backup lacks, while top-level entries missing from the backup stay as they are.
    const QStringList top = QDir(tree).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : top) {
        const QString current = home + QLatin1Char('/') + name;
        const bool existed = QFileInfo::exists(current);
        // The old entry has to move away first, because a rename cannot replace a folder that
        // still has contents.
        bool ok = !existed || replaceFile(current, aside + QLatin1Char('/') + name);
        if (ok && !replaceFile(tree + QLatin1Char('/') + name, current)) {
            // The current name is not in moved yet, so its old entry is put back here; the loop
            // below undoes only the names completed earlier.
            if (existed)
                replaceFile(aside + QLatin1Char('/') + name, current);
            ok = false;
        }
        if (!ok) {
            // Works backwards: each new entry returns to the unpacked tree to free its name, then
            // the older one, if there was one, comes back.
            for (auto it = moved.crbegin(); it != moved.crend(); ++it) {
                const QString back = home + QLatin1Char('/') + it->first;
                replaceFile(back, tree + QLatin1Char('/') + it->first);
                if (it->second)
                    replaceFile(aside + QLatin1Char('/') + it->first, back);
            }
            result.error =
                QStringLiteral("\"%1\" konnte nicht ersetzt werden; die Installation ist unverändert.")
                    .arg(QDir::toNativeSeparators(current));
            return result;
        }
        moved.append({name, existed});
    }
    // On return the staging folder is deleted together with everything moved aside; from then on
    // only the safety backup holds the previous state.
    result.ok = true;
    return result;
}

} // namespace orv::core
