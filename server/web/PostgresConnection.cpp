/*
 * Implements Connection over one libpq connection. Query and Exec share Run, which turns the
 * parameters into libpq's arrays, prepares a new SQL text or reuses its statement, and returns a
 * checked result that the caller must clear. Script bypasses this and may hold several statements,
 * but no parameters. Failures surface as DatabaseError through Check.
 */
#include <libpq-fe.h>

#include <unordered_map>

#include "Database.h"

namespace qxweb {
namespace {

// The type number PostgreSQL gives bytea, used to find cells that arrive as hex text.
constexpr Oid kByteaOid = 17;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Neither the connection nor the map of prepared statements is locked, so an object belongs to one
// thread at a time.
class PostgresConnection final : public Connection {
public:
    explicit PostgresConnection(const std::string& conninfo) : conn(PQconnectdb(conninfo.c_str())) {
        if (PQstatus(conn) != CONNECTION_OK) {
            // The message is copied first because PQfinish frees it. The connection is closed here
            // since a constructor that throws gets no destructor call.
            const std::string why = PQerrorMessage(conn);
            PQfinish(conn);
            throw DatabaseError("cannot connect to PostgreSQL: " + why);
        }
        Script("SET client_min_messages TO WARNING");
    }
    ~PostgresConnection() override { PQfinish(conn); }

    std::vector<Row> Query(std::string_view sql, const Params& params) override {
        PGresult* res = Run(sql, params);
        std::vector<Row> rows;
        const int nrows = PQntuples(res), ncols = PQnfields(res);
        rows.reserve(size_t(nrows));
        for (int r = 0; r < nrows; ++r) {
            Row row;
            row.cells.reserve(size_t(ncols));
            for (int c = 0; c < ncols; ++c) {
                // PQgetvalue returns an empty string for NULL too, so NULL has to be asked for
                // separately.
                if (PQgetisnull(res, r, c)) {
                    row.cells.emplace_back();
                    continue;
                }
                std::string cell(PQgetvalue(res, r, c), size_t(PQgetlength(res, r, c)));
                if (PQftype(res, c) == kByteaOid) cell = FromHex(cell);
                row.cells.emplace_back(std::move(cell));
            }
            rows.push_back(std::move(row));
        }
        PQclear(res);
        return rows;
    }

    int64_t Exec(std::string_view sql, const Params& params) override {
        PGresult* res = Run(sql, params);
        // PQcmdTuples gives the count as text, and an empty text for commands that have none,
        // which atoll reads as 0.
        const int64_t n = std::atoll(PQcmdTuples(res));
        PQclear(res);
        return n;
    }

    void Script(std::string_view sql) override {
        PGresult* res = PQexec(conn, std::string(sql).c_str());
        Check(res);
        PQclear(res);
    }

    Dialect Kind() const override { return Dialect::PostgreSQL; }

private:
    PGresult* Run(std::string_view sql, const Params& params) {
        std::vector<const char*> values(params.size());
        std::vector<int> lengths(params.size()), formats(params.size());
        // Sized once and never grown: values keeps pointers into these strings, and a reallocation
        // would leave them dangling.
        std::vector<std::string> texts(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            const Value& v = params[i];
            if (std::holds_alternative<std::monostate>(v)) {
                // libpq takes a null pointer as SQL NULL.
                values[i] = nullptr;
            } else if (auto* n = std::get_if<int64_t>(&v)) {
                texts[i] = std::to_string(*n);
                values[i] = texts[i].c_str();
            } else if (auto* s = std::get_if<std::string>(&v)) {
                values[i] = s->c_str();
            } else {
                const auto& b = std::get<Blob>(v).bytes;
                values[i] = b.data();
                // The length matters for binary parameters; libpq ignores it for text ones, which
                // end at their NUL.
                lengths[i] = int(b.size());
                formats[i] = 1; // binary, so any byte goes through
            }
        }
        // Each text is parsed and planned once per connection; a request's own cost is then its execution.
        const std::string text(sql);
        auto it = prepared.find(text);
        // Once the map is full, new texts run unprepared through PQexecParams, while those already
        // known keep their statements.
        if (it == prepared.end() && prepared.size() < kMaxPrepared) {
            std::string name = "q";
            // Names run q0, q1 and so on. They stay unique because entries are never removed and
            // one is added only after its prepare succeeded.
            name += std::to_string(prepared.size());
            PGresult* made = PQprepare(conn, name.c_str(), text.c_str(), int(params.size()), nullptr);
            Check(made);
            PQclear(made);
            it = prepared.emplace(text, name).first;
        }
        PGresult* res = it != prepared.end()
                            ? PQexecPrepared(conn, it->second.c_str(), int(params.size()), values.data(),
                                             lengths.data(), formats.data(), 0)
                            : PQexecParams(conn, text.c_str(), int(params.size()), nullptr, values.data(),
                                           lengths.data(), formats.data(), 0);
        Check(res);
        return res;
    }
    static constexpr size_t kMaxPrepared = 512;
    // SQL text to statement name. Prepared statements live in the server session, so the map lasts
    // exactly as long as the connection.
    std::unordered_map<std::string, std::string> prepared;
    void Check(PGresult* res) {
        const ExecStatusType st = PQresultStatus(res);
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return;
        const std::string why = PQerrorMessage(conn);
        // A failed result is freed here, as the throw keeps it from reaching the caller; a good
        // one stays the caller's to clear.
        PQclear(res);
        throw DatabaseError(why);
    }
    static std::string FromHex(const std::string& cell) {
        if (cell.size() < 2 || cell[0] != '\\' || cell[1] != 'x') return cell;
        std::string out;
        out.reserve((cell.size() - 2) / 2);
        // Two digits make one byte: \x4a6f gives 4*16+10 = 74 and 6*16+15 = 111, the text "Jo".
        for (size_t i = 2; i + 1 < cell.size(); i += 2)
            out.push_back(char(HexValue(cell[i]) * 16 + HexValue(cell[i + 1])));
        return out;
    }

    PGconn* conn;
};

} // namespace

std::unique_ptr<Connection> OpenPostgres(const std::string& conninfo) {
    return std::make_unique<PostgresConnection>(conninfo);
}

} // namespace qxweb
