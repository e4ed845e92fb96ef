/*
 * Collects rows as one growing QString and encodes it only when data() or writeFile() asks for
 * bytes. addValue first turns a value into text by its type, then decides on quotes from the
 * dialect. Nothing clears the collected text, so later output contains the earlier rows too.
 */
#include "formats/CsvWriter.h"

#include "formats/CellText.h"
#include "formats/Cp1252.h"
#include "formats/FormatError.h"

#include <QSaveFile>

namespace orv::formats {

CsvWriter::CsvWriter(const CsvDialect& dialect) : m_dialect(dialect) {}

void CsvWriter::addRow(const QVariantList& values)
{
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            m_text.append(QLatin1Char(m_dialect.separator));
        addValue(values.at(i));
    }
    m_text.append(QString::fromLatin1(m_dialect.lineEnd));
}

void CsvWriter::addValue(const QVariant& value)
{
    const bool isText = value.typeId() == QMetaType::QString;
    QString s;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0,3.
    // QString::number ignores the locale, so the decimal sign to replace is always a point.
    if (value.typeId() == QMetaType::Double)
        s = QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    else if (value.typeId() == QMetaType::QDate)
        s = CellText::date(value.toDate());
    else if (value.typeId() == QMetaType::Bool)
        s = CellText::boolean(value.toBool());
    else if (value.isValid())
        s = value.toString();

    const QChar sep = QLatin1Char(m_dialect.separator);
    bool quote = false;
    switch (m_dialect.quoting) {
    case CsvDialect::Quoting::All:
        quote = true;
        break;
    case CsvDialect::Quoting::Text:
        quote = isText;
        break;
    case CsvDialect::Quoting::Never:
        // A reader that knows no quotes cannot take such a value anyway; quoting it at least keeps
        // the line together for every reader that does.
        quote = s.contains(sep) || s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) ||
                s.startsWith(QLatin1Char('"'));
        break;
    }
    // A bare number must not split the line either (a decimal comma under a "," separator).
    if (!quote && !isText && s.contains(sep))
        quote = true;
    if (!quote) {
        m_text.append(s);
        return;
    }
    m_text.append(QLatin1Char('"'));
    // Doubling the inner quotes lets CsvReader restore them: a"b is written as "a""b".
    m_text.append(QString(s).replace(QLatin1String("\""), QLatin1String("\"\"")));
    m_text.append(QLatin1Char('"'));
}

QByteArray CsvWriter::data() const
{
    switch (m_dialect.encoding) {
    case CsvDialect::Encoding::Windows1252:
        return Cp1252::encode(m_text);
    case CsvDialect::Encoding::Utf8:
        return m_text.toUtf8();
    case CsvDialect::Encoding::Utf8WithBom:
        return QByteArray("\xEF\xBB\xBF") + m_text.toUtf8();
    }
    return {};
}

int CsvWriter::unmappableCount() const
{
    if (m_dialect.encoding != CsvDialect::Encoding::Windows1252)
        return 0;
    int missing = 0;
    // Asks the same encodeChar as Cp1252::encode, so the count matches the '?' substituted there.
    for (const QChar ch : m_text)
        if (Cp1252::encodeChar(ch.unicode()) < 0)
            ++missing;
    return missing;
}

bool CsvWriter::writeFile(const QString& path)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(); returning
    // before that leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(data()) < 0 || !file.commit()) {
        m_error = FormatError::cannotOpen(path, FormatError::Action::Write).message();
        return false;
    }
    m_error.clear();
    return true;
}

} // namespace orv::formats
