/*
 * Lets moderators look up accounts, change their state, penalise floors and page through the
 * banned. These actions begin with AuthorizeModerator and refuse before reading their other
 * fields. The two that write take an update of no rows as a missing target, then call ForgetCounts
 * and read the row back for the reply. SetModerator stands apart: it needs no session and opens
 * its own connection from the settings.
 */
#include <filesystem>

#include "WebService.h"

using nlohmann::json;

namespace qxweb {
namespace {
constexpr int64_t kBannedPerPage = 20;
// The highest state ChangeConfirmed accepts, and the one that also sets the banned column.
constexpr int64_t kBannedState = 3;
} // namespace

// A failed sign-in and a caller who is no moderator both give nothing, so the actions answer them
// alike.
std::optional<Caller> WebService::AuthorizeModerator(Connection& db, const Form& f) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller || !caller->moderator) return std::nullopt;
    return caller;
}

Reply WebService::AccountForModerator(const Form& f, Connection& db) {
    if (!AuthorizeModerator(db, f)) return Refuse("Only moderators can do that");
    const auto id = ParseId(f.Get("player_id"));
    if (!id) return Refuse("No such account");
    auto rows = db.Query(AccountSelect() + "WHERE id = $1", {*id});
    if (rows.empty()) return Refuse("No such account");
    return Envelope(true, AccountJson(rows[0], true), "");
}

Reply WebService::ChangeConfirmed(const Form& f, Connection& db) {
    const auto caller = AuthorizeModerator(db, f);
    if (!caller) return Refuse("Only moderators can do that");
    const auto id = ParseId(f.Get("player_id"));
    const auto value = ParseId(f.Get("value"));
    if (!id || !value || *value < 0 || *value > kBannedState) return Refuse("The state is 0 to 3");
    if (*id == caller->id) return Refuse("A moderator cannot change their own state");
    const bool banned = *value == kBannedState;
    // Both columns are written together so they cannot disagree: state 3 stores banned 1, state 2
    // stores banned 0 and so lifts a ban. An UPDATE counts matching rows even if their values stay
    // the same, so 0 means the id does not exist.
    if (db.Exec("UPDATE accounts SET confirmed = $1, banned = $2 WHERE id = $3", {*value, int64_t(banned), *id}) == 0)
        return Refuse("No such account");
    // A ban ends the account's sessions and takes its floors off the lists.
    if (banned) db.Exec("DELETE FROM sessions WHERE account_id = $1", {*id});
    ForgetCounts();
    auto rows = db.Query(AccountSelect() + "WHERE id = $1", {*id});
    return Envelope(true, AccountJson(rows[0], true), "State changed");
}

Reply WebService::SetFloorPenalty(const Form& f, Connection& db) {
    if (!AuthorizeModerator(db, f)) return Refuse("Only moderators can do that");
    const auto floor = ParseId(f.Get("floor_id"));
    const auto value = ParseId(f.Get("value"));
    if (!floor || !value || (*value != 0 && *value != 1)) return Refuse("The penalty is 0 or 1");
    if (db.Exec("UPDATE floors SET penalty = $1 WHERE id = $2", {*value, *floor}) == 0) return Refuse("No such floor");
    ForgetCounts();
    // The text from FloorSelect takes $1, bound to -1 here, so the floor's id has to be $2.
    auto rows = db.Query(FloorSelect(1) + "WHERE f.id = $2", {int64_t(-1), *floor});
    return Envelope(true, FloorJson(rows[0]), *value ? "Floor penalised" : "Penalty lifted");
}

Reply WebService::BannedAccounts(const Form& f, Connection& db) {
    if (!AuthorizeModerator(db, f)) return Refuse("Only moderators can do that");
    // A missing or unreadable page becomes 1, and so does 0 or a negative one.
    const int64_t page = std::max<int64_t>(ParseId(f.Get("page")).value_or(1), 1);
    const int64_t total = db.Query("SELECT COUNT(*) FROM accounts WHERE banned = 1")[0].Int(0);
    json list = json::array();
    // Page 3 starts at offset 40. Huge page numbers get a fixed offset instead, because
    // multiplying them by 20 could overflow.
    const int64_t offset = page > (int64_t(1) << 40) ? (int64_t(1) << 40) : (page - 1) * kBannedPerPage;
    // The order by id keeps the pages consistent; without it the database could repeat or skip
    // accounts between them.
    for (const Row& r :
         db.Query(AccountSelect() + "WHERE banned = 1 ORDER BY id LIMIT $1 OFFSET $2", {kBannedPerPage, offset}))
        list.push_back(AccountJson(r, true));
    // The page count rounds up: 41 accounts give (41 + 19) / 20 = 3 pages, and none give 0. The
    // current page is the one asked for, even past the last.
    return Envelope(true,
                    {{"playerAccountInfos", list},
                     {"pagination",
                      {{"current_page", page},
                       {"total_pages", (total + kBannedPerPage - 1) / kBannedPerPage},
                       {"total_items", total}}}},
                    "");
}

namespace {
std::unique_ptr<Connection> KeeperConnection(const Settings& settings) {
    std::unique_ptr<Connection> db;
    if (settings.postgres.empty()) {
        // SQLite creates a missing database file but not its folder.
        std::filesystem::create_directories(settings.dataFolder);
        db = OpenSqlite((std::filesystem::path(settings.dataFolder) / "quorvex-web.sqlite").string());
    } else {
        db = OpenPostgres(settings.postgres);
    }
    // Brings the schema up before use, so this also works on a new database.
    Migrate(*db);
    return db;
}
} // namespace

int SetModerator(const Settings& settings, const std::string& login, bool moderator) {
    auto db = KeeperConnection(settings);
    // The login is lowercased to match login_key. No updated row means no such account, reported
    // on stderr and by the return value 1.
    if (db->Exec("UPDATE accounts SET config = $1 WHERE login_key = $2",
                 {std::string(moderator ? "1" : ""), Lower(login)}) == 0) {
        std::fprintf(stderr, "quorvex-web: no account %s\n", login.c_str());
        return 1;
    }
    return 0;
}

} // namespace qxweb
