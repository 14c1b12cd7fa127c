/*
 * Turns a chosen map into either an online room or a solo game. A choice arrives through
 * SetFloorInfoAndShow or reclick, and both pass it to SetInfo, which stores the descriptor in
 * floorFileInfo and its path in lastChosen. The two launch paths, clkCreateLevel and
 * clkStartLevel, read that pair, so SetInfo has to run before either. Update decides which of the
 * two buttons is visible from the state of the network, and hiding the window throws the choice
 * away through Clear.
 */
#include "menus/CreateRoomWindow.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "online/WebReplies.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "menus/InEngine.h"
#include "multiplayer/RoomProps.h"
#include "online/PlayerAccount.h"
#include "menus/MenuScr.h"
#include "menus/InEngine.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// floorFileInfo and lastChosen are not registered: they are run-time state that SetInfo fills and
// Clear empties.
QX_COMPONENT(CreateRoomWindow) {
    r.field("nowLevelId", &CreateRoomWindow::nowLevelId)
        .field("_roomName", &CreateRoomWindow::_roomName)
        .field("_playersCount", &CreateRoomWindow::_playersCount)
        .field("changeMapBtn", &CreateRoomWindow::changeMapBtn)
        .field("createLevel", &CreateRoomWindow::createLevel)
        .field("choseLevel", &CreateRoomWindow::choseLevel)
        .field("createBtn", &CreateRoomWindow::createBtn)
        .field("startBtn", &CreateRoomWindow::startBtn)
        .method("reclick", &CreateRoomWindow::reclick)
        .method("clkBack", &CreateRoomWindow::clkBack)
        .method("clkChangeMap", &CreateRoomWindow::clkChangeMap)
        .method("clkCreateLevel", &CreateRoomWindow::clkCreateLevel)
        .method("clkStartLevel", &CreateRoomWindow::clkStartLevel)
        .method("Clear", &CreateRoomWindow::Clear);
}

namespace {
const std::string DEFAULT_PLAYERS = "8";
const std::string ONE_PLAYER = "1";
} // namespace

qx::NetService& CreateRoomWindow::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void CreateRoomWindow::Awake() {
    instance = this;
}

void CreateRoomWindow::OnDestroy() {
    // Cleared only if it still points here, so a window that registered itself later keeps its
    // place.
    if (instance.get() == this) instance = nullptr;
}

void CreateRoomWindow::OnDisable() {
    Clear();
}

void CreateRoomWindow::SetFloorInfoAndShow(const FloorFileInfo& info) {
    SetInfo(info);
    gameObject()->SetActive(true);
}

void CreateRoomWindow::SetInfo(const std::optional<FloorFileInfo>& info) {
    // A missing descriptor leaves the earlier choice and the form as they were.
    if (!info) {
        MenuScr::errorMsg("FLOOR INFO IS NULL");
        return;
    }
    floorFileInfo = info;
    lastChosen = info->path;
    if (nowLevelId) nowLevelId->text = info->floorName;
    // Choosing a map resets the player count, so a number typed before the choice is replaced by
    // 8.
    if (_playersCount) _playersCount->text = DEFAULT_PLAYERS;
    // A floor of type from_lift is fixed, so its map cannot be swapped here; Clear brings the
    // button back.
    if (changeMapBtn) changeMapBtn->SetActive(info->floorType != FloorType::from_lift);
}

void CreateRoomWindow::reclick(const std::string& name) {
    if (name == lastChosen) return;
    FloorFileInfo info;
    info.path = name;
    info.floorName = name;
    info.name = name;
    info.floorType = FloorType::custom_map;
    SetInfo(info);
    clkBack();
}

void CreateRoomWindow::clkBack() {
    if (createLevel) createLevel->SetActive(true);
    if (choseLevel) choseLevel->SetActive(false);
}

void CreateRoomWindow::clkChangeMap() {
    if (createLevel) createLevel->SetActive(false);
    if (choseLevel) choseLevel->SetActive(true);
}

void CreateRoomWindow::Update() {
    // Offline mode counts as not connected even when the service reports itself ready, so the solo
    // button is offered then.
    const bool connected = Net().IsConnectedAndReady() && !Net().IsOfflineMode();
    if (createBtn && startBtn) {
        // Each branch acts only while the wrong button is showing, so SetActive runs on a change
        // of state and not on every frame.
        if (connected && startBtn->activeSelf()) {
            startBtn->SetActive(false);
            createBtn->SetActive(true);
        } else if (!connected && createBtn->activeSelf()) {
            createBtn->SetActive(false);
            startBtn->SetActive(true);
        }
    }
}

std::optional<qx::NetRoomOptions> CreateRoomWindow::RoomOptions(std::string& roomName) {
    if (!MyConst::WANT_OFFLINE && !PlayerAccount::IsLogin()) {
        MenuScr::errorMsg("You must login to create room!");
        return std::nullopt;
    }
    if (!floorFileInfo) {
        MenuScr::errorMsg("CHOOSE THE MAP");
        return std::nullopt;
    }
    // Players: a whole number; 0 or less reads as 1, above 255 makes no room.
    std::string count = _playersCount ? _playersCount->text : std::string("8");
    int players = 0;
    // The whole text has to be a number: "12" gives 12, while "12a" stops before the end and an
    // empty field is an error, and both make no room. "-3" parses and is raised to 1 below; "300"
    // parses but is turned down by the upper limit.
    const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), players);
    if (ec != std::errc() || end != count.data() + count.size()) return std::nullopt;
    if (players <= 0) {
        players = 1;
        if (_playersCount) _playersCount->text = ONE_PLAYER;
    }
    if (players > 255) return std::nullopt;
    roomName = _roomName ? _roomName->text : std::string();
    // Clear puts ROOM_NAME in the field as a prompt, so finding it there means that no name was
    // typed.
    if (roomName.empty() || roomName == ROOM_NAME) {
        roomName = std::to_string(qx::Random::Range(0, 999999));
        // The drawn number goes back into the field, so the player can see it and another press
        // reuses the same name instead of drawing a new one.
        if (_roomName) _roomName->text = roomName;
    }
    std::string mapText;
    try {
        // The name is checked before the disk is touched. An exception from the checks or from
        // reading is logged, and it ends as no room.
        if (!SaveLoadMap::IsSafeMapName(lastChosen) || !MyFileManager::isExists(lastChosen)) return std::nullopt;
        mapText = MyFileManager::readFile(lastChosen);
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("CreateRoomWindow: ").append(e.what()));
        return std::nullopt;
    }
    // Stays empty for a floor type other than the two tested here.
    std::string type;
    if (floorFileInfo->floorType == FloorType::custom_map) type = MyConst::CUSTOM_PROPERTIEC_CUSTOM_MAP;
    else if (floorFileInfo->floorType == FloorType::from_lift) type = MyConst::CUSTOM_PROPERTIEC_FLOOR;
    // Without a login this point is reached only when WANT_OFFLINE is set, and the host id is then
    // 0.
    const int hostId = PlayerAccount::IsLogin() ? PlayerAccount::GetOwnerId() : 0;
    // The hash is taken from the map's text, not from its name, so two maps with the same name but
    // different contents can be told apart.
    return RoomProps::TeamRoom(players, floorFileInfo->floorName, MyFunc::CreateHash(mapText),
                               nlohmann::json(*floorFileInfo).dump(), hostId, type);
}

// The options are built first, so a form that is turned down changes neither the game mode nor the
// network state.
void CreateRoomWindow::clkCreateLevel() {
    std::string roomName;
    auto options = RoomOptions(roomName);
    if (!options) return;
    GameScr::mode = 1;
    if (MenuScr* menu = InEngine<MenuScr>(*gameObject()->engine())) {
        // A map that fails to compress stops here, before any room is joined. With no menu in the
        // engine this step and the nickname are skipped, and the room is still requested.
        if (!menu->Compress(lastChosen)) return;
        menu->takeNickName();
    }
    // Set before the join request, so scene following is already on when the room is entered;
    // clkStartLevel turns it off for solo play.
    gameObject()->engine()->Module<qx::NetModule>().followScenes = true;
    Net().JoinOrCreateRoom(roomName, *options);
}

void CreateRoomWindow::clkStartLevel() {
    if (!floorFileInfo) {
        MenuScr::errorMsg("CHOOSE THE MAP");
        return;
    }
    if (lastChosen.empty()) return;
    // Path, descriptor, mode and game state are all in place before LoadScene, because the
    // window's own copy is lost once it is disabled.
    SaveLoadMap::loadMap = lastChosen;
    SaveLoadMap::loadMapInfo = *floorFileInfo;
    GameScr::loadMapInfo = *floorFileInfo;
    GameScr::mode = 0;
    MyConst::gameState = GameState::Custom_map;
    gameObject()->engine()->Module<qx::NetModule>().followScenes = false;
    gameObject()->engine()->LoadScene("LoadMap");
}

void CreateRoomWindow::Clear() {
    floorFileInfo.reset();
    if (changeMapBtn) changeMapBtn->SetActive(true);
    lastChosen.clear();
    if (nowLevelId) nowLevelId->text = "CHOOSE LEVEL";
    if (_roomName) _roomName->text = std::string(ROOM_NAME);
    if (_playersCount) _playersCount->text = DEFAULT_PLAYERS;
}
