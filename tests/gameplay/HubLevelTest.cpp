#include "gameplay/HubFixture.h"
#include "platform/Registry.h"

using hubtest::Client;
using hubtest::NetDoor;

QX_COMPONENT(NetDoor) {}

class HubLevelTest : public HubFixture {};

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
        {"rpcRestart", GameScr::VIEW_ID, T::All(), {0}},                // an argument too many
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
    // The master's own sync with a position that is no point is refused as well.
    a.net->Rpc(SynchMaster::VIEW_ID, "goSyncCOS", T::Player(3),
               {qx::NetValue::List{qx::Vector3{NAN, 0, 0}}, qx::NetValue::List{0}, qx::NetValue::List{0},
                qx::NetValue::List{2}});
    Frame(2);
    EXPECT_TRUE(log.Contains("refused \"goSyncCOS\" from " + std::to_string(a.Actor())));
    EXPECT_EQ(c.Door(0).act_id, -1);
}

TEST_F(HubLevelTest, ALateJoinStateOfAnotherLengthAppliesTheEntriesBothListsHave) {
    Client& a = Join();
    Join();
    Client& c = Join();
    ASSERT_GE(c.sm->COSlist.size(), 2u);
    const qx::Vector3 door1 = c.Door(1).transform()->position();
    using L = qx::NetValue::List;
    // One entry for a level of more objects: the first object takes it, the rest keep theirs.
    a.net->Rpc(SynchMaster::VIEW_ID, "goSyncCOS", qx::NetTarget::Player(c.Actor()),
               {L{qx::Vector3{3, 4, 0}}, L{0}, L{5}, L{a.Actor()}});
    Frame(2);
    EXPECT_EQ(c.Door(0).act_id, 0);
    EXPECT_EQ(c.Door(0).state, 5);
    EXPECT_EQ(c.Door(0).player, a.Actor());
    EXPECT_EQ(c.Door(0).transform()->position(), (qx::Vector3{3, 4, 0}));
    EXPECT_EQ(c.Door(1).act_id, -1);
    EXPECT_EQ(c.Door(1).transform()->position(), door1);
    // Lists of unequal lengths: only the entries below the shortest one count.
    L positions, acts, states, players;
    for (size_t i = 0; i < c.sm->COSlist.size() + 3; ++i) {
        positions.emplace_back(qx::Vector3{static_cast<float>(i), 7, 0});
        acts.emplace_back(0);
        states.emplace_back(9);
    }
    players.emplace_back(a.Actor());
    players.emplace_back(a.Actor());
    a.net->Rpc(SynchMaster::VIEW_ID, "goSyncCOS", qx::NetTarget::Player(c.Actor()), {positions, acts, states, players});
    Frame(2);
    EXPECT_EQ(c.Door(1).act_id, 0);
    EXPECT_EQ(c.Door(1).state, 9);
    EXPECT_EQ(c.Door(1).transform()->position(), (qx::Vector3{1, 7, 0}));
    for (size_t i = 2; i < c.sm->COSlist.size(); ++i) EXPECT_NE(c.sm->COSlist[i]->state, 9) << i;
}

TEST_F(HubLevelTest, AnyRoomPlayerRestartsTheRoomButNotOverAndOverAndNoOneFromOutside) {
    Client& a = Join();
    Client& b = Join();
    ASSERT_TRUE(a.net->IsMasterClient());
    struct Loads : qx::NetCallbacks {
        int n = 0;
        void OnLoadScene(const qx::NetValue&, bool onJoin) override { n += onJoin ? 0 : 1; }
    } loads;
    qx::NetSubscription sub = b.net->Subscribe(loads);
    // A press by the player who is not the master reloads the room's scene for everyone.
    b.Use();
    b.gs->goRestart();
    Frame(3);
    Poll(2, nullptr);
    EXPECT_EQ(loads.n, 1);
    EXPECT_FALSE(log.Contains("refused \"rpcRestart\""));
    // Pressed again at once: refused, and nothing reloads.
    b.Use();
    b.gs->goRestart();
    Frame(3);
    Poll(2, nullptr);
    EXPECT_EQ(loads.n, 1);
    EXPECT_TRUE(log.Contains("refused \"rpcRestart\" from " + std::to_string(b.Actor()) + ": restarted a moment ago"));
    // A sender the room does not hold is refused whoever relays it.
    a.Use();
    a.gs->OnRemoteCall(qx::NetCall{GameScr::VIEW_ID, "rpcRestart", {}, 4242});
    Poll(2, nullptr);
    EXPECT_TRUE(log.Contains("refused \"rpcRestart\" from 4242: not a player of the room"));
    EXPECT_EQ(loads.n, 1);
    // A few seconds later the same player may restart again.
    Frame(200);
    b.Use();
    b.gs->goRestart();
    Frame(3);
    Poll(2, nullptr);
    EXPECT_EQ(loads.n, 2);
}
