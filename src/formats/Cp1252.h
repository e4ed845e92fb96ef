#pragma once

#include <QByteArray>
#include <QString>

namespace orv::formats {

// Windows-1252, the 8-bit code page of the authority's and the member systems' files. Qt offers
// no codec for it, so the table lives here once for every format that needs it.
class Cp1252
{
public:
    static QString decode(const QByteArray& bytes);
    static char16_t decodeByte(unsigned char byte);
    // Characters without a Windows-1252 byte become '?' and are counted in *unmappable when given.
    static QByteArray encode(const QString& text, int* unmappable = nullptr);
    // The byte for one character, or -1 when Windows-1252 has none.
    static int encodeChar(char16_t ch);
};

} // namespace orv::formats
