/*
 * Turns the bytes of a separated file into rows in two steps: decode picks the code page and
 * yields text, then read walks that text once, character by character, with a flag for being
 * inside quotes. Faults in the content do not stop the parse; the first one noted stays in
 * m_error, which read resets at its start, and the rows come back regardless. readFile adds only
 * the file access.
 */
#include "formats/CsvReader.h"

#include "formats/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace orv::formats {

CsvReader::CsvReader(const CsvDialect& dialect) : m_dialect(dialect) {}

namespace {

// The first line, counted from 1, that holds bytes that are no UTF-8; 0 when all are.
int firstLineNotUtf8(QByteArrayView bytes)
{
    // Lines are cut at LF, a byte that never occurs inside a multi-byte UTF-8 sequence, so no
    // character is split between two lines.
    int line = 1;
    for (qsizetype start = 0; start < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        // Stateless makes a sequence cut off at the line's end count as an error instead of being
        // held back for more input.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(bytes.sliced(start, end - start)); // decodes only when taken
        Q_UNUSED(decoded);
        if (utf8.hasError())
            return line;
        start = end + 1;
    }
    return 0;
}

} // namespace

QString CsvReader::decode(const QByteArray& bytes, CsvDialect::Encoding* found, int* badLine)
{
    CsvDialect::Encoding encoding = CsvDialect::Encoding::Windows1252;
    QString text;
    if (badLine)
        *badLine = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = CsvDialect::Encoding::Utf8WithBom;
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(body);
        if (utf8.hasError() && badLine)
            *badLine = firstLineNotUtf8(body);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        // Windows-1252 can serve as the fallback because decodeByte has a character for every
        // byte; a lone 0xE4, for instance, is invalid UTF-8 and becomes ä. Pure ASCII passes as
        // UTF-8.
        if (utf8.hasError())
            text = Cp1252::decode(bytes);
        else
            encoding = CsvDialect::Encoding::Utf8;
    }
    if (found)
        *found = encoding;
    return text;
}

QList<QStringList> CsvReader::read(const QByteArray& bytes, const QString& name)
{
    m_error = {};
    int badLine = 0;
    const QString text = decode(bytes, &m_encoding, &badLine);
    if (badLine > 0)
        m_error = FormatError(
            name, QStringLiteral("Die Datei ist als UTF-8 gekennzeichnet, die Zeile ist es nicht."), badLine);
    const QChar sep = QLatin1Char(m_dialect.separator);
    const QChar quote = QLatin1Char('"');

    QList<QStringList> rows;
    QStringList row;
    QString value;
    bool quoted = false; // inside an open quote
    int line = 1;
    int quoteLine = 0; // where the open quote began
    bool rowStarted = false;
    const auto endValue = [&] {
        row.append(m_dialect.trimValues ? value.trimmed() : value);
        value.clear();
    };
    const auto endRow = [&] {
        endValue();
        rows.append(row);
        row.clear();
        rowStarted = false;
    };

    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c != quote) {
                // A CR followed by LF is not counted here, as the LF counts next, so a CRLF inside
                // quotes adds one line.
                if (c == QLatin1Char('\n') ||
                    (c == QLatin1Char('\r') && (i + 1 == n || text.at(i + 1) != QLatin1Char('\n'))))
                    ++line;
                value.append(c);
            } else if (i + 1 < n && text.at(i + 1) == quote) {
                // A doubled quote stands for one: "a""b" gives a"b. Skipping the second keeps it
                // from closing the value.
                value.append(quote);
                ++i;
            } else {
                // Text after the closing quote is still appended to the value, up to the next
                // separator or line end.
                quoted = false;
            }
            continue;
        }
        if (c == sep) {
            rowStarted = true;
            endValue();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++line;
            // A line without a single character carries no record.
            if (rowStarted || !value.isEmpty())
                endRow();
        } else if (c == quote && value.trimmed().isEmpty()) {
            // A quote opens a quoted value only at its start (blanks before it are dropped); a
            // quote in the middle of a bare value is an ordinary character.
            value.clear();
            quoted = true;
            quoteLine = line;
            rowStarted = true;
        } else {
            value.append(c);
            rowStarted = true;
        }
    }
    if (quoted && m_error.isEmpty())
        m_error =
            FormatError(name, QStringLiteral("Ein Anführungszeichen wurde nicht geschlossen."), quoteLine);
    // The last line may lack a line end. A row ending in a separator gets a final empty value, so
    // "a;" gives two values.
    if (rowStarted || !value.isEmpty())
        endRow();
    return rows;
}

bool CsvReader::readFile(const QString& path, QList<QStringList>& rows)
{
    QFile file(path);
    // When opening fails, rows stays as the caller passed it.
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = FormatError::cannotOpen(path);
        return false;
    }
    rows = read(file.readAll(), path);
    return m_error.isEmpty();
}

} // namespace orv::formats
