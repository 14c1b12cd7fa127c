#pragma once
// Team play of one level by several clients of an in-process hub. Each client has an engine of its
// own with the same hand-built level; the level's statics (the controller, the registry, the local
// player) are the current client's, so the test puts each client's back before it runs that client.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SynchMaster.h"
#include "multiplayer/GameNetScr.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/Log.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetModule.h"
#include "support/TempDataFolder.h"
#include "world/CheckPointScr.h"
#include "world/CommonObjScr.h"

namespace hubtest {
// A replicated door: it opens once, for whoever asks first.
class NetDoor : public CommonObjScr {
public:
    int opened = 0; // times Act opened it
    bool CanAct(int act, PlayerGOscr*, qx::Vector3) override { return act == 0 && act_id != 0; }
    void Act(int act, PlayerGOscr* who, qx::Vector3) override {
        if (act != 0) return;
        ++opened;
        act_id = 0;
        player = who ? who->player : -1;
    }
};
} // namespace hubtest

namespace hubtest {
struct Client {
    std::shared_ptr<qx::NetClient> net;
    std::unique_ptr<qx::Engine> engine;
    qx::Ref<GameScr> gs;
    qx::Ref<SynchMaster> sm;
    qx::Ref<PlayerGOscr> me;
    qx::Ref<GameNetScr> gns;

    void Use() {
        GameScr::instance = gs;
        SynchMaster::instance = sm;
        PlayerGOscr::instance = me;
        GameNetScr::instance = gns;
    }
    void Keep() {
        gs = GameScr::instance;
        sm = SynchMaster::instance;
        me = PlayerGOscr::instance;
        gns = GameNetScr::instance;
    }
    NetDoor& Door(size_t i) { return static_cast<NetDoor&>(*sm->COSlist.at(i)); }
    int Actor() const { return net->LocalPlayer().actor; }
};
} // namespace hubtest

class HubFixture : public ::testing::Test {
protected:
    ~HubFixture() override {
        GameScr::mode = 0;
        // Engines go in the reverse order of their making.
        while (!clients.empty()) {
            clients.back()->Use();
            clients.pop_back();
        }
    }

    // A client in room "r" (the first one makes it, in team mode) playing the level. A joiner's
    // messages wait while it builds its level, as they wait while a joiner's scene loads.
    hubtest::Client& Join() {
        auto c = std::make_unique<hubtest::Client>();
        c->net = hub.NewClient(std::string("p").append(std::to_string(clients.size() + 1)));
        c->net->Connect("");
        Poll(2, c.get());
        if (clients.empty()) {
            qx::NetRoomOptions room;
            room.props = {{"mode", roomMode}, {"map", "hub"}};
            c->net->CreateRoom("r", room);
            Poll(1, c.get());
        } else {
            c->net->JoinRoom("r");
            Poll(1, nullptr);
        }
        c->engine = std::make_unique<qx::Engine>();
        c->engine->Module<qx::NetModule>().Install(c->net);
        Build(*c->engine);
        c->Keep();
        clients.push_back(std::move(c));
        Frame(2);
        return *clients.back();
    }

    // A solo player of level `levelName`: connected, in no room; the level's room controller looks
    // for the room. Nothing more runs until the test steps the frames.
    hubtest::Client& Solo(const std::string& levelName = "bridge") {
        auto c = std::make_unique<hubtest::Client>();
        c->net = hub.NewClient(std::string("s").append(std::to_string(clients.size() + 1)));
        c->net->Connect("");
        Poll(2, c.get());
        return Play(c->net, levelName);
    }

    // A player of level `levelName` on `net`, connected or not.
    hubtest::Client& Play(std::shared_ptr<qx::NetClient> net, const std::string& levelName) {
        auto c = std::make_unique<hubtest::Client>();
        c->net = std::move(net);
        c->engine = std::make_unique<qx::Engine>();
        c->engine->Module<qx::NetModule>().Install(c->net);
        GameNetScr::instance = nullptr;
        Build(*c->engine, levelName);
        c->Keep();
        clients.push_back(std::move(c));
        return *clients.back();
    }

    // Checkpoints at x = 0, 10, 20; two doors and one closed (inactive) one, then what `furnish`
    // adds to the world. With a level name, the controller also has its room controller (a solo
    // level).
    void Build(qx::Engine& e, const std::string& levelName = {}) {
        qx::GameObject* controller = e.CreateGameObject("GameController");
        qx::GameObject* list = e.CreateGameObject("checkPointsList", controller->transform());
        for (int i = 0; i < 3; ++i) {
            qx::GameObject* cp = e.CreateGameObject("cp" + std::to_string(i), list->transform());
            cp->transform()->SetPosition({10.f * i, 0, 0});
            cp->AddComponent<CheckPointScr>();
        }
        qx::GameObject* world = e.CreateGameObject("world");
        for (int i = 0; i < 3; ++i) {
            qx::GameObject* door = e.CreateGameObject("door" + std::to_string(i), world->transform());
            door->AddComponent<hubtest::NetDoor>();
            if (i == 2) door->SetActive(false);
        }
        if (furnish) furnish(e, world->transform());
        // A floor the heroes stand on where the tests put them.
        qx::GameObject* floor = e.CreateGameObject("floor");
        floor->transform()->SetPosition({10, -0.9f, 0});
        floor->AddComponent<qx::BoxCollider2D>()->SetSize({60, 1});
        controller->AddComponent<GameScr>()->levelName = levelName;
        if (!levelName.empty()) controller->AddComponent<GameNetScr>();
        e.CreateGameObject("SynchMaster")->AddComponent<SynchMaster>();
    }

    void Poll(int frames, hubtest::Client* extra) {
        for (int k = 0; k < frames; ++k) {
            for (auto& c : clients) {
                c->Use();
                c->net->Poll();
                c->Keep();
            }
            if (extra) extra->net->Poll();
        }
    }

    void Frame(int n = 1) {
        for (int k = 0; k < n; ++k)
            for (auto& c : clients) {
                c->Use();
                c->engine->Step();
                c->Keep();
            }
    }

    int roomMode = 1; // the room's game mode, for the first Join
    std::function<void(qx::Engine&, qx::Transform* world)> furnish; // more world objects
    TempDataFolder data;
    qx::LogCapture log;
    qx::NetHub hub;
    std::vector<std::unique_ptr<hubtest::Client>> clients;
};
