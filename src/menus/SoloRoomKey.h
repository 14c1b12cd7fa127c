#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/NetTypes.h"

// The number of a level's shared solo room from the room list: the room's "map" is the prefix and
// the number ("solocm3", "story_5"), its "mode" 0. A number that does not read counts as 0; a room
// of another kind gives nothing.
inline std::optional<int> SoloRoomNumber(const qx::NetRoomInfo& room, std::string_view prefix) {
    auto mode = room.props.find("mode");
    auto map = room.props.find("map");
    if (mode == room.props.end() || map == room.props.end() || mode->second.asInt(-1) != 0)
        return std::nullopt;
    const std::string name = map->second.asString();
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return std::nullopt;
    try {
        return std::stoi(name.substr(prefix.size()));
    } catch (const std::exception&) {
        return 0;
    }
}
