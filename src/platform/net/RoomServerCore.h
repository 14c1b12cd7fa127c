#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/NetCodec.h"
#include "platform/net/NetProtocol.h"

namespace qx {

// What one server accepts from its clients.
struct RoomLimits {
    int maxPlayersPerRoom = 64;
    int maxRoomProps = 64;
    int maxPlayerProps = 32;
    size_t maxKeyLength = 64;
    size_t maxNameLength = 64;
    size_t maxValueItems = 4096;     // list items and string bytes of one value, recursively
    // What tables add up to as sent: a room's properties with its lobby keys, one player's
    // properties, and everything a join reply carries, which must fit one packet.
    size_t maxRoomPropsBytes = 16 * 1024;
    size_t maxPlayerPropsBytes = 8 * 1024;
    size_t maxRoomStateBytes = NetCodec::kMaxPacket - 1024;
    int maxObjectsPerActor = 64;
    double callsPerSecond = 60;      // remote calls, property changes and other room operations
    double streamsPerSecond = 120;
    double burstSeconds = 2;         // a bucket holds this many seconds of its rate
    double countsPeriod = 2;         // player counts go to clients outside rooms at most this often
    // Room chat ("SendMessageToChat"): one line of text that decodes, this many code points at
    // most, and this many lines a second (with the same burst) per client.
    size_t maxChatLine = 200;
    // The room's map handed to a joiner ("getMessage"): this many text chunks of at most this many
    // characters each, to one player.
    size_t mapSlots = 5;
    size_t mapChunk = 32000;
    double chatLinesPerSecond = 2;
    // Streams for a sender's own view that the server does not know yet (its creation is on the
    // reliable channel and may come later) are dropped, counted, and summed up in one log line
    // at most this often.
    double earlyStreamLogPeriod = 10;
};

// The rooms, players and routing of a room server, independent of any transport: the in-process hub
// and the real server both drive it. Every message a client sends is handled as coming from that
// client's own actor; nothing a client writes can name another sender.
class RoomServerCore {
public:
    using ClientId = uint32_t;
    using SendFn = std::function<void(ClientId, const netmsg::ServerMsg&)>;
    using LogFn = std::function<void(const std::string&)>;

    explicit RoomServerCore(SendFn send, RoomLimits limits = {}, std::string region = "local");

    // Rooms held by other servers that share this server's lobby.
    struct RemoteRooms {
        std::function<std::vector<NetRoomInfo>()> list;
        // The address of the server holding a room, when another one does.
        std::function<std::optional<std::string>(const std::string& room)> locate;
    };
    void SetRemoteRooms(RemoteRooms r) { remote = std::move(r); }
    // The other servers' rooms changed: lobby clients get the whole list again.
    void RemoteRoomsChanged();

    void Connected(ClientId id);
    void Handle(ClientId id, const netmsg::ClientMsg& msg, double now);
    void Disconnected(ClientId id);
    void Tick(double now);

    void SetLog(LogFn fn) { log = std::move(fn); }
    // One message to several clients at once (a room's members): a transport that can encode it
    // once and share the bytes sets this; without it each client is sent its own.
    using SendManyFn = std::function<void(const std::vector<ClientId>&, const netmsg::ServerMsg&)>;
    void SetSendMany(SendManyFn fn) { sendMany = std::move(fn); }
    // Rooms the server names itself start with this (several servers sharing a lobby differ here).
    void SetRoomNamePrefix(std::string prefix) { namePrefix = std::move(prefix); }
    const RoomLimits& Limits() const { return limits; }
    size_t RoomCount() const { return rooms.size(); }
    size_t ClientCount() const { return clients.size(); }
    // Every message refused so far (bad sender, over a limit, malformed content).
    uint64_t RefusedCount() const { return refused; }
    // Streams that came before their view's creation, dropped without a refusal.
    uint64_t EarlyStreamCount() const { return earlyStreams; }
    // What the server holds for a client: its player's properties and the objects it owns, as sent.
    size_t HeldBytes(ClientId id) const;
    // This server's rooms as the lobby lists them.
    std::vector<NetRoomInfo> ListedRooms() const;
    // With the other servers' rooms.
    std::vector<NetRoomInfo> LobbyRooms() const;
    NetCounts Counts() const;

private:
    struct Bucket {
        double tokens = -1;
        double last = 0;
        bool Take(double rate, double burst, double now);
    };
    struct Client {
        bool greeted = false;
        std::string nickName;
        bool inLobby = false;
        std::string room;
        int actor = kNoActor;
        Bucket calls, streams, chat;
        double lastRefusalLog = -1e9;
        size_t ownedBytes = 0;  // objects this client made in its room
    };
    struct Room {
        std::string name;
        uint64_t order = 0;
        int maxPlayers = 0;
        bool isOpen = true;
        bool isVisible = true;
        std::vector<std::string> lobbyKeys;
        NetProps props;
        int nextActor = 1;
        int master = kNoActor;
        std::map<int, ClientId> members;  // actor → client
        std::map<int, NetPlayer> players;
        std::vector<NetObject> objects;   // creation order
        std::unordered_map<int, int> owners;  // view → owning actor, for every object: each stream asks
        NetValue scene;
        // Encoded sizes of what a join reply carries.
        size_t propsBytes = 0;  // properties and lobby keys
        std::map<int, size_t> playerBytes;
        size_t objectBytes = 0;
        size_t sceneBytes = 0;
        size_t StateBytes() const;
    };

    void Refuse(ClientId id, Client& c, const std::string& what, double now);
    void DoJoin(ClientId id, Client& c, const netmsg::Join& j, double now);
    void EnterRoom(ClientId id, Client& c, Room& room, const NetProps& playerProps, bool created);
    void LeaveRoom(ClientId id, Client& c);
    void RouteCall(ClientId id, Client& c, Room& room, const netmsg::Call& call, double now);
    void SendRoom(const Room& room, const netmsg::ServerMsg& msg, int exceptActor = kNoActor);
    void NotifyLobby(const Room& room, bool removed);
    NetRoomInfo InfoOf(const Room& room) const;
    bool PropsAcceptable(const NetProps& table, int maxCount) const;
    // Whether the room's join reply still fits once `removed` bytes go and `added` come.
    bool Fits(const Room& room, size_t removed, size_t added) const;
    size_t PlayerBytes(const NetProps& props) const;
    static size_t RoomPropsBytes(const NetProps& props, const std::vector<std::string>& lobbyKeys);
    void SendFullList(ClientId id);
    bool ChatAcceptable(const netmsg::Call& call) const;
    bool MapTransferAcceptable(const netmsg::Call& call) const;
    bool ValueAcceptable(const NetValue& v, size_t& budget, int depth) const;
    Room* RoomOf(const Client& c);
    std::string NewRoomName();

    SendFn send;
    SendManyFn sendMany;
    mutable std::vector<ClientId> recipients;
    RoomLimits limits;
    std::string region;
    LogFn log;
    RemoteRooms remote;
    std::unordered_map<ClientId, Client> clients;
    std::map<std::string, Room> rooms;
    uint64_t nextOrder = 1;
    uint64_t nextName = 1;
    std::string namePrefix = "room-";
    uint64_t refused = 0;
    uint64_t earlyStreams = 0, loggedEarlyStreams = 0;
    double lastEarlyLog = -1e9;
    double lastCountsAt = -1e9;
    NetCounts lastCounts{-1, -1, -1};
};

} // namespace qx
