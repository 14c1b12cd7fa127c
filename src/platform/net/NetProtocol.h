#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/net/NetTypes.h"

// The room protocol's messages, the same for every transport: the in-process hub passes them as they
// are, the room server's link encodes them. Clients never name a sender; the server stamps it.
namespace qx::netmsg {

// ---- client → server
struct Hello {
    std::string nickName;
    std::string region;
};
struct SetNick {
    std::string nickName;
};
struct JoinLobby {};
struct LeaveLobby {};
// RandomOrCreate: a random join that creates the room with `options` when nothing matches, in one
// step, so players who start the same level at the same moment still meet.
enum class JoinMode : uint8_t { Create, Join, JoinOrCreate, Random, RandomOrCreate };
struct Join {
    JoinMode mode = JoinMode::Join;
    std::string name;        // Create: empty lets the server name it; Random: unused
    NetRoomOptions options;  // Create / JoinOrCreate
    NetProps expected;       // Random, RandomOrCreate: every key must match
    int expectedMaxPlayers = 0;  // Random, RandomOrCreate: 0 any size
    NetProps playerProps;    // the joiner's table travels with the join
};
struct Leave {};
struct SetRoomProps {
    NetProps changes;
};
struct SetPlayerProps {
    NetProps changes;
};
struct SetMaster {
    int actor = kNoActor;
};
struct Call {
    int viewId = 0;
    std::string method;
    NetTarget target;
    NetArgs args;
};
struct Spawn {
    NetObject object;  // owner is ignored: the sender owns it
};
struct Despawn {
    int viewId = 0;
};
struct Stream {
    int viewId = 0;
    NetValue data;
};
struct LoadScene {
    NetValue scene;
};
// The master opens or closes its room to joiners and shows or hides it in the room list.
struct SetRoomFlags {
    bool isOpen = true;
    bool isVisible = true;
};

using ClientMsg = std::variant<Hello, SetNick, JoinLobby, LeaveLobby, Join, Leave, SetRoomProps, SetPlayerProps,
                               SetMaster, Call, Spawn, Despawn, Stream, LoadScene, SetRoomFlags>;

// ---- server → client
struct Welcome {
    std::string region;
};
struct LobbyJoined {};
struct LobbyLeft {};
struct RoomList {
    bool full = false;  // true: replaces the list; false: changed rooms only
    std::vector<NetRoomInfo> rooms;
};
struct Counts {
    NetCounts counts;
};
struct Joined {
    bool created = false;
    NetRoom room;
    int yourActor = kNoActor;
    std::vector<NetPlayer> players;  // in actor order, yourself included
    std::vector<NetObject> objects;
    NetValue scene;
};
struct JoinFailed {
    JoinMode mode = JoinMode::Join;
    NetJoinError error = NetJoinError::None;
    std::string message;
};
struct Left {};
struct PlayerEntered {
    NetPlayer player;
};
struct PlayerLeft {
    int actor = kNoActor;
};
struct MasterChanged {
    int actor = kNoActor;
};
struct RoomPropsChanged {
    NetProps changes;
    int sender = kNoActor;
};
struct PlayerPropsChanged {
    int actor = kNoActor;
    NetProps changes;
};
struct CallIn {
    NetCall call;
};
struct Spawned {
    NetObject object;
};
struct Despawned {
    int viewId = 0;
};
struct StreamIn {
    int viewId = 0;
    int sender = kNoActor;
    NetValue data;
};
struct SceneLoad {
    NetValue scene;
    int sender = kNoActor;
};
struct Redirect {
    std::string address;  // host:port of the server that holds the room
    std::string room;
};
struct RoomFlagsChanged {
    bool isOpen = true;
    bool isVisible = true;
};

using ServerMsg = std::variant<Welcome, LobbyJoined, LobbyLeft, RoomList, Counts, Joined, JoinFailed, Left,
                               PlayerEntered, PlayerLeft, MasterChanged, RoomPropsChanged, PlayerPropsChanged,
                               CallIn, Spawned, Despawned, StreamIn, SceneLoad, Redirect, RoomFlagsChanged>;

// Streams may be dropped and reordered by a transport; everything else is reliable and ordered.
inline bool IsUnreliable(const ServerMsg& m) { return std::holds_alternative<StreamIn>(m); }
inline bool IsUnreliable(const ClientMsg& m) { return std::holds_alternative<Stream>(m); }

// The one call that may outgrow an ordinary packet: the room's map, handed by its master to one joiner
// in five text chunks.
inline constexpr std::string_view kMapTransferCall = "getMessage";
inline bool IsMapTransfer(const ClientMsg& m) {
    const Call* c = std::get_if<Call>(&m);
    return c && c->method == kMapTransferCall;
}
inline bool IsMapTransfer(const ServerMsg& m) {
    const CallIn* c = std::get_if<CallIn>(&m);
    return c && c->call.method == kMapTransferCall;
}

// Visits a message with one lambda per kind.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

} // namespace qx::netmsg
