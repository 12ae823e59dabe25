#pragma once
#include <QByteArray>
#include <QString>

namespace archives {

// True when signature (the 64 raw bytes of a detached Ed25519 signature, as
// crypto_sign_detached writes it) signs the whole content of filePath under
// publicKey: the 32-byte Ed25519 public key in standard base64 (44 characters,
// surrounding white space ignored). An empty or malformed key, a signature of
// the wrong size or an unreadable file is false.
bool verifySignature(const QString& filePath, const QByteArray& signature, const QString& publicKey);

} // namespace archives
