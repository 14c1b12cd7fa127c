// Moderators' room commands: a moderator's client asks for a token for one command with its
// parameters and its place in the room; every client of that room asks whether a token it received
// is one, and carries the command out only when the answer names the same command.
#include <array>

#include "MapCheck.h"
#include "Security.h"
#include "WebService.h"

using nlohmann::json;

namespace qxweb {
namespace {
constexpr int64_t kTokenSeconds = 60;
constexpr size_t kMaxParameters = 2048;
constexpr size_t kMaxRoomName = 128;
constexpr std::array<std::string_view, 8> kCommands = {"KickAllPlayers", "CloseRoom",  "SendMessage", "ResetRoom",
                                                       "ChangeGameSettings", "KickPlayer", "MutePlayer",
                                                       "FreezeGame"};

bool IsCommand(const std::string& name) {
    for (auto c : kCommands)
        if (c == name) return true;
    return false;
}
} // namespace

Reply WebService::CreateCommandToken(const Form& f, Connection& db) {
    const auto caller = AuthorizeModerator(db, f);
    if (!caller) return Refuse("Only moderators can send room commands");
    const std::string command = f.Get("command");
    if (!IsCommand(command)) return Refuse("No such command");
    const std::string parameters = f.Get("parameters");
    if (parameters.size() > kMaxParameters) return Refuse("The parameters are too long");
    if (!parameters.empty() && !json::accept(parameters)) return Refuse("The parameters are no JSON");
    const std::string room = f.Get("room");
    const auto actor = ParseId(f.Get("actor"));
    if (room.empty() || room.size() > kMaxRoomName || !IsCleanText(room, kMaxRoomName, false) || !actor)
        return Refuse("A command needs the room and the moderator's place in it");
    const std::string token = NewToken();
    const std::string created = NowText();
    auto rows = db.Query("INSERT INTO command_tokens (token_hash, moderator_id, command, parameters, room, actor, "
                         "created_at, expires_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8) RETURNING id",
                         {TokenDigest(token), caller->id, command, parameters, room, *actor, created,
                          NowSeconds() + kTokenSeconds});
    return Envelope(true,
                    json{{"token", token}, {"token_id", rows.at(0).Int(0)}, {"expires_in", kTokenSeconds},
                         {"command", command}},
                    "");
}

Reply WebService::VerifyCommandToken(const Form& f, Connection& db) {
    const auto id = ParseId(f.Get("token_id"));
    const std::string token = f.Get("token");
    if (!id || token.empty()) return Refuse("Invalid token");
    // Every client of the room checks the same token while it lives; each carries a token out once.
    auto rows = db.Query("SELECT t.command, t.parameters, t.moderator_id, a.login, t.created_at, t.room, t.actor "
                         "FROM command_tokens t JOIN accounts a ON a.id = t.moderator_id "
                         "WHERE t.id = $1 AND t.token_hash = $2 AND t.expires_at > $3 AND a.banned = 0",
                         {*id, TokenDigest(token), NowSeconds()});
    if (rows.empty()) return Refuse("Invalid token");
    const Row& r = rows[0];
    return Envelope(true,
                    json{{"command", r.Text(0)},
                         {"parameters", r.Text(1)},
                         {"moderator_id", r.Int(2)},
                         {"moderator_login", r.Text(3)},
                         {"token_id", *id},
                         {"created_at", r.Text(4)},
                         {"room", r.Text(5)},
                         {"actor", r.Int(6)}},
                    "");
}

} // namespace qxweb
