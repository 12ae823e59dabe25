/*
 * Checks a detached Ed25519 signature over a whole file with libsodium. The key text is decoded
 * first, then the file is mapped and passed on in one piece; each failure on the way gives the
 * same false as a signature that does not match.
 */
#include "platform/archive/Signature.h"

#include <sodium.h>

#include <QFile>

namespace archives {
namespace {

QByteArray decodedKey(const QString& publicKey)
{
    const auto decoded = QByteArray::fromBase64Encoding(publicKey.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_PUBLICKEYBYTES)
        return {};
    return decoded.decoded;
}

} // namespace

bool verifySignature(const QString& filePath, const QByteArray& signature, const QString& publicKey)
{
    const QByteArray key = decodedKey(publicKey);
    // sodium_init returns 1 when the library is already set up, so just a negative result is a
    // failure.
    if (key.isEmpty() || signature.size() != crypto_sign_BYTES || sodium_init() < 0)
        return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    static const uchar nothing = 0;
    // An empty file has no bytes to map; a valid address with length 0 keeps null meaning a failed
    // map.
    const uchar* content = size == 0 ? &nothing : file.map(0, size);
    if (!content)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       content, static_cast<unsigned long long>(size),
                                       reinterpret_cast<const unsigned char*>(key.constData()))
        == 0;
}

} // namespace archives
