#include "platform/net/NetModule.h"

#include "platform/Log.h"
#include "platform/net/NetHub.h"

namespace qx {

class NetModule::SceneFollower : public NetCallbacks {
public:
    SceneFollower(Engine& e, const bool& on, NetModule& m) : engine(e), follow(on), module(m) {}
    void OnLoadScene(const NetValue& scene, bool onJoin) override {
        if (!follow) return;
        if (scene.is(NetValue::Kind::Int)) {
            int index = scene.asInt();
            // A joiner already in the room's scene stays; a load by the master always reloads.
            if (onJoin && index == engine.ActiveSceneIndex()) return;
            Loading();
            engine.LoadScene(index);
        } else if (scene.is(NetValue::Kind::String)) {
            std::string name = scene.asString();
            if (onJoin && name == engine.ActiveSceneName()) return;
            Loading();
            engine.LoadScene(name);
        } else {
            Log::Warning("synchronised scene load without a scene: " + scene.ToText());
        }
    }

    // The calls that come with or after the load are meant for the new scene: they wait for it.
    void Loading() {
        module.service->HoldCallsForScene(true);
        loadingFrame = engine.FrameIndex();
    }
    int64_t loadingFrame = -1;

private:
    Engine& engine;
    const bool& follow;
    NetModule& module;
};

NetModule::NetModule(Engine& e) : engine(e), follower(std::make_unique<SceneFollower>(e, followScenes, *this)) {
    Install(std::make_shared<OfflineNetService>());
    engine.hooks.network = [this] { Network(); };
}

void NetModule::Network() {
    // A scene asked for in a frame is loaded at that frame's end.
    if (follower->loadingFrame >= 0 && engine.FrameIndex() > follower->loadingFrame) {
        follower->loadingFrame = -1;
        service->HoldCallsForScene(false);
    }
    service->Poll();
}

NetModule::~NetModule() {
    engine.hooks.network = nullptr;
    followerSub.Reset();
}

void NetModule::Install(std::shared_ptr<NetService> s) {
    followerSub.Reset();
    follower->loadingFrame = -1;
    service = std::move(s);
    followerSub = service->Subscribe(*follower);
}

NetService& NetModule::Current() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine for the networking service");
    return Of(*e);
}

} // namespace qx
