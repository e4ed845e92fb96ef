/*
 * Walks a folder tree, hidden files included, and builds a map sorted by relative path, so that
 * two snapshots can be compared directly.
 */
#include "support/FileSums.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace orv::test {

QMap<QString, QByteArray> fileSums(const QString& home, const QStringList& nameFilters)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(home, nameFilters, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened keeps its entry. The ten-byte text cannot equal a 32-byte
        // SHA-256 digest, so lost access shows as a change.
        sums.insert(QDir(home).relativeFilePath(path),
                    f.open(QIODevice::ReadOnly)
                        ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                        : QByteArray("unreadable"));
    }
    return sums;
}

} // namespace orv::test
