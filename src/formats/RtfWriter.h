#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace orv::formats {

// Writes a QTextDocument as Rich Text Format that word processors and the RTF reader of this
// library take back: font name and size, bold, italic, underline, superscript, subscript, colour,
// paragraph alignment and tab stops (kept in points). Text is Windows-1252 (\'xx) where that code
// page has the character and \uN with a '?' fallback elsewhere.
class RtfWriter
{
public:
    QByteArray write(const QTextDocument& document) const;
    // Writes the file completely or not at all; false with errorString() when that fails.
    bool writeFile(const QTextDocument& document, const QString& path);
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace orv::formats
