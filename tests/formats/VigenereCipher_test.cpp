/*
 * Checks a cipher that adds the key's bytes to the data's bytes and subtracts them again,
 * repeating the key along the data. The first tests call encode() and decode() on a byte array,
 * which is changed in place. The last two go through files, where the result is an error message
 * that is empty on success.
 */
#include "formats/VigenereCipher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::formats::VigenereCipher;

namespace {

// "ä€z" in Windows-1252 is E4 80 7A: the key's bytes come from that code page, not from UTF-8.
const QString kKey = QStringLiteral("ä€z");

TEST(VigenereCipher, FourZeroBytesBecomeTheKeyAndItsFirstByteAgain)
{
    QByteArray data(4, '\0');
    VigenereCipher::encode(data, kKey);
    EXPECT_EQ(data, QByteArray("\xE4\x80\x7A\xE4", 4));
    VigenereCipher::decode(data, kKey);
    EXPECT_EQ(data, QByteArray(4, '\0'));
}

TEST(VigenereCipher, WrapsAroundModulo256AndRoundTrips)
{
    // Holding all 256 byte values, the data covers sums that fit a byte and sums that wrap.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    QByteArray data = all;
    VigenereCipher::encode(data, kKey);
    // 255 + 228 = 483, and 483 - 256 leaves 227: the carry out of the byte is dropped.
    EXPECT_EQ(static_cast<unsigned char>(data[0xFF]), (0xFF + 0xE4) % 256); // 255 = 85 * 3: key[0]
    EXPECT_NE(data, all);
    VigenereCipher::decode(data, kKey);
    EXPECT_EQ(data, all);
}

TEST(VigenereCipher, EmptyKeyLeavesDataUnchanged)
{
    // The explicit length keeps the NUL and the FF behind it, which a C string would cut off.
    QByteArray data("Bewerber\0\xFF", 10);
    const QByteArray before = data;
    VigenereCipher::encode(data, QString());
    EXPECT_EQ(data, before);
}

TEST(VigenereCipher, EncodesAndDecodesAFileInPlace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("uebergabe.xls"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4, '\0'));
    }
    // Opens the file anew at each call, so it sees what the cipher left on disk. The fallback text
    // differs from both expected contents, so a failed open also fails the comparison.
    const auto contents = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };

    EXPECT_EQ(VigenereCipher::encodeFile(path, kKey), QString());
    EXPECT_EQ(contents(), QByteArray("\xE4\x80\x7A\xE4", 4));
    EXPECT_EQ(VigenereCipher::decodeFile(path, kKey), QString());
    EXPECT_EQ(contents(), QByteArray(4, '\0'));
}

TEST(VigenereCipher, ReportsFilesItCannotReadOrReplace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("fehlt.xls"));
    const QString error = VigenereCipher::encodeFile(missing, kKey);
    EXPECT_TRUE(error.startsWith(missing)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(missing));

    // Readable but in a folder where nobody, not even root, can create the replacement.
    const QString unwritable = QStringLiteral("/proc/version");
    const QString refused = VigenereCipher::decodeFile(unwritable, kKey);
    EXPECT_TRUE(refused.startsWith(unwritable)) << refused.toStdString();
}

} // namespace
