/*
 * Records likes, downloads and plays as one row per account and floor, and answers questions about
 * them. The three Register actions follow one path: check the session, find the floor's owner,
 * apply the rule about one's own floor if there is one, then hand over to Mark. Mark changes the
 * row and the stored counter on the floor in one transaction, so the read actions can take totals
 * straight from the floors table without counting marks.
 */
#include "WebService.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace qxweb {
namespace {
// The published floor's owner, or nothing.
std::optional<int64_t> FloorOwner(Connection& db, const std::string& floorId) {
    // An id that does not parse ends like a missing floor. Once this has returned an owner, the
    // callers can dereference ParseId on the same field.
    const auto id = ParseId(floorId);
    if (!id) return std::nullopt;
    auto rows = db.Query("SELECT owner_id FROM floors WHERE id = $1 AND status = 1", {*id});
    if (rows.empty()) return std::nullopt;
    return rows[0].Int(0);
}
} // namespace

// Sets (or with toggle flips) the caller's mark on a floor and recounts the floor's total.
void WebService::Mark(Connection& db, const char* table, const char* counter, int64_t floorId, int64_t accountId,
                       bool toggle, bool& nowSet, int64_t& total) {
    // Table and column names cannot be bound as parameters, so they are joined into the SQL text.
    // Callers must pass fixed names, as the literals below are, never request text.
    const std::string t = table;
    Transaction tx(db);
    {
        // Exec gives the number of rows inserted: 1 for a new mark, 0 when the pair is already
        // there. With toggle, a first call inserts and leaves nowSet true; a second inserts
        // nothing, deletes the row and leaves it false.
        nowSet = db.Exec("INSERT INTO " + t + " (floor_id, account_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                         {floorId, accountId}) > 0;
        if (!nowSet && toggle) db.Exec("DELETE FROM " + t + " WHERE floor_id = $1 AND account_id = $2", {floorId, accountId});
        // Without toggle the mark stays, so a repeat still reports it as set.
        if (!toggle) nowSet = true;
        // Counting the rows again keeps repeats harmless: with 4 marks stored, a repeated download
        // writes 4 again, where adding one would give 5.
        total = db.Query("SELECT COUNT(*) FROM " + t + " WHERE floor_id = $1", {floorId})[0].Int(0);
        db.Exec("UPDATE floors SET " + std::string(counter) + " = $1 WHERE id = $2", {total, floorId});
    }
    tx.Commit();
    // After the commit: a list read before it must not be kept as if it were newer.
    ForgetCounts();
}

Reply WebService::RegisterLike(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("from_user"), f.Get("token"));
    if (!caller) return Envelope(false, json::object(), "Sign in again");
    const auto owner = FloorOwner(db, f.Get("floor_id"));
    if (!owner) return Envelope(false, json::object(), "Floor not exist");
    if (*owner == caller->id) return Envelope(false, json::object(), "You cannot like your own floor");
    bool liked = false;
    int64_t total = 0;
    Mark(db, "likes", "likes_count", *ParseId(f.Get("floor_id")), caller->id, true, liked, total);
    return Envelope(true, {{"isLiked", liked}, {"totalLikes", total}}, "");
}

Reply WebService::RegisterDownload(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("from_user"), f.Get("token"));
    if (!caller) return Refuse("Sign in again");
    // Only the floor's existence matters here: an owner's own download counts, unlike an own like
    // or play.
    if (!FloorOwner(db, f.Get("floor_id"))) return Refuse("Floor not exist");
    bool set = false;
    int64_t total = 0;
    Mark(db, "downloads", "downloads_count", *ParseId(f.Get("floor_id")), caller->id, false, set, total);
    return Envelope(true, total, "");
}

Reply WebService::RegisterPlay(const Form& f, Connection& db) {
    // The session arrives in user_id and tokk here, not in from_user and token as in the two
    // actions above.
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const auto owner = FloorOwner(db, f.Get("floor_id"));
    if (!owner) return Refuse("Floor not exist");
    if (*owner == caller->id) return Refuse("Plays of one's own floor are not counted");
    bool set = false;
    int64_t total = 0;
    Mark(db, "plays", "plays_count", *ParseId(f.Get("floor_id")), caller->id, false, set, total);
    return Envelope(true, total, "");
}

Reply WebService::MapLikeSummary(const Form& f, Connection& db) {
    auto owner = db.Query("SELECT id FROM accounts WHERE login_key = $1", {Lower(f.Get("to_user"))});
    // The reply carries its numbers as strings. These zeros are also the whole answer for an
    // unknown login.
    json j = {{"is_like", "0"}, {"downloads", "0"}, {"likes_count", "0"}};
    if (!owner.empty()) {
        const int64_t id = owner[0].Int(0);
        // SUM over no rows is NULL, so COALESCE makes an account without published floors read as
        // 0.
        auto sums = db.Query("SELECT COALESCE(SUM(likes_count), 0), COALESCE(SUM(downloads_count), 0) FROM floors "
                             "WHERE owner_id = $1 AND status = 1",
                             {id});
        j["likes_count"] = sums[0].Text(0);
        j["downloads"] = sums[0].Text(1);
        if (f.Has("from_user")) {
            // One like on any of the owner's floors is enough for is_like to become 1.
            auto liked = db.Query("SELECT COUNT(*) FROM likes l JOIN floors fl ON fl.id = l.floor_id JOIN accounts a "
                                  "ON a.id = l.account_id WHERE fl.owner_id = $1 AND a.login_key = $2",
                                  {id, Lower(f.Get("from_user"))});
            j["is_like"] = liked[0].Int(0) > 0 ? "1" : "0";
        }
    }
    return {200, j.dump(), "application/json"};
}

Reply WebService::GetLike(const Form& f, Connection& db) {
    const auto floor = ParseId(f.Get("floor_id"));
    if (!floor) return Text("0");
    auto rows = db.Query("SELECT COUNT(*) FROM likes l JOIN accounts a ON a.id = l.account_id "
                         "WHERE l.floor_id = $1 AND a.login_key = $2",
                         {*floor, Lower(f.Get("from_user"))});
    return Text(rows[0].Int(0) > 0 ? "1" : "0");
}

Reply WebService::Count(const Form& f, Connection& db, const char* column) {
    // The floor id comes in to_user, the field that holds a login in MapLikeSummary.
    const auto floor = ParseId(f.Get("to_user"));
    if (!floor) return Text("0");
    auto rows = db.Query("SELECT " + std::string(column) + " FROM floors WHERE id = $1", {*floor});
    return Text(rows.empty() ? "0" : rows[0].Text(0));
}

Reply WebService::HowMuchLikes(const Form& f, Connection& db) { return Count(f, db, "likes_count"); }
Reply WebService::HowMuchDownloads(const Form& f, Connection& db) { return Count(f, db, "downloads_count"); }

} // namespace qxweb
