/*
 * Drives the menu's connection by polling: Update looks at the service every CHECK_PERIOD seconds,
 * refreshes the labels and asks TryConnect to connect if need be. The region is kept in
 * PlayerPrefs and in the net module's fixedRegion, which every Connect here reads. The callbacks
 * only write to the log, apart from the one that joins the lobby.
 */
#include "multiplayer/MyNetCon.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "menus/CheckOnlineStuff.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyNetCon) {
    r.field("cos", &MyNetCon::cos)
        .field("regionText", &MyNetCon::regionText)
        .field("testConnect", &MyNetCon::testConnect)
        .method("TryConnect", &MyNetCon::TryConnect)
        .method("changeCloudRegion", &MyNetCon::changeCloudRegion)
        .method("BtnRegionAsia", &MyNetCon::BtnRegionAsia)
        .method("goOffline", &MyNetCon::goOffline);
}

namespace {
constexpr const char* CLOUD_REGION = "CloudRegion";
}

void MyNetCon::Awake() {
    if (!instance) instance = this;
    qx::NetModule& net = gameObject()->engine()->Module<qx::NetModule>();
    // Subscribed before Connect, so that no callback of the new connection is missed, and before
    // the early return, so that a connection carried over from a game is heard too.
    sub = net.Service().Subscribe(*this);
    // Back from a game still connected: region and connection stay as they are.
    if (net.Service().IsConnected()) return;
    // A stored choice wins over the device language. With neither, fixedRegion keeps the value the
    // module already has.
    std::string stored = qx::PlayerPrefs::GetString(CLOUD_REGION);
    if (!stored.empty()) net.fixedRegion = stored;
    else if (qx::Localization::DeviceLanguage() == "ru") net.fixedRegion = "ru";
    if (!MyConst::WANT_OFFLINE && !GameScr::instance) {
        net.Service().Connect(net.fixedRegion);
        if (cos) cos->Set(CheckOnlineStuff::CONNECTING);
    }
}

void MyNetCon::OnDestroy() { sub.Reset(); }

void MyNetCon::Update() {
    // The timer starts at 0, so the first frame that takes any time checks at once, and later
    // checks wait out the period.
    timer -= qx::Time::deltaTime;
    if (timer >= 0) return;
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    if (cos) cos->Set(net.IsConnected() ? CheckOnlineStuff::ONLINE : CheckOnlineStuff::OFFLINE);
    if (regionText && regionText->text != net.Region()) regionText->text = net.Region();
    // Comes after the state is shown, so that CONNECTING can replace the OFFLINE just set.
    TryConnect();
    timer = CHECK_PERIOD;
}

void MyNetCon::TryConnect() {
    qx::NetModule& net = gameObject()->engine()->Module<qx::NetModule>();
    if (MyConst::WANT_OFFLINE || net.Service().IsConnected()) return;
    net.Service().Connect(net.fixedRegion);
    if (cos) cos->Set(CheckOnlineStuff::CONNECTING);
}

// "def" is stored as an empty text, which Awake reads as no choice made. Nothing reconnects here:
// after the disconnect, the next check in Update connects with the new fixedRegion, unless offline
// play is wanted.
void MyNetCon::changeCloudRegion(std::string region) {
    if (region == "def") region.clear();
    qx::PlayerPrefs::SetString(CLOUD_REGION, region);
    qx::NetModule& net = gameObject()->engine()->Module<qx::NetModule>();
    net.fixedRegion = region;
    net.Service().Disconnect();
}

void MyNetCon::OnConnected() { qx::Log::Debug("OnConnected"); }

void MyNetCon::OnConnectedToMaster() {
    qx::Log::Debug("OnConnectedToMaster");
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    if (!net.IsOfflineMode()) net.JoinLobby();
}

void MyNetCon::OnDisconnected(qx::NetDisconnectCause cause) {
    if (cause == qx::NetDisconnectCause::ConnectFailed) qx::Log::Debug("OnConnected");
}

void MyNetCon::OnJoinedRoom() { qx::Log::Debug("OnJoinedRoom"); }
void MyNetCon::OnJoinRandomFailed(qx::NetJoinError, const std::string&) { qx::Log::Debug("OnJoinRandomFailed"); }
void MyNetCon::OnLeftRoom() { qx::Log::Debug("OnLeftRoom"); }
