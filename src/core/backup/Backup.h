#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace orv::core {

// Backups of a whole installation: every database copied through SQLite's online backup (so a
// copy made while colleagues keep working is consistent), plus the templates, text blocks,
// blank forms and pictures, in one dated archive (tar.gz), optionally encrypted with a password.
// Each archive ends with a list of its files and their SHA-256 sums; a restore checks all of it
// before it replaces anything.
class Backup
{
public:
    struct Result
    {
        bool ok = false;
        QString error; // German, names the file
        QString path;  // the archive written (create) or the safety backup made first (restore)
    };

    struct Info
    {
        QString path;
        QDateTime created; // from the archive's own list; invalid when it cannot be read
        qint64 size = 0;
        bool encrypted = false;
        int files = 0;
        QString problem; // German; empty when the archive looks sound
    };

    // "Orvanto-P-Sicherung_2026-12-14_093000.tar.gz", ".tar.gz.aes" when encrypted.
    static QString fileName(const QDateTime& when, bool encrypted);
    // A path in folder for a backup made now that no earlier backup holds: two backups within one
    // second (a restore right after a backup keeps the current state first) get "-2", "-3", ...
    // after the time, so the later never takes the place of the earlier.
    static QString newArchivePath(const QString& folder, bool encrypted);
    // True for names that fileName gives.
    static bool isBackupName(const QString& name);

    // Writes the archive completely or not at all. An empty password writes it unencrypted.
    static Result create(const QString& home, const QString& archivePath, const QString& password = {});

private:
    // With keepDamaged, a database that SQLite cannot copy (the damage a restore is often made
    // for) goes into the archive byte for byte instead of stopping the backup.
    static Result make(const QString& home, const QString& archivePath, const QString& password,
                       bool keepDamaged);

public:
    // The backups in a folder, newest first.
    static QList<Info> list(const QString& folder);
    static Info inspect(const QString& archivePath);

    // Unpacks and checks the archive beside the installation, backs the current state up into
    // safetyFolder (with the same password), and only then puts the backup in its place.
    static Result restore(const QString& home, const QString& archivePath, const QString& password,
                          const QString& safetyFolder);
};

} // namespace orv::core
