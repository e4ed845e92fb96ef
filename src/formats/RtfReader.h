#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace orv::formats {

// Reads a Rich Text Format text block into a QTextDocument: font name and size, bold, italic,
// underline, superscript, subscript, colour, paragraph alignment and tab stops. Bytes written as
// \'xx and bare 8-bit bytes are Windows-1252; \uN is a UTF-16 unit followed by \ucN fallback
// characters, which are skipped. Pictures, fields' instructions, style sheets, document
// information and every destination marked \* are left out. Tab stops are kept in points.
class RtfReader
{
public:
    // Replaces the document's content. False, with errorString(), when the bytes do not start an
    // RTF document; damaged RTF after the start is read as far as it makes sense.
    bool read(const QByteArray& rtf, QTextDocument* document);
    bool readFile(const QString& path, QTextDocument* document);
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace orv::formats
