/*
 * Answers the game's requests about floors: one floor, searches, sorted and random lists, the
 * total count and the opening of a new floor. The handlers read ids and modes through ParseId, put
 * them into a query and wrap the outcome in an Envelope; a request they turn down is an Envelope
 * with false and a message. Request text reaches SQL as bound parameters, while the spliced WHERE
 * and ORDER BY pieces are constants. AllFloorsBy also shares a short-lived page cache between
 * threads, guarded by countMutex and checked against the `writes` counter.
 */
#include <sstream>
#include <nlohmann/json.hpp>

#include "MapCheck.h"
#include "WebService.h"

using nlohmann::json;

namespace qxweb {
namespace {
// Names the table by the alias f, so a query that uses it must select from floors as f.
constexpr const char* kListed = "f.status = 1 AND f.penalty = 0";
// A missing or unreadable id becomes -1, which no generated account id equals, so lists still work
// without an account.
int64_t Viewer(const Form& f, const char* field) { return ParseId(f.Get(field)).value_or(-1); }

// A search text as a LIKE pattern that matches it literally.
std::string LikePattern(const std::string& text) {
    // The text is lowered because it is compared with LOWER(f.name). "50%_A" becomes "%50\%\_a%";
    // the query's ESCAPE clause must name the same backslash.
    std::string out = "%";
    for (char c : Lower(text)) {
        if (c == '%' || c == '_' || c == '\\') out += '\\';
        out += c;
    }
    return out + "%";
}
} // namespace

Reply WebService::GetAllFloorInfo(const Form& f, Connection& db) {
    const auto id = ParseId(f.Get("floor_id"));
    // FloorSelect's argument is the position of the viewer's id among the parameters: here $1 is
    // the floor and $2 the viewer.
    auto rows = id ? db.Query(FloorSelect(2) + "WHERE f.id = $1", {*id, Viewer(f, "player_id")}) : std::vector<Row>{};
    if (rows.empty()) return Envelope(false, json::object(), "Floor not exist");
    return Envelope(true, FloorJson(rows[0]), "");
}

Reply WebService::FindFloors(const Form& f, Connection& db) {
    const std::string arg = Trim(f.Get("arg_for_search"));
    if (arg.empty() || !IsCleanText(arg, 64, false)) return Envelope(false, json::object(), "Type a name or a number");
    // Text that is no number gives -1 and matches no floor id, while "12" finds floor 12, names
    // containing 12 and the floors of the login "12".
    const int64_t id = ParseId(arg).value_or(-1);
    const std::string where = std::string("WHERE ") + kListed +
                              " AND (f.id = $1 OR LOWER(f.name) LIKE $2 ESCAPE '\\' OR f.owner_id IN "
                              "(SELECT id FROM accounts WHERE login_key = $3))";
    return Envelope(true, FloorPage(db, where, {id, LikePattern(arg), Lower(arg)}, "f.likes_count DESC, f.id DESC",
                                    0, 50, Viewer(f, "user_id")),
                    "");
}

Reply WebService::AllFloorsBy(const Form& f, Connection& db) {
    const int64_t sort = ParseId(f.Get("sort_mode")).value_or(0), time = ParseId(f.Get("time_mode")).value_or(0);
    // Unknown modes fall back to the newest first. The id breaks ties, so equal floors keep one
    // order from page to page.
    const char* order = sort == 1 ? "f.likes_count DESC, f.id DESC"
                        : sort == 2 ? "f.downloads_count DESC, f.id DESC"
                                    : "f.updated_epoch DESC, f.id DESC";
    // In seconds: mode 2 gives 604800, and an unknown mode gives 0, which means all time.
    const int64_t span = time == 1 ? 86400 : time == 2 ? 7 * 86400 : time == 3 ? 30 * 86400 : 0;
    const int64_t since = span ? NowSeconds() - span : 0;
    // All time needs no time filter, so the sort's own index serves the page.
    const std::string where = std::string("WHERE ") + kListed + (span ? " AND f.updated_epoch >= $1" : "");
    const int64_t page = ParseId(f.Get("from")).value_or(0), size = ParseId(f.Get("how_much")).value_or(10);
    const int64_t viewer = Viewer(f, "user_id");
    // The viewer belongs to the key because the page is read for that viewer. The bars keep
    // numbers apart: sort 1, time 0, page 2, size 10, viewer 7 is "1|0|2|10|7".
    std::string key = std::to_string(sort) + "|" + std::to_string(time) + "|" + std::to_string(page) + "|" +
                      std::to_string(size) + "|" + std::to_string(viewer);
    const auto now = std::chrono::steady_clock::now();
    // Taken before the query, so that a write during the read shows as a changed number
    // afterwards.
    const int64_t generation = writes;
    {
        std::lock_guard lock(countMutex);
        auto it = pages.find(key);
        if (it != pages.end() && now - it->second.second < std::chrono::seconds(2)) return {200, it->second.first};
    }
    // Runs without the lock, so a slow query does not hold up others; two equal requests may both
    // read the store.
    Reply r = Envelope(true, FloorPage(db, where, span ? Params{since} : Params{}, order, page, size, viewer), "");
    std::lock_guard lock(countMutex);
    // A write since the page was read makes it stale already.
    if (writes != generation) return r;
    // Entries are not removed one by one when they age; emptying the whole map bounds its size.
    if (pages.size() > 1000) pages.clear();
    pages[key] = {r.body, now};
    return r;
}

Reply WebService::FloorsByIdList(const Form& f, Connection& db) {
    std::vector<int64_t> ids;
    std::stringstream list(f.Get("id_list"));
    // Unreadable items are skipped and do not count towards the hundred: "3,x,7" gives 3 and 7.
    for (std::string item; std::getline(list, item, ',') && ids.size() < 100;)
        if (auto id = ParseId(Trim(item))) ids.push_back(*id);
    // In the order asked for: the caller sorts by players in rooms.
    json floors = FloorsById(db, ids, Viewer(f, "user_id"), "f.status = 1 AND ");
    return Envelope(true, OnePage("floors", floors, 1), "");
}

Reply WebService::RandomFloors(const Form& f, Connection& db) {
    auto rows = db.Query(FloorSelect(1) + "WHERE " + kListed + " ORDER BY RANDOM() LIMIT 10", {Viewer(f, "user_id")});
    json floors = json::array();
    for (const Row& r : rows) floors.push_back(FloorJson(r));
    return Envelope(true, OnePage("floors", floors, 0), "");
}

Reply WebService::FloorsByOwner(const Form& f, Connection& db) {
    const auto owner = ParseId(f.Get("owner_id"));
    if (!owner) return Envelope(false, json::object(), "Account not found");
    // Asks for the status only, so a floor with a penalty, absent from the public lists, still
    // appears under its owner.
    return Envelope(true, FloorPage(db, "WHERE f.owner_id = $1 AND f.status = 1", {*owner}, "f.id", 0, 50, -1), "");
}

Reply WebService::FloorsCount(const Form&, Connection& db) {
    return Envelope(true, db.Query(std::string("SELECT COUNT(*) FROM floors f WHERE ") + kListed, {})[0].Int(0), "");
}

Reply WebService::CreateNewFloor(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Envelope(false, json::object(), "Sign in again");
    // Counts floors of every status. SUM over no rows is NULL, which COALESCE turns into 0.
    auto mine = db.Query("SELECT COUNT(*), COALESCE(SUM(likes_count), 0) FROM floors WHERE owner_id = $1",
                         {caller->id});
    const int64_t have = mine[0].Int(0), likes = mine[0].Int(1);
    // Three floors to start with, one more for every ten likes the player's floors earned.
    const int64_t allowed = std::min<int64_t>(100, 3 + likes / 10);
    // With 3 floors and 4 likes, allowed is 3 and the message asks for (3 - 2) * 10 - 4 = 6 more;
    // at 10 likes allowed becomes 4.
    if (have >= allowed)
        return Envelope(false, json::object(),
                        "Collect " + std::to_string((have - 2) * 10 - likes) + " more likes to open another floor");
    const std::string now = NowText();
    // The status is left at its default 0, so the new floor stays out of the lists, which want 1.
    auto rows = db.Query("INSERT INTO floors (owner_id, name, created_at, updated_at, updated_epoch) "
                         "VALUES ($1, $2, $3, $3, $4) RETURNING id",
                         {caller->id, "Floor " + std::to_string(have + 1), now, NowSeconds()});
    ForgetCounts();
    // Read back through the same select as GetAllFloorInfo, so both replies have the same shape.
    auto floor = db.Query(FloorSelect(2) + "WHERE f.id = $1", {rows[0].Int(0), caller->id});
    return Envelope(true, FloorJson(floor[0]), "Floor created");
}

} // namespace qxweb
