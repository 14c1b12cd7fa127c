/*
 * Answers the account requests of the web service: signing up, signing in, profiles, looks and the
 * ranking of players. Each action checks the form's fields, runs its queries with the values bound
 * as parameters, and builds a reply, mostly the JSON envelope but plain text or bare JSON in
 * RegisterGoogle and InfoForMod. Accounts are looked up by lower-cased keys kept beside the login
 * and e-mail as typed. The platform column separates password accounts (0) from games-service ones
 * (1).
 */
#include "MapCheck.h"
#include <nlohmann/json.hpp>

#include "WebService.h"

using nlohmann::json;

namespace qxweb {
namespace {
constexpr std::string_view kGamesPrefix = "_GPS_";

bool GoodLogin(const std::string& login) {
    if (login.size() < 3 || login.size() > 32) return false;
    // The unsigned type matters: std::isalnum is undefined for the negative values a plain char
    // can take.
    for (unsigned char c : login)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}
bool GoodEmail(const std::string& email) {
    const auto at = email.find('@');
    return email.size() <= 254 && at != std::string::npos && at > 0 && email.find('.', at) != std::string::npos &&
           IsCleanText(email, 254, false) && email.find(' ') == std::string::npos;
}
} // namespace

Reply WebService::RegisterUser(const Form& f, Connection& db) {
    const std::string login = Trim(f.Get("login")), password = f.Get("password"), email = Trim(f.Get("email"));
    // The prefix consists of characters GoodLogin accepts, so it needs a test of its own.
    if (!GoodLogin(login) || login.starts_with(kGamesPrefix))
        return Refuse("A login is 3 to 32 letters, digits, '_', '-' or '.'");
    if (password.size() < 6 || password.size() > 128) return Refuse("A password is 6 to 128 characters");
    if (!GoodEmail(email)) return Refuse("That e-mail address does not look right");
    // Compared by the lower-cased key, so "Anna" is taken once "anna" exists; the login is still
    // stored as typed.
    if (!db.Query("SELECT id FROM accounts WHERE login_key = $1", {Lower(login)}).empty())
        return Refuse("That login is taken");
    if (!db.Query("SELECT id FROM accounts WHERE email_key = $1", {Lower(email)}).empty())
        return Refuse("That e-mail address already has an account");
    const std::string now = NowText();
    // No mail is sent by this service, so a new account is confirmed at once.
    auto rows = db.Query("INSERT INTO accounts (login, login_key, password_hash, email, email_key, platform, name, "
                         "confirmed, create_date, update_date) VALUES ($1, $2, $3, $4, $5, 0, $1, 1, $6, $6) "
                         "RETURNING id",
                         {login, Lower(login), HashPassword(password), email, Lower(email), now});
    // Read back through AccountSelect so that AccountJson gets the columns it expects. No session
    // is opened here; the new user signs in through LoginUser.
    auto account = db.Query(AccountSelect() + "WHERE id = $1", {rows[0].Int(0)});
    return Envelope(true, AccountJson(account[0], true), "Account created");
}

// Every refusal is the same plain word, without a reason. Success returns the account object
// itself, not wrapped in an envelope, with the session token in "mytok".
Reply WebService::RegisterGoogle(const Form& f, Connection& db) {
    const std::string login = Trim(f.Get("login")), name = Trim(f.Get("name"));
    // Only a fresh games-service login may be made here; an existing login is never handed out.
    if (!login.starts_with(kGamesPrefix) || login.size() > 64 || !IsCleanText(login, 64, false) ||
        !IsCleanText(name, 32, false) || name.empty())
        return Text("login_google_error");
    if (!db.Query("SELECT id FROM accounts WHERE login_key = $1", {Lower(login)}).empty())
        return Text("login_google_error");
    const std::string now = NowText();
    // The account and its token are made together: a reply that cannot be sent leaves no account behind.
    Transaction tx(db);
    auto rows = db.Query("INSERT INTO accounts (login, login_key, platform, name, confirmed, create_date, "
                         "update_date) VALUES ($1, $2, 1, $3, 1, $4, $4) RETURNING id",
                         {login, Lower(login), name, now});
    const int64_t id = rows[0].Int(0);
    json j = AccountJson(db.Query(AccountSelect() + "WHERE id = $1", {id})[0], true);
    j["mytok"] = OpenSession(db, id);
    // Built before the commit because dump throws on text that is not valid UTF-8; the account is
    // then not committed.
    std::string reply = j.dump();
    tx.Commit();
    return {200, std::move(reply), "application/json"};
}

Reply WebService::LoginUser(const Form& f, Connection& db) {
    const std::string login = Trim(f.Get("login")), password = f.Get("password");
    // Lower-cased like the lookup key, so changing the case of a login does not open a fresh
    // count.
    const std::string nameKey = "login:" + Lower(login);
    // After 5 failures for one login, or 30 from one address, attempts wait out the window. The
    // attempt is counted before the slow hash and given back on success.
    const auto attempt = loginLimits.Reserve(db, {{nameKey, 5}, {"addr:" + f.remote, 30}});
    // The wait is in seconds and is rounded up to minutes: 60 gives 1, 61 gives 2, so the message
    // never says 0.
    if (attempt.wait > 0)
        return Refuse("Too many attempts; try again in " + std::to_string((attempt.wait + 59) / 60) + " min");
    auto rows = db.Query("SELECT id, password_hash, banned, confirmed FROM accounts WHERE login_key = $1 AND "
                         "platform = 0",
                         {Lower(login)});
    // The test for no rows has to come first, as the second half reads rows[0]. Returning here
    // leaves the attempt counted.
    if (rows.empty() || !VerifyPassword(rows[0].Text(1), password)) return Refuse("Wrong login or password");
    // The password was right, so this attempt is given back even if the account turns out to be
    // banned or unconfirmed below.
    loginLimits.Release(db, attempt);
    if (rows[0].Int(2) != 0) return Refuse("This account is banned");
    if (rows[0].Int(3) == 0) return Refuse("Confirm your e-mail address first");
    // Forgets earlier failures for this login only. Those counted against the address stay, so one
    // good login does not reset the limit for guesses at others.
    loginLimits.Clear(db, nameKey);
    const int64_t id = rows[0].Int(0);
    json account = AccountJson(db.Query(AccountSelect() + "WHERE id = $1", {id})[0], true);
    account["mytok"] = OpenSession(db, id);
    // No filter on status, unlike AllAccountInfo: owners get all their floors here, up to the page
    // size.
    json floors = FloorPage(db, "WHERE f.owner_id = $1", {id}, "f.id", 0, 50, id);
    return Envelope(true, {{"playerAccountInfo", account}, {"floorsListResponse", floors}}, "");
}

// Both answers report failure; the value "email" or "nomail" tells the client whether the address
// was unknown or mail is simply not available.
Reply WebService::ForgetPassword(const Form& f, Connection& db) {
    const std::string email = Trim(f.Get("email"));
    if (db.Query("SELECT id FROM accounts WHERE email_key = $1", {Lower(email)}).empty())
        return Envelope(false, "email", "No account has that e-mail address");
    return Envelope(false, "nomail", "This service sends no mail; ask its keeper to reset the password");
}

Reply WebService::GetConfirmed(const Form& f, Connection& db) {
    const auto id = ParseId(f.Get("id"));
    if (!id) return Envelope(false, 0, "");
    auto rows = db.Query("SELECT confirmed FROM accounts WHERE id = $1", {*id});
    if (rows.empty()) return Envelope(false, 0, "");
    // Success means the account was found, not that it is confirmed; the value carries that.
    return Envelope(true, rows[0].Int(0), "");
}

Reply WebService::AllAccountInfo(const Form& f, Connection& db) {
    const auto id = ParseId(f.Get("id"));
    // A missing or malformed id skips the query and ends in the same answer as an unknown or
    // banned account.
    auto rows = id ? db.Query(AccountSelect() + "WHERE id = $1 AND banned = 0", {*id}) : std::vector<Row>{};
    if (rows.empty()) return Envelope(false, nullptr, "Account not found");
    // Without a usable user_id the viewer is -1.
    const int64_t viewer = ParseId(f.Get("user_id")).value_or(-1);
    json floors = FloorPage(db, "WHERE f.owner_id = $1 AND f.status = 1", {*id}, "f.id", 0, 50, viewer);
    return Envelope(true, {{"playerAccountInfo", AccountJson(rows[0], false)}, {"floorsListResponse", floors}}, "");
}

Reply WebService::HeroSkin(const Form& f, Connection& db) {
    const auto id = ParseId(f.Get("user_id"));
    auto rows = id ? db.Query("SELECT hero_skin FROM accounts WHERE id = $1", {*id}) : std::vector<Row>{};
    // An account with no look stored is answered like one that does not exist.
    if (rows.empty() || rows[0].Text(0).empty()) return Envelope(false, "", "");
    return Envelope(true, rows[0].Text(0), "");
}

Reply WebService::TopPlayers(const Form& f, Connection& db) {
    const int64_t mode = ParseId(f.Get("mode")).value_or(0);
    // One of three fixed expressions, so nothing from the request becomes part of the SQL text.
    // Mode 1 ranks by downloads, 2 by number of floors, and anything else, a missing mode
    // included, by likes.
    const std::string score = mode == 1 ? "SUM(f.downloads_count)" : mode == 2 ? "COUNT(f.id)" : "SUM(f.likes_count)";
    // The join leaves out players without a floor of status 1, and the id settles equal scores so
    // the order is stable. AccountJson reads these rows too, so the first ten columns have to keep
    // the order it expects; the score comes after them, at index 10.
    auto rows = db.Query("SELECT a.id, a.platform, a.login, a.email, a.confirmed, a.name, a.create_date, "
                         "a.update_date, a.hero_skin, a.config, " + score +
                             " AS score FROM accounts a JOIN floors f ON f.owner_id = a.id AND f.status = 1 "
                             "WHERE a.banned = 0 GROUP BY a.id ORDER BY score DESC, a.id LIMIT 20",
                         {});
    json list = json::array();
    for (const Row& r : rows) {
        json j = AccountJson(r, false);
        j["starsCount"] = r.Int(10);
        list.push_back(j);
    }
    return Envelope(true, OnePage("playerAccountInfos", list, 0), "");
}

Reply WebService::UpdateSkin(const Form& f, Connection& db) {
    auto caller = Authorize(db, f.Get("user_id"), f.Get("tokk"));
    if (!caller) return Refuse("Sign in again");
    const std::string skin = f.Get("skin_code");
    if (skin.size() > 16384 || !IsCleanText(skin, 16384, false)) return Refuse("That look is too long");
    // The row is chosen by the id Authorize returned, not by the one in the form.
    db.Exec("UPDATE accounts SET hero_skin = $1, update_date = $2 WHERE id = $3", {skin, NowText(), caller->id});
    return Envelope(true, "", "");
}

Reply WebService::InfoForMod(const Form& f, Connection& db) {
    const auto floor = ParseId(f.Get("floor"));
    // The session is found by the digest of its token, and has to be unexpired and belong to an
    // account that is not banned.
    auto mods = db.Query("SELECT a.config FROM sessions s JOIN accounts a ON a.id = s.account_id "
                         "WHERE s.token_hash = $1 AND s.expires_at > $2 AND a.banned = 0",
                         {TokenDigest(f.Get("token")), NowSeconds()});
    // Needs a valid floor, a live session and a config of exactly "1". Every refusal reads "not
    // found", as does an unknown floor below, so the caller cannot tell which check failed.
    if (!floor || mods.empty() || mods[0].Text(0) != "1") return Text("not found");
    auto rows = db.Query(AccountSelect() + "WHERE id = (SELECT owner_id FROM floors WHERE id = $1)", {*floor});
    if (rows.empty()) return Text("not found");
    return {200, AccountJson(rows[0], true).dump(), "application/json"};
}

} // namespace qxweb
