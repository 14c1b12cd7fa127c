// The menu's game starts and its room events.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "editor/ConstructionScr.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "menus/MenuWindows.h"
#include "menus/ScreenBridge.h"
#include "menus/InEngine.h"
#include "menus/MenuPVScr.h"
#include "menus/RoomMenuScr.h"
#include "online/WebReplies.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/InputField.h"

namespace {
// Seconds between starting the ScreenBridge animation and loadStoryScene, so the animation can be
// seen before the scene changes.
constexpr float STORY_DELAY = 0.5f;
} // namespace

bool MenuScr::SceneExists(std::string_view name) {
    // The name can come from a room property by way of clkStartGame, so an empty one, or one
    // containing a slash or "..", is refused before a path is built from it.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return false;
    std::error_code ec;
    // With the error_code overload a file system error counts as "no such scene" and does not
    // throw. The name "story0" is looked up as scenes/story0.json under the content root.
    return std::filesystem::is_regular_file(qx::Content::Root() / "scenes" / (std::string(name) + ".json"),
                                            ec);
}

std::string MenuScr::RandomRoomName() {
    return std::to_string(qx::Random::Range(0, 99999));
}

qx::NetRoomOptions MenuScr::ChallengeRoomOptions(int levelId) {
    const std::string scene = MyConst::CM + std::to_string(levelId);
    FloorFileInfo info;
    info.floorType = FloorType::hard_level;
    info.path = scene;
    info.floorName = scene;
    qx::NetRoomOptions o;
    o.maxPlayers = 8;
    o.isVisible = true;
    o.isOpen = true;
    // "map" holds the scene name that clkStartGame later loads. No "isloadmap" is set, so that
    // method takes its level branch and not the custom map one. The floor info travels as JSON
    // text inside a string value.
    o.props = {{"map", qx::NetValue(scene)},
               {"isHeroIntersection", qx::NetValue(false)},
               {"mode", qx::NetValue(1)},
               {"floorFileInfo", qx::NetValue(nlohmann::json(info).dump())}};
    o.lobbyKeys = {"map", "mode", "floorFileInfo"};
    return o;
}

void MenuScr::StartGame(int levelId) {
    const std::string scene = MyConst::CM + std::to_string(levelId);
    if (!SceneExists(scene)) {
        SimpleMsg("Level " + std::to_string(levelId) + " is coming soon");
        return;
    }
    // Remembered only once the scene is known to exist, so a refused level does not become the
    // page the level window opens on.
    lastLevelId = levelId;
    qx::NetModule& net = gameObject()->engine()->Module<qx::NetModule>();
    // Mode 0 plays alone: the scene is loaded directly and network scene changes are not followed.
    // In other modes nothing is loaded here; the player joins or creates a room, and the game
    // starts later from clkStartGame.
    if (GameScr::mode == 0) {
        net.followScenes = false;
        gameObject()->engine()->LoadScene(scene);
        return;
    }
    net.followScenes = true;
    // The nickname must reach the service before the join is requested.
    takeNickName();
    net.Service().JoinOrCreateRoom(RandomRoomName(), ChallengeRoomOptions(levelId));
}

void MenuScr::StartStory(int chapter) {
    // Chapters count from 0 in scene names but from 1 for the player: chapter 0 needs "story0" and
    // is announced as chapter 1.
    if (!SceneExists("story" + std::to_string(chapter))) {
        SimpleMsg("Story chapter " + std::to_string(chapter + 1) + " is coming soon");
        // A refused continue must not hand its checkpoint to the next chapter started.
        SaveManager::check_point_ID_when_continue = -1;
        return;
    }
    // Invoke passes only a method name, so the chapter waits in story_id until loadStoryScene
    // reads it.
    story_id = chapter;
    if (ScreenBridge* bridge = screenBridge.get()) bridge->StartAnim(true);
    Invoke("loadStoryScene", STORY_DELAY);
}

void MenuScr::loadStoryScene() {
    gameObject()->engine()->LoadScene("story" + std::to_string(story_id));
}

void MenuScr::ClkContinue() {
    int level = 1, cp = 0;
    SaveManager::LoadNowStoryStageAndCP(level, cp, true);
    MyConst::gameState = GameState::Story;
    // The saved stage counts from 1, so stage 1 starts chapter 0.
    StartStory(level - 1);
}

void MenuScr::clkStory() {
    // A player with no finished level and no checkpoint goes straight into the first chapter. The
    // story window is opened in either case, so it is there if StartStory refuses.
    if (SaveManager::GetStoryMaxLevel() == 0) {
        int level = 1, cp = 0;
        SaveManager::LoadNowStoryStageAndCP(level, cp, false);
        if (cp == 0) {
            MyConst::gameState = GameState::Story;
            StartStory(0);
        }
    }
    Show(menu, false);
    Show(story, true);
}

void MenuScr::clkStartGame() {
    qx::NetService& net = Net();
    const qx::NetRoom* current = net.InRoom() ? net.CurrentRoom() : nullptr;
    // Only the room's master may start the game; for others the click does nothing.
    if (!current || net.MasterActor() != net.LocalPlayer().actor) return;
    // Returns null for an absent property. The pointer refers into the room's own map, so it is
    // meant for use within this call only.
    auto prop = [&](const char* key) -> const qx::NetValue* {
        auto it = current->props.find(key);
        return it == current->props.end() ? nullptr : &it->second;
    };
    const qx::NetValue* loadMap = prop("isloadmap");
    // The kind is tested before the value is read, since a property may hold another type than
    // expected.
    if (loadMap && loadMap->is(qx::NetValue::Kind::Bool) && loadMap->asBool()) {
        MyConst::gameState = GameState::Custom_map;
        net.LoadScene(qx::NetValue(std::string("LoadMap")));
        return;
    }
    // Without the flag the room plays the level its "map" names; a map that names no scene is refused.
    const qx::NetValue* map = prop("map");
    // An absent or non-string "map" becomes an empty name, which SceneExists refuses.
    const std::string scene = map && map->is(qx::NetValue::Kind::String) ? map->asString() : std::string();
    if (!SceneExists(scene)) {
        errorMsg("This room's level cannot be started");
        return;
    }
    MyConst::gameState = GameState::Hard_level;
    net.LoadScene(qx::NetValue(scene));
}

void MenuScr::StartEditor(const std::string& mapName) {
    // Checked before any shared state changes, so a refused name leaves the previously selected
    // map in place.
    if (!SaveLoadMap::IsSafeMapName(mapName)) {
        errorMsg("This map cannot be opened");
        return;
    }
    SaveLoadMap::ClearLoadMapInfo();
    // The name crosses the scene change in static members; the controller itself belongs to the
    // menu scene.
    ConstructionScr::loadMap = mapName;
    SaveLoadMap::loadMap = mapName;
    gameObject()->engine()->LoadScene("Constructor");
}

void MenuScr::clkEditMyFloor() {
    StartEditor("myfloor/-1");
}

void MenuScr::clkEditFirstFloor() {
    StartEditor(std::string(MY_FIRST_FLOOR));
}

void MenuScr::PlayCustomMap(const std::string& mapName) {
    // The name is judged before the file system is asked about it, and both failures give the same
    // message.
    if (!SaveLoadMap::IsSafeMapName(mapName) || !MyFileManager::isExists(mapName)) {
        errorMsg("This map is not on the device");
        return;
    }
    FloorFileInfo info;
    info.floorType = FloorType::custom_map;
    info.name = mapName;
    info.path = mapName;
    info.floorName = mapName;
    MyConst::gameState = GameState::Custom_map;
    // The game scene finds its map through these statics, so they are all set before LoadScene.
    // The Custom_map state also brings the player back to the constructor window afterwards.
    GameScr::loadMapInfo = info;
    SaveLoadMap::loadMapInfo = info;
    SaveLoadMap::loadMap = mapName;
    gameObject()->engine()->Module<qx::NetModule>().followScenes = false;
    gameObject()->engine()->LoadScene("LoadMap");
}

void MenuScr::clkPlayFirstFloor() {
    PlayCustomMap(std::string(MY_FIRST_FLOOR));
}

// ---- rooms

void MenuScr::clkJoinRoom() {
    takeNickName();
    // Scene following stays off while the join is pending; OnJoinedRoom turns it on once the
    // player is in.
    gameObject()->engine()->Module<qx::NetModule>().followScenes = false;
    const std::string name = _searchRoom ? _searchRoom->text : std::string();
    if (name.empty()) {
        errorMsg("Type the name of a room");
        return;
    }
    Net().JoinRoom(name);
}

void MenuScr::clkFindRandomRoom() {
    Net().JoinRandomRoom({}, 0);
}

void MenuScr::clkLeaveRoom() {
    Net().LeaveRoom();
}

void MenuScr::clkReconnect() {
    // OnJoinedRoom stores this name, so it survives a restart of the game.
    const std::string last = qx::PlayerPrefs::GetString("lastRoom", "");
    if (last.empty()) {
        errorMsg("No room to go back to");
        return;
    }
    Net().JoinRoom(last);
}

void MenuScr::OnJoinedRoom() {
    qx::NetService& net = Net();
    // Leaves before "lastRoom" is written or a lobby object is made, so a late join leaves no
    // trace in the menu.
    if (GameUIScr::fromGame) {
        // A join that belongs to the game just left.
        net.LeaveRoom();
        return;
    }
    // Only the master keeps the compressed map for joiners; a copy left from a room this player
    // once ran is dropped.
    if (net.MasterActor() != net.LocalPlayer().actor) compressedString.clear();
    if (const qx::NetRoom* current = net.CurrentRoom()) qx::PlayerPrefs::SetString("lastRoom", current->name);
    gameObject()->engine()->Module<qx::NetModule>().followScenes = true;
    MenuPVScr::SpawnLocal(*gameObject()->engine());
    if (MenuWindows* windows = InEngine<MenuWindows>(*gameObject()->engine())) {
        // Everything is closed first, so the room window does not open on top of the one the join
        // came from.
        windows->CloseAll();
        if (windows->room) windows->room->SetActive(true);
    }
}

void MenuScr::OnJoinRoomFailed(qx::NetJoinError code, const std::string& message) {
    qx::Log::Info("MenuScr: joining a room failed, code " + std::to_string(static_cast<int>(code)));
    errorMsg(message);
}

void MenuScr::OnJoinRandomFailed(qx::NetJoinError code, const std::string& message) {
    OnJoinRoomFailed(code, message);
}

void MenuScr::OnCreateRoomFailed(qx::NetJoinError code, const std::string&) {
    qx::Log::Info("MenuScr: creating a room failed, code " + std::to_string(static_cast<int>(code)));
}

void MenuScr::OnLeftRoom() {
    MenuPVScr::RemoveAll(*gameObject()->engine());
    // Done before the early return below, so old chat is cleared even when the room window is
    // hidden.
    for (RoomMenuScr* panel : gameObject()->engine()->FindObjectsOfType<RoomMenuScr>(true)) panel->ClearMessages();
    // If another window is open, such as the level page reopened after a game, it stays and the
    // main menu is not forced over it.
    if (!Shown(room)) return;
    Show(room, false);
    Show(menu, true);
}

void MenuScr::OnNetObjectCreated(const qx::NetObject& object) {
    MenuPVScr::Build(*gameObject()->engine(), object);
}

void MenuScr::OnNetObjectDestroyed(int viewId) {
    MenuPVScr::Remove(*gameObject()->engine(), viewId);
}

bool MenuScr::Compress(const std::string& mapName) {
    try {
        compressedString = MyFileManager::Compress(MyFileManager::ReadFileToByte(mapName));
        return true;
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("MenuScr: the map is not kept for joiners: ").append(e.what()));
        // Reading or compressing may throw; emptying the string keeps an earlier map from standing
        // in for the one requested.
        compressedString.clear();
        return false;
    }
}
