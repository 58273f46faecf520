/*
 * Builds and checks salted PBKDF2-HMAC-SHA256 password verifiers with OpenSSL.
 * MakePasswordVerifier draws a random salt, checks the iteration count through IsWellFormed, then
 * derives the key. MatchesPassword reruns the same derivation with the stored salt and count and
 * compares the result in constant time. Because both paths share DeriveKey, a verifier matches
 * only when the same password, salt and count are given.
 */
#include "platform/feedlib/password_verifier.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace zorv::feedlib {
namespace {

std::vector<std::uint8_t> DeriveKey(std::string_view password, const std::vector<std::uint8_t>& salt, int iterations)
{
    // Sized to kPasswordKeyBytes (32), which is the length that IsWellFormed and MatchesPassword
    // require of a stored key.
    std::vector<std::uint8_t> key(kPasswordKeyBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(key.size()),
                          key.data()) != 1)
        throw std::runtime_error("The password key could not be derived.");
    return key;
}

} // namespace

PasswordVerifier MakePasswordVerifier(std::string_view password, int iterations)
{
    PasswordVerifier verifier;
    verifier.iterations = iterations;
    verifier.salt.resize(kPasswordSaltBytes);
    if (RAND_bytes(verifier.salt.data(), static_cast<int>(verifier.salt.size())) != 1)
        throw std::runtime_error("No random salt is available for the password.");
    // The key is still empty here, and the check allows that, so this call tests only the
    // iteration bounds and the 16-byte salt against the 8 to 64 range.
    if (!IsWellFormed(verifier))
        throw std::invalid_argument("Password iterations out of range.");
    verifier.key = DeriveKey(password, verifier.salt, iterations);
    return verifier;
}

bool IsWellFormed(const PasswordVerifier& verifier)
{
    return verifier.iterations >= kMinPasswordIterations && verifier.iterations <= kMaxPasswordIterations
        && verifier.salt.size() >= 8 && verifier.salt.size() <= 64
        && (verifier.key.empty() || verifier.key.size() == kPasswordKeyBytes);
}

bool MatchesPassword(const PasswordVerifier& verifier, std::string_view password)
{
    // A verifier with an empty key passes IsWellFormed but is refused here, so it matches no
    // password.
    if (!IsWellFormed(verifier) || verifier.key.size() != kPasswordKeyBytes)
        return false;
    const auto key = DeriveKey(password, verifier.salt, verifier.iterations);
    // Both buffers are 32 bytes here; CRYPTO_memcmp takes the same time wherever the bytes first
    // differ.
    return CRYPTO_memcmp(key.data(), verifier.key.data(), key.size()) == 0;
}

} // namespace zorv::feedlib
