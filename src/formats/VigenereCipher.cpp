/*
 * Adds or subtracts a repeating key byte by byte, in a buffer or over a whole file. Both
 * directions share one routine and differ only in the sign, so decoding with the same key undoes
 * encoding.
 */
#include "formats/VigenereCipher.h"

#include "formats/Cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace orv::formats {

namespace {

QByteArray keyBytes(const QString& key)
{
    return Cp1252::encode(key);
}

// direction is +1 to encode, -1 to decode; unsigned arithmetic wraps modulo 256 by itself.
void apply(QByteArray& data, const QByteArray& key, int direction)
{
    // Also keeps the modulo below from dividing by zero.
    if (key.isEmpty())
        return;
    const qsizetype keyLength = key.size();
    // The key starts over at each call, so data must be passed in one piece to decode correctly.
    // With key byte 0x20, 0xF0 encodes to 0x110, stored as 0x10; decoding takes 0x10 - 0x20 back
    // to 0xF0.
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto k = static_cast<unsigned char>(key[i % keyLength]);
        const auto b = static_cast<unsigned char>(data[i]);
        data[i] = static_cast<char>(static_cast<unsigned char>(b + direction * k));
    }
}

QString applyToFile(const QString& path, const QString& key, int direction)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(path, in.errorString());
    QByteArray data = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return QStringLiteral("%1: %2").arg(path, in.errorString());
    // Closed before the replacement, because Windows can refuse to rename over a file that is
    // still open.
    in.close();

    apply(data, keyBytes(key), direction);

    // Written aside and renamed over the original, so a failure never leaves half a package.
    QSaveFile out(path);
    // A short write counts as a failure too; without commit() the original stays.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit())
        return QStringLiteral("%1: %2").arg(path, out.errorString());
    return {};
}

} // namespace

void VigenereCipher::encode(QByteArray& data, const QString& key)
{
    apply(data, keyBytes(key), +1);
}

void VigenereCipher::decode(QByteArray& data, const QString& key)
{
    apply(data, keyBytes(key), -1);
}

QString VigenereCipher::encodeFile(const QString& path, const QString& key)
{
    return applyToFile(path, key, +1);
}

QString VigenereCipher::decodeFile(const QString& path, const QString& key)
{
    return applyToFile(path, key, -1);
}

} // namespace orv::formats
