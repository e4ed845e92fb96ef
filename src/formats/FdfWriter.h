#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace orv::formats {

// Writes a form data file (FDF 1.2): the blank PDF's file name and one value per named field, in
// the order given. Viewers open the named blank form next to the file and fill it in.
class FdfWriter
{
public:
    using Fields = QList<QPair<QString, QString>>;

    // Writes the file completely or not at all; returns an empty string on success, otherwise the
    // reason.
    static QString write(const QString& path, const QString& pdfFileName, const Fields& fields);

    // The file's bytes. Every value is a UTF-16BE hex string, so any character, parenthesis or
    // backslash arrives intact; the file itself is plain ASCII with CR LF line ends.
    static QByteArray content(const QString& pdfFileName, const Fields& fields);
};

} // namespace orv::formats
