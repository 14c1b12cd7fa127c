#pragma once
#include <cstdint>
#include <memory>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qxweb {

struct Blob {
    std::string bytes;
};
// A bound parameter: never spliced into the SQL text.
using Value = std::variant<std::monostate, int64_t, std::string, Blob>;
using Params = std::vector<Value>;

struct Row {
    std::vector<std::optional<std::string>> cells;
    int64_t Int(size_t i) const;
    std::string Text(size_t i) const { return cells.at(i).value_or(""); }
    bool IsNull(size_t i) const { return !cells.at(i); }
};

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Dialect { SQLite, PostgreSQL };

// One connection. SQL uses $1, $2, ... for parameters in both dialects.
class Connection {
public:
    virtual ~Connection() = default;
    virtual std::vector<Row> Query(std::string_view sql, const Params& params = {}) = 0;
    // Rows changed.
    virtual int64_t Exec(std::string_view sql, const Params& params = {}) = 0;
    // Several statements without parameters (migrations).
    virtual void Script(std::string_view sql) = 0;
    virtual Dialect Kind() const = 0;
};

std::unique_ptr<Connection> OpenSqlite(const std::string& path);
std::unique_ptr<Connection> OpenPostgres(const std::string& conninfo);

// A fixed set of connections shared by the server's threads.
class Pool {
public:
    class Lease {
    public:
        Lease(Pool& p, size_t i) : pool(&p), index(i) {}
        Lease(Lease&& o) noexcept : pool(o.pool), index(o.index) { o.pool = nullptr; }
        ~Lease();
        Connection* operator->() const;
        Connection& operator*() const;

    private:
        Pool* pool;
        size_t index;
    };

    // `open` makes one connection; called `size` times.
    template <class F> Pool(size_t size, F open) {
        for (size_t i = 0; i < size; ++i) {
            connections.push_back(open());
            freeList.push_back(i);
        }
    }
    Lease Acquire();
    Dialect Kind() const { return connections.front()->Kind(); }

private:
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<size_t> freeList;
    std::mutex mutex;
    std::condition_variable_any available;
};

// Writes that belong together; rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& c) : db(c) {
        // SQLite takes the write lock up front, so two writers wait for each other instead of failing.
        db.Script(db.Kind() == Dialect::SQLite ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    void Commit() {
        db.Script("COMMIT");
        open = false;
    }
    ~Transaction() {
        if (!open) return;
        try {
            db.Script("ROLLBACK");
        } catch (...) {
        }
    }

private:
    Connection& db;
    bool open = true;
};

// Runs the migrations the store lacks; the schema is the same in both dialects.
void Migrate(Connection& db);
// Gathers the figures the store's planner chooses its plans by.
void RefreshStatistics(Connection& db);

} // namespace qxweb
