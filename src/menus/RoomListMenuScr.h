#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {
class GameObject;
class NetService;
class Text;
} // namespace qx
class FloorMapButtonScr;
class LevelSceen;
class PopulationOfRooms;
class RoomButtonScr;

// The lobby's known rooms: one button per team room in the room-search window, the room count,
// and the players online per level and floor for the menu's other counters.
class RoomListMenuScr : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<RoomListMenuScr> instance;
    static constexpr size_t FLOOR_PREFIX = 6; // "floor_"

    std::vector<qx::NetRoomInfo> allRooms;
    std::vector<qx::Ref<RoomButtonScr>> _list;
    std::string _roomList = "menu/lobby/RoomRow";
    qx::Ref<qx::GameObject> _content;
    qx::Ref<qx::Text> countOfRoomText, countOfFloors;
    qx::Ref<LevelSceen> levelSceen;
    qx::Ref<PopulationOfRooms> storyPopulation;
    std::map<std::string, int> roomAndPopulation;

    void Awake() override;
    void OnDestroy() override;

    void OnRoomListUpdate(const std::vector<qx::NetRoomInfo>& changed) override;
    void OnJoinedLobby() override;
    void CreateList(const std::vector<qx::NetRoomInfo>& list);
    static bool CheckForMode(const qx::NetRoomInfo& room);
    void AskAboutThisFloors(const std::vector<FloorMapButtonScr*>& rows);
    const std::map<std::string, int>& GetFloorByPopulation();
    void SetPlayerSoloHardInfo();
    void SetPlayerStoryInfo();
    void SetPlayersFloorInfo();
    // Whether a room's "map" names a floor room ("floor_" and at least one character more).
    static bool IsFloorRoom(const qx::NetRoomInfo& room, std::string* rest = nullptr);

private:
    void Counters();
    RoomButtonScr* ButtonOf(const std::string& name) const;
    qx::NetSubscription sub;
};
