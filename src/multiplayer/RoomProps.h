#pragma once
#include <optional>
#include <string>

#include "platform/net/NetTypes.h"

// Every room and player property key, and the three kinds of room with the tables they start with.
namespace RoomProps {

// ---- room keys
inline const std::string MAP = "map";
inline const std::string MODE = "mode";
inline const std::string TYPE = "type";
inline const std::string MAP_HASH = "mapHash";
inline const std::string FLOOR_FILE_INFO = "floorFileInfo";
inline const std::string HOST_ID = "host_id";
inline const std::string IS_HERO_INTERSECTION = "isHeroIntersection";
inline const std::string STAGE = "stage";
inline const std::string IS_LOAD_MAP = "isloadmap";

// ---- player keys ("stage" is shared with the room)
inline const std::string GOT_MAP = "gotMap";
inline const std::string SKIN = "skin";
inline const std::string BODY_R = "body_r", BODY_G = "body_g", BODY_B = "body_b";
inline const std::string PANTS_R = "pants_r", PANTS_G = "pants_g", PANTS_B = "pants_b";
inline const std::string EQUIPPED_COSMETICS = "equippedCosmetics";
inline const std::string RAND_NUM = "randNum";

// "gotMap" values.
inline constexpr int MAP_MISSING = 0, MAP_READY = 1, MAP_DIFFERS = 2;

// The shared room a solo game puts its player in: keyed by the level, listed with "map", "mode", "type".
qx::NetRoomOptions LevelRoom(const std::string& levelKey, const std::string& type, bool isOpen);
// A team room from the create-room window. An empty `type` (challenge levels) is left out.
qx::NetRoomOptions TeamRoom(int maxPlayers, const std::string& map, const std::string& mapHash,
                            const std::string& floorFileInfo, int hostId, const std::string& type);
// The team room of a challenge level number.
qx::NetRoomOptions ChallengeTeamRoom(int level, const std::string& floorFileInfo);

// The floor id of an automatic floor room's "map" ("floor_" + id, at least 7 characters).
std::optional<int> FloorIdOfMap(const std::string& map);
// A colour channel of a player's look; a missing channel reads as 1.
float Channel(const qx::NetProps& player, const std::string& key);

} // namespace RoomProps
