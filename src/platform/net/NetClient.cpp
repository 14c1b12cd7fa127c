/*
 * Keeps the client's picture of the connection, room, players and objects, and tells listeners
 * when it changes. Requests go out through the link; answers are applied in Poll, which is also
 * where handlers run. Results known at once, such as a failed open or a refused join, are queued
 * for Poll too, so no caller is called back in the middle of its own request. The state field
 * decides which requests may go out, and outside a room the client plays alone, with its calls and
 * scene loads coming back to itself.
 */
#include "platform/net/NetClient.h"

#include <algorithm>
#include <map>

#include "platform/Log.h"

namespace qx {

using namespace netmsg;


// Shared by the client and, weakly, by each subscription, so cancelling after the client is gone
// does nothing. Ids only rise, so the map's order is the order of subscribing.
struct NetClient::Listeners {
    int nextId = 1;
    std::map<int, NetCallbacks*> targets;
    std::map<int, NetViewHandler*> views;
};

NetClient::NetClient(std::unique_ptr<NetLink> l, bool offline)
    : link(std::move(l)), offlineMode(offline), listeners(std::make_shared<Listeners>()) {}

NetClient::~NetClient() {
    // Closes the link without firing OnDisconnected; listeners are not told that the client is
    // being destroyed.
    if (state != NetState::Disconnected) link->Close();
}

// Calls f on the targets subscribed when the event starts. The ids are copied first and looked up
// again before each call, so a target removed by an earlier handler is skipped and one added
// meanwhile waits for the next event. With targets 1, 2 and 3, if 1 cancels 3 and subscribes 4,
// only 1 and 2 are called.
template <class F>
void NetClient::Fire(F&& f) {
    std::vector<int> ids;
    for (auto& [id, t] : listeners->targets) ids.push_back(id);
    auto keep = listeners;  // a handler may drop the last subscription
    for (int id : ids) {
        auto it = keep->targets.find(id);
        if (it == keep->targets.end()) continue;
        // A handler that throws is logged, and the remaining targets still hear the event.
        try {
            f(*it->second);
        } catch (const std::exception& e) {
            Log::Error(std::string("network event handler failed: ") + e.what());
        }
    }
}

// The target is held as a plain pointer, so its subscription must end before the target does.
// Subscribing one target twice gives two ids and two calls per event.
NetSubscription NetClient::Subscribe(NetCallbacks& target) {
    int id = listeners->nextId++;
    listeners->targets[id] = &target;
    std::weak_ptr<Listeners> weak = listeners;
    return NetSubscription([weak, id] {
        if (auto l = weak.lock()) l->targets.erase(id);
    });
}

// The latest handler for a view wins, and an older subscription removes the entry only if it is
// still its own. If A and then B register view 7, dropping A's subscription leaves B in place.
NetSubscription NetClient::RegisterView(int viewId, NetViewHandler& handler) {
    listeners->views[viewId] = &handler;
    std::weak_ptr<Listeners> weak = listeners;
    NetViewHandler* h = &handler;
    return NetSubscription([weak, viewId, h] {
        auto l = weak.lock();
        if (!l) return;
        auto it = l->views.find(viewId);
        if (it != l->views.end() && it->second == h) l->views.erase(it);
    });
}

// ---- connection

void NetClient::Connect(const std::string& wanted) {
    if (state != NetState::Disconnected) return;
    region = wanted;
    state = NetState::Connecting;
    // A link that cannot open is reported at the next Poll like any later failure; the state stays
    // Connecting until then.
    if (!link->Open(wanted)) {
        NetLinkEvent e;
        e.kind = NetLinkEvent::Kind::Closed;
        e.cause = NetDisconnectCause::ConnectFailed;
        inbox.push_back(std::move(e));
    }
}

// Takes effect at once, so Connect may follow directly; only OnDisconnected waits for the next
// Poll. By then the room, players and objects are already cleared.
void NetClient::Disconnect() {
    if (state == NetState::Disconnected) return;
    link->Close();
    NetLinkEvent e;
    e.kind = NetLinkEvent::Kind::Closed;
    e.cause = NetDisconnectCause::ClientRequest;
    inbox.push_back(std::move(e));
    state = NetState::Disconnected;
    ResetRoom();
    roomList.clear();
}

void NetClient::JoinLobby() {
    if (state != NetState::ConnectedToMaster) return Log::Warning("JoinLobby: not ready");
    link->Send(netmsg::JoinLobby{});
}

void NetClient::LeaveLobby() {
    if (state == NetState::InLobby) link->Send(netmsg::LeaveLobby{});
}

// ---- rooms

void NetClient::Join(netmsg::Join j) {
    if (state != NetState::ConnectedToMaster && state != NetState::InLobby) {
        // Answered like any refusal, so a caller waiting for the outcome always hears one.
        Loopback(JoinFailed{j.mode, NetJoinError::Refused, "not ready for a room operation"});
        return;
    }
    // Remembered so that a refused join returns to the lobby or the master, wherever it began.
    stateBeforeJoin = state;
    state = NetState::Joining;
    // Properties set outside a room were never sent, so they travel with the join.
    j.playerProps = local.props;
    link->Send(j);
}

void NetClient::CreateRoom(const std::string& name, const NetRoomOptions& options) {
    netmsg::Join j;
    j.mode = JoinMode::Create;
    j.name = name;
    j.options = options;
    Join(std::move(j));
}

void NetClient::JoinOrCreateRoom(const std::string& name, const NetRoomOptions& options) {
    netmsg::Join j;
    j.mode = JoinMode::JoinOrCreate;
    j.name = name;
    j.options = options;
    Join(std::move(j));
}

void NetClient::JoinRoom(const std::string& name) {
    netmsg::Join j;
    j.mode = JoinMode::Join;
    j.name = name;
    Join(std::move(j));
}

void NetClient::JoinRandomRoom(const NetProps& expected, int expectedMaxPlayers) {
    netmsg::Join j;
    j.mode = JoinMode::Random;
    j.expected = expected;
    j.expectedMaxPlayers = expectedMaxPlayers;
    Join(std::move(j));
}

void NetClient::JoinRandomOrCreateRoom(const NetProps& expected, int expectedMaxPlayers,
                                       const NetRoomOptions& options) {
    netmsg::Join j;
    j.mode = JoinMode::RandomOrCreate;
    j.expected = expected;
    j.expectedMaxPlayers = expectedMaxPlayers;
    j.options = options;
    Join(std::move(j));
}

void NetClient::LeaveRoom() {
    if (state != NetState::InRoom) return;
    // Calls, streams and property changes stop going to the server from here on, while room and
    // players stay readable until Left arrives.
    state = NetState::Leaving;
    link->Send(netmsg::Leave{});
}

// Forgets everything tied to the room. The local player's name and properties stay for the next
// join.
void NetClient::ResetRoom() {
    held.clear();
    holdingForScene = false;
    room.reset();
    players.clear();
    objects.clear();
    local.actor = kNoActor;
}

// ---- players

const std::vector<NetPlayer>& NetClient::Players() const {
    if (room) return players;
    // Rebuilt on each call, so it shows the current name and properties of the local player.
    alone.assign(1, local);
    return alone;
}

const NetPlayer* NetClient::FindPlayer(int actor) const {
    if (!room) return actor == local.actor ? &local : nullptr;
    auto it = std::find_if(players.begin(), players.end(), [&](auto& p) { return p.actor == actor; });
    // Points into the list, so it holds only until a player enters or leaves.
    return it == players.end() ? nullptr : &*it;
}

void NetClient::SetMasterClient(int actor) {
    if (!room || !IsMasterClient()) return Log::Warning("SetMasterClient: only the master hands over");
    // Nothing changes here yet; the room's master follows when MasterChanged comes back.
    link->Send(SetMaster{actor});
}

void NetClient::SetNickName(const std::string& nickName) {
    local.nickName = nickName;
    SyncLocalIntoPlayers();
    // Without a connection the name waits in local and goes out with Hello when the link opens.
    if (IsConnected()) link->Send(SetNick{nickName});
}

// local and its entry in players are separate copies, so a local change has to be written to both.
// With no room the list is empty and this does nothing.
void NetClient::SyncLocalIntoPlayers() {
    for (auto& p : players)
        if (p.actor == local.actor) p = local;
}

// ---- properties

void NetClient::SetRoomProperties(const NetProps& changes) {
    if (!room || state != NetState::InRoom) return Log::Warning("SetRoomProperties: not in a room");
    // Merged before the server answers, so the caller reads its own change straight away.
    MergeProps(room->props, changes);
    link->Send(SetRoomProps{changes});
}

void NetClient::SetRoomFlags(bool isOpen, bool isVisible) {
    if (!room || state != NetState::InRoom) return Log::Warning("SetRoomFlags: not in a room");
    if (room->masterActor != local.actor) return Log::Warning("SetRoomFlags: only the room's master sets them");
    room->isOpen = isOpen;
    room->isVisible = isVisible;
    link->Send(netmsg::SetRoomFlags{isOpen, isVisible});
}

// With publish false the change stays local; PublishPlayerProperties can later send the table as
// it then stands.
void NetClient::SetPlayerProperties(const NetProps& changes, bool publish) {
    MergeProps(local.props, changes);
    SyncLocalIntoPlayers();
    if (publish && state == NetState::InRoom) link->Send(SetPlayerProps{changes});
}

void NetClient::ReplacePlayerProperties(const NetProps& table, bool publish) {
    NetProps changes = table;
    // Others merge what they receive, so a key that merely went missing would stay with them. Each
    // dropped key is therefore sent with an empty value: from {a: 1, b: 2} to {b: 3}, the message
    // carries b: 3 and an empty a.
    for (auto& [key, value] : local.props)
        if (!table.count(key)) changes[key] = NetValue();
    local.props.clear();
    MergeProps(local.props, table);
    SyncLocalIntoPlayers();
    if (publish && state == NetState::InRoom && !changes.empty()) link->Send(SetPlayerProps{changes});
}

void NetClient::PublishPlayerProperties() {
    if (state == NetState::InRoom && !local.props.empty()) link->Send(SetPlayerProps{local.props});
}

// ---- objects

NetObject NetClient::Instantiate(const std::string& prefab, Vector3 position, float rotation, const NetArgs& data) {
    NetObject o;
    o.prefab = prefab;
    o.position = position;
    o.rotation = rotation;
    o.data = data;
    o.owner = local.actor;
    int n = nextView++;
    if (state == NetState::InRoom) {
        // Each actor has its own block of ids, and the offset runs from 1 to kViewsPerActor - 1,
        // so it never reaches the next block. If the block were 1000, actor 3 would get 3006 for n
        // = 5, 3999 for n = 998, and 3001 again for n = 999.
        o.viewId = local.actor * kViewsPerActor + (n % (kViewsPerActor - 1)) + 1;
        link->Send(Spawn{o});
    } else {
        o.viewId = -n;  // a local object: never seen by anyone else
    }
    // No OnNetObjectCreated is fired here; the caller has the returned copy instead.
    objects.push_back(o);
    return o;
}

void NetClient::DestroyObject(int viewId) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.viewId == viewId; });
    if (it == objects.end()) return;
    // The master may destroy anyone's object, other players only their own.
    if (it->owner != local.actor && !IsMasterClient())
        return Log::Warning("DestroyObject: view " + std::to_string(viewId) + " is not ours");
    objects.erase(it);
    // Negative ids belong to objects made outside a room, which the server never heard of.
    if (state == NetState::InRoom && viewId > 0) link->Send(Despawn{viewId});
}

const NetObject* NetClient::FindObject(int viewId) const {
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.viewId == viewId; });
    return it == objects.end() ? nullptr : &*it;
}

// ---- calls, streams, scenes

void NetClient::Rpc(int viewId, const std::string& method, NetTarget target, const NetArgs& args) {
    // In a room even a call to oneself goes through the server, so nothing runs here until a
    // CallIn arrives.
    if (state == NetState::InRoom) return link->Send(Call{viewId, method, target, args});
    // Outside a room the local player is alone and master: everything but "others" comes back.
    bool back = target.kind == NetTargetKind::All || target.kind == NetTargetKind::MasterClient ||
                (target.kind == NetTargetKind::Player && target.actor == local.actor);
    if (back) Loopback(CallIn{NetCall{viewId, method, args, local.actor}});
}

void NetClient::SendStream(int viewId, const NetValue& data) {
    if (state == NetState::InRoom) link->Send(Stream{viewId, data});
}

void NetClient::LoadScene(const NetValue& scene) {
    // Outside a room the load comes back as the message a server would send, so OnLoadScene fires
    // at the next Poll in both cases.
    if (state != NetState::InRoom) return Loopback(SceneLoad{scene, local.actor});
    if (!IsMasterClient()) return Log::Warning("LoadScene: only the master loads the room's scene");
    link->Send(netmsg::LoadScene{scene});
}

// ---- incoming

void NetClient::Deliver(const NetCall& call) {
    auto it = listeners->views.find(call.viewId);
    if (it == listeners->views.end()) return;
    auto keep = listeners;
    try {
        it->second->OnRemoteCall(call);
    } catch (const std::exception& e) {
        Log::Error("remote call \"" + call.method + "\" failed: " + e.what());
    }
}

// While the hold is on, incoming calls are queued even for views that are registered. Ending it
// gives each queued call at least kHoldPolls more polls. If that were 60, a call held at poll 100
// would lapse at 160, but with the hold ending at poll 500 it lapses at 560.
void NetClient::HoldCallsForScene(bool hold) {
    if (holdingForScene == hold) return;
    holdingForScene = hold;
    if (hold) return;
    // Lets the next hold log its own overflow.
    heldOverflowLogged = false;
    // The wait for a view starts now that the scene is there.
    for (Held& h : held) h.until = std::max(h.until, polls + kHoldPolls);
}

void NetClient::DeliverHeld() {
    if (held.empty() || holdingForScene) return;
    std::vector<Held> waiting;
    // Works from a separate list, since a handler may disconnect and so clear held during the
    // loop. A call whose view is here may overtake an earlier one still waiting for another view.
    waiting.swap(held);
    for (Held& h : waiting) {
        // Looked up before the deadline is tested, so a view that is there at the last poll still
        // gets its call.
        if (listeners->views.contains(h.call.viewId)) {
            Deliver(h.call);
        } else if (polls >= h.until) {
            Log::Warning("remote call \"" + h.call.method + "\" for view " + std::to_string(h.call.viewId) +
                         " that never appeared");
        } else {
            held.push_back(std::move(h));
        }
    }
}

void NetClient::Poll() {
    ++polls;
    // Calls held for views that have appeared since come first, in the order they arrived.
    DeliverHeld();
    // Swap first: whatever handlers cause now arrives at the next Poll.
    std::vector<NetLinkEvent> events;
    events.swap(inbox);
    // Queued closes stay ahead of fresh link events, so listeners hear of the old connection's end
    // before the new one opens.
    link->Pump(events);
    std::vector<ServerMsg> local;
    local.swap(loopback);
    for (auto& e : events) Apply(e);
    // Applied without the Disconnected test that link messages go through, which is what lets
    // calls and scene loads work offline.
    for (auto& m : local) ApplyMessage(m);
}

void NetClient::Apply(const NetLinkEvent& e) {
    switch (e.kind) {
    case NetLinkEvent::Kind::Opened:
        if (state != NetState::Connecting) return;
        // The state stays Connecting until Welcome answers, so a join requested in OnConnected is
        // still refused.
        link->Send(Hello{local.nickName, region});
        Fire([](NetCallbacks& t) { t.OnConnected(); });
        return;
    case NetLinkEvent::Kind::Closed:
        // A requested disconnect was applied at once (a new connection may already be under way).
        if (e.cause == NetDisconnectCause::ClientRequest) {
            Fire([&](NetCallbacks& t) { t.OnDisconnected(e.cause); });
            return;
        }
        // A connection that is already down is not reported twice.
        if (state == NetState::Disconnected) return;
        // State and lists are settled before the event, so a handler may call Connect again right
        // away.
        state = NetState::Disconnected;
        ResetRoom();
        roomList.clear();
        Fire([&](NetCallbacks& t) { t.OnDisconnected(e.cause); });
        return;
    case NetLinkEvent::Kind::Message:
        // Messages pumped in the same batch are dropped once a handler has disconnected.
        if (state == NetState::Disconnected) return;
        return ApplyMessage(e.msg);
    }
}

void NetClient::OnRedirect(const Redirect& r) {
    Log::Warning("room " + r.room + " is held by another server (" + r.address + ")");
}

// Applies one server or looped-back message. A case that changes stored state does so before it
// fires, so handlers read the new state.
void NetClient::ApplyMessage(const ServerMsg& m) {
    std::visit(
        Overload{
            [&](const Welcome& w) {
                region = w.region;
                state = NetState::ConnectedToMaster;
                Fire([](NetCallbacks& t) { t.OnConnectedToMaster(); });
            },
            [&](const LobbyJoined&) {
                state = NetState::InLobby;
                roomList.clear();
                Fire([](NetCallbacks& t) { t.OnJoinedLobby(); });
            },
            [&](const LobbyLeft&) {
                // A join may have started since the request to leave the lobby; its Joining state
                // must not be overwritten.
                if (state == NetState::InLobby) state = NetState::ConnectedToMaster;
                roomList.clear();
                Fire([](NetCallbacks& t) { t.OnLeftLobby(); });
            },
            [&](const netmsg::RoomList& l) {
                // A full list replaces the old one, others are changes matched by name: rooms A
                // and B with an update of B removed and C leave A and C. Listeners get only the
                // entries of this message, removed ones included.
                if (l.full) roomList.clear();
                for (auto& info : l.rooms) {
                    auto it = std::find_if(roomList.begin(), roomList.end(),
                                           [&](auto& r) { return r.name == info.name; });
                    if (info.removed) {
                        if (it != roomList.end()) roomList.erase(it);
                    } else if (it != roomList.end()) {
                        *it = info;
                    } else {
                        roomList.push_back(info);
                    }
                }
                Fire([&](NetCallbacks& t) { t.OnRoomListUpdate(l.rooms); });
            },
            [&](const netmsg::Counts& c) { counts = c.counts; },
            [&](const Joined& j) {
                room = j.room;
                players = j.players;
                local.actor = j.yourActor;
                // The server's entry replaces the local name and properties. If the list lacks it,
                // only the actor number changes.
                for (auto& p : players)
                    if (p.actor == j.yourActor) local = p;
                objects = j.objects;
                state = NetState::InRoom;
                roomList.clear();
                if (j.created) Fire([](NetCallbacks& t) { t.OnCreatedRoom(); });
                Fire([](NetCallbacks& t) { t.OnJoinedRoom(); });
                // Walks the message, not the stored list, because a handler may create or destroy
                // objects and so change that list.
                for (auto& o : j.objects) Fire([&](NetCallbacks& t) { t.OnNetObjectCreated(o); });
                if (!j.scene.isNull()) Fire([&](NetCallbacks& t) { t.OnLoadScene(j.scene, true); });
            },
            [&](const JoinFailed& f) {
                // A refusal can also come for a join that was never sent: JoinRoom called inside a
                // room ends here, and the state stays InRoom.
                if (state == NetState::Joining) state = stateBeforeJoin;
                Fire([&](NetCallbacks& t) {
                    // The mode picks the event: JoinOrCreate fails as a plain join, RandomOrCreate
                    // as a random one.
                    if (f.mode == JoinMode::Create) t.OnCreateRoomFailed(f.error, f.message);
                    else if (f.mode == JoinMode::Random || f.mode == JoinMode::RandomOrCreate)
                        t.OnJoinRandomFailed(f.error, f.message);
                    else t.OnJoinRoomFailed(f.error, f.message);
                });
            },
            [&](const Left&) {
                ResetRoom();
                // Goes back to the master even if the join began in the lobby, so the lobby has to
                // be joined again for room lists.
                state = NetState::ConnectedToMaster;
                Fire([](NetCallbacks& t) { t.OnLeftRoom(); });
            },
            [&](const PlayerEntered& p) {
                if (!room) return;
                // Keeps players in actor order, given that the list from Joined came in that
                // order: 3 goes between 1 and 4.
                auto at = std::lower_bound(players.begin(), players.end(), p.player.actor,
                                           [](auto& x, int a) { return x.actor < a; });
                players.insert(at, p.player);
                Fire([&](NetCallbacks& t) { t.OnPlayerEnteredRoom(p.player); });
            },
            [&](const PlayerLeft& p) {
                auto it = std::find_if(players.begin(), players.end(), [&](auto& x) { return x.actor == p.actor; });
                if (!room || it == players.end()) return;
                // Copied because the event needs the player after the entry is erased.
                NetPlayer gone = *it;
                players.erase(it);
                Fire([&](NetCallbacks& t) { t.OnPlayerLeftRoom(gone); });
            },
            [&](const MasterChanged& mc) {
                if (!room) return;
                room->masterActor = mc.actor;
                // If the new master is not in the list, listeners get a player with only the
                // number filled in.
                NetPlayer who = FindPlayer(mc.actor) ? *FindPlayer(mc.actor) : NetPlayer{mc.actor, {}, {}};
                Fire([&](NetCallbacks& t) { t.OnMasterClientSwitched(who); });
            },
            [&](const RoomPropsChanged& c) {
                if (!room) return;
                MergeProps(room->props, c.changes);
                Fire([&](NetCallbacks& t) { t.OnRoomPropertiesUpdate(c.changes); });
            },
            [&](const PlayerPropsChanged& c) {
                if (!room) return;
                auto it = std::find_if(players.begin(), players.end(), [&](auto& x) { return x.actor == c.actor; });
                if (it == players.end()) return;
                MergeProps(it->props, c.changes);
                // Keeps local equal to its entry in the list when the change is to our own
                // properties.
                if (c.actor == local.actor) local.props = it->props;
                NetPlayer who = *it;
                Fire([&](NetCallbacks& t) { t.OnPlayerPropertiesUpdate(who, c.changes); });
            },
            [&](const CallIn& c) {
                // The call runs now only if no scene is loading and its view is here. Otherwise it
                // is held, provided there is a room and space in the queue.
                if (!holdingForScene && listeners->views.contains(c.call.viewId))
                    return Deliver(c.call);
                // A joiner's scene may still be loading: its views appear within a few frames.
                if (room && held.size() < kMaxHeldCalls) {
                    held.push_back({c.call, polls + kHoldPolls});
                    return;
                }
                if (holdingForScene) {
                    // Warns once per hold, however many calls are dropped.
                    if (!std::exchange(heldOverflowLogged, true))
                        Log::Warning("more than " + std::to_string(kMaxHeldCalls) +
                                     " remote calls came while the scene loaded; the later ones are dropped");
                    return;
                }
                // Reached when no scene is loading and the call came outside a room or found the
                // queue full.
                Log::Warning("remote call \"" + c.call.method + "\" for view " + std::to_string(c.call.viewId) +
                             " that is not here");
            },
            [&](const Spawned& s) {
                if (!room) return;
                objects.push_back(s.object);
                Fire([&](NetCallbacks& t) { t.OnNetObjectCreated(s.object); });
            },
            [&](const Despawned& d) {
                auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.viewId == d.viewId; });
                // An object that DestroyObject already removed here is not found, so its owner
                // gets no event for it.
                if (it == objects.end()) return;
                objects.erase(it);
                Fire([&](NetCallbacks& t) { t.OnNetObjectDestroyed(d.viewId); });
            },
            [&](const StreamIn& s) {
                auto it = listeners->views.find(s.viewId);
                // Stream data for a view that is not here is dropped without a log, not held as
                // calls are.
                if (it == listeners->views.end()) return;
                auto keep = listeners;
                try {
                    it->second->OnStream(s.sender, s.data);
                } catch (const std::exception& e) {
                    Log::Error(std::string("stream handler failed: ") + e.what());
                }
            },
            [&](const SceneLoad& s) {
                // The room's objects go with the old scene, and listeners hear only OnLoadScene,
                // with no OnNetObjectDestroyed for each. Outside a room the list is kept.
                if (room) objects.clear();
                Fire([&](NetCallbacks& t) { t.OnLoadScene(s.scene, false); });
            },
            [&](const Redirect& r) { OnRedirect(r); },
            [&](const RoomFlagsChanged& f) {
                if (!room) return;
                // No event is fired for the flags; whoever needs them reads the room.
                room->isOpen = f.isOpen;
                room->isVisible = f.isVisible;
            },
        },
        m);
}

} // namespace qx
