#pragma once

#include <QByteArray>
#include <QString>

namespace orv::formats {

// The byte-wise Vigenère cipher the authority's software expects for the handover package: byte i
// becomes (byte + key[i mod key length]) mod 256. It only hides the data from casual view.
// The key is the password as Windows-1252 bytes, one per character (a character that code page
// lacks becomes '?'); an empty key leaves the data unchanged.
class VigenereCipher
{
public:
    static void encode(QByteArray& data, const QString& key);
    static void decode(QByteArray& data, const QString& key);

    // Replace the file's content by its enciphered (deciphered) bytes. Returns an empty string on
    // success, otherwise the reason; the file is left as it was then.
    static QString encodeFile(const QString& path, const QString& key);
    static QString decodeFile(const QString& path, const QString& key);
};

} // namespace orv::formats
