#include "Database.h"

#include <charconv>
#include <condition_variable>

namespace qxweb {

int64_t Row::Int(size_t i) const {
    const auto& c = cells.at(i);
    if (!c) return 0;
    int64_t v = 0;
    std::from_chars(c->data(), c->data() + c->size(), v);
    return v;
}

Pool::Lease::~Lease() {
    if (!pool) return;
    {
        std::lock_guard lock(pool->mutex);
        pool->freeList.push_back(index);
    }
    pool->available.notify_one();
}
Connection* Pool::Lease::operator->() const { return pool->connections[index].get(); }
Connection& Pool::Lease::operator*() const { return *pool->connections[index]; }

Pool::Lease Pool::Acquire() {
    std::unique_lock lock(mutex);
    available.wait(lock, [&] { return !freeList.empty(); });
    const size_t i = freeList.back();
    freeList.pop_back();
    return Lease(*this, i);
}

namespace {

// Each step runs once, in order; its number is stored when it has run.
struct Migration {
    int version;
    const char* sql;
};

const Migration kMigrations[] = {
    {1, R"(
CREATE TABLE accounts (
    id {ID},
    login TEXT NOT NULL,
    login_key TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL DEFAULT '',
    email TEXT NOT NULL DEFAULT '',
    email_key TEXT NOT NULL DEFAULT '',
    platform INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    confirmed INTEGER NOT NULL DEFAULT 1,
    config TEXT NOT NULL DEFAULT '',
    banned INTEGER NOT NULL DEFAULT 0,
    hero_skin TEXT NOT NULL DEFAULT '',
    create_date TEXT NOT NULL,
    update_date TEXT NOT NULL
);
CREATE INDEX accounts_email ON accounts (email_key);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    account_id BIGINT NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_account ON sessions (account_id);
CREATE TABLE floors (
    id {ID},
    owner_id BIGINT NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    description TEXT NOT NULL DEFAULT '',
    preview TEXT NOT NULL DEFAULT '',
    hash TEXT NOT NULL DEFAULT '',
    version INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 0,
    penalty INTEGER NOT NULL DEFAULT 0,
    featured INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL,
    updated_at TEXT NOT NULL,
    updated_epoch BIGINT NOT NULL,
    likes_count INTEGER NOT NULL DEFAULT 0,
    downloads_count INTEGER NOT NULL DEFAULT 0,
    plays_count INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX floors_owner ON floors (owner_id);
CREATE INDEX floors_listed_new ON floors (status, penalty, updated_epoch);
CREATE INDEX floors_listed_likes ON floors (status, penalty, likes_count);
CREATE INDEX floors_listed_downloads ON floors (status, penalty, downloads_count);
CREATE TABLE floor_files (
    floor_id BIGINT PRIMARY KEY,
    bytes {BLOB} NOT NULL
);
CREATE TABLE likes (
    floor_id BIGINT NOT NULL,
    account_id BIGINT NOT NULL,
    PRIMARY KEY (floor_id, account_id)
);
CREATE INDEX likes_account ON likes (account_id);
CREATE TABLE downloads (
    floor_id BIGINT NOT NULL,
    account_id BIGINT NOT NULL,
    PRIMARY KEY (floor_id, account_id)
);
CREATE TABLE plays (
    floor_id BIGINT NOT NULL,
    account_id BIGINT NOT NULL,
    PRIMARY KEY (floor_id, account_id)
);
)"},
    // Sign-in attempts live in the store: every process serving it counts the same ones.
    {2, R"(
CREATE TABLE login_attempts (
    id {ID},
    attempt_key TEXT NOT NULL,
    tried_at BIGINT NOT NULL
);
CREATE INDEX login_attempts_key ON login_attempts (attempt_key, tried_at);
)"},
    // The lists order by their column and then by id: an index in that whole order serves a page
    // without sorting the listed floors.
    {3, R"(
DROP INDEX floors_listed_new;
DROP INDEX floors_listed_likes;
DROP INDEX floors_listed_downloads;
CREATE INDEX floors_listed_new ON floors (status, penalty, updated_epoch, id);
CREATE INDEX floors_listed_likes ON floors (status, penalty, likes_count, id);
CREATE INDEX floors_listed_downloads ON floors (status, penalty, downloads_count, id);
)"},
    // One-time tokens of the moderators' room commands, bound to the command, its parameters and the
    // moderator's place in the room.
    {51, R"(
CREATE TABLE command_tokens (
    id {ID},
    token_hash TEXT NOT NULL,
    moderator_id BIGINT NOT NULL,
    command TEXT NOT NULL,
    parameters TEXT NOT NULL,
    room TEXT NOT NULL,
    actor BIGINT NOT NULL,
    created_at TEXT NOT NULL,
    expires_at BIGINT NOT NULL
);
)"},
};

std::string ForDialect(std::string sql, Dialect d) {
    auto replace = [&](const std::string& from, const std::string& to) {
        for (size_t at = sql.find(from); at != std::string::npos; at = sql.find(from, at + to.size()))
            sql.replace(at, from.size(), to);
    };
    replace("{ID}", d == Dialect::SQLite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY");
    replace("{BLOB}", d == Dialect::SQLite ? "BLOB" : "BYTEA");
    return sql;
}

} // namespace

void RefreshStatistics(Connection& db) {
    // The planners choose their indexes by these figures; a store just filled has none yet. A
    // vacuum also marks PostgreSQL's pages all-visible, so the lists' index scans skip the table.
    db.Script(db.Kind() == Dialect::SQLite ? "ANALYZE" : "VACUUM (ANALYZE) floors, accounts, likes");
}

void Migrate(Connection& db) {
    db.Script("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)");
    for (const Migration& m : kMigrations) {
        if (!db.Query("SELECT version FROM schema_version WHERE version = $1", {int64_t(m.version)}).empty())
            continue;
        Transaction t(db);
        db.Script(ForDialect(m.sql, db.Kind()));
        db.Exec("INSERT INTO schema_version (version) VALUES ($1)", {int64_t(m.version)});
        t.Commit();
    }
}

} // namespace qxweb
