#include "formats/XlsWriter.h"

#include "formats/FormatError.h"
#include "formats/NumberFormat.h"
#include "formats/XlsContainer.h"

#include <QDate>
#include <QHashFunctions>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orv::formats {

namespace {

// A record body may hold at most this many bytes; longer data goes on in CONTINUE records.
constexpr int kMaxRecordBody = 8224;

constexpr quint16 kDefaultXf = 15;
constexpr quint16 kBoldXf = 16;
constexpr quint16 kDateXf = 17;
constexpr quint16 kDateFormat = 164; // the first number a workbook's own formats may have

void put16(QByteArray* out, quint16 v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out->append(b, 2);
}

void put32(QByteArray* out, quint32 v)
{
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    out->append(b, 4);
}

void putDouble(QByteArray* out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    put32(out, static_cast<quint32>(bits));
    put32(out, static_cast<quint32>(bits >> 32));
}

void putRecord(QByteArray* out, quint16 type, const QByteArray& body)
{
    put16(out, type);
    put16(out, static_cast<quint16>(body.size()));
    out->append(body);
}

bool fitsOneByte(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Characters of a BIFF8 string: one byte each when every character is below 256, else UTF-16LE.
void putChars(QByteArray* out, const QChar* chars, qsizetype count, bool wide)
{
    if (wide) {
        for (qsizetype i = 0; i < count; ++i)
            put16(out, chars[i].unicode());
    } else {
        const qsizetype start = out->size();
        out->resize(start + count);
        char* dst = out->data() + start;
        for (qsizetype i = 0; i < count; ++i)
            dst[i] = static_cast<char>(chars[i].unicode());
    }
}

QByteArray bof(quint16 substream)
{
    QByteArray b;
    put16(&b, 0x0600); // BIFF8
    put16(&b, substream);
    put16(&b, 0x0DBB); // build and year of the Excel 97 that wrote the format
    put16(&b, 0x07CC);
    put32(&b, 0);
    put32(&b, 0x06);
    return b;
}

QByteArray font(bool bold)
{
    QByteArray b;
    put16(&b, 200);               // 10 point, in twips
    put16(&b, bold ? 0x0001 : 0); // the old bold flag, which some readers look at instead of the weight
    put16(&b, 0x7FFF);            // automatic colour
    put16(&b, bold ? 700 : 400);
    put16(&b, 0);      // no super- or subscript
    b.append(4, '\0'); // underline, family, character set, reserved
    const QString name = QStringLiteral("Arial");
    b.append(static_cast<char>(name.size()));
    b.append('\0');
    putChars(&b, name.constData(), name.size(), false);
    return b;
}

QByteArray xf(quint16 fontIndex, bool style, quint8 usedAttributes, quint16 numberFormat = 0)
{
    QByteArray b;
    put16(&b, fontIndex);
    put16(&b, numberFormat);
    put16(&b, style ? 0xFFF5 : 0x0001); // locked; a style, or a cell based on style 0
    b.append(static_cast<char>(0x20));  // aligned to the bottom
    b.append('\0');                     // no rotation
    b.append('\0');                     // no indent
    b.append(static_cast<char>(usedAttributes));
    put32(&b, 0); // no borders
    put32(&b, 0);
    put16(&b, 0x20C0); // default pattern colours
    return b;
}

} // namespace

XlsWriter::XlsWriter() : m_sheetName(QStringLiteral("Sheet1")) {}

void XlsWriter::setSheetName(const QString& name)
{
    QString clean = name;
    for (QChar& c : clean)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = QLatin1Char('_');
    clean.truncate(31);
    m_sheetName = clean.isEmpty() ? QStringLiteral("Sheet1") : clean;
}

bool XlsWriter::checkRow(int columns, const std::function<qsizetype(int)>& lengthOf)
{
    if (m_rows >= kMaxRows) {
        m_error = QStringLiteral("Ein .xls-Tabellenblatt fasst höchstens %1 Zeilen.").arg(kMaxRows);
        return false;
    }
    if (columns > kMaxColumns) {
        m_error = QStringLiteral("Ein .xls-Tabellenblatt fasst höchstens %1 Spalten, die Zeile hat %2.")
                      .arg(kMaxColumns)
                      .arg(columns);
        return false;
    }
    for (int i = 0; i < columns; ++i) {
        const qsizetype length = lengthOf(i);
        if (length > kMaxTextLength) {
            m_error =
                QStringLiteral("Zeile %1, Spalte %2: Ein Text mit %3 Zeichen ist länger als die %4, die eine "
                               ".xls-Zelle fasst.")
                    .arg(m_rows + 1)
                    .arg(i + 1)
                    .arg(length)
                    .arg(kMaxTextLength);
            return false;
        }
    }
    return true;
}

bool XlsWriter::setHeader(const QStringList& captions)
{
    if (m_rows != 0) {
        m_error = QStringLiteral("Die Kopfzeile muss die erste Zeile sein.");
        return false;
    }
    if (!checkRow(static_cast<int>(captions.size()), [&](int i) { return captions.at(i).size(); }))
        return false;
    for (int i = 0; i < captions.size(); ++i)
        addText(i, captions.at(i), kBoldXf);
    m_columns = std::max(m_columns, static_cast<int>(captions.size()));
    ++m_rows;
    return true;
}

bool XlsWriter::addRow(const QVariantList& values)
{
    const auto lengthOf = [&](int i) {
        const QVariant& v = values.at(i);
        return v.typeId() == QMetaType::QString ? static_cast<const QString*>(v.constData())->size() : 0;
    };
    if (!checkRow(static_cast<int>(values.size()), lengthOf))
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        switch (v.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            break;
        case QMetaType::QString:
            addText(i, *static_cast<const QString*>(v.constData()), kDefaultXf);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            addNumber(i, v.toDouble(), kDefaultXf);
            break;
        case QMetaType::Bool: {
            QByteArray b;
            put16(&b, static_cast<quint16>(m_rows));
            put16(&b, static_cast<quint16>(i));
            put16(&b, kDefaultXf);
            b.append(static_cast<char>(v.toBool() ? 1 : 0));
            b.append('\0');
            putRecord(&m_cells, 0x0205, b); // BOOLERR
            break;
        }
        case QMetaType::QDate: {
            const QDate date = v.toDate();
            if (const auto serial = NumberFormat::dateToSerial(date))
                addNumber(i, *serial, kDateXf);
            else
                addText(i, date.toString(QStringLiteral("dd.MM.yyyy")), kDefaultXf);
            break;
        }
        default:
            addText(i, v.toString(), kDefaultXf);
            break;
        }
    }
    m_columns = std::max(m_columns, static_cast<int>(values.size()));
    ++m_rows;
    return true;
}

bool XlsWriter::addCells(const std::vector<Cell>& cells)
{
    const auto lengthOf = [&](int i) -> qsizetype {
        const Cell& cell = cells[std::size_t(i)];
        if (cell.kind != Cell::Kind::Text)
            return 0;
        // A text never has more characters than bytes; only a long one is counted exactly.
        return cell.utf8.size() <= kMaxTextLength ? cell.utf8.size() : QString::fromUtf8(cell.utf8).size();
    };
    if (!checkRow(static_cast<int>(cells.size()), lengthOf))
        return false;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        if (cell.kind == Cell::Kind::Text)
            addText(int(i), cell.utf8, kDefaultXf);
        else if (cell.kind == Cell::Kind::Number)
            addNumber(int(i), cell.number, kDefaultXf);
    }
    m_columns = std::max(m_columns, static_cast<int>(cells.size()));
    ++m_rows;
    return true;
}

QByteArrayView XlsWriter::keyOf(quint32 number) const
{
    const qsizetype start = m_keyStarts[number];
    const qsizetype end =
        number + 1 < m_keyStarts.size() ? qsizetype(m_keyStarts[number + 1]) : m_keys.size();
    return QByteArrayView(m_keys.constData() + start, end - start);
}

quint32 XlsWriter::sharedString(QByteArrayView utf8)
{
    ++m_stringRefs;
    // An open-addressed table over the texts' bytes kept in one buffer: a list of tens of
    // thousands of candidates has close to a million different texts, and a hash of separate
    // string copies spends most of an export allocating and freeing them.
    const auto hash = static_cast<quint32>(qHash(utf8));
    if ((m_keyStarts.size() + 1) * 2 > m_slots.size()) {
        std::vector<Slot> grown(std::max<std::size_t>(1024, m_slots.size() * 2));
        const std::size_t mask = grown.size() - 1;
        for (const Slot& slot : m_slots) {
            if (slot.numberPlusOne == 0)
                continue;
            std::size_t i = slot.hash & mask;
            while (grown[i].numberPlusOne != 0)
                i = (i + 1) & mask;
            grown[i] = slot;
        }
        m_slots.swap(grown);
    }
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    for (; m_slots[i].numberPlusOne != 0; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (slot.hash == hash && keyOf(slot.numberPlusOne - 1) == utf8)
            return slot.numberPlusOne - 1;
    }
    const auto number = static_cast<quint32>(m_keyStarts.size());
    m_slots[i] = Slot{hash, number + 1};
    m_keyStarts.push_back(static_cast<quint32>(m_keys.size()));
    m_keys.append(utf8.data(), utf8.size());
    encodeString(utf8);
    return number;
}

void XlsWriter::encodeString(QByteArrayView utf8)
{
    // Each new text is encoded once, here, as the table will hold it (length, flag, characters);
    // saving then only cuts this run into records. Plain ASCII is its own one-byte form.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii) {
        put16(&m_stringData, static_cast<quint16>(utf8.size()));
        m_stringData.append('\0');
        m_stringData.append(utf8.data(), utf8.size());
        return;
    }
    m_chars.resize(utf8.size());
    QChar* start = m_chars.data();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QChar* end = decoder.appendToBuffer(start, utf8);
    const qsizetype count = end - start;
    const bool wide = std::any_of(start, end, [](QChar c) { return c.unicode() > 0xFF; });
    put16(&m_stringData, static_cast<quint16>(count));
    m_stringData.append(static_cast<char>(wide ? 1 : 0));
    putChars(&m_stringData, start, count, wide);
}

void XlsWriter::addText(int column, QByteArrayView utf8, quint16 xfIndex)
{
    // An empty text is an empty cell; readers would otherwise see a text cell with nothing in it.
    if (utf8.isEmpty())
        return;
    const quint32 index = sharedString(utf8);
    // One LABELSST record, put together on the stack and appended at once.
    char bytes[14];
    const quint16 fields[] = {0x00FD, 10, static_cast<quint16>(m_rows), static_cast<quint16>(column),
                              xfIndex};
    for (int i = 0; i < 5; ++i) {
        bytes[2 * i] = static_cast<char>(fields[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(fields[i] >> 8);
    }
    for (int i = 0; i < 4; ++i)
        bytes[10 + i] = static_cast<char>((index >> (8 * i)) & 0xFF);
    m_cells.append(bytes, sizeof bytes);
}

void XlsWriter::addText(int column, const QString& text, quint16 xfIndex)
{
    addText(column, QByteArrayView(text.toUtf8()), xfIndex);
}

void XlsWriter::addNumber(int column, double value, quint16 xfIndex)
{
    QByteArray b;
    put16(&b, static_cast<quint16>(m_rows));
    put16(&b, static_cast<quint16>(column));
    put16(&b, xfIndex);
    // Whole numbers that fit in 30 bits go in the short RK form, as Excel writes them.
    if (value == std::floor(value) && value >= -(1 << 29) && value < (1 << 29)) {
        put32(&b, (static_cast<quint32>(static_cast<qint32>(value)) << 2) | 0x02);
        putRecord(&m_cells, 0x027E, b); // RK
    } else {
        putDouble(&b, value);
        putRecord(&m_cells, 0x0203, b); // NUMBER
    }
}

QByteArray XlsWriter::sharedStringRecords() const
{
    // The table starts in an SST record and goes on in CONTINUE records. A string's header never
    // splits; its characters may, and the next record then starts with the flag byte again.
    QByteArray out;
    out.reserve(m_stringData.size() + m_stringData.size() / kMaxRecordBody * 8 + 64);
    QByteArray body;
    body.reserve(kMaxRecordBody);
    put32(&body, m_stringRefs);
    put32(&body, static_cast<quint32>(m_keyStarts.size()));
    quint16 type = 0x00FC;
    auto flush = [&] {
        putRecord(&out, type, body);
        body.resize(0);
        type = 0x003C;
    };
    const char* data = m_stringData.constData();
    const qsizetype end = m_stringData.size();
    qsizetype at = 0;
    while (at < end) {
        const auto length =
            static_cast<qsizetype>(static_cast<quint8>(data[at]) | (static_cast<quint8>(data[at + 1]) << 8));
        const char flag = data[at + 2];
        const int charSize = flag ? 2 : 1;
        if (body.size() + 3 + charSize > kMaxRecordBody)
            flush();
        body.append(data + at, 3);
        at += 3;
        qsizetype left = length * charSize;
        for (;;) {
            const qsizetype fit = (kMaxRecordBody - body.size()) / charSize * charSize;
            const qsizetype take = std::min(fit, left);
            body.append(data + at, take);
            at += take;
            left -= take;
            if (left == 0)
                break;
            flush();
            body.append(flag);
        }
    }
    flush();
    return out;
}

QList<QByteArray> XlsWriter::workbookStream() const
{
    QByteArray globals;
    putRecord(&globals, 0x0809, bof(0x0005));
    QByteArray b;
    put16(&b, 1200); // code page: strings are Unicode
    putRecord(&globals, 0x0042, b);
    b.clear();
    for (const quint16 v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
        put16(&b, v);
    putRecord(&globals, 0x003D, b); // WINDOW1
    // Font 4 does not exist in the format, so the bold font written fifth is number 5.
    for (int i = 0; i < 4; ++i)
        putRecord(&globals, 0x0031, font(false));
    putRecord(&globals, 0x0031, font(true));
    b.clear();
    put16(&b, kDateFormat);
    const QString dateCode = QStringLiteral("DD.MM.YYYY");
    put16(&b, static_cast<quint16>(dateCode.size()));
    b.append('\0');
    putChars(&b, dateCode.constData(), dateCode.size(), false);
    putRecord(&globals, 0x041E, b); // FORMAT
    // Fifteen style formats, the default cell format, the bold one for the header and the one
    // for dates.
    putRecord(&globals, 0x00E0, xf(0, true, 0x00));
    for (int i = 1; i < 15; ++i)
        putRecord(&globals, 0x00E0, xf(0, true, 0xF4));
    putRecord(&globals, 0x00E0, xf(0, false, 0x00));
    putRecord(&globals, 0x00E0, xf(5, false, 0x08));
    putRecord(&globals, 0x00E0, xf(0, false, 0x04, kDateFormat));
    b.clear();
    put16(&b, 0x8000); // the built-in style Normal, on format 0
    b.append(static_cast<char>(0));
    b.append(static_cast<char>(0xFF));
    putRecord(&globals, 0x0293, b); // STYLE

    const bool wideName = !fitsOneByte(m_sheetName);
    QByteArray sheetRecord;
    put32(&sheetRecord, 0);   // the sheet's offset, set below
    sheetRecord.append('\0'); // visible
    sheetRecord.append('\0'); // worksheet
    sheetRecord.append(static_cast<char>(m_sheetName.size()));
    sheetRecord.append(static_cast<char>(wideName ? 1 : 0));
    putChars(&sheetRecord, m_sheetName.constData(), m_sheetName.size(), wideName);
    const qsizetype sheetRecordAt = globals.size() + 4;
    putRecord(&globals, 0x0085, sheetRecord); // BOUNDSHEET
    globals.append(sharedStringRecords());
    putRecord(&globals, 0x000A, {});

    const auto sheetOffset = static_cast<quint32>(globals.size());
    for (int i = 0; i < 4; ++i)
        globals[sheetRecordAt + i] = static_cast<char>((sheetOffset >> (8 * i)) & 0xFF);

    // The cell records, the bulk of the file, are handed on as they are, not copied.
    QByteArray sheetStart;
    putRecord(&sheetStart, 0x0809, bof(0x0010));
    b.clear();
    put32(&b, 0);
    put32(&b, static_cast<quint32>(m_rows));
    put16(&b, 0);
    put16(&b, static_cast<quint16>(m_columns));
    put16(&b, 0);
    putRecord(&sheetStart, 0x0200, b); // DIMENSIONS
    b.clear();
    // Grid lines, headings, zeros, automatic grid colour, outline symbols; selected and shown.
    put16(&b, 0x06B6);
    put16(&b, 0);
    put16(&b, 0);
    put32(&b, 0x40);
    put16(&b, 0);
    put16(&b, 0);
    put32(&b, 0);
    putRecord(&sheetStart, 0x023E, b); // WINDOW2
    QByteArray sheetEnd;
    putRecord(&sheetEnd, 0x000A, {});
    return {globals, sheetStart, m_cells, sheetEnd};
}

QByteArray XlsWriter::toData()
{
    QString reason;
    const QByteArray data = XlsContainer::wrapWorkbookStream(workbookStream(), &reason);
    if (data.isEmpty())
        m_error = reason;
    return data;
}

QString XlsWriter::error() const
{
    return m_failedPath.isEmpty() ? m_error : FormatError::writing(m_failedPath, m_error).message();
}

bool XlsWriter::save(const QString& path)
{
    m_failedPath.clear();
    QString reason;
    if (!XlsContainer::writeWorkbookStream(workbookStream(), path, &reason)) {
        m_error = reason;
        m_failedPath = path;
        return false;
    }
    return true;
}

} // namespace orv::formats
