#pragma once

#include <QByteArray>
#include <QString>

namespace orv::core {

class Session;

// Pictures (logo, signature) are kept in their rows as bitmap files, whatever format the user
// picked them from, so that the reports and other readers of the database find what they expect.
namespace BitmapPicture {

// The picture in the file as BMP bytes; empty when the file cannot be read as a picture.
QByteArray fromFile(const QString& path);
// The blank picture "leer.bmp" of the standard report folder, which stands for "no picture". The
// folder is fixed under the home, so it is found even before an election is current.
QByteArray blank(const QString& home, const QString& pfad_std_reports);

} // namespace BitmapPicture
} // namespace orv::core
