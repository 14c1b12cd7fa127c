/*
 * Implements Connection over one SQLite handle. Query and Exec both call Prepare, which takes the
 * statement from the cache and binds its values, then step it and finish in Done, which resets it
 * for the next use. Script runs parameterless SQL directly. Cells come back as text or raw bytes,
 * or empty for NULL, the same shape the PostgreSQL connection gives.
 */
#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <unordered_map>

#include "Database.h"

namespace qxweb {
namespace {

class SqliteConnection final : public Connection {
public:
    explicit SqliteConnection(const std::string& path) {
        // NOMUTEX turns off SQLite's own locking of the handle, so two threads must not use one
        // object at once.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // A failed open usually still leaves a handle that holds the message and must be
            // closed; it is null only when memory ran out.
            const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            throw DatabaseError("cannot open " + path + ": " + why);
        }
        // Waits up to 5 seconds for another connection's lock instead of failing at once.
        sqlite3_busy_timeout(db, 5000);
        // Foreign keys are enforced per connection, so this is needed at each open. WAL lets
        // readers continue while another connection writes.
        Script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a handle that still has any.
        for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    std::vector<Row> Query(std::string_view sql, const Params& params) override {
        sqlite3_stmt* stmt = Prepare(sql, params);
        std::vector<Row> rows;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            Row row;
            const int n = sqlite3_column_count(stmt);
            row.cells.reserve(n);
            for (int i = 0; i < n; ++i) {
                if (sqlite3_column_type(stmt, i) == SQLITE_NULL) {
                    row.cells.emplace_back();
                    continue;
                }
                // Asking for the blob first and its size second is the order SQLite expects, since
                // the first call may convert the value. An integer 42 arrives as the text "42".
                const void* data = sqlite3_column_blob(stmt, i);
                const int size = sqlite3_column_bytes(stmt, i);
                row.cells.emplace_back(std::string(static_cast<const char*>(data), size_t(size)));
            }
            rows.push_back(std::move(row));
        }
        Done(stmt, rc);
        return rows;
    }

    int64_t Exec(std::string_view sql, const Params& params) override {
        sqlite3_stmt* stmt = Prepare(sql, params);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        Done(stmt, rc);
        // Counts rows changed by the latest INSERT, UPDATE or DELETE; other statements leave the
        // old number standing. An insert skipped by ON CONFLICT DO NOTHING gives 0, which Mark
        // relies on.
        return sqlite3_changes(db);
    }

    void Script(std::string_view sql) override {
        char* error = nullptr;
        if (sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before sqlite3_free releases the message.
            const std::string why = error ? error : "error";
            sqlite3_free(error);
            throw DatabaseError(why);
        }
    }

    Dialect Kind() const override { return Dialect::SQLite; }

private:
    sqlite3_stmt* Prepare(std::string_view sql, const Params& params) {
        const std::string key(sql);
        // A new text gets a null slot that the prepare call fills through this reference. If that
        // fails the slot is erased again, so the cache keeps usable statements.
        sqlite3_stmt*& stmt = cache[key];
        if (!stmt && sqlite3_prepare_v3(db, key.c_str(), int(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                        nullptr) != SQLITE_OK) {
            cache.erase(key);
            throw DatabaseError(sqlite3_errmsg(db));
        }
        sqlite3_reset(stmt);
        // A reset keeps the old bindings, so they are cleared separately.
        sqlite3_clear_bindings(stmt);
        // "$N" names parameter N whatever order it appears in.
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(stmt, i);
            // SQLite numbers parameters by first appearance. In "SET a = $2 WHERE id = $1" index 1
            // is named $2, so it gets params[1]; binding by position would swap the two.
            size_t n = 0;
            if (!name || name[0] != '$' || std::from_chars(name + 1, name + std::strlen(name), n).ec != std::errc() ||
                n == 0 || n > params.size())
                throw DatabaseError("parameter without a value in: " + key);
            Bind(stmt, i, params[n - 1]);
        }
        return stmt;
    }
    // SQLITE_TRANSIENT makes SQLite copy text and blobs, because the cached statement keeps its
    // bindings after the caller's values are gone.
    static void Bind(sqlite3_stmt* stmt, int i, const Value& v) {
        if (std::holds_alternative<std::monostate>(v)) sqlite3_bind_null(stmt, i);
        else if (auto* n = std::get_if<int64_t>(&v)) sqlite3_bind_int64(stmt, i, *n);
        else if (auto* s = std::get_if<std::string>(&v))
            sqlite3_bind_text(stmt, i, s->data(), int(s->size()), SQLITE_TRANSIENT);
        else {
            const auto& b = std::get<Blob>(v).bytes;
            sqlite3_bind_blob(stmt, i, b.data(), int(b.size()), SQLITE_TRANSIENT);
        }
    }
    void Done(sqlite3_stmt* stmt, int rc) {
        // Resetting before the throw ends the statement's hold on its locks. The reset reports the
        // step's error again, so the message read afterwards still fits.
        sqlite3_reset(stmt);
        if (rc != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(db));
    }

    sqlite3* db = nullptr;
    // Keyed by the full SQL text and kept until the connection closes, so values belong in
    // parameters: each new text adds an entry.
    std::unordered_map<std::string, sqlite3_stmt*> cache;
};

} // namespace

std::unique_ptr<Connection> OpenSqlite(const std::string& path) { return std::make_unique<SqliteConnection>(path); }

} // namespace qxweb
