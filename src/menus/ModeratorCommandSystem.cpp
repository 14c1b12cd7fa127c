/*
 * Carries a moderator's command from one client to the others in a room, with a service vouching
 * for it. SendModeratorCommand asks the service for a token and then broadcasts the command, token
 * and parameters as a remote call. Each receiver sends the token to the service, and Refusal
 * compares the answer with the call before ExecuteVerifiedCommand acts. The parameters travel as
 * one unchanged text, because that comparison is exact. Awake must have registered the view before
 * calls can arrive, and Update ends the freezes and mutes that commands start.
 */
#include "menus/ModeratorCommandSystem.h"

#include <algorithm>
#include <array>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "multiplayer/GameNetScr.h"
#include "multiplayer/RoomProps.h"
#include "menus/MenuScr.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/http/HttpService.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"

QX_COMPONENT(ModeratorCommandSystem) {
    // CLOSE_DELAY's Invoke finds this method by its name as text, so the two strings must stay
    // equal.
    r.method("LeaveRoom", &ModeratorCommandSystem::LeaveRoom);
}

namespace {
// The position is the enum value: FromName casts the index to ModeratorCommand and Name goes the
// other way, so "CloseRoom" is 1. The order must follow the enum. The same words go to the service
// and to other clients, so changing one breaks commands between clients that differ.
constexpr std::array<const char*, 8> NAMES = {"KickAllPlayers", "CloseRoom",  "SendMessage", "ResetRoom",
                                              "ChangeGameSettings", "KickPlayer", "MutePlayer", "FreezeGame"};

// Reads a reply envelope leniently: numbers may come as text.
int Number(const nlohmann::json& j, const char* key, int fallback = 0) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // An integer or a text that starts with one is accepted, so 7 and "7" both give 7. Fractions,
    // booleans, null and text that doesn't fit an int give the fallback.
    if (it->is_number_integer()) return it->get<int>();
    if (it->is_string()) {
        try {
            return std::stoi(it->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return fallback;
}

// A missing key and a null both become an empty text; other values that aren't text come as their
// JSON, so 7 gives "7".
std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Has three outcomes: nothing when the body is no JSON object, a null JSON when the service
// refused, and the data on success, or an empty object if the reply has none. Callers must test
// for both nothing and null.
std::optional<nlohmann::json> Envelope(const std::string& body, std::string& message) {
    try {
        nlohmann::json j = nlohmann::json::parse(body);
        if (!j.is_object()) return std::nullopt;
        // Read before the success check, so that a refusal still brings its message along.
        if (auto info = j.find("addInfo"); info != j.end() && info->is_object()) message = Str(*info, "message");
        auto ok = j.find("success");
        if (ok == j.end() || !(ok->is_boolean() ? ok->get<bool>() : Number(j, "success") != 0)) return nlohmann::json();
        auto data = j.find("data");
        return data == j.end() ? nlohmann::json::object() : *data;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A text parameter: a JSON text, a record's "text", or the parameters written out.
std::string AsText(const nlohmann::json& p) {
    if (p.is_string()) return p.get<std::string>();
    if (p.is_object() && p.contains("text") && p["text"].is_string()) return p["text"].get<std::string>();
    return p.dump();
}

int Field(const nlohmann::json& p, const char* key, int fallback) {
    // Parameters that are no object give the fallback, so callers can tell a missing actor by
    // kNoActor.
    return p.is_object() ? Number(p, key, fallback) : fallback;
}
} // namespace

// Until a component has set instance, searches the current engine's objects and keeps the first
// one found. The result may be null.
ModeratorCommandSystem* ModeratorCommandSystem::Instance() {
    if (!instance)
        if (qx::Engine* e = qx::Engine::Current())
            if (auto found = e->FindObjectsOfType<ModeratorCommandSystem>(true); !found.empty()) instance = found.front();
    return instance.get();
}

std::optional<ModeratorCommand> ModeratorCommandSystem::FromName(const std::string& name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (name == NAMES[i]) return ModeratorCommand(i);
    return std::nullopt;
}

std::string ModeratorCommandSystem::Name(ModeratorCommand command) {
    // A value outside the table throws std::out_of_range instead of reading past its end.
    return NAMES.at(static_cast<size_t>(command));
}

qx::NetService& ModeratorCommandSystem::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void ModeratorCommandSystem::Awake() {
    ModeratorCommandSystem* live = instance.get();
    // A second component in the same engine destroys its object and leaves before registering, so
    // VIEW_ID keeps its first receiver. One that lives in another engine doesn't count, and this
    // one takes over instance.
    if (live && live != this && live->gameObject()->engine() == gameObject()->engine()) {
        gameObject()->engine()->Destroy(gameObject());
        return;
    }
    instance = this;
    moderationUrl = MyConst::LINK_MODERATION;
    verifyUrl = MyConst::LINK_MOD_COMMAND_TOKEN_VERIFY;
    gameObject()->engine()->DontDestroyOnLoad(gameObject());
    viewSub = Net().RegisterView(VIEW_ID, *this);
}

void ModeratorCommandSystem::OnDestroy() {
    viewSub.Reset();
    // A duplicate turned away in Awake passes here too and must not clear the live one's
    // reference.
    if (instance.get() == this) instance = nullptr;
}

void ModeratorCommandSystem::Update() {
    // Freezes and mutes are timed on the unscaled clock, because a freeze sets timeScale to 0 and
    // would hold back its own end on a scaled one.
    const double now = qx::Time::unscaledTime;
    if (frozen && now >= frozenUntil) {
        frozen = false;
        // A player who paused meanwhile resumes into a running game, not into the freeze.
        GameUIScr* ui = GameUIScr::instance.get();
        if (ui && ui->goPause && ui->goPause->activeSelf()) ui->savedTime = 1;
        else if (qx::Time::timeScale == 0) qx::Time::timeScale = 1;
        ShowModeratorMessage("Игра продолжается");
    }
    std::erase_if(mutedUntil, [now](const auto& m) { return m.second <= now; });
}

bool ModeratorCommandSystem::IsMuted(int actor) const {
    auto it = mutedUntil.find(actor);
    // Compares the time as well as looking up the entry, so a mute that ran out since the last
    // Update no longer counts. At the exact end time the player is already free, as in Update.
    return it != mutedUntil.end() && it->second > qx::Time::unscaledTime;
}

bool ModeratorCommandSystem::IsModerator() {
    auto owner = PlayerAccount::GetOwner();
    return owner && owner->IsMod();
}

void ModeratorCommandSystem::ShowModeratorMessage(const std::string& message) {
    if (MenuScr::instance) MenuScr::SimpleMsg(message);
    // A running level shows it on its text line, so players learn why the game changed.
    else if (GameUIScr* ui = GameUIScr::instance.get()) ui->showText(message, LEVEL_MESSAGE_SECONDS);
    qx::Log::Info("[MODERATOR]: " + message);
}

void ModeratorCommandSystem::LeaveRoom() {
    // CloseRoom calls this after a delay, and the player may have left the room by then.
    if (!Net().InRoom()) return;
    // A level goes on alone with its offline hero and looks for no room again.
    if (GameNetScr* gns = GameNetScr::instance.get()) gns->GoLeave(false, true);
    else Net().LeaveRoom();
}

void ModeratorCommandSystem::LeaveAsKicked() {
    // Out of a level the way its own kick takes a player: back to the menu.
    if (GameUIScr* ui = GameUIScr::instance.get(); ui && GameScr::instance) ui->clkLeaveGame();
    else LeaveRoom();
}

void ModeratorCommandSystem::RestartLevel(int sender) {
    // Every client checks the sender for itself: a restart from anyone but the current master is
    // ignored.
    if (sender != Net().MasterActor()) return;
    if (GameScr* gs = GameScr::instance.get()) gs->RestartRoom();
}

// Accepts a change as a whole or not at all. The one known key with a boolean passes; the same key
// next to an unknown one, or with the number 1 as its value, gives nothing.
std::optional<qx::NetProps> ModeratorCommandSystem::GameSettings(const nlohmann::json& p) {
    if (!p.is_object()) return std::nullopt;
    qx::NetProps props;
    for (const auto& [key, value] : p.items()) {
        if (key == RoomProps::IS_HERO_INTERSECTION && value.is_boolean()) props[key] = qx::NetValue(value.get<bool>());
        else return std::nullopt;
    }
    // An empty object names no change and counts as a refusal too.
    if (props.empty()) return std::nullopt;
    return props;
}

void ModeratorCommandSystem::SendModeratorCommand(ModeratorCommand command, const std::string& parametersJson) {
    if (!IsModerator()) {
        qx::Log::Error("Только модераторы могут отправлять команды!");
        return;
    }
    qx::NetService& net = Net();
    const qx::NetRoom* room = net.CurrentRoom();
    if (!room) {
        qx::Log::Warning("ModeratorCommandSystem: a command goes to a room; this client is in none");
        return;
    }
    // The command, room, actor and parameters given here are what Refusal later compares with the
    // service's answer, so a token serves this one combination.
    const std::string name = Name(command);
    qx::HttpForm form;
    form.Add("action", "create_command_token")
        .Add("user_id", std::to_string(PlayerAccount::GetOwnerId()))
        .Add("tokk", PlayerAccount::GetTokk())
        .Add("command", name)
        .Add("room", room->name)
        .Add("actor", std::to_string(net.LocalPlayer().actor));
    // Left out when empty. Receivers read a missing value back as an empty text, which still
    // equals what the remote call carries.
    if (!parametersJson.empty()) form.Add("parameters", parametersJson);
    // The reply may come after this component is gone, so the handler holds a reference it can
    // test.
    qx::Ref<ModeratorCommandSystem> self(this);
    WebRequest::Post(this, moderationUrl, std::move(form), [self, name, parametersJson](const qx::HttpCall& call) {
        ModeratorCommandSystem* me = self.get();
        if (!me) return;
        if (call.failed) {
            qx::Log::Error("Ошибка создания токена: " + call.error);
            return;
        }
        std::string message;
        auto data = Envelope(call.body, message);
        // Covers both an unreadable reply and a refusal; the message is empty when the service
        // gave none.
        if (!data || data->is_null()) {
            qx::Log::Error("Сервер вернул ошибку: " + message);
            if (!message.empty()) MenuScr::errorMsg(message);
            return;
        }
        const std::string token = Str(*data, "token");
        const int tokenId = Number(*data, "token_id");
        // Sent from the room the client is in when the reply comes. If that is no longer the room
        // the token was made for, the receivers refuse it by name.
        me->Net().Rpc(VIEW_ID, "ExecuteModeratorCommand", qx::NetTarget::All(),
                      {qx::NetValue(name), qx::NetValue(token), qx::NetValue(tokenId), qx::NetValue(parametersJson)});
        qx::Log::Info("Команда " + name + " отправлена. Token ID: " + std::to_string(tokenId));
        MenuScr::SimpleMsg("Команда " + name + " отправлена");
    });
}

void ModeratorCommandSystem::OnRemoteCall(const qx::NetCall& call) {
    const qx::NetArgs& a = call.args;
    if (call.method == "ExecuteModeratorCommand") {
        // The arguments come from other clients, so their count and kinds are checked before they
        // are read. A call that doesn't fit is dropped.
        if (a.size() != 4 || !a[0].is(qx::NetValue::Kind::String) || !a[1].is(qx::NetValue::Kind::String) ||
            !a[2].is(qx::NetValue::Kind::Int) || !a[3].is(qx::NetValue::Kind::String))
            return;
        ExecuteModeratorCommand(a[0].asString(), a[1].asString(), a[2].asInt(), a[3].asString(), call.sender);
    } else if (call.method == "RestartLevel") {
        if (!a.empty()) return;
        RestartLevel(call.sender);
    }
}

void ModeratorCommandSystem::ExecuteModeratorCommand(const std::string& commandName, const std::string& token,
                                                     int tokenId, const std::string& parametersJson, int sender) {
    qx::Log::Info("Получена команда " + commandName + ". Проверяем токен ID: " + std::to_string(tokenId));
    // Unknown names and tokens already used are turned away here, which saves a request to the
    // service.
    if (!FromName(commandName) || carriedOut.contains(tokenId)) {
        qx::Log::Warning("ModeratorCommandSystem: command " + commandName + " with token " + std::to_string(tokenId) +
                         " refused before the check");
        return;
    }
    qx::HttpForm form;
    form.Add("token", token).Add("token_id", std::to_string(tokenId));
    qx::Ref<ModeratorCommandSystem> self(this);
    WebRequest::Post(this, verifyUrl, std::move(form),
                     [self, commandName, tokenId, parametersJson, sender](const qx::HttpCall& call) {
                         ModeratorCommandSystem* me = self.get();
                         if (!me) return;
                         if (call.failed) {
                             qx::Log::Error("Ошибка проверки токена: " + call.error);
                             return;
                         }
                         std::string message;
                         auto data = Envelope(call.body, message);
                         if (!data || data->is_null() || !data->is_object()) {
                             qx::Log::Warning("Недействительный токен команды: " + message);
                             return;
                         }
                         ModeratorCommandVerification v;
                         v.command = Str(*data, "command");
                         v.parameters = Str(*data, "parameters");
                         v.moderator_id = Number(*data, "moderator_id");
                         v.moderator_login = Str(*data, "moderator_login");
                         v.token_id = Number(*data, "token_id");
                         v.created_at = Str(*data, "created_at");
                         v.room = Str(*data, "room");
                         // A missing actor becomes kNoActor, not the 0 that Number gives by
                         // default.
                         v.actor = Number(*data, "actor", qx::kNoActor);
                         if (auto why = me->Refusal(v, commandName, tokenId, parametersJson, sender)) {
                             qx::Log::Warning("ModeratorCommandSystem: " + commandName + " refused: " + *why);
                             return;
                         }
                         // Marked before the command runs, so a repeat is refused even if the
                         // command did nothing on this client.
                         me->carriedOut.insert(tokenId);
                         nlohmann::json params;
                         // Without parameters the JSON stays null, which ExecuteVerifiedCommand
                         // takes as none given. Refusal has already turned away text that doesn't
                         // parse.
                         if (!parametersJson.empty()) params = nlohmann::json::parse(parametersJson, nullptr, false);
                         qx::Log::Info("Токен валидный. Выполняем команду от модератора: " + v.moderator_login +
                                       " (ID: " + std::to_string(v.moderator_id) + ")");
                         me->ExecuteVerifiedCommand(*FromName(commandName), params, v.moderator_login, tokenId);
                     });
}

// Gives the first reason against the command, or nothing when it may run. It looks at the room as
// it is when the service's answer arrives, not as it was when the call came in.
std::optional<std::string> ModeratorCommandSystem::Refusal(const ModeratorCommandVerification& v,
                                                           const std::string& commandName, int tokenId,
                                                           const std::string& parametersJson, int sender) const {
    // Checked a second time because two copies of one call can both be waiting for the service;
    // the first to return marks the token.
    if (carriedOut.contains(tokenId)) return "the token was carried out already";
    if (v.token_id != tokenId) return "the service speaks of another token";
    if (v.command != commandName || !FromName(commandName)) return "the token was issued for another command";
    // Compared as text, not as JSON: {"actor":3} and {"actor": 3} differ by a space and don't
    // match.
    if (v.parameters != parametersJson) return "the token was issued for other parameters";
    const qx::NetService& net = Net();
    const qx::NetRoom* room = net.CurrentRoom();
    if (!room || v.room != room->name) return "the token was issued for another room";
    // The sender must be the actor the token was issued to and must still be in the room.
    if (sender != v.actor || !net.FindPlayer(sender)) return "the sender is not the moderator the token names";
    if (!parametersJson.empty() && nlohmann::json::parse(parametersJson, nullptr, false).is_discarded())
        return "the parameters are no JSON";
    return std::nullopt;
}

// Runs on each client that accepted the token, so every case decides who acts: all of them, the
// master alone for what the room shares, or the one player named.
void ModeratorCommandSystem::ExecuteVerifiedCommand(ModeratorCommand command, const nlohmann::json& p,
                                                    const std::string& L, int tokenId) {
    qx::Log::Info("Выполняем модераторскую команду " + Name(command) + " от " + L + " (Token #" +
                  std::to_string(tokenId) + ")");
    qx::NetService& net = Net();
    const bool hasParams = !p.is_null();
    switch (command) {
    case ModeratorCommand::KickAllPlayers:
        if (!net.InRoom()) return;
        ShowModeratorMessage("Модератор " + L + " закрывает комнату...");
        LeaveRoom();
        return;
    case ModeratorCommand::CloseRoom:
        // The room's flags are shared, so one client writes them, while everyone shows the message
        // and leaves after the delay.
        if (net.IsMasterClient()) net.SetRoomFlags(false, false);
        ShowModeratorMessage("Комната закрыта модератором " + L);
        Invoke("LeaveRoom", CLOSE_DELAY);
        return;
    case ModeratorCommand::SendMessage:
        if (hasParams) ShowModeratorMessage("[MOD] " + L + ": " + AsText(p));
        return;
    case ModeratorCommand::ResetRoom:
        // The master sends the restart as a call of its own, since RestartLevel obeys nobody else.
        // The moderator who gave the command need not be the master.
        if (net.IsMasterClient()) net.Rpc(VIEW_ID, "RestartLevel", qx::NetTarget::All(), {});
        ShowModeratorMessage("Уровень перезапущен модератором " + L);
        return;
    case ModeratorCommand::ChangeGameSettings: {
        // The master writes the properties for the room; the other clients stop here and show no
        // message.
        if (!hasParams || !net.IsMasterClient()) return;
        qx::Log::Info("Применяем новые настройки: " + p.dump());
        // Only settings a room has reach its properties; the whole change or none of it.
        auto settings = GameSettings(p);
        if (!settings) {
            qx::Log::Warning("ModeratorCommandSystem: settings " + p.dump() + " name nothing a room has: unchanged");
            return;
        }
        net.SetRoomProperties(*settings);
        ShowModeratorMessage("Настройки изменены модератором " + L);
        return;
    }
    case ModeratorCommand::KickPlayer: {
        const int actor = Field(p, "actor", qx::kNoActor);
        if (!hasParams || actor == qx::kNoActor) return;
        qx::Log::Info("Кикаем игрока: " + std::to_string(actor));
        // Every client logs the kick, but just the one whose actor number matches goes on to
        // leave.
        if (actor != net.LocalPlayer().actor) return;
        const std::string reason =
            p.contains("reason") && p["reason"].is_string() ? p["reason"].get<std::string>() : "Нарушение правил";
        ShowModeratorMessage("Вы были исключены модератором " + L + ". Причина: " + reason);
        LeaveAsKicked();
        return;
    }
    case ModeratorCommand::MutePlayer: {
        const int actor = Field(p, "actor", qx::kNoActor);
        if (!hasParams || actor == qx::kNoActor) return;
        // Keeps the length from one second to MAX_MUTE_SECONDS: a duration of 0 or -5 becomes 1,
        // and a missing one becomes MUTE_SECONDS.
        const int seconds = std::clamp(Field(p, "duration", MUTE_SECONDS), 1, MAX_MUTE_SECONDS);
        qx::Log::Info("Мутим игрока: " + std::to_string(actor));
        // Recorded on every client, not just the muted player's. A new mute replaces the old end
        // time, so it can shorten a mute as well as extend it.
        mutedUntil[actor] = qx::Time::unscaledTime + seconds;
        if (actor == net.LocalPlayer().actor)
            ShowModeratorMessage("Вы замучены модератором " + L + " на " + std::to_string(seconds) + " секунд");
        return;
    }
    case ModeratorCommand::FreezeGame: {
        // Whole seconds are expected: 5 or "5" gives 5, while 2.5 is no integer and falls back to
        // FREEZE_SECONDS. Parameters may be left out altogether.
        const float seconds =
            std::clamp(static_cast<float>(Field(p, "seconds", static_cast<int>(FREEZE_SECONDS))), 1.f, MAX_FREEZE_SECONDS);
        qx::Time::timeScale = 0;
        frozen = true;
        // A second freeze moves the end to its own length from now, and Update lifts both at once.
        frozenUntil = qx::Time::unscaledTime + seconds;
        ShowModeratorMessage("Игра приостановлена модератором " + L);
        return;
    }
    }
}
