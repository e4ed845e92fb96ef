#include "formats/FdfWriter.h"

#include <QSaveFile>

namespace orv::formats {

namespace {

// A text string as UTF-16BE with its byte order mark, in hex: no escaping rules to get wrong and no
// code page to lose characters in.
QByteArray hexText(const QString& text)
{
    QByteArray out = "<FEFF";
    for (const QChar ch : text)
        out += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
    out += '>';
    return out;
}

// Field and file names are plain ASCII in practice and stay readable as literal strings; anything
// else goes the safe hex way.
QByteArray nameString(const QString& name)
{
    QByteArray literal = "(";
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c < 0x20 || c > 0x7E)
            return hexText(name);
        if (c == '(' || c == ')' || c == '\\')
            literal += '\\';
        literal += static_cast<char>(c);
    }
    literal += ')';
    return literal;
}

} // namespace

QByteArray FdfWriter::content(const QString& pdfFileName, const Fields& fields)
{
    QByteArray out;
    const auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line("%FDF-1.2");
    line("1 0 obj");
    line("<<");
    line("/FDF << /Fields [");
    for (const auto& [name, value] : fields)
        line("<< /V " + hexText(value) + "/T " + nameString(name) + ">>");
    line("]");
    line("/F " + nameString(pdfFileName) + ">>");
    line(">>");
    line("endobj");
    line("trailer");
    line("<<");
    line("/Root 1 0 R");
    line(">>");
    line("%%EOF");
    return out;
}

QString FdfWriter::write(const QString& path, const QString& pdfFileName, const Fields& fields)
{
    QSaveFile file(path);
    const QByteArray bytes = content(pdfFileName, fields);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    return {};
}

} // namespace orv::formats
