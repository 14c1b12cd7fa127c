#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "online/WebRecords.h"
#include "platform/codecs/Codec.h"

// The lobby's map transfer and the checks on what a peer names: the compressed map text cut into the
// five chunks of "getMessage", the received text decoded under caps, the name of our own a received
// map is kept under, and the shapes a room's "floorFileInfo" may take.
namespace MapTransfer {

inline constexpr std::size_t CHUNK = 32000;
inline constexpr std::size_t SLOTS = 5;
inline constexpr std::size_t MAX_TEXT = CHUNK * SLOTS;
// A received map inflates to at most this many bytes.
inline constexpr std::size_t MAX_MAP_BYTES = std::size_t{16} << 20;
// Received maps live in this folder under the maps folder, never over the player's own maps.
inline constexpr std::string_view ROOM_FOLDER = "roommaps";

using Chunks = std::array<std::string, SLOTS>;

// The text cut from the start into chunks of CHUNK characters, the rest empty; none when it does not fit.
std::optional<Chunks> Split(std::string_view text);
std::string Join(const Chunks& chunks);

// The bytes of a received map: none when the text is empty, does not decode, is over the caps or
// inflates to nothing. `why` tells the refusal.
std::optional<qx::Bytes> Decode(std::string_view text, std::string* why = nullptr);

// A room's "map" taken as a plain file name: no separators, no "." or "..", no control characters.
bool IsPlainName(std::string_view name);
// Where the received map of a room whose "map" is `roomMap` is kept (a name under the maps folder,
// without extension); none for a name that is not plain.
std::optional<std::string> ReceivedName(std::string_view roomMap);

// A descriptor from a peer, accepted only in the shapes rooms are made with: a challenge level
// ("cm" + number), a shared floor ("myfloor/" or "otherfloor/" + its id) or a custom map (a plain
// name). The result's path is where this device keeps that map.
std::optional<FloorFileInfo> CheckedInfo(std::string_view json);

} // namespace MapTransfer
