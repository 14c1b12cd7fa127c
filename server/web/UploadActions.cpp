/*
 * Lets a signed-in player change floors and lets anyone fetch a floor's file by name. Each
 * changing action proves the caller from the form's token first, checks the values and writes
 * last, so a refused request leaves the store as it was. Ownership is tested either by a query
 * before the write or by the UPDATE's own WHERE clause. After a write the action calls
 * ForgetCounts, so lists are counted again, and answers in the shared JSON envelope. The download
 * alone needs no token and replies with raw bytes or a 404.
 */
#include "MapCheck.h"
#include <nlohmann/json.hpp>

#include "WebService.h"

using nlohmann::json;

namespace qxweb {
namespace {
constexpr size_t kMaxName = 64;
constexpr size_t kMaxDescription = 1000;
constexpr size_t kMaxPreview = 8192;

// Takes exactly 32 characters, digits or lower-case a to f. An upper-case digit fails, and so does
// a form without the field, since Get then gives an empty string.
bool IsHash(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
} // namespace

Reply WebService::LevelUpload(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const auto floorId = ParseId(f.Get("floor_id"));
    // An id that does not parse skips the query and leaves the list empty, so a malformed id, an
    // unknown floor and another player's floor all end in the same refusal.
    auto owner = floorId ? db.Query("SELECT owner_id FROM floors WHERE id = $1", {*floorId}) : std::vector<Row>{};
    if (owner.empty() || owner[0].Int(0) != caller->id) return Refuse("That floor is not yours");
    if (!f.file) return Refuse("No floor file was sent");
    const std::string& bytes = f.file->content;
    if (bytes.size() > settings.maxUploadBytes) return Refuse("The floor file is too big");
    std::string why;
    if (!IsFloorFile(bytes, why)) return Refuse("Not uploaded: " + why);
    const std::string hash = f.Get("map_hash");
    if (!IsHash(hash)) return Refuse("Not uploaded: the content hash is missing");
    const std::string name = Trim(f.Get("floor_name")), preview = f.Get("preview");
    if (!IsCleanText(name, kMaxName, false)) return Refuse("A floor name is at most 64 characters");
    if (preview.size() > kMaxPreview || !IsCleanText(preview, kMaxPreview, false)) return Refuse("The preview is too big");

    // The floor's row and its bytes change in one transaction, so a reader never meets the new
    // hash and version beside the old file.
    Transaction tx(db);
    // An empty name keeps the one already stored. The version grows inside the statement, so two
    // uploads of one floor cannot both write the same number.
    db.Exec("UPDATE floors SET name = CASE WHEN $1 = '' THEN name ELSE $1 END, preview = $2, hash = $3, status = 1, "
            "version = version + 1, updated_at = $4, updated_epoch = $5 WHERE id = $6",
            {name, preview, hash, NowText(), NowSeconds(), *floorId});
    // The first upload inserts the bytes and later ones replace them. The conflict clause needs
    // floor_id to be unique in floor_files.
    db.Exec("INSERT INTO floor_files (floor_id, bytes) VALUES ($1, $2) "
            "ON CONFLICT (floor_id) DO UPDATE SET bytes = excluded.bytes",
            {*floorId, Blob{bytes}});
    tx.Commit();
    // Comes after the commit: cleared earlier, the totals could be filled again from the old rows.
    ForgetCounts();
    return Envelope(true, "", "Floor uploaded");
}

Reply WebService::UpdateFloorName(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const std::string name = Trim(f.Get("new_floor_name"));
    if (name.empty() || !IsCleanText(name, kMaxName, false)) return Refuse("A floor name is 1 to 64 characters");
    const auto floorId = ParseId(f.Get("floor_id"));
    // The owner is part of the WHERE clause, so one statement both checks and writes. Zero changed
    // rows means that the floor is unknown or belongs to someone else.
    if (!floorId || db.Exec("UPDATE floors SET name = $1 WHERE id = $2 AND owner_id = $3", {name, *floorId, caller->id}) == 0)
        return Refuse("That floor is not yours");
    ForgetCounts();
    return Envelope(true, "", "");
}

Reply WebService::UpdateFloorDescription(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const std::string text = Trim(f.Get("new_floor_description"));
    if (!IsCleanText(text, kMaxDescription, true)) return Refuse("A description is at most 1000 characters");
    const auto floorId = ParseId(f.Get("floor_id"));
    if (!floorId ||
        db.Exec("UPDATE floors SET description = $1 WHERE id = $2 AND owner_id = $3", {text, *floorId, caller->id}) == 0)
        return Refuse("That floor is not yours");
    ForgetCounts();
    return Envelope(true, "", "");
}

Reply WebService::UpdatePreview(const Form& f, Connection& db) {
    auto caller = AuthorizeByLogin(db, f.Get("login"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const std::string preview = f.Get("preview_code");
    if (preview.size() > kMaxPreview || !IsCleanText(preview, kMaxPreview, false)) return Refuse("The preview is too big");
    // The player's newest uploaded floor carries the preview.
    db.Exec("UPDATE floors SET preview = $1 WHERE id = (SELECT MAX(id) FROM floors WHERE owner_id = $2 AND status = 1)",
            {preview, caller->id});
    // With no uploaded floor MAX(id) is NULL, which matches no row; the reply is a success all the
    // same.
    ForgetCounts();
    return Envelope(true, "", "");
}

Reply WebService::LevelDownload(const Form& f, Connection& db) {
    // "<id>.qxmap" and nothing else: the name never reaches a path.
    const std::string name = f.Get("filename");
    const std::string suffix = ".qxmap";
    // "12.qxmap" gives id 12. The name must be longer than the suffix, so ".qxmap" alone gives no
    // id, as does "a.qxmap".
    const auto id = name.size() > suffix.size() && name.ends_with(suffix)
                        ? ParseId(name.substr(0, name.size() - suffix.size()))
                        : std::nullopt;
    // The join on the owner hides the files of banned accounts behind the same 404 as a floor that
    // has no file.
    auto rows = id ? db.Query("SELECT ff.bytes FROM floor_files ff JOIN floors f ON f.id = ff.floor_id "
                              "JOIN accounts a ON a.id = f.owner_id WHERE ff.floor_id = $1 AND a.banned = 0",
                              {*id})
                   : std::vector<Row>{};
    if (rows.empty()) return {404, "Floor not exist", "text/plain"};
    return {200, rows[0].Text(0), "text/qxmap"};
}

} // namespace qxweb
