#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"

class CheckOnlineStuff;
namespace qx {
class Text;
}

// Keeps the menu's client connected: chooses the region, connects unless offline play is wanted or a
// level runs, shows the state every 5 seconds and connects again when the connection was lost, and
// joins the lobby once the service is reached.
class MyNetCon : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<MyNetCon> instance;
    static constexpr float CHECK_PERIOD = 5.f;

    qx::Ref<CheckOnlineStuff> cos;
    qx::Ref<qx::Text> regionText;
    bool testConnect = false;
    float timer = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void TryConnect();
    void changeCloudRegion(std::string region);
    void BtnRegionAsia() {}
    void goOffline(bool) {}

    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(qx::NetDisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnJoinRandomFailed(qx::NetJoinError, const std::string&) override;
    void OnLeftRoom() override;

private:
    qx::NetSubscription sub;
};
