/*
 * Converts between Windows-1252 bytes and UTF-16 through one table, kHigh, indexed for decoding
 * and searched for encoding. Bytes outside 0x80 to 0x9F have the same value as their Unicode
 * character, so they bypass the table.
 */
#include "formats/Cp1252.h"

namespace orv::formats {

namespace {

// Bytes 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same value, as
// Windows itself does when converting.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t Cp1252::decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return byte;
}

QString Cp1252::decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (const char c : bytes)
        *dst++ = QChar(decodeByte(static_cast<unsigned char>(c)));
    return out;
}

int Cp1252::encodeChar(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return ch;
    // The position in the table gives the byte: 0x20AC sits at index 0 and returns 0x80, 0x0178 at
    // index 31 and returns 0x9F.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch)
            return 0x80 + i;
    return -1;
}

QByteArray Cp1252::encode(const QString& text, int* unmappable)
{
    QByteArray out;
    out.reserve(text.size());
    int missing = 0;
    // Works per UTF-16 unit, so a character stored as a surrogate pair yields two '?' and counts
    // twice.
    for (const QChar ch : text) {
        const int b = encodeChar(ch.unicode());
        if (b < 0) {
            ++missing;
            out.append('?');
        } else {
            out.append(static_cast<char>(b));
        }
    }
    if (unmappable)
        *unmappable = missing;
    return out;
}

} // namespace orv::formats
