#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qxweb {

// Slow salted hashes (Argon2id through libsodium); the hash text carries its own salt and costs.
std::string HashPassword(std::string_view password);
bool VerifyPassword(const std::string& hash, std::string_view password);
// 32 random bytes as hex, and the form a token is stored in (a plain hash: tokens are random).
std::string NewToken();
std::string TokenDigest(std::string_view token);
int64_t NowSeconds();
std::string NowText(); // "YYYY-MM-DD HH:MM:SS", UTC

// Counts failures per key in a sliding window.
class RateLimiter {
public:
    RateLimiter(int limit, std::chrono::seconds window) : limit(limit), window(window) {}
    // Seconds until the key may try again; 0 when it may now.
    int64_t RetryAfter(const std::string& key);
    void Fail(const std::string& key);
    void Clear(const std::string& key);

private:
    void Trim(std::deque<std::chrono::steady_clock::time_point>& q, std::chrono::steady_clock::time_point now);
    int limit;
    std::chrono::seconds window;
    std::mutex mutex;
    std::unordered_map<std::string, std::deque<std::chrono::steady_clock::time_point>> failures;
};

} // namespace qxweb
