/*
 * Verifies Ed25519 signatures with OpenSSL. The constructor only stores the PEM text and each
 * verify call parses it anew, so an unusable key shows up as NoKey at the check, not at
 * construction. The OpenSSL objects sit in unique_ptrs with their own deleters, which frees them
 * on every early return.
 */
#include "core/updates/SignatureCheck.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace orv::core {

namespace {

// An Ed25519 signature is always 64 bytes.
constexpr int kSignatureSize = 64;

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

} // namespace

SignatureCheck::SignatureCheck(const QString& publicKeyFile)
{
    QFile file(publicKeyFile);
    if (file.open(QIODevice::ReadOnly))
        m_keyPem = file.readAll();
}

SignatureCheck::Result SignatureCheck::verifyFile(const QString& file, const QByteArray& signature) const
{
    QFile in(file);
    // An unreadable file is Invalid even when there is no key either, because the key is looked at
    // only in verify.
    if (!in.open(QIODevice::ReadOnly))
        return Result::Invalid;
    return verify(in.readAll(), signature);
}

SignatureCheck::Result SignatureCheck::verify(const QByteArray& data, const QByteArray& signature) const
{
    if (m_keyPem.isEmpty())
        return Result::NoKey;
    std::unique_ptr<BIO, BioFree> bio(
        BIO_new_mem_buf(m_keyPem.constData(), static_cast<int>(m_keyPem.size())));
    if (!bio)
        return Result::NoKey;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    // A well-formed key of another type, such as RSA, also counts as NoKey.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return Result::NoKey;
    if (signature.size() != kSignatureSize)
        return Result::Invalid;
    std::unique_ptr<EVP_MD_CTX, ContextFree> ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so the digest argument must be null and the data must be
    // passed in one call, which is why it is held in memory whole.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return Result::Invalid;
    const int ok = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                    static_cast<size_t>(signature.size()),
                                    reinterpret_cast<const unsigned char*>(data.constData()),
                                    static_cast<size_t>(data.size()));
    // A mismatch gives 0 and other errors may give a negative value, so only exactly 1 may count
    // as valid.
    return ok == 1 ? Result::Valid : Result::Invalid;
}

} // namespace orv::core
