/*
 * Makes argon2id hash text from passwords and checks a typed password against a stored value,
 * using libsodium. isPasswordHash picks the path in passwordMatches: libsodium verifies a hash,
 * while any other value is compared as plain text.
 */
#include "store/Passwords.h"

#include <sodium.h>

namespace {
// Cost of one hash: two passes over 19 MiB.
constexpr unsigned long long opsLimit = 2;
constexpr size_t memLimit = 19u * 1024 * 1024;

bool sodiumReady()
{
    // The static runs sodium_init once per process. It returns 0 on success, 1 when already
    // initialised and -1 on failure, so a failed start stays failed until the process ends.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

QString hashPassword(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray bytes = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // A random salt goes into each hash, so hashing one password twice gives different texts;
    // compare through passwordMatches, not with ==. Failure yields an empty string, which
    // createStore checks for.
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), opsLimit, memLimit,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool isPasswordHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2id$")); }

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!sodiumReady())
        return false;
    const QByteArray typedBytes = typed.toUtf8();
    if (isPasswordHash(stored)) {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), typedBytes.constData(), typedBytes.size()) == 0;
    }
    // Plain text: compare in constant time over digests of equal length.
    const QByteArray storedBytes = stored.toUtf8();
    unsigned char a[crypto_generichash_BYTES];
    unsigned char b[crypto_generichash_BYTES];
    crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(storedBytes.constData()),
                       storedBytes.size(), nullptr, 0);
    crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(typedBytes.constData()),
                       typedBytes.size(), nullptr, 0);
    return sodium_memcmp(a, b, sizeof a) == 0;
}
