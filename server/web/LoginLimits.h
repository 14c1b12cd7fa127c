#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Database.h"

namespace qxweb {

// Sign-in attempts counted in the store, so that every process serving one database sees the same
// counts, and counted before the password is checked, so that attempts sent at once cannot all slip
// in before the first failure is written.
class LoginLimits {
public:
    struct Key {
        std::string name;
        int limit = 0;
    };
    struct Reservation {
        int64_t wait = 0;           // seconds until a key may try again; 0: the attempt is counted
        std::vector<int64_t> rows;  // the attempt's rows, one per key
    };

    explicit LoginLimits(int64_t windowSeconds) : window(windowSeconds) {}
    // Counts one attempt against every key at once, unless one of them is at its limit.
    Reservation Reserve(Connection& db, const std::vector<Key>& keys);
    // A success: the key's count starts again.
    void Clear(Connection& db, const std::string& key);
    // A success counts against no key.
    void Release(Connection& db, const Reservation& r);

private:
    int64_t window;
};

} // namespace qxweb
