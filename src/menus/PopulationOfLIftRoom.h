#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetTypes.h"

class FloorMapButtonScr;

// The players online on each floor of the floor browser's page, from the rooms of those floors.
class PopulationOfLIftRoom : public qx::Component {
public:
    static constexpr const char* FLOOR_ROOM = "floor_";

    std::vector<qx::Ref<FloorMapButtonScr>> floorList;

    void SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms);
    void Recheck() {}
};
