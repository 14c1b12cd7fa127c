#include "platform/net/NetModule.h"

#include "platform/Log.h"
#include "platform/net/NetHub.h"

namespace qx {

class NetModule::SceneFollower : public NetCallbacks {
public:
    SceneFollower(Engine& e, const bool& on) : engine(e), follow(on) {}
    void OnLoadScene(const NetValue& scene, bool onJoin) override {
        if (!follow) return;
        if (scene.is(NetValue::Kind::Int)) {
            int index = scene.asInt();
            // A joiner already in the room's scene stays; a load by the master always reloads.
            if (onJoin && index == engine.ActiveSceneIndex()) return;
            engine.LoadScene(index);
        } else if (scene.is(NetValue::Kind::String)) {
            std::string name = scene.asString();
            if (onJoin && name == engine.ActiveSceneName()) return;
            engine.LoadScene(name);
        } else {
            Log::Warning("synchronised scene load without a scene: " + scene.ToText());
        }
    }

private:
    Engine& engine;
    const bool& follow;
};

NetModule::NetModule(Engine& e) : engine(e), follower(std::make_unique<SceneFollower>(e, followScenes)) {
    Install(std::make_shared<OfflineNetService>());
    engine.hooks.network = [this] { service->Poll(); };
}

NetModule::~NetModule() {
    engine.hooks.network = nullptr;
    followerSub.Reset();
}

void NetModule::Install(std::shared_ptr<NetService> s) {
    followerSub.Reset();
    service = std::move(s);
    followerSub = service->Subscribe(*follower);
}

NetService& NetModule::Current() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("no engine for the networking service");
    return Of(*e);
}

} // namespace qx
