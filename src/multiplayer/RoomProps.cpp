/*
 * Builds the option tables for new rooms and reads single values back out of properties. In each
 * table `props` holds what the room starts with, and `lobbyKeys` names the keys listed in the
 * lobby, so a key needed there has to be in both.
 */
#include "multiplayer/RoomProps.h"

#include <charconv>

#include "foundation/MyConst.h"

namespace RoomProps {

qx::NetRoomOptions LevelRoom(const std::string& levelKey, const std::string& type, bool isOpen) {
    qx::NetRoomOptions o;
    o.maxPlayers = MyConst::MAX_PLAYERS_IN_STORY_ROOM;
    o.isOpen = isOpen;
    o.isVisible = true;
    o.lobbyKeys = {MAP, MODE, TYPE};
    // MODE 0 marks the shared room of a solo game; both team rooms below set 1.
    o.props = {{MAP, levelKey}, {TYPE, type}, {MODE, 0}};
    return o;
}

qx::NetRoomOptions TeamRoom(int maxPlayers, const std::string& map, const std::string& mapHash,
                            const std::string& floorFileInfo, int hostId, const std::string& type) {
    qx::NetRoomOptions o;
    o.maxPlayers = maxPlayers;
    // The map hash and the hero intersection flag are set as properties but not listed here.
    o.lobbyKeys = {MODE, TYPE, FLOOR_FILE_INFO, MAP, HOST_ID};
    o.props = {{IS_HERO_INTERSECTION, false}, {MODE, 1},          {MAP, map},
               {MAP_HASH, mapHash},           {FLOOR_FILE_INFO, floorFileInfo}, {HOST_ID, hostId}};
    if (!type.empty()) o.props[TYPE] = type;
    return o;
}

qx::NetRoomOptions ChallengeTeamRoom(int level, const std::string& floorFileInfo) {
    qx::NetRoomOptions o;
    o.maxPlayers = 8;
    o.lobbyKeys = {MAP, MODE, FLOOR_FILE_INFO};
    // Level 5 becomes the map "cm5". This table carries no type, host id or map hash.
    o.props = {{MAP, "cm" + std::to_string(level)}, {IS_HERO_INTERSECTION, false}, {MODE, 1},
               {FLOOR_FILE_INFO, floorFileInfo}};
    return o;
}

std::optional<int> FloorIdOfMap(const std::string& map) {
    static const std::string prefix = "floor_";
    // Seven characters are the six of the prefix and at least one digit. "floor_42" gives 42,
    // while "floor_" and "floor_4x" give nothing, because the number has to reach the end of the
    // text.
    if (map.size() < 7 || map.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    int id = 0;
    auto [end, ec] = std::from_chars(map.data() + prefix.size(), map.data() + map.size(), id);
    if (ec != std::errc() || end != map.data() + map.size()) return std::nullopt;
    return id;
}

float Channel(const qx::NetProps& player, const std::string& key) {
    auto it = player.find(key);
    return it == player.end() ? 1.f : it->second.asFloat(1.f);
}

} // namespace RoomProps
