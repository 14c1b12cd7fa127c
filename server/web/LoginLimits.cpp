#include "LoginLimits.h"

#include <algorithm>

#include "Security.h"

namespace qxweb {
namespace {
// The same in every process (the advisory lock is keyed by it).
int64_t StableHash(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return int64_t(h);
}
} // namespace

LoginLimits::Reservation LoginLimits::Reserve(Connection& db, const std::vector<Key>& keys) {
    Reservation r;
    const int64_t now = NowSeconds();
    // SQLite's write lock, taken at the start, already holds every other writer off; PostgreSQL
    // locks the keys themselves, in one order so two attempts cannot wait on each other.
    Transaction tx(db);
    if (db.Kind() == Dialect::PostgreSQL) {
        std::vector<int64_t> locks;
        for (const Key& k : keys) locks.push_back(StableHash(k.name));
        std::sort(locks.begin(), locks.end());
        for (int64_t lock : locks) db.Query("SELECT pg_advisory_xact_lock($1)", {lock});
    }
    for (const Key& k : keys) {
        db.Exec("DELETE FROM login_attempts WHERE attempt_key = $1 AND tried_at <= $2", {k.name, now - window});
        auto rows = db.Query("SELECT COUNT(*), MIN(tried_at) FROM login_attempts WHERE attempt_key = $1", {k.name});
        if (rows[0].Int(0) >= k.limit) r.wait = std::max(r.wait, rows[0].Int(1) + window - now + 1);
    }
    if (r.wait == 0)
        for (const Key& k : keys)
            r.rows.push_back(
                db.Query("INSERT INTO login_attempts (attempt_key, tried_at) VALUES ($1, $2) RETURNING id", {k.name, now})[0].Int(0));
    tx.Commit();
    return r;
}

void LoginLimits::Clear(Connection& db, const std::string& key) {
    db.Exec("DELETE FROM login_attempts WHERE attempt_key = $1", {key});
}

void LoginLimits::Release(Connection& db, const Reservation& r) {
    for (int64_t id : r.rows) db.Exec("DELETE FROM login_attempts WHERE id = $1", {id});
}

} // namespace qxweb
