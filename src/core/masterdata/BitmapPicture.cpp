/*
 * Loads picture files and encodes them again as BMP in memory, with an empty array for failure in
 * loading or saving.
 */
#include "core/masterdata/BitmapPicture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace orv::core::BitmapPicture {

QByteArray fromFile(const QString& path)
{
    QImage image;
    if (!image.load(path))
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        return {};
    return bytes;
}

QByteArray blank(const QString& home, const QString& pfad_std_reports)
{
    // Without a configured report folder, the one under the home is used.
    const QString folder =
        pfad_std_reports.isEmpty() ? QDir(home).filePath(QStringLiteral("std_reports")) : pfad_std_reports;
    return fromFile(QDir(folder).filePath(QStringLiteral("leer.bmp")));
}

} // namespace orv::core::BitmapPicture
