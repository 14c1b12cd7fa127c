#pragma once
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"

namespace qx {

// The real-time networking service as the game sees it: connection, lobby, rooms of players with
// property tables, a master client, network-instantiated objects, remote calls by name, observed
// streams and the synchronised scene load. Every argument is a plain value, so any transport fits.
// Operations answer through NetCallbacks events, which arrive on the main thread in Poll (once a
// frame): a client sees the effect of an operation, its own included, from the next frame on.
//
// Outside a room the service still has one local player (actor kNoActor) who counts as the master,
// and calls to all, to the master or to that player come back to it; calls to others go nowhere.
class NetService {
public:
    virtual ~NetService() = default;

    // ---- connection
    // An empty region lets the service choose. Answered by OnConnected and OnConnectedToMaster, or
    // OnDisconnected(ConnectFailed).
    virtual void Connect(const std::string& region) = 0;
    virtual void Disconnect() = 0;
    virtual NetState State() const = 0;
    // True for the service that never leaves this process (solo play).
    virtual bool IsOfflineMode() const = 0;
    // The region of the current connection, empty when not connected.
    virtual std::string Region() const = 0;
    bool IsConnected() const { return State() != NetState::Disconnected && State() != NetState::Connecting; }
    bool IsConnectedAndReady() const {
        NetState s = State();
        return s == NetState::ConnectedToMaster || s == NetState::InLobby || s == NetState::InRoom;
    }
    bool InLobby() const { return State() == NetState::InLobby; }
    bool InRoom() const { return State() == NetState::InRoom; }

    // ---- lobby
    virtual void JoinLobby() = 0;
    virtual void LeaveLobby() = 0;
    // The lobby's rooms (their lobby-visible properties only), kept up to date while in the lobby.
    virtual const std::vector<NetRoomInfo>& RoomList() const = 0;
    virtual NetCounts Counts() const = 0;

    // ---- rooms (the local player's table goes with every join)
    // An empty name lets the service name the room.
    virtual void CreateRoom(const std::string& name, const NetRoomOptions& options) = 0;
    virtual void JoinOrCreateRoom(const std::string& name, const NetRoomOptions& options) = 0;
    virtual void JoinRoom(const std::string& name) = 0;
    // A room whose properties hold every expected key and value; expectedMaxPlayers 0 takes any size.
    virtual void JoinRandomRoom(const NetProps& expected, int expectedMaxPlayers) = 0;
    // The same, creating a room with `options` (named by the service) when none matches; a failure is
    // answered as a failed random join.
    virtual void JoinRandomOrCreateRoom(const NetProps& expected, int expectedMaxPlayers,
                                        const NetRoomOptions& options) = 0;
    virtual void LeaveRoom() = 0;
    // The joined room, or null. Valid until the next Poll.
    virtual const NetRoom* CurrentRoom() const = 0;

    // ---- players
    // The room's players in actor order (outside a room: the local player alone).
    virtual const std::vector<NetPlayer>& Players() const = 0;
    virtual const NetPlayer& LocalPlayer() const = 0;
    virtual const NetPlayer* FindPlayer(int actor) const = 0;
    virtual int MasterActor() const = 0;
    bool IsMasterClient() const { return MasterActor() == LocalPlayer().actor; }
    // Only the master can hand its role over.
    virtual void SetMasterClient(int actor) = 0;
    virtual void SetNickName(const std::string& nickName) = 0;

    // ---- properties (a null value removes a key)
    // Changes the room's table and publishes the changes.
    virtual void SetRoomProperties(const NetProps& changes) = 0;
    // The master's: whether the room takes joiners and whether the room list shows it.
    virtual void SetRoomFlags(bool isOpen, bool isVisible) = 0;
    // Changes the local player's table; published at once when `publish` is set, else with the
    // next publication or join.
    virtual void SetPlayerProperties(const NetProps& changes, bool publish = true) = 0;
    // Replaces the local player's whole table.
    virtual void ReplacePlayerProperties(const NetProps& table, bool publish) = 0;
    // Publishes the whole local table again.
    virtual void PublishPlayerProperties() = 0;

    // ---- network-instantiated objects (owned by their creator, destroyed when it leaves)
    // The caller builds its own copy at once from the returned record; the others get
    // OnNetObjectCreated. Outside a room the object stays local.
    virtual NetObject Instantiate(const std::string& prefab, Vector3 position, float rotation,
                                  const NetArgs& data) = 0;
    // By its owner or the master; the others get OnNetObjectDestroyed.
    virtual void DestroyObject(int viewId) = 0;
    virtual const std::vector<NetObject>& Objects() const = 0;
    virtual const NetObject* FindObject(int viewId) const = 0;
    // The owner of a view (kNoActor for scene views).
    int OwnerOf(int viewId) const {
        const NetObject* o = FindObject(viewId);
        return o ? o->owner : kNoActor;
    }
    bool IsMine(int viewId) const {
        return viewId < kViewsPerActor ? IsMasterClient() : OwnerOf(viewId) == LocalPlayer().actor;
    }

    // ---- remote calls and streams
    virtual void Rpc(int viewId, const std::string& method, NetTarget target, const NetArgs& args) = 0;
    // Unreliable: the latest state of an observed view, to the others (only from the view's owner;
    // for a scene view, from the master).
    virtual void SendStream(int viewId, const NetValue& data) = 0;

    // ---- synchronised scene load (a scene name or build index); in a room only from the master
    virtual void LoadScene(const NetValue& scene) = 0;

    // ---- events
    virtual NetSubscription Subscribe(NetCallbacks& target) = 0;
    // Remote calls and streams for one view go to its handler (one handler per view).
    virtual NetSubscription RegisterView(int viewId, NetViewHandler& handler) = 0;
    // Delivers what arrived since the last Poll, in order.
    virtual void Poll() = 0;
    // While a scene this client follows is loading: remote calls wait, whatever views are registered
    // (the departing scene's views would take calls meant for the new one's), and are delivered in
    // order once the new scene's views are there.
    virtual void HoldCallsForScene(bool hold) { (void)hold; }

    // ---- clock shared by the room, in seconds; a service that cannot tell the room's clock answers
    // with this machine's, which is the room's own in offline mode
    virtual double ServerTime() const { return Time::unscaledTime; }
};

} // namespace qx
