#pragma once

#include <QByteArray>
#include <QString>

namespace orv::core {

// Checks a detached Ed25519 signature against the maker's public key (PEM), so that nothing
// downloaded is opened or run unless the maker signed exactly these bytes.
class SignatureCheck
{
public:
    enum class Result { Valid, Invalid, NoKey };

    // Reads the public key from a PEM file; a missing or unreadable key makes every check NoKey.
    explicit SignatureCheck(const QString& publicKeyFile);

    Result verifyFile(const QString& file, const QByteArray& signature) const;
    Result verify(const QByteArray& data, const QByteArray& signature) const;

private:
    QByteArray m_keyPem;
};

} // namespace orv::core
