#include "formats/CsvReader.h"

#include "formats/Cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace orv::formats {

CsvReader::CsvReader(const CsvDialect& dialect) : m_dialect(dialect) {}

QString CsvReader::decode(const QByteArray& bytes, CsvDialect::Encoding* found)
{
    CsvDialect::Encoding encoding = CsvDialect::Encoding::Windows1252;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding = CsvDialect::Encoding::Utf8WithBom;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes);
        if (utf8.hasError())
            text = Cp1252::decode(bytes);
        else
            encoding = CsvDialect::Encoding::Utf8;
    }
    if (found)
        *found = encoding;
    return text;
}

QList<QStringList> CsvReader::read(const QByteArray& bytes)
{
    m_error.clear();
    const QString text = decode(bytes, &m_encoding);
    const QChar sep = QLatin1Char(m_dialect.separator);
    const QChar quote = QLatin1Char('"');

    QList<QStringList> rows;
    QStringList row;
    QString value;
    bool quoted = false; // inside an open quote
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
                value.append(c);
            } else if (i + 1 < n && text.at(i + 1) == quote) {
                value.append(quote);
                ++i;
            } else {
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
            // A line without a single character carries no record.
            if (rowStarted || !value.isEmpty())
                endRow();
        } else if (c == quote && value.trimmed().isEmpty()) {
            // A quote opens a quoted value only at its start (blanks before it are dropped); a
            // quote in the middle of a bare value is an ordinary character.
            value.clear();
            quoted = true;
            rowStarted = true;
        } else {
            value.append(c);
            rowStarted = true;
        }
    }
    if (quoted)
        m_error = QStringLiteral("Ein Anführungszeichen wurde nicht geschlossen.");
    if (rowStarted || !value.isEmpty())
        endRow();
    return rows;
}

bool CsvReader::readFile(const QString& path, QList<QStringList>& rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    rows = read(file.readAll());
    return true;
}

} // namespace orv::formats
