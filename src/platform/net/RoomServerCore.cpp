/*
 * Keeps the rooms, players and spawned objects of one server in memory and turns each client
 * message into replies and broadcasts through the send callbacks. A message first passes the hello
 * check and a rate bucket, then the handler for its type, which checks the whole change before
 * storing any of it and tells the room last. Clients refer to their room by name and rooms refer
 * to their members by client id, so joining and leaving must update both sides. Rooms also carry
 * running byte totals that must move with their tables, because the size check for join replies
 * reads those totals and not the data. Time comes in from the caller as seconds, and the periodic
 * work happens when Tick is called.
 */
#include "platform/net/RoomServerCore.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace qx {

using namespace netmsg;

namespace {

// Room name, flags, numbers and list counts of a join reply, beside its tables.
constexpr size_t kJoinReplyFrame = 256;

// The values the table holds for the keys of a refused change (null where it has none): sent back to
// the one who changed them, so its copy matches the server's again.
NetProps Restore(const NetProps& table, const NetProps& changes) {
    NetProps out;
    for (auto& [key, value] : changes) {
        auto it = table.find(key);
        // With a table of {a: 1} and refused changes {a: 2, b: 3} the result is {a: 1, b: null}:
        // keys that were not part of the change are left out.
        out[key] = it == table.end() ? NetValue() : it->second;
    }
    return out;
}

// Whether every text in the value is well-formed UTF-8: a peer's text that does not decode is refused
// whole, so it changes nothing anywhere.
bool Decodes(const NetValue& v) {
    if (v.is(NetValue::Kind::String)) {
        const std::string& s = v.asString();
        for (size_t i = 0; i < s.size();) {
            // A length of 0 marks a malformed sequence and ends the check; otherwise the walk
            // jumps over the whole character. For "aé", three bytes long, i goes 0, 1, 3.
            const size_t n = utf8::SequenceLength(s, i);
            if (n == 0) return false;
            i += n;
        }
        return true;
    }
    for (auto& item : v.asList())
        if (!Decodes(item)) return false;
    return true;
}

bool Decodes(const NetProps& table) {
    return std::all_of(table.begin(), table.end(), [](auto& kv) { return Decodes(kv.second); });
}

// Extra properties are ignored, so {map: 1, mode: 2} matches an expected {map: 1}, and an empty
// expected table matches any room. An expected key that the room lacks is a mismatch whatever its
// value.
bool Matches(const NetProps& props, const NetProps& expected) {
    for (auto& [key, value] : expected) {
        auto it = props.find(key);
        if (it == props.end() || !(it->second == value)) return false;
    }
    return true;
}
} // namespace

// Token bucket: time since the last call refills it at rate, up to burst, and a granted call costs
// one token. At 60 a second and a burst of 120, an emptied bucket has 30 tokens again after half a
// second. A refused call still moves last forward, but the fraction gained stays in tokens, so
// nothing is lost by asking too early.
bool RoomServerCore::Bucket::Take(double rate, double burst, double now) {
    // A negative count marks a bucket not used yet, which starts full. Spending needs at least one
    // token, so it cannot bring the count back below zero.
    if (tokens < 0) tokens = burst;
    tokens = std::min(burst, tokens + (now - last) * rate);
    last = now;
    if (tokens < 1) return false;
    tokens -= 1;
    return true;
}

RoomServerCore::RoomServerCore(SendFn s, RoomLimits l, std::string r)
    : send(std::move(s)), limits(l), region(std::move(r)) {}

// Indexing creates a default entry, or leaves an existing one as it is. Handle drops messages from
// ids without an entry, so this must come first.
void RoomServerCore::Connected(ClientId id) { clients[id]; }

// Sums the sizes kept beside the tables instead of encoding the room again. Code that changes
// properties, players, objects or the scene has to update the matching size, or Fits decides on
// stale numbers.
size_t RoomServerCore::Room::StateBytes() const {
    size_t total = kJoinReplyFrame + propsBytes + objectBytes + sceneBytes;
    for (auto& [actor, bytes] : playerBytes) total += bytes;
    return total;
}

// The sizes are unsigned, so removed is capped at the current total to keep the subtraction from
// wrapping. Replacing 300 bytes by 500 in a room of 1000 compares 1200 with the limit.
bool RoomServerCore::Fits(const Room& room, size_t removed, size_t added) const {
    return room.StateBytes() - std::min(removed, room.StateBytes()) + added <= limits.maxRoomStateBytes;
}

// Includes a fixed part beside the properties. Callers that want to hold the properties alone
// against their limit subtract PlayerBytes({}) from the result.
size_t RoomServerCore::PlayerBytes(const NetProps& props) const {
    // The nickname can change later without a check: its longest form is counted now.
    return NetCodec::EncodedSize(props) + 16 + limits.maxNameLength;
}

size_t RoomServerCore::RoomPropsBytes(const NetProps& props, const std::vector<std::string>& lobbyKeys) {
    return NetCodec::EncodedSize(props) + NetCodec::EncodedSize(lobbyKeys);
}

// Gives 0 for an unknown client and for one outside a room, since LeaveRoom resets ownedBytes and
// the player's entry goes with the room membership.
size_t RoomServerCore::HeldBytes(ClientId id) const {
    auto it = clients.find(id);
    if (it == clients.end()) return 0;
    const Client& c = it->second;
    size_t bytes = c.ownedBytes;
    if (auto r = rooms.find(c.room); r != rooms.end())
        if (auto p = r->second.playerBytes.find(c.actor); p != r->second.playerBytes.end()) bytes += p->second;
    return bytes;
}

void RoomServerCore::Disconnected(ClientId id) {
    auto it = clients.find(id);
    if (it == clients.end()) return;
    // Must run before the erase: LeaveRoom works on the client entry by reference, and it is what
    // removes the player and its objects from the room. A second disconnect of the same id finds
    // no entry and does nothing.
    LeaveRoom(id, it->second);
    clients.erase(it);
}

// Counts and logs, but sends nothing: a caller whose client needs an answer sends that itself.
// Refusals that get no log line still count.
void RoomServerCore::Refuse(ClientId id, Client& c, const std::string& what, double now) {
    ++refused;
    // One line a second per client at most: a flooding client must not flood the log too.
    if (log && now - c.lastRefusalLog >= 1.0) {
        c.lastRefusalLog = now;
        log("refused from client " + std::to_string(id) + " (actor " + std::to_string(c.actor) + "): " + what);
    }
}

// The pointer stays good while other rooms come and go, as the map does not move its elements, but
// not past the erase of this room in LeaveRoom.
RoomServerCore::Room* RoomServerCore::RoomOf(const Client& c) {
    if (c.room.empty()) return nullptr;
    auto it = rooms.find(c.room);
    return it == rooms.end() ? nullptr : &it->second;
}

// The budget is passed by reference, so one value and everything nested in it draw on the same
// amount. Each item costs 1 and text adds its bytes: a list of "abc" and 5 costs 1 + 4 + 1 = 6.
// With a budget of 4096 the longest single text is 4095 bytes. The outermost value is depth 0, so
// nesting down to depth 8 passes.
bool RoomServerCore::ValueAcceptable(const NetValue& v, size_t& budget, int depth) const {
    if (depth > 8) return false;
    size_t cost = 1;
    if (v.is(NetValue::Kind::String)) cost += v.asString().size();
    // Compared before subtracting, because an unsigned budget would wrap to a huge number instead
    // of going below zero.
    if (cost > budget) return false;
    budget -= cost;
    for (auto& item : v.asList())
        if (!ValueAcceptable(item, budget, depth + 1)) return false;
    return true;
}

bool RoomServerCore::PropsAcceptable(const NetProps& table, int maxCount) const {
    if (int(table.size()) > maxCount) return false;
    for (auto& [key, value] : table) {
        if (key.empty() || key.size() > limits.maxKeyLength) return false;
        // A fresh budget for each value: this bounds single values, while the table's total is
        // bounded by the callers through its encoded size.
        size_t budget = limits.maxValueItems;
        if (!ValueAcceptable(value, budget, 0)) return false;
    }
    return true;
}

bool RoomServerCore::ChatAcceptable(const Call& m) const {
    if (m.args.size() != 1 || !m.args[0].is(NetValue::Kind::String)) return false;
    const std::string& line = m.args[0].asString();
    // Decoding is checked first so that the count runs on well-formed text. The limit is in code
    // points, not bytes: 200 times "é" is 400 bytes and still passes at a limit of 200.
    return Decodes(m.args[0]) && utf8::CodePointCount(line) <= limits.maxChatLine;
}

void RoomServerCore::Handle(ClientId id, const ClientMsg& msg, double now) {
    auto cit = clients.find(id);
    if (cit == clients.end()) return;
    Client& c = cit->second;
    // Checked ahead of the buckets, so a message sent before the hello uses up no tokens. The
    // hello itself costs one from the call bucket.
    if (!c.greeted && !std::holds_alternative<Hello>(msg)) return Refuse(id, c, "message before hello", now);
    // Streams have their own bucket, so a client sending many position-like updates does not use
    // up the tokens for its calls, joins and property changes. With the default limits the bursts
    // are 240 streams and 120 other messages.
    bool isStream = std::holds_alternative<Stream>(msg);
    bool allowed = isStream ? c.streams.Take(limits.streamsPerSecond, limits.streamsPerSecond * limits.burstSeconds, now)
                            : c.calls.Take(limits.callsPerSecond, limits.callsPerSecond * limits.burstSeconds, now);
    if (!allowed) return Refuse(id, c, isStream ? "stream rate" : "call rate", now);

    std::visit(
        Overload{
            [&](const Hello& m) {
                if (c.greeted) return Refuse(id, c, "second hello", now);
                c.greeted = true;
                // A long nickname is cut, not refused. PlayerBytes reserves maxNameLength for it,
                // so the cut must stay wherever a nickname is set.
                c.nickName = m.nickName.substr(0, limits.maxNameLength);
                send(id, Welcome{region});
            },
            [&](const SetNick& m) {
                c.nickName = m.nickName.substr(0, limits.maxNameLength);
                // The room has its own copy of the nickname, and that copy is what later join
                // replies carry.
                if (Room* room = RoomOf(c)) room->players[c.actor].nickName = c.nickName;
            },
            [&](const JoinLobby&) {
                // A client is either in the lobby or in a room: EnterRoom clears inLobby, and this
                // check covers the other direction.
                if (!c.room.empty()) return Refuse(id, c, "lobby join from a room", now);
                c.inLobby = true;
                send(id, LobbyJoined{});
                SendFullList(id);
                send(id, netmsg::Counts{Counts()});
            },
            [&](const LeaveLobby&) {
                if (!c.inLobby) return;
                c.inLobby = false;
                send(id, LobbyLeft{});
            },
            [&](const Join& m) { DoJoin(id, c, m, now); },
            [&](const Leave&) {
                if (c.room.empty()) return Refuse(id, c, "leave outside a room", now);
                LeaveRoom(id, c);
                send(id, Left{});
            },
            [&](const SetRoomProps& m) {
                Room* room = RoomOf(c);
                if (!room) return Refuse(id, c, "room properties outside a room", now);
                if (!Decodes(m.changes)) {
                    send(id, RoomPropsChanged{Restore(room->props, m.changes), kNoActor});
                    return Refuse(id, c, "room property text that does not decode", now);
                }
                // Merged into a copy, so a refusal further down leaves the room's table untouched.
                // Both the changes and the result are checked: 10 new keys pass alone, but on top
                // of 60 existing ones they make 70, over a limit of 64.
                NetProps merged = room->props;
                MergeProps(merged, m.changes);
                if (m.changes.empty() || !PropsAcceptable(m.changes, limits.maxRoomProps) ||
                    !PropsAcceptable(merged, limits.maxRoomProps))
                    return Refuse(id, c, "room properties over the limits", now);
                const size_t bytes = RoomPropsBytes(merged, room->lobbyKeys);
                if (bytes > limits.maxRoomPropsBytes || !Fits(*room, room->propsBytes, bytes)) {
                    // The setter applied the change already: it gets the server's values back.
                    send(id, RoomPropsChanged{Restore(room->props, m.changes), kNoActor});
                    return Refuse(id, c, "room properties of " + std::to_string(bytes) + " bytes: over the room's size",
                                  now);
                }
                room->props = std::move(merged);
                room->propsBytes = bytes;
                // The setter gets this too, so it sees property changes in the same order as the
                // other members.
                SendRoom(*room, RoomPropsChanged{m.changes, c.actor});
                // Lobby clients are shown just the lobby keys, so a change to other keys would
                // send them an update with nothing new in it.
                bool listed = std::any_of(m.changes.begin(), m.changes.end(), [&](auto& kv) {
                    return std::find(room->lobbyKeys.begin(), room->lobbyKeys.end(), kv.first) != room->lobbyKeys.end();
                });
                if (listed) NotifyLobby(*room, false);
            },
            [&](const SetPlayerProps& m) {
                Room* room = RoomOf(c);
                if (!room) return;  // outside a room the table stays with the client and travels with its join
                NetPlayer& p = room->players[c.actor];
                if (!Decodes(m.changes)) {
                    send(id, PlayerPropsChanged{c.actor, Restore(p.props, m.changes)});
                    return Refuse(id, c, "player property text that does not decode", now);
                }
                NetProps merged = p.props;
                MergeProps(merged, m.changes);
                if (m.changes.empty() || !PropsAcceptable(m.changes, limits.maxPlayerProps) ||
                    !PropsAcceptable(merged, limits.maxPlayerProps))
                    return Refuse(id, c, "player properties over the limits", now);
                // Measured on the merged table, since that is what a join reply will carry. Fits
                // then swaps the player's old size for this one.
                const size_t bytes = PlayerBytes(merged);
                if (bytes - PlayerBytes({}) > limits.maxPlayerPropsBytes ||
                    !Fits(*room, room->playerBytes[c.actor], bytes)) {
                    send(id, PlayerPropsChanged{c.actor, Restore(p.props, m.changes)});
                    return Refuse(id, c, "player properties of " + std::to_string(bytes) + " bytes: over the room's size",
                                  now);
                }
                p.props = std::move(merged);
                room->playerBytes[c.actor] = bytes;
                SendRoom(*room, PlayerPropsChanged{c.actor, m.changes});
            },
            [&](const SetMaster& m) {
                Room* room = RoomOf(c);
                if (!room || room->master != c.actor) return Refuse(id, c, "master hand-over by a non-master", now);
                // The new master must be a member: RouteCall looks the master up in members with
                // at(), which throws for an actor that is not there.
                if (!room->members.count(m.actor)) return Refuse(id, c, "master hand-over to a stranger", now);
                if (m.actor == room->master) return;
                room->master = m.actor;
                SendRoom(*room, MasterChanged{m.actor});
            },
            [&](const Call& m) {
                Room* room = RoomOf(c);
                if (!room) return Refuse(id, c, "call outside a room", now);
                RouteCall(id, c, *room, m, now);
            },
            [&](const Spawn& m) {
                Room* room = RoomOf(c);
                if (!room) return Refuse(id, c, "instantiate outside a room", now);
                const NetObject& o = m.object;
                int owned = int(std::count_if(room->objects.begin(), room->objects.end(),
                                              [&](auto& x) { return x.owner == c.actor; }));
                const bool taken = room->owners.contains(o.viewId);
                size_t budget = limits.maxValueItems;
                // A view id carries its owner: the quotient is the actor and the remainder must
                // not be 0. If kViewsPerActor were 1000, actor 3 could create views 3001 to 3999.
                // Actors count from 1, so ids below kViewsPerActor cannot be created here; those
                // belong to the master in the stream check.
                if (o.viewId / kViewsPerActor != c.actor || o.viewId % kViewsPerActor == 0 || taken ||
                    owned >= limits.maxObjectsPerActor || o.prefab.empty() || o.prefab.size() > 128 ||
                    !ValueAcceptable(NetValue(o.data), budget, 0))
                    return Refuse(id, c, "instantiate of view " + std::to_string(o.viewId), now);
                NetObject stored = o;
                // The owner comes from the connection, whatever the message says. It is set before
                // the size is measured, so that encoding the stored object again on destroy gives
                // the same number that is added here.
                stored.owner = c.actor;
                const size_t bytes = NetCodec::EncodedSize(stored);
                if (!Fits(*room, 0, bytes))
                    return Refuse(id, c, "instantiate of view " + std::to_string(o.viewId) + ": the room is full", now);
                room->objectBytes += bytes;
                c.ownedBytes += bytes;
                room->objects.push_back(stored);
                room->owners[stored.viewId] = c.actor;
                SendRoom(*room, Spawned{stored}, c.actor);
            },
            [&](const Despawn& m) {
                Room* room = RoomOf(c);
                if (!room) return Refuse(id, c, "destroy outside a room", now);
                // Not an offence: the owner and the master may both destroy a view, and the later
                // of the two messages finds it gone.
                if (!room->owners.contains(m.viewId)) return;
                auto it = std::find_if(room->objects.begin(), room->objects.end(),
                                       [&](auto& x) { return x.viewId == m.viewId; });
                if (it == room->objects.end()) return;
                if (it->owner != c.actor && room->master != c.actor)
                    return Refuse(id, c, "destroy of another's view " + std::to_string(m.viewId), now);
                const size_t bytes = NetCodec::EncodedSize(*it);
                room->objectBytes -= std::min(bytes, room->objectBytes);
                // The bytes come off the owner's account, not the sender's, because the master may
                // be destroying an object of another player.
                if (auto owner = room->members.find(it->owner); owner != room->members.end())
                    if (auto oc = clients.find(owner->second); oc != clients.end())
                        oc->second.ownedBytes -= std::min(bytes, oc->second.ownedBytes);
                room->objects.erase(it);
                room->owners.erase(m.viewId);
                SendRoom(*room, Despawned{m.viewId}, c.actor);
            },
            [&](const Stream& m) {
                Room* room = RoomOf(c);
                if (!room) return;
                const auto owner = room->owners.find(m.viewId);
                const bool known = owner != room->owners.end();
                // Views below kViewsPerActor follow the master; the others need an entry in owners
                // that names the sender. If kViewsPerActor were 1000, view 7 would be the
                // master's, and an unknown view 3001 would count as early from actor 3 but be
                // refused from actor 4.
                const bool mine = m.viewId > 0 && m.viewId < kViewsPerActor ? room->master == c.actor
                                                                            : known && owner->second == c.actor;
                if (!mine && m.viewId / kViewsPerActor == c.actor && m.viewId % kViewsPerActor != 0 && !known) {
                    // Its own view whose creation is still on the way (or just gone): a state the
                    // next stream replaces, not an offence.
                    ++earlyStreams;
                    return;
                }
                size_t budget = limits.maxValueItems;
                if (!mine || !ValueAcceptable(m.data, budget, 0))
                    return Refuse(id, c, "stream on view " + std::to_string(m.viewId), now);
                // Relayed without being stored, so a player who joins later gets no past stream
                // from the server.
                SendRoom(*room, StreamIn{m.viewId, c.actor, m.data}, c.actor);
            },
            [&](const netmsg::LoadScene& m) {
                Room* room = RoomOf(c);
                if (!room || room->master != c.actor) return Refuse(id, c, "scene load by a non-master", now);
                size_t budget = limits.maxValueItems;
                if (!ValueAcceptable(m.scene, budget, 0)) return Refuse(id, c, "scene value", now);
                const size_t bytes = NetCodec::EncodedSize(m.scene);
                // Loading a scene also drops the room's objects, so both the old scene and the
                // objects count as removed. A scene can therefore fit even when the room is full
                // of objects.
                if (!Fits(*room, room->sceneBytes + room->objectBytes, bytes))
                    return Refuse(id, c, "scene value over the room's size", now);
                room->scene = m.scene;
                room->sceneBytes = bytes;
                // The new scene starts without the old one's objects; every client builds its own again.
                room->objects.clear();
                // Has to be emptied together with objects: a leftover entry would make Spawn
                // refuse the view id as taken and let streams on it through.
                room->owners.clear();
                room->objectBytes = 0;
                // Without this reset a member who leaves later would have its old bytes taken off
                // objectBytes, which by then counts objects of the new scene.
                for (auto& [actor, member] : room->members)
                    if (auto mc = clients.find(member); mc != clients.end()) mc->second.ownedBytes = 0;
                SendRoom(*room, SceneLoad{m.scene, c.actor});
            },
            [&](const netmsg::SetRoomFlags& m) {
                Room* room = RoomOf(c);
                if (!room || room->master != c.actor) return Refuse(id, c, "room flags from a non-master", now);
                if (room->isOpen == m.isOpen && room->isVisible == m.isVisible) return;
                // A room that leaves the list is removed from it while it still shows there.
                if (room->isVisible && !m.isVisible) NotifyLobby(*room, true);
                room->isOpen = m.isOpen;
                room->isVisible = m.isVisible;
                if (room->isVisible) NotifyLobby(*room, false);
                SendRoom(*room, RoomFlagsChanged{m.isOpen, m.isVisible});
            },
        },
        msg);
}

// Failures go through one helper that both records the refusal and answers with JoinFailed, so the
// client is not left waiting. Checks that do not depend on a room come first; then the mode
// decides between entering, creating and redirecting.
void RoomServerCore::DoJoin(ClientId id, Client& c, const Join& m, double now) {
    auto fail = [&](NetJoinError e, const std::string& text) {
        Refuse(id, c, "join: " + text, now);
        send(id, JoinFailed{m.mode, e, text});
    };
    if (!c.room.empty()) return fail(NetJoinError::Refused, "already in a room");
    if (m.name.size() > limits.maxNameLength) return fail(NetJoinError::Refused, "room name too long");
    const size_t joinerBytes = PlayerBytes(m.playerProps);
    if (!PropsAcceptable(m.playerProps, limits.maxPlayerProps) || !Decodes(m.playerProps) ||
        joinerBytes - PlayerBytes({}) > limits.maxPlayerPropsBytes)
        return fail(NetJoinError::Refused, "player properties");
    // The options are checked for the modes that may create, even if the join then ends in an
    // existing room and the options go unused.
    bool creates = m.mode == JoinMode::Create || m.mode == JoinMode::JoinOrCreate || m.mode == JoinMode::RandomOrCreate;
    if (creates && (!PropsAcceptable(m.options.props, limits.maxRoomProps) || !Decodes(m.options.props) ||
                    int(m.options.lobbyKeys.size()) > limits.maxRoomProps || m.options.maxPlayers < 0 ||
                    m.options.maxPlayers > limits.maxPlayersPerRoom ||
                    RoomPropsBytes(m.options.props, m.options.lobbyKeys) > limits.maxRoomPropsBytes))
        return fail(NetJoinError::Refused, "room options");

    auto canEnter = [&](Room& r) -> NetJoinError {
        if (!r.isOpen) return NetJoinError::RoomClosed;
        // A maxPlayers of 0 means the room set no cap of its own, so the server's limit applies,
        // 64 by default.
        int cap = r.maxPlayers > 0 ? r.maxPlayers : limits.maxPlayersPerRoom;
        if (int(r.members.size()) >= cap) return NetJoinError::RoomFull;
        // The reply to this join, the joiner's own table with it, must fit one packet.
        if (!Fits(r, 0, joinerBytes)) return NetJoinError::RoomFull;
        return NetJoinError::None;
    };
    auto create = [&](const std::string& wanted) {
        std::string name = wanted.empty() ? NewRoomName() : wanted;
        // Indexing creates the room, which is right only because callers have made sure that the
        // name is free; for a taken name it would return the live room and overwrite its settings.
        Room& r = rooms[name];
        r.name = name;
        r.order = nextOrder++;
        r.maxPlayers = m.options.maxPlayers;
        r.isOpen = m.options.isOpen;
        r.isVisible = m.options.isVisible;
        MergeProps(r.props, m.options.props);  // a null value sets nothing
        for (auto& k : m.options.lobbyKeys)
            if (!k.empty() && k.size() <= limits.maxKeyLength) r.lobbyKeys.push_back(k);
        // Computed after the merge and after unusable lobby keys were dropped, so it counts what
        // the room really holds.
        r.propsBytes = RoomPropsBytes(r.props, r.lobbyKeys);
        EnterRoom(id, c, r, m.playerProps, true);
    };

    switch (m.mode) {
    case JoinMode::Create:
        if (!m.name.empty() && rooms.count(m.name)) return fail(NetJoinError::NameTaken, "room name taken");
        return create(m.name);
    case JoinMode::Join:
    case JoinMode::JoinOrCreate: {
        auto it = rooms.find(m.name);
        // For a room not held here the other servers are asked before failing or creating. A
        // redirect changes nothing on this side: the client stays outside a room.
        if (it == rooms.end()) {
            if (!m.name.empty() && remote.locate)
                if (auto holder = remote.locate(m.name)) return send(id, Redirect{*holder, m.name});
            if (m.mode == JoinMode::Join || m.name.empty()) return fail(NetJoinError::NotFound, "no such room");
            return create(m.name);
        }
        // JoinOrCreate fails here as well when the room is full or closed, since its name is
        // already in use.
        if (NetJoinError e = canEnter(it->second); e != NetJoinError::None)
            return fail(e, e == NetJoinError::RoomFull ? "room full" : "room closed");
        return EnterRoom(id, c, it->second, m.playerProps, false);
    }
    case JoinMode::Random:
    case JoinMode::RandomOrCreate: {
        Room* best = nullptr;
        for (auto& [name, r] : rooms) {
            if (!r.isVisible || canEnter(r) != NetJoinError::None) continue;
            // Compares the declared cap exactly, and 0 asks for no filter. A request for 4 passes
            // over rooms declared with 8 and rooms that declared no cap.
            if (m.expectedMaxPlayers > 0 && r.maxPlayers != m.expectedMaxPlayers) continue;
            if (!Matches(r.props, m.expected)) continue;
            if (!best || r.order < best->order) best = &r;  // the oldest room fills first
        }
        if (best) return EnterRoom(id, c, *best, m.playerProps, false);
        // A room another server sharing the lobby holds (matched on its lobby-visible properties).
        if (remote.list && remote.locate)
            for (const NetRoomInfo& r : remote.list()) {
                if (rooms.count(r.name) || !r.isOpen || (r.maxPlayers > 0 && r.playerCount >= r.maxPlayers)) continue;
                if (m.expectedMaxPlayers > 0 && r.maxPlayers != m.expectedMaxPlayers) continue;
                if (!Matches(r.props, m.expected)) continue;
                // If no holder is found for this entry, the search goes on with the next listed
                // room.
                if (auto holder = remote.locate(r.name)) return send(id, Redirect{*holder, r.name});
            }
        if (m.mode == JoinMode::RandomOrCreate) return create("");
        return fail(NetJoinError::NoMatch, "no match found");
    }
    }
}

// Clients can pick names too, so the counter skips those in use: with "room-1" taken by a client,
// the next name is "room-2". The counter does not go back, so a closed room's generated name is
// not handed out again.
std::string RoomServerCore::NewRoomName() {
    for (;;) {
        std::string name = namePrefix + std::to_string(nextName++);
        if (!rooms.count(name)) return name;
    }
}

void RoomServerCore::EnterRoom(ClientId id, Client& c, Room& room, const NetProps& playerProps, bool created) {
    // Actor numbers rise and are not reused within a room, so a newcomer cannot end up with the
    // view range of someone who left. LeaveRoom also relies on this to find the longest-standing
    // player.
    int actor = room.nextActor++;
    c.room = room.name;
    c.actor = actor;
    c.inLobby = false;
    NetPlayer p{actor, c.nickName, {}};
    MergeProps(p.props, playerProps);
    room.members[actor] = id;
    room.players[actor] = p;
    room.playerBytes[actor] = PlayerBytes(p.props);
    c.ownedBytes = 0;
    if (room.master == kNoActor) room.master = actor;

    // Built after the joiner was added and the master settled, so the reply lists the joiner among
    // the players and names a valid master, which in a new room is the joiner.
    Joined j;
    j.created = created;
    j.room = NetRoom{room.name, room.maxPlayers, room.isOpen, room.isVisible, room.props, room.lobbyKeys, room.master};
    j.yourActor = actor;
    for (auto& [a, pl] : room.players) j.players.push_back(pl);
    j.objects = room.objects;
    j.scene = room.scene;
    send(id, j);
    // The joiner is skipped, as it already has its own entry from the reply above.
    SendRoom(room, PlayerEntered{p}, actor);
    NotifyLobby(room, false);
}

void RoomServerCore::LeaveRoom(ClientId id, Client& c) {
    (void)id;
    // Looked up before c.room is cleared, because the lookup goes by that name. The client is then
    // detached even if no room is found.
    Room* room = RoomOf(c);
    int actor = c.actor;
    c.room.clear();
    c.actor = kNoActor;
    if (!room) return;
    room->members.erase(actor);
    room->players.erase(actor);
    room->playerBytes.erase(actor);
    room->objectBytes -= std::min(c.ownedBytes, room->objectBytes);
    c.ownedBytes = 0;
    // The leaver's objects go with it.
    std::vector<int> gone;
    // The view ids are collected before the objects go, since they are still needed for the owners
    // table and for the messages to those who stay.
    for (auto& o : room->objects)
        if (o.owner == actor) gone.push_back(o.viewId);
    std::erase_if(room->objects, [&](auto& o) { return o.owner == actor; });
    for (int v : gone) room->owners.erase(v);
    if (room->members.empty()) {
        // The lobby is told while the room still exists, because the notice is built from it.
        // After the erase the pointer is dead, hence the return.
        NotifyLobby(*room, true);
        rooms.erase(room->name);
        return;
    }
    // The rest of the room hears in a fixed order: the leaver's objects go, then the player, then
    // a new master is named if the leaver had that role.
    for (int v : gone) SendRoom(*room, Despawned{v});
    SendRoom(*room, PlayerLeft{actor});
    if (room->master == actor) {
        // Members are sorted by actor number, so the first is the lowest: if 1 leaves a room of 1,
        // 2, 5, then 2 takes over.
        room->master = room->members.begin()->first;  // the longest-standing player takes over
        SendRoom(*room, MasterChanged{room->master});
    }
    NotifyLobby(*room, false);
}

// Such a transfer may hold 5 times 32000 bytes with the default limits, far over the budget
// ValueAcceptable is given, so it has its own check: an exact number of texts, each bounded, and a
// single receiver.
bool RoomServerCore::MapTransferAcceptable(const Call& m) const {
    if (m.target.kind != NetTargetKind::Player || m.args.size() != limits.mapSlots) return false;
    return std::all_of(m.args.begin(), m.args.end(), [&](const NetValue& v) {
        return v.is(NetValue::Kind::String) && v.asString().size() <= limits.mapChunk;
    });
}

void RoomServerCore::RouteCall(ClientId id, Client& c, Room& room, const Call& m, double now) {
    if (m.method == netmsg::kMapTransferCall) {
        if (m.viewId <= 0 || !MapTransferAcceptable(m))
            return Refuse(id, c, "map transfer that is not " + std::to_string(limits.mapSlots) + " chunks to one player", now);
    } else if (size_t budget = limits.maxValueItems; m.viewId <= 0 || m.method.empty() ||
               m.method.size() > limits.maxNameLength || !ValueAcceptable(NetValue(m.args), budget, 0)) {
        return Refuse(id, c, "malformed call", now);
    }
    if (m.method == "SendMessageToChat") {
        // The content is checked before the chat bucket, so a refused line costs no chat token,
        // though it has already cost a call token in Handle.
        if (!ChatAcceptable(m)) return Refuse(id, c, "chat line that does not decode or is too long", now);
        if (!c.chat.Take(limits.chatLinesPerSecond, limits.chatLinesPerSecond * limits.burstSeconds, now))
            return Refuse(id, c, "chat rate", now);
    }
    // Lower view ids are let through unchecked, because owners holds just the views that actors
    // spawned.
    if (m.viewId >= kViewsPerActor && !room.owners.contains(m.viewId))
        return Refuse(id, c, "call \"" + m.method + "\" on a missing view " + std::to_string(m.viewId), now);
    CallIn in{NetCall{m.viewId, m.method, m.args, c.actor}};
    switch (m.target.kind) {
    case NetTargetKind::All: return SendRoom(room, in);
    case NetTargetKind::Others: return SendRoom(room, in, c.actor);
    // The lookup relies on the master being a member: EnterRoom names one in a new room, SetMaster
    // accepts members only, and LeaveRoom picks a successor.
    case NetTargetKind::MasterClient: return send(room.members.at(room.master), in);
    case NetTargetKind::Player: {
        auto it = room.members.find(m.target.actor);
        if (it == room.members.end()) return Refuse(id, c, "call \"" + m.method + "\" to a missing player", now);
        return send(it->second, in);
    }
    }
}

void RoomServerCore::SendRoom(const Room& room, const ServerMsg& msg, int exceptActor) {
    if (!sendMany) {
        for (auto& [actor, client] : room.members)
            if (actor != exceptActor) send(client, msg);
        return;
    }
    // The list is a member so that its memory is reused between broadcasts. The next broadcast
    // overwrites it, so a sendMany callback that needs the ids later must copy them.
    recipients.clear();
    for (auto& [actor, client] : room.members)
        if (actor != exceptActor) recipients.push_back(client);
    if (!recipients.empty()) sendMany(recipients, msg);
}

NetRoomInfo RoomServerCore::InfoOf(const Room& r) const {
    NetRoomInfo info;
    info.name = r.name;
    info.playerCount = int(r.members.size());
    info.maxPlayers = r.maxPlayers;
    info.isOpen = r.isOpen;
    info.props = FilterProps(r.props, r.lobbyKeys);
    return info;
}

void RoomServerCore::NotifyLobby(const Room& room, bool removed) {
    // Hidden rooms send nothing, not even a removal, so a room being hidden has to announce its
    // removal before its flag changes.
    if (!room.isVisible) return;
    NetRoomInfo info = InfoOf(room);
    info.removed = removed;
    if (removed) info.props.clear();
    RoomList update{false, {info}};
    for (auto& [id, c] : clients)
        if (c.inLobby) send(id, update);
}

std::vector<NetRoomInfo> RoomServerCore::ListedRooms() const {
    std::vector<const Room*> order;
    for (auto& [name, r] : rooms)
        if (r.isVisible) order.push_back(&r);
    // The map is sorted by name, which would put "room-10" before "room-2"; the creation number
    // gives the oldest first.
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->order < b->order; });
    std::vector<NetRoomInfo> out;
    for (auto* r : order) out.push_back(InfoOf(*r));
    return out;
}

std::vector<NetRoomInfo> RoomServerCore::LobbyRooms() const {
    std::vector<NetRoomInfo> out = ListedRooms();
    if (remote.list)
        for (auto& r : remote.list())
            if (!rooms.count(r.name)) out.push_back(r);
    return out;
}

void RoomServerCore::RemoteRoomsChanged() {
    for (auto& [id, c] : clients)
        if (c.inLobby) SendFullList(id);
}

void RoomServerCore::SendFullList(ClientId id) {
    // In parts that each fit a packet: the first replaces the client's list, the rest add to it.
    RoomList part{true, {}};
    size_t bytes = 16;
    for (NetRoomInfo& info : LobbyRooms()) {
        const size_t n = NetCodec::EncodedSize(info);
        // The test for a non-empty part lets an entry larger than the limit go out alone instead
        // of sending an empty part ahead of it.
        if (!part.rooms.empty() && bytes + n > limits.maxRoomStateBytes) {
            send(id, part);
            part = RoomList{false, {}};
            bytes = 16;
        }
        part.rooms.push_back(std::move(info));
        bytes += n;
    }
    // Sent even when there are no rooms: the empty first part is what clears the client's old
    // list.
    send(id, part);
}

NetCounts RoomServerCore::Counts() const {
    NetCounts n;
    n.rooms = int(rooms.size());
    for (auto& [id, c] : clients) {
        // Connections that have not said hello are left out. Lobby clients count as
        // playersOnMaster, like others outside a room.
        if (!c.greeted) continue;
        if (c.room.empty()) ++n.playersOnMaster;
        else ++n.playersInRooms;
    }
    // Rooms other servers sharing the lobby list, and their players.
    if (remote.list)
        for (const NetRoomInfo& r : remote.list()) {
            if (rooms.count(r.name)) continue;
            ++n.rooms;
            n.playersInRooms += r.playerCount;
        }
    return n;
}

void RoomServerCore::Tick(double now) {
    if (log && earlyStreams > loggedEarlyStreams && now - lastEarlyLog >= limits.earlyStreamLogPeriod) {
        log("dropped " + std::to_string(earlyStreams - loggedEarlyStreams) +
            " streams that came before their view was created (" + std::to_string(earlyStreams) + " so far)");
        loggedEarlyStreams = earlyStreams;
        lastEarlyLog = now;
    }
    if (now - lastCountsAt < limits.countsPeriod) return;
    NetCounts n = Counts();
    // Unchanged counts return without touching lastCountsAt, so after a quiet time the next change
    // goes out at once. With a period of 2, a send at 10 and a change at 15, the tick at 15 sends;
    // another change at 16 waits until 17. The starting values of -1 make the first counts differ.
    if (n.playersInRooms == lastCounts.playersInRooms && n.playersOnMaster == lastCounts.playersOnMaster &&
        n.rooms == lastCounts.rooms)
        return;
    lastCountsAt = now;
    lastCounts = n;
    for (auto& [id, c] : clients)
        if (c.greeted && c.room.empty()) send(id, netmsg::Counts{n});
}

} // namespace qx
