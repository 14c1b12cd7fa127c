/*
 * Wraps libsodium for password hashes and session tokens, and supplies the current time as a
 * number and as text. The functions that use the library call InitSodium first, so callers need no
 * setup step.
 */
#include "Security.h"

#include <sodium.h>

#include <ctime>
#include <stdexcept>

namespace qxweb {
namespace {
void InitSodium() {
    // The static runs sodium_init once, even with several threads arriving together. A failure is
    // remembered, and later calls throw as well.
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw std::runtime_error("libsodium failed to start");
}
std::string Hex(const unsigned char* data, size_t size) {
    // sodium_bin2hex also writes a closing NUL: 32 bytes need 65 characters, and dropping the last
    // leaves 64.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}
} // namespace

std::string HashPassword(std::string_view password) {
    InitSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing");
    return out;
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
    InitSodium();
    if (hash.empty()) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string NewToken() {
    InitSodium();
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

std::string TokenDigest(std::string_view token) {
    InitSodium();
    unsigned char digest[32];
    // Without key or salt the same token gives the same digest, so a stored one can be found by
    // equality. HashPassword's output differs on each call and cannot be looked up that way.
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(digest, sizeof digest);
}

int64_t NowSeconds() { return int64_t(std::time(nullptr)); }

std::string NowText() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Fills the local tm; plain gmtime would share one buffer between threads.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace qxweb
