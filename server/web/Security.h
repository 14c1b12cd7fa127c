#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qxweb {

// Slow salted hashes (Argon2id through libsodium); the hash text carries its own salt and costs.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);
// 32 random bytes as hex, and the form a token is stored in (a plain hash: tokens are random).
std::string NewToken();
std::string TokenDigest(std::string_view token);
int64_t NowSeconds();
std::string NowText(); // "YYYY-MM-DD HH:MM:SS", UTC

} // namespace qxweb
