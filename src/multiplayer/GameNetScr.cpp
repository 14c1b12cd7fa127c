#include "multiplayer/GameNetScr.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "story/StoryScr.h"

QX_COMPONENT(GameNetScr) {
    r.field("isOpen", &GameNetScr::isOpen)
        .method("TryConnect", &GameNetScr::TryConnect)
        .method("ShowRoomProperties", &GameNetScr::ShowRoomProperties)
        .method("TestFunc", &GameNetScr::TestFunc)
        .order(-390);
}

namespace {
constexpr const char* MAP = "map";
constexpr const char* TYPE = "type";
constexpr const char* MODE = "mode";

// "value (type)" for the developer's room dump.
std::string Describe(const qx::NetValue& v) {
    static constexpr const char* kinds[] = {"null", "bool", "int", "float", "string", "vector2", "vector3",
                                            "player", "list"};
    return v.ToText().append(" (").append(kinds[static_cast<int>(v.kind())]).append(")");
}
} // namespace

void GameNetScr::Awake() {
    instance = this;
    sub = Net().Subscribe(*this);
}

void GameNetScr::OnDestroy() {
    sub.Reset();
    if (instance.get() == this) instance = nullptr;
}

qx::NetService& GameNetScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

std::string GameNetScr::LevelKey() {
    if (MyConst::gameState == GameState::Floor && GameScr::loadMapInfo)
        return std::string("floor_").append(std::to_string(GameScr::loadMapInfo->floor_id));
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY && StoryScr::instance)
        return std::string("story_").append(std::to_string(StoryScr::instance->level));
    // A built-in level has its name; a map played from a file, the map's.
    std::string name = GameScr::instance ? GameScr::instance->levelName : std::string();
    if (name.empty()) name = SaveLoadMap::PlayedMapName();
    return std::string("solo").append(name);
}

std::string GameNetScr::RoomType() {
    if (MyConst::gameState == GameState::Floor) return MyConst::CUSTOM_PROPERTIEC_FLOOR;
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY) return MyConst::CUSTOM_PROPERTIEC_STORY;
    return MyConst::CUSTOM_PROPERTIEC_HARD_LVL;
}

void GameNetScr::TryConnect() {
    qx::Log::Debug("TryConnect");
    qx::NetService& net = Net();
    // The in-process offline service has nobody to meet: its rooms would only swap the hero.
    if (MyConst::WANT_OFFLINE || GameScr::mode != 0 || net.IsOfflineMode()) return;
    if (net.IsConnected()) {
        if (net.InLobby()) findRoom();
        else if (net.IsConnectedAndReady() && !net.InRoom()) net.JoinLobby();
        // otherwise an operation is under way
        return;
    }
    // Once the service is reached the lobby is joined at once (OnConnectedToMaster), and the lobby
    // starts the search: players of the same level meet as soon as they connect.
    net.Connect(gameObject()->engine()->Module<qx::NetModule>().fixedRegion);
}

void GameNetScr::findRoom() {
    qx::NetService& net = Net();
    qx::Log::Debug(std::string("findRoom: in a room ").append(net.InRoom() ? "1" : "0"));
    if (net.InRoom()) return;
    const std::string key = LevelKey();
    qx::Log::Debug(std::string("findRoom ").append(key));
    expectedCustomRoomProperties = {{MAP, qx::NetValue(key)}};
    // With no room to join the service creates the level's room in the same step: two players who
    // start the level at one moment would otherwise each create a room of their own.
    net.JoinRandomOrCreateRoom(expectedCustomRoomProperties, MyConst::MAX_PLAYERS_IN_STORY_ROOM, LevelRoomOptions());
}

qx::NetRoomOptions GameNetScr::LevelRoomOptions() const {
    qx::NetRoomOptions options;
    options.maxPlayers = MyConst::MAX_PLAYERS_IN_STORY_ROOM;
    options.lobbyKeys = {MAP, MODE, TYPE};
    options.isOpen = isOpen;
    options.isVisible = true;
    options.props = {{MAP, qx::NetValue(LevelKey())}, {TYPE, qx::NetValue(RoomType())}, {MODE, qx::NetValue(0)}};
    return options;
}

void GameNetScr::CreateRoom() {
    qx::Log::Debug("CreateRoom");
    Net().CreateRoom("", LevelRoomOptions());
}

void GameNetScr::GoLeave(bool changeScene_, bool replaceHero_) {
    qx::Log::Debug("GoLeave");
    changeScene = changeScene_;
    replaceHero = replaceHero_;
    leave = true;
    if (Net().InRoom()) Net().LeaveRoom();
}

void GameNetScr::callKickMe(int actor) {
    if (actor == qx::kNoActor) return;
    Net().Rpc(GameScr::VIEW_ID, "kickMe", qx::NetTarget::All(), {qx::NetPlayerRef{actor}});
}

void GameNetScr::kickMe(int actor, int sender) {
    qx::NetService& net = Net();
    if (sender != net.MasterActor()) {
        qx::Log::Warning(std::string("kickMe from ").append(std::to_string(sender)).append(", not the master: ignored"));
        return;
    }
    if (actor == net.LocalPlayer().actor) {
        if (GameUIScr* ui = GameUIScr::instance.get()) {
            ui->clkLeaveGame();
        } else {
            GoLeave(true, true);
            gameObject()->engine()->LoadScene(1);
        }
        return;
    }
    if (GameScr* gs = GameScr::instance.get()) gs->kickPlayer(actor);
}

bool GameNetScr::isOffline() const {
    const qx::NetService& net = Net();
    return MyConst::OFFLINE_MODE || !net.InRoom() || net.IsOfflineMode();
}

void GameNetScr::ShowRoomProperties() {
    const qx::NetService& net = Net();
    const qx::NetRoom* room = net.InRoom() ? net.CurrentRoom() : nullptr;
    if (!room) {
        qx::Log::Debug("Not in a room");
        return;
    }
    qx::Log::Debug(std::string("Room ").append(room->name).append(": ")
                      .append(std::to_string(net.Players().size())).append("/")
                      .append(std::to_string(room->maxPlayers)).append(", open ")
                      .append(room->isOpen ? "1" : "0").append(", visible ")
                      .append(room->isVisible ? "1" : "0").append(", properties ")
                      .append(std::to_string(room->props.size())));
    for (const auto& [key, value] : room->props)
        qx::Log::Debug(std::string("  ").append(key).append(" = ").append(Describe(value)));
}

void GameNetScr::OnConnectedToMaster() {
    qx::Log::Debug("OnConnectedToMaster");
    qx::NetService& net = Net();
    // Waiting for the next respawn to ask again would keep players of the same level apart for a
    // whole stage. A connection on its way to a room (moved to another server) is left alone.
    if (leave || MyConst::WANT_OFFLINE || GameScr::mode != 0 || net.IsOfflineMode()) return;
    if (net.State() == qx::NetState::ConnectedToMaster) net.JoinLobby();
}

void GameNetScr::OnDisconnected(qx::NetDisconnectCause) { qx::Log::Debug("OnDisconnected"); }

void GameNetScr::OnJoinedLobby() {
    if (!leave) findRoom();
}

void GameNetScr::OnJoinedRoom() {
    if (GameScr::mode != 0) return;
    qx::Log::Debug("OnJoinedRoom");
    if (GameScr* gs = GameScr::instance.get()) gs->ReplaceHeroForOnline();
}

void GameNetScr::OnJoinRoomFailed(qx::NetJoinError, const std::string&) { qx::Log::Debug("OnJoinRoomFailed"); }

void GameNetScr::OnJoinRandomFailed(qx::NetJoinError, const std::string& message) {
    qx::Log::Debug(std::string("OnJoinRandomFailed: ").append(message));
    if (GameScr::mode == 0) CreateRoom();
}

void GameNetScr::OnCreateRoomFailed(qx::NetJoinError, const std::string& message) {
    qx::Log::Debug(std::string("OnCreateRoomFailed: ").append(message));
}

void GameNetScr::OnLeftRoom() {
    qx::Log::Debug("OnLeftRoom");
    if (changeScene) gameObject()->engine()->LoadScene(1);
    else if (replaceHero)
        if (GameScr* gs = GameScr::instance.get()) gs->ReplaceHeroForOffline();
}
