/*
 * Turns a finished file into a password-protected one and back, in pieces of 64 KiB so that memory
 * use does not grow with the file. Encryption writes a 48-byte header, streams the ciphertext
 * behind it and puts the tag last; decryption reads in the same order, takes cost, salt and nonce
 * from the header and derives the same key from the password. Both directions write through a
 * QSaveFile, so a return before its commit leaves the target path as it was. They share no state
 * beyond the layout constants, and failures come back as text.
 */
#include "core/backup/BackupCipher.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace orv::core::BackupCipher {

namespace {

// Layout: magic, scrypt cost (log2 N, r, p), salt, nonce, ciphertext, tag. The header is bound
// to the ciphertext as associated data, so changing the cost or salt breaks the tag too.
constexpr char kMagic[8] = {'O', 'R', 'V', 'B', 'A', 'K', '0', '1'};
constexpr int kSaltSize = 16;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
// 8 + 12 + 16 + 12 = 48 bytes. The sizes above and the order of the fields are the file format:
// changing one makes existing archives unreadable unless the old layout is still recognised by its
// magic.
constexpr int kHeaderSize = 8 + 3 * 4 + kSaltSize + kNonceSize;
constexpr int kKeySize = 32;
// scrypt with N = 2^16, r = 8: 64 MiB and a fraction of a second per attempt, so guessing a
// password from a stolen backup is slow while making or restoring one stays quick.
constexpr quint32 kLogN = 16;
constexpr quint32 kR = 8;
constexpr quint32 kP = 1;
constexpr qint64 kChunk = 1 << 16;

// Frees the context on every return path, the early error returns included; OpenSSL also clears
// the key material held in it.
struct CtxFree
{
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// Fills key from the password and returns false when the cost is out of range or scrypt fails. The
// salt must have kSaltSize bytes. The same password, salt and cost always give the same key, which
// is why all but the password are stored in the file.
bool deriveKey(const QString& password, const unsigned char* salt, quint32 logN, quint32 r, quint32 p,
               std::array<unsigned char, kKeySize>& key)
{
    // In decrypt these numbers come from a header whose tag has not been checked yet, so they are
    // limited before the shift and the memory sum below use them.
    if (logN < 10 || logN > 22 || r == 0 || r > 32 || p == 0 || p > 16)
        return false;
    const QByteArray pw = password.toUtf8();
    const uint64_t n = uint64_t(1) << logN;
    // Room for scrypt's memory (128 * r * N bytes) plus a margin.
    const uint64_t maxMem = 128ULL * r * n + (1ULL << 20) + 128ULL * r * p;
    // The limit has to be passed explicitly: with N = 65536 and r = 8 scrypt needs 128 * 8 * 65536
    // bytes = 64 MiB, more than OpenSSL allows by default.
    return EVP_PBE_scrypt(pw.constData(), size_t(pw.size()), salt, kSaltSize, n, r, p, maxMem, key.data(),
                          key.size()) == 1;
}

QString readError(const QString& path)
{
    return QStringLiteral("Die Datensicherung \"%1\" kann nicht gelesen werden.").arg(path);
}

} // namespace

// Looks at the first eight bytes only. False also covers a file that cannot be opened, so it does
// not prove a readable plain archive.
bool isEncrypted(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // The length is given because kMagic has no terminating zero; without it QByteArray would read
    // past the array.
    return f.read(sizeof kMagic) == QByteArray(kMagic, sizeof kMagic);
}

QString encrypt(const QString& plainPath, const QString& cipherPath, const QString& password)
{
    if (password.isEmpty())
        return QStringLiteral("Für eine verschlüsselte Datensicherung ist ein Kennwort nötig.");
    QFile in(plainPath);
    if (!in.open(QIODevice::ReadOnly))
        return readError(plainPath);
    QByteArray header(kMagic, sizeof kMagic);
    // Cost fields are stored big-endian, so the file reads the same on every machine: 16 becomes
    // 00 00 00 10. The order must match field(0), field(1) and field(2) in decrypt.
    for (quint32 v : {kLogN, kR, kP}) {
        const quint32 be = qToBigEndian(v);
        header.append(reinterpret_cast<const char*>(&be), 4);
    }
    unsigned char salt[kSaltSize];
    unsigned char nonce[kNonceSize];
    // Both are drawn anew for each file. GCM loses its protection when a nonce repeats under one
    // key, and a new salt gives a new key even for the same password.
    if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(nonce, kNonceSize) != 1)
        return QStringLiteral("Es konnten keine Zufallszahlen für die Verschlüsselung erzeugt werden.");
    header.append(reinterpret_cast<const char*>(salt), kSaltSize);
    header.append(reinterpret_cast<const char*>(nonce), kNonceSize);

    std::array<unsigned char, kKeySize> key{};
    if (!deriveKey(password, salt, kLogN, kR, kP, key))
        return QStringLiteral("Der Schlüssel für die Verschlüsselung konnte nicht erzeugt werden.");
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The order is fixed: choose the cipher, set the nonce length, then give key and nonce. The
    // update with a null output encrypts nothing and only feeds the header into the tag.
    const bool init = ctx &&
                      EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
                      EVP_EncryptUpdate(ctx.get(), nullptr, &len,
                                        reinterpret_cast<const unsigned char*>(header.constData()),
                                        int(header.size())) == 1;
    // The context has its own copy of the key by now, so this one is wiped before success or
    // failure is looked at.
    OPENSSL_cleanse(key.data(), key.size());
    if (!init)
        return QStringLiteral("Die Verschlüsselung konnte nicht beginnen.");

    QSaveFile out(cipherPath);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
            .arg(cipherPath, out.errorString());
    bool ok = out.write(header) == header.size();
    QByteArray buf(kChunk + 32, Qt::Uninitialized);
    // 100000 plain bytes pass as pieces of 65536 and 34464 and give a file of 48 + 100000 + 16 =
    // 100064 bytes, as GCM adds no padding.
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFile::NoError)
            return readError(plainPath);
        ok = EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(buf.data()), &len,
                               reinterpret_cast<const unsigned char*>(chunk.constData()),
                               int(chunk.size())) == 1 &&
             out.write(buf.constData(), len) == len;
    }
    unsigned char tag[kTagSize];
    // The tag exists only after the final call, so it can only be written at the end of the file.
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(buf.data()), &len) == 1 &&
         out.write(buf.constData(), len) == len &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1 &&
         out.write(reinterpret_cast<const char*>(tag), kTagSize) == kTagSize;
    if (!ok || !out.commit())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
            .arg(cipherPath, out.errorString());
    return {};
}

QString decrypt(const QString& cipherPath, const QString& plainPath, const QString& password)
{
    QFile in(cipherPath);
    if (!in.open(QIODevice::ReadOnly))
        return readError(cipherPath);
    const QByteArray header = in.read(kHeaderSize);
    // The smallest valid file has 48 + 16 = 64 bytes, an encrypted empty one. Checking this here
    // keeps the remaining length below from going negative.
    if (header.size() != kHeaderSize || !header.startsWith(QByteArray(kMagic, sizeof kMagic)) ||
        in.size() < kHeaderSize + kTagSize)
        return QStringLiteral("Die Datei \"%1\" ist keine verschlüsselte Datensicherung von Orvanto (P).")
            .arg(cipherPath);
    const auto field = [&](int i) { return qFromBigEndian<quint32>(header.constData() + 8 + 4 * i); };
    // Offset 20 is the magic (8) plus three cost fields (12); the nonce follows at 36. Both
    // pointers refer into header, which must stay alive and unchanged.
    const auto* salt = reinterpret_cast<const unsigned char*>(header.constData() + 20);
    const auto* nonce = salt + kSaltSize;

    std::array<unsigned char, kKeySize> key{};
    if (!deriveKey(password, salt, field(0), field(1), field(2), key))
        return QStringLiteral("Die Datei \"%1\" ist beschädigt: ihre Schlüsselangaben sind ungültig.")
            .arg(cipherPath);
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    const bool init = ctx &&
                      EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
                      EVP_DecryptUpdate(ctx.get(), nullptr, &len,
                                        reinterpret_cast<const unsigned char*>(header.constData()),
                                        int(header.size())) == 1;
    OPENSSL_cleanse(key.data(), key.size());
    if (!init)
        return QStringLiteral("Die Entschlüsselung konnte nicht beginnen.");

    // The plain text goes to a temporary file that becomes plainPath only once the tag proved
    // password and content right.
    QSaveFile out(plainPath);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
            .arg(plainPath, out.errorString());
    // The last 16 bytes are held back, because the tag must not be fed to the cipher as content.
    // For an empty backup this is 0 and the loop is skipped, but the tag is still checked.
    qint64 remaining = in.size() - kHeaderSize - kTagSize;
    QByteArray buf(kChunk + 32, Qt::Uninitialized);
    bool ok = true;
    while (ok && remaining > 0) {
        const QByteArray chunk = in.read(qMin(kChunk, remaining));
        // Nothing read although bytes are due means a read error or a file that became shorter;
        // without this return the loop would never end.
        if (chunk.isEmpty())
            return readError(cipherPath);
        remaining -= chunk.size();
        ok = EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(buf.data()), &len,
                               reinterpret_cast<const unsigned char*>(chunk.constData()),
                               int(chunk.size())) == 1 &&
             out.write(buf.constData(), len) == len;
    }
    QByteArray tag = in.read(kTagSize);
    if (!ok || tag.size() != kTagSize)
        return readError(cipherPath);
    // The expected tag must be set before the final call, which does the comparison. GCM cannot
    // tell a wrong password from altered bytes, so the message names both.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(buf.data()), &len) != 1) {
        out.cancelWriting();
        return QStringLiteral("Die Datensicherung \"%1\" lässt sich mit diesem Kennwort nicht öffnen: "
                              "das Kennwort ist falsch oder die Datei wurde verändert.")
            .arg(cipherPath);
    }
    if (out.write(buf.constData(), len) != len || !out.commit())
        return QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden: %2")
            .arg(plainPath, out.errorString());
    return {};
}

} // namespace orv::core::BackupCipher
