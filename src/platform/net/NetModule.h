#pragma once
#include <memory>

#include "platform/Engine.h"
#include "platform/net/NetService.h"

namespace qx {

// The engine's networking service: offline until a real one is installed. Its events are delivered
// once a frame, after input; the room's synchronised scene loads are carried out here.
class NetModule : public EngineModule {
public:
    explicit NetModule(Engine& engine);
    ~NetModule() override;

    NetService& Service() { return *service; }
    // Replaces the service (a hub client in tests, the room-server client in the game).
    void Install(std::shared_ptr<NetService> s);

    static NetService& Of(Engine& engine) { return engine.Module<NetModule>().Service(); }
    // The current engine's service.
    static NetService& Current();

    // The service's settings: the region every connection asks for ("" lets the service choose).
    std::string fixedRegion;
    // Whether this client follows the room's synchronised scene loads (a solo start turns it off, a
    // team start on).
    bool followScenes = true;

private:
    class SceneFollower;
    // Starts the network step of each frame: a followed scene load asked for in an earlier frame
    // has happened by now, and the calls held for it may go to the new scene's views.
    void Network();
    Engine& engine;
    std::shared_ptr<NetService> service;
    std::unique_ptr<SceneFollower> follower;
    NetSubscription followerSub;
};

} // namespace qx
