/*
 * Copies the player counts of floor rooms to the floor buttons with the same id. A room counts
 * when its "map" is "floor_" followed by a whole number; the others are passed over.
 */
#include "menus/PopulationOfLIftRoom.h"

#include <charconv>
#include <string>

#include "menus/FloorMapButtonScr.h"
#include "platform/Registry.h"

QX_COMPONENT(PopulationOfLIftRoom) {
    r.field("floorList", &PopulationOfLIftRoom::floorList).method("Recheck", &PopulationOfLIftRoom::Recheck);
}

void PopulationOfLIftRoom::SetButtonsOnlineInfo(const std::vector<qx::NetRoomInfo>& rooms) {
    const std::string prefix = FLOOR_ROOM;
    for (const qx::NetRoomInfo& room : rooms) {
        auto it = room.props.find("map");
        if (it == room.props.end()) continue;
        const std::string map = it->second.asString();
        // "floor_" has six characters, so seven is the shortest name with an id.
        if (map.size() < 7 || !map.starts_with(prefix)) continue;
        int floorId = 0;
        const char* end = map.data() + map.size();
        auto [p, ec] = std::from_chars(map.data() + prefix.size(), end, floorId);
        // The number must reach the end of the text: "floor_12" gives 12, "floor_12a" is skipped.
        if (ec != std::errc() || p != end) continue;  // a room name we did not make
        for (const auto& button : floorList)
            if (button && button->GetId() == floorId) button->SetPlayers(room.playerCount);
    }
}
