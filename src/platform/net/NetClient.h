/*
 * Keeps a local mirror of the connection state, lobby list, room, players and spawned objects, and
 * exposes it through getters that only read members. The client owns its link. Events from the
 * link have their own queue, and server messages made locally have another. Several getters return
 * references or pointers into the members, so callers see live state rather than a snapshot. Calls
 * that come in before their view is registered are parked under limits on number and age.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/net/NetLink.h"
#include "platform/net/NetService.h"

namespace qx {

// The networking service over any link: keeps this client's view of the connection, lobby and room,
// and turns what the server sends into events.
class NetClient : public NetService {
public:
    NetClient(std::unique_ptr<NetLink> link, bool offlineMode);
    ~NetClient() override;

    void Connect(const std::string& region) override;
    void Disconnect() override;
    NetState State() const override { return state; }
    bool IsOfflineMode() const override { return offlineMode; }
    // Returns an empty string while not connected, even if the member still holds a region.
    std::string Region() const override { return IsConnected() ? region : std::string(); }

    void JoinLobby() override;
    void LeaveLobby() override;
    const std::vector<NetRoomInfo>& RoomList() const override { return roomList; }
    NetCounts Counts() const override { return counts; }

    void CreateRoom(const std::string& name, const NetRoomOptions& options) override;
    void JoinOrCreateRoom(const std::string& name, const NetRoomOptions& options) override;
    void JoinRoom(const std::string& name) override;
    void JoinRandomRoom(const NetProps& expected, int expectedMaxPlayers) override;
    void JoinRandomOrCreateRoom(const NetProps& expected, int expectedMaxPlayers,
                                const NetRoomOptions& options) override;
    void LeaveRoom() override;
    // Null means outside a room. The pointer goes into the optional itself, so it dangles once the
    // room is cleared; fetch it again instead of storing it.
    const NetRoom* CurrentRoom() const override { return room ? &*room : nullptr; }

    const std::vector<NetPlayer>& Players() const override;
    const NetPlayer& LocalPlayer() const override { return local; }
    const NetPlayer* FindPlayer(int actor) const override;
    // Outside a room the local actor stands in, so comparing this with LocalPlayer().actor makes
    // the client its own master there.
    int MasterActor() const override { return room ? room->masterActor : local.actor; }
    void SetMasterClient(int actor) override;
    void SetNickName(const std::string& nickName) override;

    void SetRoomProperties(const NetProps& changes) override;
    void SetRoomFlags(bool isOpen, bool isVisible) override;
    void SetPlayerProperties(const NetProps& changes, bool publish = true) override;
    void ReplacePlayerProperties(const NetProps& table, bool publish) override;
    void PublishPlayerProperties() override;

    NetObject Instantiate(const std::string& prefab, Vector3 position, float rotation, const NetArgs& data) override;
    void DestroyObject(int viewId) override;
    const std::vector<NetObject>& Objects() const override { return objects; }
    const NetObject* FindObject(int viewId) const override;

    void Rpc(int viewId, const std::string& method, NetTarget target, const NetArgs& args) override;
    void SendStream(int viewId, const NetValue& data) override;
    void LoadScene(const NetValue& scene) override;

    NetSubscription Subscribe(NetCallbacks& target) override;
    NetSubscription RegisterView(int viewId, NetViewHandler& handler) override;
    void Poll() override;
    void HoldCallsForScene(bool hold) override;

protected:
    // The server sent the client to another server for a room; the base only logs it.
    virtual void OnRedirect(const netmsg::Redirect& r);
    // Dereferences without a null check, so a subclass may call it only while the client holds a
    // link.
    NetLink& Link() { return *link; }

private:
    struct Listeners;
    void Apply(const NetLinkEvent& e);
    void ApplyMessage(const netmsg::ServerMsg& m);
    void Join(netmsg::Join j);
    void ResetRoom();
    void Deliver(const NetCall& call);
    void DeliverHeld();
    // Only queues the message; nothing is applied inside this call, so the caller sees no state
    // change yet.
    void Loopback(netmsg::ServerMsg m) { loopback.push_back(std::move(m)); }
    void SyncLocalIntoPlayers();
    template <class F>
    void Fire(F&& f);

    std::unique_ptr<NetLink> link;
    bool offlineMode;
    NetState state = NetState::Disconnected;
    NetState stateBeforeJoin = NetState::ConnectedToMaster;
    std::string region;
    std::vector<NetRoomInfo> roomList;
    NetCounts counts;
    std::optional<NetRoom> room;
    std::vector<NetPlayer> players;
    // Mutable lets the const Players() rewrite it and still return a reference that stays valid
    // after the call.
    mutable std::vector<NetPlayer> alone;  // Players() outside a room
    NetPlayer local;
    std::vector<NetObject> objects;
    int nextView = 1;
    std::vector<NetLinkEvent> inbox;
    std::vector<netmsg::ServerMsg> loopback;
    std::shared_ptr<Listeners> listeners;
    // Calls for views not registered yet, each kept until a poll count.
    struct Held {
        NetCall call;
        uint64_t until = 0;
    };
    static constexpr size_t kMaxHeldCalls = 256;
    // Counted in polls, not time: 600 polls last 10 s at 60 polls a second, but 20 s at 30.
    static constexpr uint64_t kHoldPolls = 600; // about 10 s of frames
    std::vector<Held> held;
    uint64_t polls = 0;
    bool holdingForScene = false;
    bool heldOverflowLogged = false;
};

} // namespace qx
