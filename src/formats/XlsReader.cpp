#include "formats/XlsReader.h"

#include "formats/XlsBiffParser.h"
#include "formats/XlsContainer.h"
#include "formats/XlsWorkbookData.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace orv::formats {

namespace {

// Beyond this a double no longer holds every whole number exactly, and Excel shows 15 digits.
constexpr double kLargestWhole = 1e15;

QString twoDigits(int value)
{
    const char16_t digits[2] = {static_cast<char16_t>(u'0' + value / 10),
                                static_cast<char16_t>(u'0' + value % 10)};
    return QString(reinterpret_cast<const QChar*>(digits), 2);
}

// dd.MM.yyyy without QDate::toString, which parses its pattern for every one of thousands of
// birth dates.
QString dateText(QDate date)
{
    int y, m, d;
    date.getDate(&y, &m, &d);
    char16_t buf[10] = {static_cast<char16_t>(u'0' + d / 10),
                        static_cast<char16_t>(u'0' + d % 10),
                        u'.',
                        static_cast<char16_t>(u'0' + m / 10),
                        static_cast<char16_t>(u'0' + m % 10),
                        u'.',
                        static_cast<char16_t>(u'0' + y / 1000),
                        static_cast<char16_t>(u'0' + y / 100 % 10),
                        static_cast<char16_t>(u'0' + y / 10 % 10),
                        static_cast<char16_t>(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(buf), 10);
}

QString timeText(QTime time, bool seconds)
{
    QString text = twoDigits(time.hour()) + QLatin1Char(':') + twoDigits(time.minute());
    if (seconds)
        text += QLatin1Char(':') + twoDigits(time.second());
    return text;
}

QString numberText(double value, const XlsNumberFormat& format)
{
    if (value == std::floor(value) && std::fabs(value) < kLargestWhole) {
        const auto whole = static_cast<qint64>(value);
        if (format.kind == XlsNumberFormat::Kind::ZeroPadded && whole >= 0)
            return QStringLiteral("%1").arg(whole, format.width, 10, QLatin1Char('0'));
        return QString::number(whole);
    }
    // The program writes numbers with a decimal comma.
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString errorText(int code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    case 0x2A:
        return QStringLiteral("#N/A");
    default:
        return QStringLiteral("#ERROR");
    }
}

XlsCell makeCell(const XlsWorkbookData& data, const XlsWorkbookData::Cell& c)
{
    switch (c.kind) {
    case XlsCell::Kind::Text:
        return XlsCell(XlsCell::Kind::Text, data.strings.at(c.string));
    case XlsCell::Kind::Bool:
        return XlsCell(XlsCell::Kind::Bool, c.value != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"),
                       c.value);
    case XlsCell::Kind::Error:
        return XlsCell(XlsCell::Kind::Error, errorText(static_cast<int>(c.value)));
    case XlsCell::Kind::Number: {
        static const XlsNumberFormat plain;
        const XlsNumberFormat& format = c.xf < data.xfFormats.size() ? data.xfFormats[c.xf] : plain;
        QDate date;
        QTime time;
        if (format.isDate() && XlsNumberFormat::serialToDate(c.value, data.system1904, &date, &time)) {
            QString text;
            if (format.kind == XlsNumberFormat::Kind::Time)
                text = timeText(time, format.seconds);
            else if (format.kind == XlsNumberFormat::Kind::DateTime)
                text = dateText(date) + QLatin1Char(' ') + timeText(time, format.seconds);
            else
                text = dateText(date);
            return XlsCell(XlsCell::Kind::Date, text, c.value, date, time);
        }
        return XlsCell(XlsCell::Kind::Number, numberText(c.value, format), c.value);
    }
    case XlsCell::Kind::Date:
    case XlsCell::Kind::Empty:
        break;
    }
    return {};
}

} // namespace

XlsReader::XlsReader() = default;

XlsReader XlsReader::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        XlsReader reader;
        reader.m_error = QStringLiteral("Cannot read \"%1\": %2").arg(path, file.errorString());
        return reader;
    }
    return fromData(file.readAll(), path);
}

XlsReader XlsReader::fromData(const QByteArray& data, const QString& name)
{
    XlsReader reader;
    QByteArray stream;
    QString reason;
    if (!XlsContainer::readWorkbookStream(data, &stream, &reason)) {
        reader.m_error = QStringLiteral("Cannot read \"%1\": %2").arg(name, reason);
        return reader;
    }
    auto book = std::make_shared<XlsWorkbookData>();
    XlsBiffParser parser(stream);
    if (!parser.parse(book.get())) {
        reader.m_error = QStringLiteral("Cannot read \"%1\": %2").arg(name, parser.error());
        return reader;
    }
    reader.m_data = std::move(book);
    return reader;
}

QStringList XlsReader::sheetNames() const
{
    QStringList names;
    if (m_data)
        for (const auto& sheet : m_data->sheets)
            names.append(sheet.name);
    return names;
}

int XlsReader::sheetCount() const
{
    return m_data ? static_cast<int>(m_data->sheets.size()) : 0;
}

int XlsReader::rowCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? m_data->sheets[static_cast<size_t>(sheet)].rowCount : 0;
}

int XlsReader::columnCount(int sheet) const
{
    return sheet >= 0 && sheet < sheetCount() ? m_data->sheets[static_cast<size_t>(sheet)].columnCount : 0;
}

XlsCell XlsReader::cell(int row, int column, int sheet) const
{
    if (row < 0 || row >= rowCount(sheet) || column < 0)
        return {};
    const auto& s = m_data->sheets[static_cast<size_t>(sheet)];
    const auto begin = s.cells.begin() + s.rowStart[static_cast<size_t>(row)];
    const auto end = s.cells.begin() + s.rowStart[static_cast<size_t>(row) + 1];
    const auto it = std::lower_bound(begin, end, column,
                                     [](const XlsWorkbookData::Cell& c, int col) { return c.column < col; });
    if (it == end || it->column != column)
        return {};
    return makeCell(*m_data, *it);
}

XlsCell XlsReader::cell(int row, QStringView columnLetters, int sheet) const
{
    return cell(row, columnIndex(columnLetters), sheet);
}

QList<QStringList> XlsReader::rows(int sheet) const
{
    QList<QStringList> result;
    const int count = rowCount(sheet);
    if (count == 0)
        return result;
    const auto& s = m_data->sheets[static_cast<size_t>(sheet)];
    result.reserve(count);
    size_t i = 0;
    for (int row = 0; row < count; ++row) {
        QStringList texts(s.columnCount);
        for (; i < s.cells.size() && s.cells[i].row == static_cast<quint32>(row); ++i)
            texts[s.cells[i].column] = makeCell(*m_data, s.cells[i]).text();
        result.append(std::move(texts));
    }
    return result;
}

int XlsReader::columnIndex(QStringView letters)
{
    if (letters.isEmpty() || letters.size() > 3)
        return -1;
    int index = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            return -1;
        index = index * 26 + (u - u'A' + 1);
    }
    return index - 1;
}

} // namespace orv::formats
