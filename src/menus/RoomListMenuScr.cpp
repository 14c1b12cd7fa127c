/*
 * Collects the lobby's room updates into allRooms and builds a button for each room whose mode is
 * not 0. Updates arrive as changes, through the callback or from the list the lobby already holds,
 * and pass through CreateList and then Counters. Counters restacks the buttons and hands allRooms
 * to the level, story and floor displays. The floor queries read allRooms too, so they also cover
 * rooms that have no button.
 */
#include "menus/RoomListMenuScr.h"

#include "foundation/MyFunc.h"
#include "menus/FloorMapButtonScr.h"
#include "menus/LevelSceen.h"
#include "menus/StoryButtonLevelScr.h"
#include "menus/RoomButtonScr.h"
#include "multiplayer/RoomProps.h"
#include "menus/MenuScr.h"
#include "menus/InEngine.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/ui/Text.h"

QX_COMPONENT(RoomListMenuScr) {
    r.field("_roomList", &RoomListMenuScr::_roomList)
        .field("_content", &RoomListMenuScr::_content)
        .field("countOfRoomText", &RoomListMenuScr::countOfRoomText)
        .field("countOfFloors", &RoomListMenuScr::countOfFloors)
        .field("levelSceen", &RoomListMenuScr::levelSceen)
        .field("storyPopulation", &RoomListMenuScr::storyPopulation)
        .method("SetPlayersFloorInfo", &RoomListMenuScr::SetPlayersFloorInfo);
}

void RoomListMenuScr::Awake() {
    instance = this;
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    sub = net.Subscribe(*this);
    // Rooms the lobby already listed before this menu started.
    if (net.InLobby() && !net.RoomList().empty()) OnRoomListUpdate(net.RoomList());
}

void RoomListMenuScr::OnDestroy() {
    sub.Reset();
    // Cleared only if it still points here, so that a newer menu that has already taken the place
    // keeps it.
    if (instance.get() == this) instance = nullptr;
}

void RoomListMenuScr::OnJoinedLobby() {
    const auto& rooms = qx::NetModule::Of(*gameObject()->engine()).RoomList();
    if (!rooms.empty()) OnRoomListUpdate(rooms);
}

void RoomListMenuScr::OnRoomListUpdate(const std::vector<qx::NetRoomInfo>& changed) {
    CreateList(changed);
    Counters();
}

// True for mode 0, whose rooms are held in allRooms but get no button. A room without the property
// gives false and so does get one; the fallback of -1 keeps an unreadable value from passing as 0.
bool RoomListMenuScr::CheckForMode(const qx::NetRoomInfo& room) {
    auto it = room.props.find(RoomProps::MODE);
    return it != room.props.end() && it->second.asInt(-1) == 0;
}

RoomButtonScr* RoomListMenuScr::ButtonOf(const std::string& name) const {
    for (const auto& b : _list)
        if (b && b->_roomInfo.name == name) return b.get();
    return nullptr;
}

void RoomListMenuScr::CreateList(const std::vector<qx::NetRoomInfo>& list) {
    // Dropping null refs first is what lets the removal loop below dereference each entry without
    // a test.
    std::erase_if(_list, [](const qx::Ref<RoomButtonScr>& b) { return !b; });
    for (const qx::NetRoomInfo& room : list) {
        if (room.removed) {
            // Rooms are identified by name, and the none_of test below keeps names unique in
            // allRooms, so erasing the first match is enough.
            auto held = std::find_if(allRooms.begin(), allRooms.end(), [&](auto& r) { return r.name == room.name; });
            if (held != allRooms.end()) allRooms.erase(held);
            if (CheckForMode(room)) continue;
            for (auto it = _list.begin(); it != _list.end(); ++it)
                if ((*it)->_roomInfo.name == room.name) {
                    gameObject()->engine()->Destroy((*it)->gameObject());
                    _list.erase(it);
                    break;
                }
            continue;
        }
        if (std::none_of(allRooms.begin(), allRooms.end(), [&](auto& r) { return r.name == room.name; }))
            allRooms.push_back(room);
        // Updates can name a room again, so an existing button is kept rather than doubled.
        if (CheckForMode(room) || ButtonOf(room.name)) continue;
        auto* button =
            MakeRow<RoomButtonScr>(*gameObject()->engine(), _roomList, _content ? _content.get() : gameObject());
        if (!button) continue;
        // SetRoomInfo must come before the button joins the list, as ButtonOf finds it by the
        // stored name.
        button->SetRoomInfo(room);
        _list.emplace_back(button);
    }
}

void RoomListMenuScr::Counters() {
    StackRows(_content.get(), 58.f);
    if (countOfRoomText) {
        // Counts the buttons, not allRooms, so rooms of mode 0 are left out of the number.
        countOfRoomText->text = std::to_string(_list.size());
        countOfRoomText->color = _list.empty() ? qx::Color{1, 1, 1, 1} : qx::Color{1, 0.74f, 0, 1};
    }
    SetPlayerSoloHardInfo();
    SetPlayerStoryInfo();
    SetPlayersFloorInfo();
}

void RoomListMenuScr::SetPlayerSoloHardInfo() {
    if (LevelSceen* levels = levelSceen.get()) levels->SetButtonsOnlineInfo(allRooms);
}

void RoomListMenuScr::SetPlayerStoryInfo() {
    if (PopulationOfRooms* story = storyPopulation.get()) story->SetButtonsOnlineInfo(allRooms);
}

bool RoomListMenuScr::IsFloorRoom(const qx::NetRoomInfo& room, std::string* rest) {
    auto it = room.props.find(RoomProps::MAP);
    if (it == room.props.end() || !it->second.is(qx::NetValue::Kind::String)) return false;
    const std::string map = it->second.asString();
    // The bare prefix "floor_" is refused as well: its length equals FLOOR_PREFIX and nothing
    // would be left for rest.
    if (map.size() <= FLOOR_PREFIX || map.compare(0, FLOOR_PREFIX, "floor_") != 0) return false;
    // Written only on success; callers must not read rest after a false.
    if (rest) *rest = map.substr(FLOOR_PREFIX);
    return true;
}

void RoomListMenuScr::SetPlayersFloorInfo() {
    int sum = 0;
    for (const auto& room : allRooms)
        if (IsFloorRoom(room)) sum += room.playerCount;
    if (countOfFloors) countOfFloors->text = std::to_string(sum);
}

void RoomListMenuScr::AskAboutThisFloors(const std::vector<FloorMapButtonScr*>& rows) {
    for (const auto& room : allRooms) {
        std::string rest;
        if (!IsFloorRoom(room, &rest)) continue;
        const int id = MyFunc::ToInt(rest);
        for (FloorMapButtonScr* row : rows)
            if (row && row->floorInfo.id == id) row->SetPlayers(room.playerCount);
    }
}

// Rebuilds the map on each call and returns a reference to the member, so a later call changes
// what an earlier caller holds. Rooms of one floor add up: two "floor_12" rooms with 3 and 2
// players give "12" the value 5. The order is that of the key text, not of the counts.
const std::map<std::string, int>& RoomListMenuScr::GetFloorByPopulation() {
    roomAndPopulation.clear();
    for (const auto& room : allRooms) {
        std::string rest;
        if (IsFloorRoom(room, &rest)) roomAndPopulation[rest] += room.playerCount;
    }
    return roomAndPopulation;
}
