/*
 * Reads the workbook stream of an Excel 97-2003 file, a chain of records with a type, a size and a
 * body, into sheets of cells. The globals come first: they yield the number formats, the shared
 * texts and the list of sheets with their offsets, which the cell records then rely on. The sheets
 * follow in stream order, and each is sorted and given a row index once its records are read.
 * Texts of all sheets share one list, with the shared ones in front. The first error stops the
 * parse; its message is kept and false is handed up.
 */
#include "formats/XlsBiffParser.h"

#include <algorithm>
#include <cstring>

namespace orv::formats {

namespace {

// Only these record types are acted on. The others are stepped over by their size, so unknown
// records do no harm as long as their length is right.
enum RecordType : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kDateMode = 0x0022,
    kContinue = 0x003C,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kRString = 0x00D6,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimensions = 0x0200,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kGlobalsSubstream = 0x0005;
constexpr quint16 kWorksheetSubstream = 0x0010;
// The largest sheet BIFF8 can address.
constexpr quint32 kMaxRows = 65536;
// Columns 0 to 255 (A to IV), which is why a cell can keep its column in eight bits.
constexpr quint32 kMaxColumns = 256;

// Values are put together byte by byte, because the file is little-endian and a record body may
// start at an odd address, where reading a wider type directly is not allowed on every machine.
quint16 u16(const uchar* p)
{
    return static_cast<quint16>(p[0] | (p[1] << 8));
}

quint32 u32(const uchar* p)
{
    return static_cast<quint32>(p[0]) | (static_cast<quint32>(p[1]) << 8) |
           (static_cast<quint32>(p[2]) << 16) | (static_cast<quint32>(p[3]) << 24);
}

double f64(const uchar* p)
{
    // Starts with the last byte, which is the most significant, and copies the bits over with
    // memcpy, since a pointer cast would break the aliasing rules.
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// An RK value: a double with only its upper 30 bits kept, or a 30-bit integer, either possibly
// divided by 100.
double decodeRk(quint32 rk)
{
    // Bit 1 marks an integer and bit 0 the division by 100. For 12.34 stored as 1234 hundredths,
    // rk is 1234 * 4 + 3 = 4939; the shift gives 1234 and the division 12.34. The shift is done on
    // a signed value so that negative numbers keep their sign. As a double, 0x3FF00000 becomes the
    // upper half of the bits of 1.0.
    double value;
    if (rk & 0x02) {
        value = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100.0 : value;
}

// Characters of a BIFF8 string: one byte each (the high byte is zero) or UTF-16LE.
void appendChars(QString* text, const uchar* p, qsizetype count, bool wide)
{
    // The caller must have checked that count bytes, or twice as many for wide text, are there.
    const qsizetype start = text->size();
    text->resize(start + count);
    QChar* out = text->data() + start;
    if (wide) {
        for (qsizetype i = 0; i < count; ++i)
            out[i] = QChar(u16(p + 2 * i));
    } else {
        for (qsizetype i = 0; i < count; ++i)
            out[i] = QChar(p[i]);
    }
}

// Reads a record body that CONTINUE records may extend. Strings that run over the end of one
// piece go on in the next after a fresh flag byte that says whether the rest is one or two
// bytes per character.
class PieceReader
{
public:
    // Keeps only a pointer, so the stream must stay in memory. At least one piece has to be added
    // before anything is read, because available() looks at the current piece without asking.
    void add(const uchar* data, qsizetype size) { m_pieces.push_back({data, size}); }

    bool skip(qsizetype count)
    {
        while (count > 0) {
            if (!nextPieceIfAtEnd())
                return false;
            const qsizetype take = std::min(count, available());
            m_pos += take;
            count -= take;
        }
        return true;
    }

    // Plain bytes may cross from one piece to the next with no flag byte in between; that byte
    // appears only where the characters of a string are split. Returns false when the pieces run
    // out, having then filled only part of the output.
    bool read(uchar* out, qsizetype count)
    {
        while (count > 0) {
            if (!nextPieceIfAtEnd())
                return false;
            const qsizetype take = std::min(count, available());
            std::memcpy(out, m_pieces[m_piece].first + m_pos, static_cast<size_t>(take));
            out += take;
            m_pos += take;
            count -= take;
        }
        return true;
    }

    // A whole unicode string: length (16 bits), flags, optional run count and extension size,
    // characters, then the runs and extension, which are skipped.
    bool readString(QString* text)
    {
        uchar header[3];
        if (!read(header, 3))
            return false;
        const quint16 count = u16(header);
        const uchar flags = header[2];
        quint16 runs = 0;
        quint32 extension = 0;
        uchar buf[4];
        // The optional fields come in this order and only when their flag is set. Their sizes are
        // kept until the characters have been read, since the data they measure lies behind the
        // text.
        if (flags & 0x08) {
            if (!read(buf, 2))
                return false;
            runs = u16(buf);
        }
        if (flags & 0x04) {
            if (!read(buf, 4))
                return false;
            extension = u32(buf);
        }
        text->clear();
        text->reserve(count);
        bool wide = flags & 0x01;
        qsizetype left = count;
        while (left > 0) {
            // With 10 characters of which 6 single bytes fit in this piece, the next piece starts
            // with a flag byte; if its bit 0 is set, the remaining 4 characters take 8 bytes
            // there. The width may change this way at each split.
            if (available() == 0) {
                if (!nextPiece())
                    return false;
                wide = m_pieces[m_piece].first[m_pos] & 0x01;
                ++m_pos;
            }
            const qsizetype fit = wide ? available() / 2 : available();
            // A single byte left over in wide text ends the read, as a character is not split
            // between pieces. This also stops the loop when a piece holds nothing but its flag
            // byte.
            if (fit == 0)
                return false;
            const qsizetype take = std::min(left, fit);
            appendChars(text, m_pieces[m_piece].first + m_pos, take, wide);
            m_pos += wide ? 2 * take : take;
            left -= take;
        }
        // A formatting run takes four bytes. Both parts must be passed over in full, or the next
        // string of the table would start in the wrong place.
        return skip(4 * qsizetype(runs)) && skip(extension);
    }

private:
    qsizetype available() const { return m_pieces[m_piece].second - m_pos; }

    // An empty piece counts as a failure too, so after true there is at least one byte at m_pos
    // and readString() can take its flag byte without another check.
    bool nextPiece()
    {
        if (m_piece + 1 >= static_cast<qsizetype>(m_pieces.size()))
            return false;
        ++m_piece;
        m_pos = 0;
        return available() > 0;
    }

    bool nextPieceIfAtEnd()
    {
        while (available() == 0)
            if (!nextPiece())
                return false;
        return true;
    }

    std::vector<std::pair<const uchar*, qsizetype>> m_pieces;
    qsizetype m_piece = 0;
    qsizetype m_pos = 0;
};

} // namespace

// Keeps a pointer into the byte array and makes no copy; the array must outlive the parser and
// stay unchanged.
XlsBiffParser::XlsBiffParser(const QByteArray& stream)
    : m_data(reinterpret_cast<const uchar*>(stream.constData())), m_size(stream.size())
{
}

// Returns false in every case, so that a caller can record the reason and leave in one statement.
bool XlsBiffParser::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

// On success the whole body lies within the stream. Callers therefore compare only the record's
// size with the fields they need, and find the next record at offset + size.
bool XlsBiffParser::readRecord(qsizetype pos, Record* record)
{
    if (pos + 4 > m_size)
        return fail(
            QStringLiteral("Die Arbeitsmappe endet mitten in einem Datensatz; die Datei ist abgeschnitten."));
    record->type = u16(m_data + pos);
    record->size = u16(m_data + pos + 2);
    record->offset = pos + 4;
    if (record->offset + record->size > m_size)
        return fail(
            QStringLiteral("Die Arbeitsmappe endet mitten in einem Datensatz; die Datei ist abgeschnitten."));
    return true;
}

bool XlsBiffParser::parse(XlsWorkbookData* out)
{
    std::vector<std::pair<QString, quint32>> sheets;
    if (!parseGlobals(out, &sheets))
        return false;
    if (sheets.empty())
        return fail(QStringLiteral("Die Arbeitsmappe hat kein Tabellenblatt."));
    // Fixed before the sheets are read, because they append texts of their own to the same list; a
    // reference to a shared text must stay below this count.
    m_sharedCount = static_cast<quint32>(out->strings.size());

    // Sheets are read in the order they lie in the stream and may not overlap: a damaged sheet
    // list that names one sheet many times must not multiply the work and the memory.
    std::vector<size_t> order(sheets.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return sheets[a].second < sheets[b].second; });
    // Sized once, before references to its elements are taken. Reading follows the stream, but
    // results go to the place the list gives them: offsets 9000 and 2000 are read in the order 1,
    // 0 and still stored as 0, 1.
    out->sheets.resize(sheets.size());
    qsizetype readUpTo = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const auto& [name, offset] = sheets[order[k]];
        XlsWorkbookData::Sheet& sheet = out->sheets[order[k]];
        sheet.name = name;
        // parseSheet() moves readUpTo behind the sheet's closing record, so a second entry with
        // the same offset fails here as well.
        if (offset < readUpTo)
            return fail(
                QStringLiteral("Das Tabellenblatt „%1“ überschneidet sich mit einem anderen.").arg(name));
        // Room for as many cells as the sheet's bytes could hold (six bytes each in a MULRK), so
        // that a large sheet is not copied as it grows; reserved memory that is never touched
        // costs nothing.
        // The next sheet's offset may be damaged and point far beyond the stream.
        const qsizetype end =
            std::min<qsizetype>(k + 1 < order.size() ? sheets[order[k + 1]].second : m_size, m_size);
        // A span of 6000 bytes reserves 1000 cells. With an offset beyond the end the subtraction
        // would go negative, so nothing is reserved and parseSheet() reports the sheet.
        if (offset < end)
            sheet.cells.reserve(static_cast<size_t>((end - offset) / 6));
        if (!parseSheet(offset, out, &sheet, &readUpTo))
            return false;
        finishSheet(&sheet);
    }
    return true;
}

// Walks the records from the start of the stream to the first end record. A stream that stops
// before it fails in readRecord(), which is the only way out of the loop for truncated data.
bool XlsBiffParser::parseGlobals(XlsWorkbookData* out, std::vector<std::pair<QString, quint32>>* sheets)
{
    Record r;
    if (!readRecord(0, &r))
        return false;
    // Four bytes are needed for the two fields checked next, the version and the kind of
    // substream.
    if (r.type != kBof || r.size < 4)
        return fail(QStringLiteral("Die Arbeitsmappe beginnt nicht mit einem BIFF-Kopf."));
    if (u16(m_data + r.offset) != kBiff8 || u16(m_data + r.offset + 2) != kGlobalsSubstream)
        return fail(QStringLiteral("Die Arbeitsmappe hat nicht das Format Excel 97-2003 (BIFF8)."));

    // Both are only collected at first and joined at the end record, so it does not matter whether
    // a cell format comes before or after the number format it names.
    QHash<int, NumberFormat> customFormats;
    std::vector<quint16> xfFormatIds;
    qsizetype pos = r.offset + r.size;
    for (;;) {
        if (!readRecord(pos, &r))
            return false;
        const uchar* body = m_data + r.offset;
        pos = r.offset + r.size;
        switch (r.type) {
        case kEof: {
            out->xfFormats.reserve(xfFormatIds.size());
            // The position in this list is the number by which cells refer to their format, so one
            // entry is added per XF record, in order. A format defined in the file takes
            // precedence over the built-in one with the same id.
            for (const quint16 id : xfFormatIds)
                out->xfFormats.push_back(customFormats.value(id, NumberFormat::builtIn(id)));
            return true;
        }
        // Bodies after this record are encrypted and would be read as nonsense, so the parse ends
        // here.
        case kFilePass:
            return fail(QStringLiteral("Die Arbeitsmappe ist verschlüsselt (mit einem Kennwort geschützt)."));
        case kDateMode:
            if (r.size >= 2)
                out->system1904 = u16(body) == 1;
            break;
        case kFormat: {
            // Two bytes of id and at least the three header bytes of a string.
            if (r.size < 5)
                return fail(QStringLiteral("Ein Zahlenformat ist beschädigt."));
            PieceReader reader;
            reader.add(body + 2, r.size - 2);
            QString code;
            if (!reader.readString(&code))
                return fail(QStringLiteral("Ein Zahlenformat ist beschädigt."));
            customFormats.insert(u16(body), NumberFormat::fromCode(code));
            break;
        }
        case kXf:
            if (r.size < 4)
                return fail(QStringLiteral("Ein Zellformat ist beschädigt."));
            xfFormatIds.push_back(u16(body + 2));
            break;
        case kSst:
            // Passes the position along, because the table may run on into CONTINUE records that
            // must not be visited again by this loop.
            if (!parseSharedStrings(&pos, r, &out->strings))
                return false;
            break;
        case kBoundSheet: {
            if (r.size < 8)
                return fail(QStringLiteral("Ein Tabellenblatt-Eintrag ist beschädigt."));
            // Only worksheets hold cells; charts and macro sheets are left out.
            if (body[5] != 0)
                break;
            const uchar length = body[6];
            const bool wide = body[7] & 0x01;
            // The name's length counts characters: 12 wide ones need 8 + 24 = 32 bytes. The
            // sheet's offset, in the first four bytes, is checked only when the sheet is read.
            if (8 + qsizetype(length) * (wide ? 2 : 1) > r.size)
                return fail(QStringLiteral("Ein Tabellenblatt-Eintrag ist beschädigt."));
            QString name;
            appendChars(&name, body + 8, length, wide);
            sheets->emplace_back(name, u32(body));
            break;
        }
        default:
            break;
        }
    }
}

// Gathers the table's record and its continuations into one reader first, then takes the strings
// one after another. Their order is kept, since cells refer to a text by its position. On return
// *pos stands behind the last continuation.
bool XlsBiffParser::parseSharedStrings(qsizetype* pos, const Record& sst, QStringList* strings)
{
    if (sst.size < 8)
        return fail(QStringLiteral("Die Texttabelle ist beschädigt."));
    PieceReader reader;
    // The first eight bytes are two counters, of which the second, the number of different
    // strings, is used below.
    reader.add(m_data + sst.offset + 8, sst.size - 8);
    Record r;
    // With fewer than four bytes left the loop ends quietly, and the caller's next readRecord()
    // reports the truncation.
    while (*pos + 4 <= m_size && u16(m_data + *pos) == kContinue) {
        if (!readRecord(*pos, &r))
            return false;
        reader.add(m_data + r.offset, r.size);
        *pos = r.offset + r.size;
    }
    const quint32 unique = u32(m_data + sst.offset + 4);
    // Each string needs at least three bytes, which bounds what a damaged count may reserve.
    strings->reserve(static_cast<qsizetype>(std::min<quint64>(unique, quint64(m_size) / 3)));
    QString text;
    // The count decides how many strings are expected; if the data ends sooner, the whole workbook
    // is refused rather than leaving later references without a text.
    for (quint32 i = 0; i < unique; ++i) {
        if (!reader.readString(&text))
            return fail(QStringLiteral("Die Texttabelle ist beschädigt oder abgeschnitten."));
        strings->append(text);
    }
    return true;
}

// Like the shared table, a long formula text may go on in CONTINUE records; here the string starts
// with the first byte of the body. *pos is moved behind what was used.
bool XlsBiffParser::readStringRecord(qsizetype* pos, const Record& record, QString* text)
{
    PieceReader reader;
    reader.add(m_data + record.offset, record.size);
    Record r;
    while (*pos + 4 <= m_size && u16(m_data + *pos) == kContinue) {
        if (!readRecord(*pos, &r))
            return false;
        reader.add(m_data + r.offset, r.size);
        *pos = r.offset + r.size;
    }
    if (!reader.readString(text))
        return fail(QStringLiteral("Eine Textzelle ist beschädigt."));
    return true;
}

// Reads one worksheet from its BOF to the matching EOF and appends cells in the order found;
// sorting is left to finishSheet(). *end is set only on success, to the position behind the EOF.
bool XlsBiffParser::parseSheet(quint32 offset, XlsWorkbookData* out, XlsWorkbookData::Sheet* sheet,
                               qsizetype* end)
{
    Record r;
    // The message with the sheet's name replaces the general one that readRecord() may have set.
    if (offset >= m_size || !readRecord(offset, &r))
        return fail(
            QStringLiteral("Das Tabellenblatt „%1“ liegt außerhalb der Arbeitsmappe.").arg(sheet->name));
    if (r.type != kBof || r.size < 4 || u16(m_data + r.offset + 2) != kWorksheetSubstream)
        return fail(
            QStringLiteral("Das Tabellenblatt „%1“ beginnt nicht dort, wo die Arbeitsmappe es angibt.")
                .arg(sheet->name));

    std::vector<XlsWorkbookData::Cell>& cells = sheet->cells;
    // A cell carries either a text's position in the shared list or a number, depending on its
    // kind. Only the column is checked: rows come from 16-bit fields and cannot exceed 65535,
    // while a column from the same kind of field can be far too large.
    auto addCell = [&](quint32 row, quint32 column, quint16 xf, XlsCell::Kind kind, double value,
                       quint32 string) {
        if (column >= kMaxColumns)
            return fail(QStringLiteral("Das Tabellenblatt „%1“ hat eine Zelle jenseits der Spalte IV.")
                            .arg(sheet->name));
        XlsWorkbookData::Cell& cell = cells.emplace_back();
        if (kind == XlsCell::Kind::Text)
            cell.string = string;
        else
            cell.value = value;
        cell.row = static_cast<quint16>(row);
        cell.xf = xf;
        cell.column = static_cast<quint8>(column);
        cell.kind = kind;
        return true;
    };
    auto damaged = [&] {
        return fail(QStringLiteral("Eine Zelle des Tabellenblatts „%1“ ist beschädigt.").arg(sheet->name));
    };

    // A FORMULA with a text result is followed by a STRING record that holds the text.
    qsizetype pendingFormulaText = -1;
    int nested = 0; // embedded charts have their own BOF ... EOF
    qsizetype pos = r.offset + r.size;
    for (;;) {
        if (!readRecord(pos, &r))
            return false;
        const uchar* b = m_data + r.offset;
        pos = r.offset + r.size;
        // Records of an embedded chart are passed over before the switch, so that its numbers do
        // not become cells and its EOF does not end the sheet.
        if (nested > 0) {
            if (r.type == kBof)
                ++nested;
            else if (r.type == kEof)
                --nested;
            continue;
        }
        switch (r.type) {
        case kEof:
            *end = pos;
            return true;
        case kBof:
            nested = 1;
            break;
        case kDimensions:
            // The two fields are one past the last row and column, so exactly 65536 and 256 still
            // pass. They serve only as a check; the sheet's real size is worked out from its
            // cells.
            if (r.size >= 12 && (u32(b + 4) > kMaxRows || u16(b + 10) > kMaxColumns))
                return fail(QStringLiteral("Das Tabellenblatt „%1“ gibt %2 Zeilen und %3 Spalten an, mehr "
                                           "als das Format erlaubt.")
                                .arg(sheet->name)
                                .arg(u32(b + 4))
                                .arg(u16(b + 10)));
            break;
        case kNumber:
            if (r.size < 14)
                return damaged();
            if (!addCell(u16(b), u16(b + 2), u16(b + 4), XlsCell::Kind::Number, f64(b + 6), 0))
                return false;
            break;
        case kRk:
            if (r.size < 10)
                return damaged();
            if (!addCell(u16(b), u16(b + 2), u16(b + 4), XlsCell::Kind::Number, decodeRk(u32(b + 6)), 0))
                return false;
            break;
        case kMulRk: {
            // Row and first column take four bytes, the last column two at the end, and between
            // them lie six bytes per cell. A body of 24 bytes thus holds (24 - 6) / 6 = 3 cells.
            if (r.size < 6 || (r.size - 6) % 6 != 0)
                return damaged();
            const quint32 row = u16(b);
            const quint32 first = u16(b + 2);
            const qsizetype count = (r.size - 6) / 6;
            // The column is counted up from the first one, so even a valid start can run off the
            // sheet: with first = 254 the third cell would be column 256, which addCell() refuses.
            for (qsizetype i = 0; i < count; ++i) {
                const uchar* item = b + 4 + 6 * i;
                if (!addCell(row, first + static_cast<quint32>(i), u16(item), XlsCell::Kind::Number,
                             decodeRk(u32(item + 2)), 0))
                    return false;
            }
            break;
        }
        case kLabelSst: {
            if (r.size < 10)
                return damaged();
            const quint32 index = u32(b + 6);
            // Compared with the shared count and not with the length of the list, which also
            // contains texts added by sheets read so far.
            if (index >= m_sharedCount)
                return fail(QStringLiteral(
                                "Eine Textzelle des Tabellenblatts „%1“ verweist auf einen fehlenden Text.")
                                .arg(sheet->name));
            if (!addCell(u16(b), u16(b + 2), u16(b + 4), XlsCell::Kind::Text, 0, index))
                return false;
            break;
        }
        case kLabel:
        case kRString: {
            if (r.size < 9)
                return damaged();
            PieceReader reader;
            reader.add(b + 6, r.size - 6);
            QString text;
            // Formatting runs of RSTRING follow the text and do not matter here.
            if (!reader.readString(&text))
                return damaged();
            // These records carry their text themselves. It joins the common list, and the cell
            // gets its position, so text cells look alike whichever record they came from.
            out->strings.append(text);
            if (!addCell(u16(b), u16(b + 2), u16(b + 4), XlsCell::Kind::Text, 0,
                         static_cast<quint32>(out->strings.size() - 1)))
                return false;
            break;
        }
        case kBoolErr: {
            if (r.size < 8)
                return damaged();
            // The same byte, b[6], is a truth value or an error code; the one after it tells
            // which.
            const bool error = b[7] != 0;
            if (!addCell(u16(b), u16(b + 2), u16(b + 4), error ? XlsCell::Kind::Error : XlsCell::Kind::Bool,
                         b[6], 0))
                return false;
            break;
        }
        case kFormula: {
            if (r.size < 20)
                return damaged();
            const quint32 row = u16(b);
            const quint32 column = u16(b + 2);
            const quint16 xf = u16(b + 4);
            const uchar* result = b + 6;
            // The result takes eight bytes. If the upper two are not both 0xFF, it is an ordinary
            // double; with them it would be a NaN, so the pattern can mark the other kinds, told
            // apart by the first byte.
            if (u16(result + 6) != 0xFFFF) {
                if (!addCell(row, column, xf, XlsCell::Kind::Number, f64(result), 0))
                    return false;
                break;
            }
            switch (result[0]) {
            case 0: // text, in the STRING record that follows
                // An empty text holds the place until the STRING record arrives, which may come
                // after other records. Its index is remembered, not a pointer, because the list
                // can move as it grows. If no STRING follows, the cell stays empty text.
                out->strings.append(QString());
                if (!addCell(row, column, xf, XlsCell::Kind::Text, 0,
                             static_cast<quint32>(out->strings.size() - 1)))
                    return false;
                pendingFormulaText = out->strings.size() - 1;
                break;
            case 1:
                if (!addCell(row, column, xf, XlsCell::Kind::Bool, result[2] != 0, 0))
                    return false;
                break;
            case 2:
                if (!addCell(row, column, xf, XlsCell::Kind::Error, result[2], 0))
                    return false;
                break;
            // An empty text result, for which no STRING record is awaited.
            case 3:
                out->strings.append(QString());
                if (!addCell(row, column, xf, XlsCell::Kind::Text, 0,
                             static_cast<quint32>(out->strings.size() - 1)))
                    return false;
                break;
            default:
                return damaged();
            }
            break;
        }
        case kString: {
            QString text;
            if (!readStringRecord(&pos, r, &text))
                return false;
            // A STRING without a waiting formula is read, to get past its continuations, and then
            // dropped. Resetting the index keeps a second one from overwriting the text.
            if (pendingFormulaText >= 0)
                out->strings[pendingFormulaText] = text;
            pendingFormulaText = -1;
            break;
        }
        default:
            break;
        }
    }
}

// Brings the cells into row and column order with one cell per place, then derives the sheet's
// size and the row index. The index relies on that order.
void XlsBiffParser::finishSheet(XlsWorkbookData::Sheet* sheet)
{
    auto& cells = sheet->cells;
    auto before = [](const XlsWorkbookData::Cell& a, const XlsWorkbookData::Cell& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Writers put cells in order almost always; a later cell at the same place replaces an
    // earlier one, as in Excel.
    if (!std::is_sorted(cells.begin(), cells.end(), before) ||
        std::adjacent_find(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return a.row == b.row && a.column == b.column;
        }) != cells.end()) {
        // The stable sort keeps cells of the same place in stream order, so overwriting the last
        // entry leaves the latest: from (2,1)=5, (0,0)=1, (2,1)=7 remain (0,0)=1 and (2,1)=7.
        std::stable_sort(cells.begin(), cells.end(), before);
        std::vector<XlsWorkbookData::Cell> unique;
        unique.reserve(cells.size());
        for (const auto& c : cells) {
            if (!unique.empty() && unique.back().row == c.row && unique.back().column == c.column)
                unique.back() = c;
            else
                unique.push_back(c);
        }
        cells.swap(unique);
    }
    // After sorting, the last cell has the highest row. The widest column can be in any row, so it
    // takes a pass over the cells.
    sheet->rowCount = cells.empty() ? 0 : static_cast<int>(cells.back().row) + 1;
    int columns = 0;
    for (const auto& c : cells)
        columns = std::max(columns, c.column + 1);
    sheet->columnCount = columns;
    // The cells of a row r run from rowStart[r] up to, but not including, rowStart[r + 1]; the
    // extra last entry makes this hold for the final row too. Cells in rows 0, 0 and 2 give 0, 2,
    // 2, 3, where the equal pair marks row 1 as empty. A sheet without cells gets the single entry
    // 0.
    sheet->rowStart.assign(static_cast<size_t>(sheet->rowCount) + 1, 0);
    size_t i = 0;
    for (int row = 0; row <= sheet->rowCount; ++row) {
        while (i < cells.size() && cells[i].row < row)
            ++i;
        sheet->rowStart[static_cast<size_t>(row)] = static_cast<quint32>(i);
    }
}

} // namespace orv::formats
