#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/net/NetValue.h"

namespace qx {

// Actor number of nobody: the local player outside a room, the owner of a scene view.
inline constexpr int kNoActor = -1;
// Network-instantiated objects get view ids actor * kViewsPerActor + n; ids below kViewsPerActor are
// the fixed views placed in scenes.
inline constexpr int kViewsPerActor = 100000;

enum class NetTargetKind : uint8_t { All, Others, MasterClient, Player };

// Who a remote call goes to.
struct NetTarget {
    NetTargetKind kind = NetTargetKind::All;
    int actor = kNoActor;  // for Player

    static NetTarget All() { return {NetTargetKind::All, kNoActor}; }
    static NetTarget Others() { return {NetTargetKind::Others, kNoActor}; }
    static NetTarget Master() { return {NetTargetKind::MasterClient, kNoActor}; }
    static NetTarget Player(int actor) { return {NetTargetKind::Player, actor}; }
    bool operator==(const NetTarget&) const = default;
};

enum class NetState : uint8_t {
    Disconnected,
    Connecting,
    ConnectedToMaster,  // ready for operations, not in the lobby or a room
    InLobby,
    Joining,            // a create or join is under way
    InRoom,
    Leaving,
};

enum class NetDisconnectCause : uint8_t { None, ClientRequest, ConnectFailed, Timeout, ServerClosed, Refused };

// Why a create or join did not happen.
enum class NetJoinError : uint8_t { None, NoMatch, RoomFull, RoomClosed, NotFound, NameTaken, Refused };

struct NetPlayer {
    int actor = kNoActor;
    std::string nickName;
    NetProps props;
    bool operator==(const NetPlayer&) const = default;
};

// How a room is made.
struct NetRoomOptions {
    int maxPlayers = 8;  // 0: no limit
    bool isOpen = true;
    bool isVisible = true;
    NetProps props;
    std::vector<std::string> lobbyKeys;  // the properties the room list shows, in order
};

// A room as the lobby lists it: only its lobby-visible properties.
struct NetRoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool removed = false;  // in an update: the room is gone from the list
    NetProps props;
};

// The joined room.
struct NetRoom {
    std::string name;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    NetProps props;
    std::vector<std::string> lobbyKeys;
    int masterActor = kNoActor;
};

// A network-instantiated object: built from a template by name on every client of the room.
struct NetObject {
    int viewId = 0;
    int owner = kNoActor;
    std::string prefab;
    Vector3 position;
    float rotation = 0.f;  // degrees around z
    NetArgs data;
};

// A remote call as it arrives: the sender is stamped by the service, never taken from the caller.
struct NetCall {
    int viewId = 0;
    std::string method;
    NetArgs args;
    int sender = kNoActor;
};

struct NetCounts {
    int playersInRooms = 0;
    int playersOnMaster = 0;
    int rooms = 0;
};

} // namespace qx
