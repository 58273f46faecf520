// A library's password is never stored: a protected library keeps a salted
// PBKDF2-HMAC-SHA256 key derived from it, and opening derives the key again
// from the password given and compares the two.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zorv::feedlib {

inline constexpr int kStandardPasswordIterations = 100000;
// Bounds a file may claim, so a crafted file can neither stall the program
// nor weaken the check to nothing.
inline constexpr int kMinPasswordIterations = 1000;
inline constexpr int kMaxPasswordIterations = 5000000;
inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordKeyBytes = 32;

struct PasswordVerifier {
    int iterations = 0;
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> key;
};

// A new verifier with a fresh random salt.
PasswordVerifier MakePasswordVerifier(std::string_view password, int iterations = kStandardPasswordIterations);

// The verifier's numbers lie within the bounds above.
bool IsWellFormed(const PasswordVerifier& verifier);

// True when password derives the verifier's key (compared in constant time).
// A verifier that is not well formed matches no password.
bool MatchesPassword(const PasswordVerifier& verifier, std::string_view password);

} // namespace zorv::feedlib
