#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/NetTypes.h"

namespace qx {

// The networking service's events, delivered on the main thread inside NetService::Poll. Override
// what you need; a component subscribes through NetService::Subscribe and keeps the subscription.
class NetCallbacks {
public:
    virtual ~NetCallbacks() = default;
    virtual void OnConnected() {}
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(NetDisconnectCause) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<NetRoomInfo>& /*changed*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(NetJoinError, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(NetJoinError, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(NetJoinError, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const NetPlayer&) {}
    virtual void OnPlayerLeftRoom(const NetPlayer&) {}
    virtual void OnMasterClientSwitched(const NetPlayer& /*newMaster*/) {}
    virtual void OnRoomPropertiesUpdate(const NetProps& /*changed*/) {}
    virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*target*/, const NetProps& /*changed*/) {}
    // Another client's network-instantiated object, and objects already in a room just joined.
    virtual void OnNetObjectCreated(const NetObject&) {}
    virtual void OnNetObjectDestroyed(int /*viewId*/) {}
    // The room's scene changes (the master's synchronised load; on joining, the room's current scene).
    virtual void OnLoadScene(const NetValue& /*scene*/, bool /*onJoin*/) {}
};

// The receiving end of one network view: remote calls addressed to it and its observed stream.
class NetViewHandler {
public:
    virtual ~NetViewHandler() = default;
    virtual void OnRemoteCall(const NetCall&) = 0;
    virtual void OnStream(int /*sender*/, const NetValue& /*data*/) {}
};

// Keeps a callback target or a view registered while it lives; it is safe to outlive the service.
class NetSubscription {
public:
    NetSubscription() = default;
    explicit NetSubscription(std::function<void()> cancel) : cancel(std::move(cancel)) {}
    NetSubscription(NetSubscription&& o) noexcept : cancel(std::exchange(o.cancel, nullptr)) {}
    NetSubscription& operator=(NetSubscription&& o) noexcept {
        if (this != &o) {
            Reset();
            cancel = std::exchange(o.cancel, nullptr);
        }
        return *this;
    }
    NetSubscription(const NetSubscription&) = delete;
    NetSubscription& operator=(const NetSubscription&) = delete;
    ~NetSubscription() { Reset(); }
    void Reset() {
        if (cancel) std::exchange(cancel, nullptr)();
    }
    explicit operator bool() const { return bool(cancel); }

private:
    std::function<void()> cancel;
};

} // namespace qx
