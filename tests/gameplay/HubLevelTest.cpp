// Team play of one level by several clients of an in-process hub. Each client has an engine of its
// own with the same hand-built level; the level's statics (the controller, the registry, the local
// player) are the current client's, so the test puts each client's back before it runs that client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/GameScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetModule.h"
#include "support/TempDataFolder.h"
#include "world/CheckPointScr.h"
#include "world/CommonObjScr.h"

namespace {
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
} // namespace

QX_COMPONENT(NetDoor) {}

namespace {
struct Client {
    std::shared_ptr<qx::NetClient> net;
    std::unique_ptr<qx::Engine> engine;
    qx::Ref<GameScr> gs;
    qx::Ref<SynchMaster> sm;
    qx::Ref<PlayerGOscr> me;

    void Use() {
        GameScr::instance = gs;
        SynchMaster::instance = sm;
        PlayerGOscr::instance = me;
    }
    void Keep() {
        gs = GameScr::instance;
        sm = SynchMaster::instance;
        me = PlayerGOscr::instance;
    }
    NetDoor& Door(size_t i) { return static_cast<NetDoor&>(*sm->COSlist.at(i)); }
    int Actor() const { return net->LocalPlayer().actor; }
};
} // namespace

class HubLevelTest : public ::testing::Test {
protected:
    ~HubLevelTest() override {
        GameScr::mode = 0;
        // Engines go in the reverse order of their making.
        while (!clients.empty()) {
            clients.back()->Use();
            clients.pop_back();
        }
    }

    // A client in room "r" (the first one makes it, in team mode) playing the level. A joiner's
    // messages wait while it builds its level, as they wait while a joiner's scene loads.
    Client& Join() {
        auto c = std::make_unique<Client>();
        c->net = hub.NewClient(std::string("p").append(std::to_string(clients.size() + 1)));
        c->net->Connect("");
        Poll(2, c.get());
        if (clients.empty()) {
            qx::NetRoomOptions room;
            room.props = {{"mode", 1}, {"map", "hub"}};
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

    // Checkpoints at x = 0, 10, 20; two doors and one closed (inactive) one.
    static void Build(qx::Engine& e) {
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
            door->AddComponent<NetDoor>();
            if (i == 2) door->SetActive(false);
        }
        controller->AddComponent<GameScr>();
        e.CreateGameObject("SynchMaster")->AddComponent<SynchMaster>();
    }

    void Poll(int frames, Client* extra) {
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

    TempDataFolder data;
    qx::LogCapture log;
    qx::NetHub hub;
    std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(HubLevelTest, AnActionGoesThroughTheMasterWhichHandsItOnToEveryone) {
    Client& a = Join();
    Client& b = Join();
    ASSERT_TRUE(a.net->IsMasterClient());
    ASSERT_EQ(GameScr::mode, 1);
    ASSERT_EQ(a.gs->playerList.size(), 2u);
    ASSERT_EQ(b.gs->comMas.size(), 2u); // the closed door has no number for actions

    b.Use();
    b.gs->CallAct(1, 0, {0, 0, 0}, true); // team mode: onlySolo does not keep it local
    EXPECT_EQ(b.Door(1).opened, 0);
    Frame();
    EXPECT_EQ(a.Door(1).opened, 1);
    EXPECT_EQ(a.Door(1).player, b.Actor());
    Frame();
    EXPECT_EQ(b.Door(1).opened, 1);
    EXPECT_EQ(b.Door(1).player, b.Actor());

    // Both ask for the other door in one frame: the master acts on the first, refuses the second.
    a.Use();
    a.gs->CallAct(0, 0, {0, 0, 0}, false);
    b.Use();
    b.gs->CallAct(0, 0, {0, 0, 0}, false);
    Frame(3);
    for (Client* c : {&a, &b}) {
        EXPECT_EQ(c->Door(0).opened, 1);
        EXPECT_EQ(c->Door(0).player, a.Actor());
    }
}

TEST_F(HubLevelTest, ALateJoinerGetsEveryNetworkedObjectsStateFromTheMaster) {
    Client& a = Join();
    Client& b = Join();
    b.Use();
    b.gs->CallAct(1, 0, {0, 0, 0}, false);
    Frame(3);
    a.Door(2).state = 5; // the closed door's own value travels too
    Client& c = Join();
    Frame(2);
    EXPECT_EQ(c.Door(1).act_id, 0);
    EXPECT_EQ(c.Door(1).player, b.Actor());
    EXPECT_EQ(c.Door(0).act_id, -1);
    EXPECT_EQ(c.Door(2).state, 5);
    EXPECT_EQ(c.gs->playerList.size(), 3u);
}

TEST_F(HubLevelTest, WholeTeamDeathsSpendTheSharedLivesUntilTheGameIsOver) {
    Client& a = Join();
    Client& b = Join();
    ASSERT_EQ(b.gs->GetTeamLive(), 20);
    for (int lives = 19; lives >= -1; --lives) {
        a.Use();
        for (auto& p : a.gs->playerList)
            p->HeroDie(p->GetPos(), 0);
        Frame(2);
        EXPECT_EQ(b.gs->GetTeamLive(), lives);
        EXPECT_EQ(a.gs->GetTeamLive(), lives);
        EXPECT_EQ(b.gs->isGameOver, lives < 0) << lives;
    }
    EXPECT_TRUE(a.gs->isGameOver);
}

TEST_F(HubLevelTest, ForgedCallsAreRefusedChangeNothingAndSayWhoSentThem) {
    Client& a = Join();
    Client& b = Join();
    Client& c = Join();
    using T = qx::NetTarget;
    const qx::NetValue A = qx::NetPlayerRef{a.Actor()}, B = qx::NetPlayerRef{b.Actor()},
                       C = qx::NetPlayerRef{c.Actor()};
    const qx::Vector3 zero{0, 0, 0};
    struct Case {
        const char* call;
        int view;
        qx::NetTarget target;
        qx::NetArgs args;
    };
    const std::vector<Case> cases = {
        {"DoAct", GameScr::VIEW_ID, T::Master(), {1, 0, A, zero}},      // names another player
        {"DoAct", GameScr::VIEW_ID, T::Player(3), {1, 0, B, zero}},     // not from the master
        {"DoAct", GameScr::VIEW_ID, T::Master(), {99, 0, B, zero}},     // no such object
        {"DoAct", GameScr::VIEW_ID, T::Master(), {1, 0, B}},            // an argument short
        {"DoAct", GameScr::VIEW_ID, T::Master(), {"1", 0, B, zero}},    // a text for a number
        {"allDie", GameScr::VIEW_ID, T::All(), {-1, 0}},
        {"rpcRestart", GameScr::VIEW_ID, T::All(), {}},
        {"TakeStar", GameScr::VIEW_ID, T::All(), {A}},
        {"GoCheckPoint", GameScr::VIEW_ID, T::All(), {2, A}},
        {"WinTheGame", GameScr::VIEW_ID, T::All(), {A}},
        {"kickMe", GameScr::VIEW_ID, T::All(), {C}},
        {"goReviveStage", GameScr::VIEW_ID, T::All(), {7}},
        {"goSyncCOS", SynchMaster::VIEW_ID, T::Player(3), {qx::NetValue::List{}, qx::NetValue::List{},
                                                           qx::NetValue::List{}, qx::NetValue::List{}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.call);
        log.Clear();
        b.net->Rpc(k.view, k.call, k.target, k.args);
        Frame(3);
        EXPECT_TRUE(log.Contains(std::string("refused \"") + k.call + "\" from " + std::to_string(b.Actor())));
        for (Client* cl : {&a, &b, &c}) {
            EXPECT_EQ(cl->Door(1).opened, 0);
            EXPECT_EQ(cl->gs->GetTeamLive(), 20);
            EXPECT_EQ(cl->gs->stage, 0);
            EXPECT_FALSE(cl->gs->isWin || cl->gs->isGameOver || cl->gs->starTaked);
            EXPECT_EQ(cl->gs->playerList.size(), 3u);
        }
    }
    // The master's own sync with entries that do not match the level is refused as well.
    a.net->Rpc(SynchMaster::VIEW_ID, "goSyncCOS", T::Player(3),
               {qx::NetValue::List{zero}, qx::NetValue::List{0}, qx::NetValue::List{0}, qx::NetValue::List{2}});
    Frame(2);
    EXPECT_TRUE(log.Contains("refused \"goSyncCOS\" from " + std::to_string(a.Actor())));
    EXPECT_EQ(c.Door(0).act_id, -1);
}
