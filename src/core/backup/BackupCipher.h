#pragma once

#include <QString>

namespace orv::core {

// Encrypts a backup file with a password: AES-256-GCM with a key derived by scrypt, so that a
// backup carried off on a stick or kept on a shared drive reveals nothing about the members and
// candidates in it. The password is never written anywhere; a wrong one or a changed byte is
// refused as a whole, and nothing is decrypted to its final name before the file proved sound.
namespace BackupCipher {

// True when the file begins with the mark of an encrypted backup.
bool isEncrypted(const QString& path);

// Each returns an empty string on success, else a German message naming the file.
QString encrypt(const QString& plainPath, const QString& cipherPath, const QString& password);
QString decrypt(const QString& cipherPath, const QString& plainPath, const QString& password);

} // namespace BackupCipher
} // namespace orv::core
