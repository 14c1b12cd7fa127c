/*
 * Runs the web service: it opens the store, maps each path and "action" field to a member
 * function, and serves until a byte arrives on the stop pipe. A request passes through Handle,
 * which picks the path's actions, and Dispatch, which parses the body, borrows a connection and
 * calls the action. Actions share the helpers here for sessions, SQL selects, JSON records and
 * paged lists. Writes reported through ForgetCounts drop the kept totals and also drive the
 * maintenance thread that refreshes the store's statistics. SetBanned works apart from the
 * service, on a connection of its own.
 */
#include "WebService.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace qxweb {

// Eighteen digits always fit in an int64_t, whose largest value has nineteen, so longer text is
// turned away before parsing. A leading minus is accepted, and "-5" gives -5; a plus sign or a
// blank is not.
std::optional<int64_t> ParseId(const std::string& text) {
    int64_t v = 0;
    if (text.empty() || text.size() > 18) return std::nullopt;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use and still reports success, so "12a" is
    // caught only by comparing the end pointer.
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::string Trim(const std::string& text) {
    const auto b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    // Text made of blanks alone has already returned above.
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// Logins are looked up by this form in login_key. The lambda takes unsigned char because tolower
// is undefined for negative values, which a plain char above 127 may be.
std::string Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

WebService::WebService(Settings s)
    : settings(std::move(s)) {
    // A thread setting of zero or less still gives the pool one connection, which the two
    // statements after it need.
    const size_t connections = size_t(std::max(1, settings.threads));
    if (settings.postgres.empty()) {
        std::filesystem::create_directories(settings.dataFolder);
        const std::string file = (std::filesystem::path(settings.dataFolder) / "quorvex-web.sqlite").string();
        pool = std::make_unique<Pool>(connections, [&] { return OpenSqlite(file); });
    } else {
        pool = std::make_unique<Pool>(connections, [&] { return OpenPostgres(settings.postgres); });
    }
    // The tables must be up to date before statistics are gathered on them and before any request
    // is served.
    Migrate(*pool->Acquire());
    RefreshStatistics(*pool->Acquire());

    HttpServer::Options http;
    http.host = settings.host;
    http.port = settings.port;
    http.workers = settings.threads;
    http.connectionsPerAddress = settings.connectionsPerAddress;
    http.formLimit = settings.maxFormBytes;
    // The 64 KiB on top leave room for the multipart boundaries and the other fields, so a file of
    // exactly maxUploadBytes still fits. With the default 4 MiB the body may hold 4,259,840 bytes.
    http.multipartLimit = settings.maxUploadBytes + (size_t(64) << 10);
    http.bufferedLimit = settings.maxBufferedBytes;
    // The first handler answers the health check without touching the pool, so it does not wait
    // for a database connection. It returns false for any other request; the second handler is the
    // way into Handle.
    server = std::make_unique<HttpServer>(
        http,
        [](const HttpRequest& req, HttpReply& reply) {
            if (req.method != "GET" || req.path != "/health") return false;
            reply = {200, "ok", "text/plain"};
            return true;
        },
        [this](const HttpRequest& req) { return Handle(req); });
    // Stop writes to this pipe and Run waits on it. O_CLOEXEC keeps both ends from programs the
    // process may execute.
    if (::pipe2(stopPipe, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the stop signal");

    const std::string base = "/game-dev/quorvex-db/";
    // The table is filled here, before the server starts, and only read afterwards, so the workers
    // look things up in it without a lock. Route replaces a path's whole set of actions, so each
    // path must be given once with all of them.
    Route(base + "account.php", {{"register_user", &WebService::RegisterUser},
                                 {"register_user_google", &WebService::RegisterGoogle},
                                 {"login_user", &WebService::LoginUser},
                                 {"forget_password", &WebService::ForgetPassword}});
    Route(base + "askme.php", {{"get_confirmed_by_id", &WebService::GetConfirmed}});
    Route(base + "userdb.php", {{"get_all_floor_info", &WebService::GetAllFloorInfo},
                                {"get_floors_by_arg", &WebService::FindFloors},
                                {"get_all_floors_by", &WebService::AllFloorsBy},
                                {"get_floors_by_id_list", &WebService::FloorsByIdList},
                                {"get_random_floor", &WebService::RandomFloors},
                                {"create_new_floor", &WebService::CreateNewFloor},
                                {"get_all_account_info", &WebService::AllAccountInfo},
                                {"get_hero_skin", &WebService::HeroSkin},
                                {"get_top_players_by", &WebService::TopPlayers},
                                {"get_floors_by_owner_id", &WebService::FloorsByOwner},
                                {"get_floors_count", &WebService::FloorsCount},
                                {"info_for_mod", &WebService::InfoForMod}});
    Route(base + "map_like.php", {{"register_like", &WebService::RegisterLike},
                                  {"register_download", &WebService::RegisterDownload},
                                  {"register_play", &WebService::RegisterPlay},
                                  {"get_all_map_info", &WebService::MapLikeSummary},
                                  {"get_like", &WebService::GetLike},
                                  {"how_much_likes", &WebService::HowMuchLikes},
                                  {"how_much_downloads", &WebService::HowMuchDownloads}});
    Route(base + "upload_tokk.php", {{"level_upload", &WebService::LevelUpload},
                                     {"update_floor_name", &WebService::UpdateFloorName},
                                     {"update_floor_description", &WebService::UpdateFloorDescription},
                                     {"update_user_skin", &WebService::UpdateSkin},
                                     {"update_preview_code", &WebService::UpdatePreview}});
    Route(base + "LevelUpload.php", {{"level_download", &WebService::LevelDownload}});
    Route(base + "moderation.php", {{"get_account_info_for_admin_by_id", &WebService::AccountForModerator},
                                    {"change_confirmed", &WebService::ChangeConfirmed},
                                    {"set_floor_penalty", &WebService::SetFloorPenalty},
                                    {"get_banned_accounts", &WebService::BannedAccounts},
                                    {"create_command_token", &WebService::CreateCommandToken}});
    // The token check has no "action": every form it gets is a check.
    Route(base + "verify_token.php", {{"", &WebService::VerifyCommandToken}});
}

WebService::~WebService() {
    // The server goes first because its handlers call back into this object.
    server->Stop();
    ::close(stopPipe[0]);
    ::close(stopPipe[1]);
}

bool WebService::Run() {
    if (!server->Start()) return false;
    boundPort = server->Port();
    serving = true;
    // Reset before the thread exists, so this write needs no lock.
    maintenanceStop = false;
    maintenance = std::thread([this] { Maintain(); });
    std::printf("quorvex-web listening on %s:%d\n", settings.host.c_str(), boundPort);
    std::fflush(stdout);
    char byte = 0;
    // Blocks until Stop writes its byte. A signal can interrupt the read with EINTR, and the loop
    // then waits again instead of shutting down.
    while (::read(stopPipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    serving = false;
    server->Stop();
    {
        // The flag changes under the mutex so that the thread cannot test it, miss the
        // notification and then go to sleep. Without that it would notice only at its next
        // one-second timeout.
        std::lock_guard lock(maintenanceMutex);
        maintenanceStop = true;
    }
    maintenanceWake.notify_all();
    // Waits for a refresh in progress to finish. A std::thread destroyed while still joinable
    // would end the process.
    maintenance.join();
    return true;
}

// Wakes once a second and refreshes the statistics when enough has changed; wait_for returns true
// only once the stop flag is set. The lock is let go during the database work, so Run can set the
// flag without waiting for a query.
void WebService::Maintain() {
    int64_t seen = writes;
    std::unique_lock lock(maintenanceMutex);
    while (!maintenanceWake.wait_for(lock, std::chrono::seconds(1), [&] { return maintenanceStop; })) {
        lock.unlock();
        try {
            auto db = pool->Acquire();
            // A bulk of new or changed floors moves the figures the list plans rest on. PostgreSQL
            // counts the changes itself, whichever process (or loader) made them.
            bool stale = writes - seen >= 500;
            if (db->Kind() == Dialect::PostgreSQL) {
                auto rows = db->Query("SELECT n_mod_since_analyze, n_live_tup FROM pg_stat_user_tables "
                                      "WHERE relname = 'floors'");
                // At least 500 changes, or a tenth of the table if that is more: 3,000 floors need
                // 500 changes, 20,000 need 2,000.
                stale = !rows.empty() && rows[0].Int(0) >= std::max<int64_t>(500, rows[0].Int(1) / 10);
            }
            if (stale) {
                // Noted before the refresh, so writes that arrive while it runs count towards the
                // next one.
                seen = writes;
                RefreshStatistics(*db);
            }
        } catch (const std::exception& e) {
            // An exception leaving the thread's function would end the whole process, so a failed
            // refresh is only logged and the loop goes on.
            std::fprintf(stderr, "quorvex-web: statistics not refreshed: %s\n", e.what());
        }
        lock.lock();
    }
}

// Does nothing but write one byte, since write is among the few calls allowed inside a signal
// handler. The actual shutdown happens in Run.
void WebService::Stop() {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], &byte, 1);
}

void WebService::Route(const std::string& path, std::map<std::string, Action> actions) {
    routes[path] = std::move(actions);
}

namespace {
const char* const MAIN_INFO_PATH = "/game-dev/qx/get_main_info.php";
constexpr std::uintmax_t MAX_STATE_BYTES = 64 << 10;
} // namespace

HttpReply WebService::MainInfo() const {
    namespace fs = std::filesystem;
    const fs::path file = settings.stateFile.empty() ? fs::path(settings.dataFolder) / "main_info.json"
                                                     : fs::path(settings.stateFile);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    // No record set up: the clients apply none.
    if (ec) return {404, "", ""};
    if (size > MAX_STATE_BYTES) {
        std::fprintf(stderr, "quorvex-web: %s is larger than %ju bytes\n", file.c_str(), MAX_STATE_BYTES);
        return {500, "", ""};
    }
    // The size was taken before the read, so a file that shrinks in between gives a short read and
    // ends as an error below.
    std::string text(size, '\0');
    FILE* f = std::fopen(file.c_str(), "rb");
    const bool read = f && std::fread(text.data(), 1, text.size(), f) == text.size();
    if (f) std::fclose(f);
    // With exceptions turned off, parse returns a discarded value for bad JSON. A failed read
    // gives null, so both cases, and valid JSON such as an array, fail the one is_object test.
    json record = read ? json::parse(text, nullptr, false) : json();
    if (!record.is_object()) {
        std::fprintf(stderr, "quorvex-web: %s is not a JSON object\n", file.c_str());
        return {500, "", ""};
    }
    return {200, record.dump(), "application/json"};
}

HttpReply WebService::Handle(const HttpRequest& req) {
    if (req.path == MAIN_INFO_PATH)
        return req.method == "POST" || req.method == "GET" ? MainInfo() : HttpReply{405, "", ""};
    auto it = routes.find(req.path);
    // Paths must match exactly, and a GET on an action path gets the same 404 as an unknown path.
    if (req.method != "POST" || it == routes.end()) return {404, "", ""};
    Reply r = Dispatch(it->second, req);
    return {r.status, std::move(r.body), std::move(r.contentType)};
}

Reply WebService::Dispatch(const std::map<std::string, Action>& actions, const HttpRequest& req) {
    Form form;
    form.remote = req.remote;
    FormBody body;
    if (req.contentType.starts_with("multipart/form-data")) {
        if (!ParseMultipart(req.body, req.contentType, body)) return {400, "", ""};
    } else {
        ParseUrlEncoded(req.body, body);
    }
    form.fields = std::move(body.fields);
    form.file = std::move(body.file);
    // Get returns an empty string for a missing field, which finds the entry stored under "" for
    // verify_token.php. On the other paths a form without "action" is refused as unknown.
    auto it = actions.find(form.Get("action"));
    if (it == actions.end()) return Refuse("Unknown action");
    // Acquiring the connection is inside the try as well, so a failing store and a failing action
    // both give an ordinary refusal. The details go to stderr, not to the client.
    try {
        auto db = pool->Acquire();
        return (this->*(it->second))(form, *db);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvex-web: %s failed: %s\n", it->first.c_str(), e.what());
        return Envelope(false, "", "The service could not do that now");
    }
}

// The HTTP status is 200 for refusals too; clients tell them apart by "success". The replace
// handler turns invalid UTF-8 in stored text into a replacement character, where the default would
// throw.
Reply WebService::Envelope(bool success, const json& data, const std::string& message) {
    json j = {{"success", success}, {"data", data}, {"addInfo", {{"code", ""}, {"message", message}}}};
    return {200, j.dump(-1, ' ', false, json::error_handler_t::replace), "application/json"};
}

std::optional<Caller> WebService::Authorize(Connection& db, const std::string& id, const std::string& token) {
    const auto accountId = ParseId(id);
    if (!accountId || token.empty()) return std::nullopt;
    // The sessions table is searched by the token's digest. The token must belong to the very
    // account named, be unexpired, and that account must not be banned, so a ban takes effect on
    // the next request. A config of "1" marks a moderator.
    auto rows = db.Query("SELECT a.id, a.login, a.config FROM sessions s JOIN accounts a ON a.id = s.account_id "
                         "WHERE s.token_hash = $1 AND s.account_id = $2 AND s.expires_at > $3 AND a.banned = 0",
                         {TokenDigest(token), *accountId, NowSeconds()});
    if (rows.empty()) return std::nullopt;
    return Caller{rows[0].Int(0), rows[0].Text(1), rows[0].Text(2) == "1"};
}

std::optional<Caller> WebService::AuthorizeByLogin(Connection& db, const std::string& login,
                                                   const std::string& token) {
    auto rows = db.Query("SELECT id FROM accounts WHERE login_key = $1", {Lower(login)});
    if (rows.empty()) return std::nullopt;
    // The login only finds the id; the token is still checked in full, by the same rules as above.
    return Authorize(db, rows[0].Text(0), token);
}

std::string WebService::OpenSession(Connection& db, int64_t accountId) {
    const std::string token = NewToken();
    // Clears only this account's expired sessions, so its other live ones stay valid. The token
    // itself goes back to the caller, while the table keeps just its digest.
    db.Exec("DELETE FROM sessions WHERE account_id = $1 AND expires_at <= $2", {accountId, NowSeconds()});
    db.Exec("INSERT INTO sessions (token_hash, account_id, expires_at) VALUES ($1, $2, $3)",
            {TokenDigest(token), accountId, NowSeconds() + settings.tokenLifetimeSeconds});
    return token;
}

// The column order is a contract with FloorJson, which reads by position: a column added or moved
// here must be moved there too. viewerParam is the number of the placeholder for the viewer's id,
// so 1 gives "$1". The text ends in a blank so that a WHERE can follow.
std::string WebService::FloorSelect(int viewerParam) {
    return "SELECT f.id, f.owner_id, a.login, f.name, f.description, f.preview, f.hash, f.version, f.status, "
           "f.penalty, f.featured, f.created_at, f.updated_at, f.likes_count, f.downloads_count, "
           "(SELECT COUNT(*) FROM likes l WHERE l.floor_id = f.id AND l.account_id = $" +
           std::to_string(viewerParam) + ") FROM floors f JOIN accounts a ON a.id = f.owner_id ";
}

json WebService::FloorJson(const Row& r) const {
    return {{"id", r.Int(0)},           {"owner_id", r.Int(1)},        {"owner_login", r.Text(2)},
            {"name", r.Text(3)},        {"description", r.Text(4)},    {"preview", r.Text(5)},
            {"hash", r.Text(6)},        {"version", r.Int(7)},         {"status", r.Int(8)},
            {"penalty", r.Int(9)},      {"featured", r.Int(10)},       {"created_at", r.Text(11)},
            {"updated_at", r.Text(12)}, {"likes_count", r.Int(13)},    {"downloads_count", r.Int(14)},
            {"player_like", r.Int(15) > 0}};
}

json WebService::OnePage(const char* key, json items, int64_t page) {
    // Taken before items is moved into the reply, as the moved-from list may no longer tell its
    // size. An empty list reports zero pages.
    const int64_t n = int64_t(items.size());
    return {{key, std::move(items)},
            {"pagination", {{"current_page", page}, {"total_pages", n ? 1 : 0}, {"total_items", n}}}};
}

std::string WebService::AccountSelect() {
    return "SELECT id, platform, login, email, confirmed, name, create_date, update_date, hero_skin, config "
           "FROM accounts ";
}

// Reads the columns by their position in AccountSelect, so the two change together.
json WebService::AccountJson(const Row& r, bool own) const {
    json j = {{"id", r.Int(0)},          {"platform", r.Int(1)},       {"account_platform", r.Int(1)},
              {"login", r.Text(2)},      {"confirmed", r.Text(4)},     {"name", r.Text(5)},
              {"create_date", r.Text(6)}, {"update_date", r.Text(7)}, {"hero_skin", r.Text(8)},
              {"config", r.Text(9)}};
    // Other players never see an account's e-mail; nobody ever sees a password.
    if (own) j["email"] = r.Text(3);
    return j;
}

// Call it after the write has taken effect. The counter is atomic and needs no lock, but both maps
// are shared by the request threads and are cleared under countMutex.
void WebService::ForgetCounts() {
    ++writes;
    std::lock_guard lock(countMutex);
    counts.clear();
    pages.clear();
}

json WebService::FloorsById(Connection& db, const std::vector<int64_t>& ids, int64_t viewer,
                            const std::string& filter) {
    json floors = json::array();
    if (ids.empty()) return floors;
    Params params{viewer};
    params.reserve(ids.size() + 1);
    // The viewer is $1, so ids 7 and 9 become "$2, $3". The ids travel as parameters; only the
    // filter enters the SQL as text, so it must never hold a client's input.
    std::string in;
    for (int64_t id : ids) {
        params.emplace_back(std::in_place_type<int64_t>, id);
        in += (in.empty() ? "$" : ", $") + std::to_string(params.size());
    }
    auto rows = db.Query(FloorSelect(1) + "WHERE " + filter + "f.id IN (" + in + ")", params);
    // IN gives rows in no set order, so the result is rebuilt by walking the ids. Ids with no row
    // are left out, and an id listed twice gives its floor twice.
    for (int64_t id : ids)
        for (const Row& r : rows)
            if (r.Int(0) == id) floors.push_back(FloorJson(r));
    return floors;
}

// `where` uses $1 to $n for the n entries of params; the viewer and the offset are added after
// them. `where` and `order` are pasted into the SQL and must come from code, never from a form.
// Pages count from 0, and a size of 200 becomes 50.
json WebService::FloorPage(Connection& db, const std::string& where, Params params, const std::string& order,
                           int64_t page, int64_t size, int64_t viewer) {
    size = std::clamp<int64_t>(size, 1, 50);
    page = std::max<int64_t>(page, 0);
    // The key joins the condition with its values, so the same list for other values gets its own
    // total. Page, size, order and viewer stay out because they do not change the count.
    std::string key = where;
    for (const Value& v : params)
        key += "|" + (std::holds_alternative<int64_t>(v) ? std::to_string(std::get<int64_t>(v))
                      : std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string());
    const auto now = std::chrono::steady_clock::now();
    std::optional<int64_t> total;
    {
        std::lock_guard lock(countMutex);
        auto it = counts.find(key);
        if (it != counts.end() && now - it->second.second < std::chrono::seconds(2)) total = it->second.first;
    }
    // The count runs without the mutex, so a slow one does not hold up other lists. Two requests
    // may then count the same list at once, and the later result is kept.
    if (!total) {
        total = db.Query("SELECT COUNT(*) FROM floors f " + where, params)[0].Int(0);
        std::lock_guard lock(countMutex);
        // Search values make ever new keys, so the map is emptied once it passes 1,000 entries
        // rather than growing without end.
        if (counts.size() > 1000) counts.clear();
        counts[key] = {*total, now};
    }
    const int n = int(params.size());
    params.push_back(viewer);
    // A page past every row (however far) is an empty page, not an overflow.
    params.push_back(page > std::numeric_limits<int64_t>::max() / size ? std::numeric_limits<int64_t>::max()
                                                                        : page * size);
    // The page's ids come from the list's index alone, however far the page lies; only those
    // floors are then read with their owners and the viewer's likes. One statement: one round trip.
    // The page size (a number of ours, 1 to 50) stands in the text, so a statement planned once for
    // any page knows it reads a few floors by id, and the store need not plan it again each time.
    const std::string n2 = std::to_string(n + 2);
    std::string sql = FloorSelect(n + 1);
    // The order is given twice: the inner one decides which floors belong to the page, and the
    // outer one sorts them again because IN does not keep the order.
    sql += "WHERE f.id IN (SELECT f.id FROM floors f " + where + " ORDER BY " + order + " LIMIT " +
           std::to_string(size) + " OFFSET $" + n2 + ") ORDER BY " + order;
    json floors = json::array();
    for (const Row& r : db.Query(sql, params)) floors.push_back(FloorJson(r));
    // Rounds the page count up: 101 floors at 50 a page give 150 / 50 = 3, and no floors give 49 /
    // 50 = 0.
    return {{"floors", floors},
            {"pagination", {{"current_page", page}, {"total_pages", (*total + size - 1) / size}, {"total_items", *total}}}};
}

} // namespace qxweb

namespace qxweb {

// Opens the same store the service would for these settings, so the dataFolder and file name must
// match those in the constructor. Returns 1 when no account has that login.
int SetBanned(const Settings& settings, const std::string& login, bool banned) {
    std::unique_ptr<Connection> db;
    if (settings.postgres.empty()) {
        std::filesystem::create_directories(settings.dataFolder);
        db = OpenSqlite((std::filesystem::path(settings.dataFolder) / "quorvex-web.sqlite").string());
    } else {
        db = OpenPostgres(settings.postgres);
    }
    // Brings the tables up to date first, so the command also works on a store the service has not
    // opened yet.
    Migrate(*db);
    // The confirmation state the moderators see follows the ban: 3 banned, 1 confirmed.
    if (db->Exec("UPDATE accounts SET banned = $1, confirmed = $2 WHERE login_key = $3",
                 {int64_t(banned), int64_t(banned ? 3 : 1), Lower(login)}) == 0) {
        std::fprintf(stderr, "quorvex-web: no account %s\n", login.c_str());
        return 1;
    }
    // Runs for a ban and for its lifting alike, so the player has to sign in again after either.
    db->Exec("DELETE FROM sessions WHERE account_id IN (SELECT id FROM accounts WHERE login_key = $1)", {Lower(login)});
    return 0;
}

} // namespace qxweb
