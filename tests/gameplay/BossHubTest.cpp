// A team fights one boss: hits go through the room, and forged or runaway hits are refused.
#include "gameplay/HubFixture.h"
#include "platform/Time.h"
#include "world/bosses/Boss2Scr.h"
#include "world/bosses/HitBossTriggerScr.h"

namespace {
// Each client's level has a boss that never falls (its phases only count) with two hit zones.
class CountingBoss : public BossScr {};
} // namespace
QX_COMPONENT(CountingBoss) {
    r.base<BossScr>();
}

// Every client's level gets its own boss through the furnish callback, while BossScr::instance is
// a single static shared by all of them. Game code run for a client must therefore find that
// client's boss there, which Hit and BossFrame arrange. bosses[i] belongs to clients[i] only as
// long as every client joins through JoinWithBoss.
class BossHubTest : public HubFixture {
protected:
    BossHubTest() {
        furnish = [](qx::Engine& e, qx::Transform* world) {
            qx::GameObject* boss = e.CreateGameObject("boss", world);
            boss->transform()->SetPosition({40, 20, 0});
            auto* bs = boss->AddComponent<CountingBoss>();
            for (int i = 0; i < 2; ++i) {
                qx::GameObject* zone = e.CreateGameObject("zone" + std::to_string(i), boss->transform());
                zone->AddComponent<HitBossTriggerScr>()->bs = bs;
                // Both zones must be listed before Init runs below; the tests then expect two
                // entries in parts, numbered in this order.
                bs->bossPiece.emplace_back(zone);
            }
            bs->Init();
        };
    }
    // The static would otherwise carry this test's boss over into the next test.
    ~BossHubTest() override { BossScr::instance.reset(); }

    hubtest::Client& JoinWithBoss() {
        hubtest::Client& c = Join();
        bosses.emplace_back(c.engine->FindObjectOfType<BossScr>());
        return c;
    }
    // Frames with each client's own boss as the level's boss.
    void BossFrame(int n = 1) {
        // All clients advance by one frame before any gets its second, so messages cross between
        // them as in a running room. Use and the instance come before Step because the step runs
        // that client's level code.
        for (int k = 0; k < n; ++k)
            for (size_t i = 0; i < clients.size(); ++i) {
                clients[i]->Use();
                BossScr::instance = bosses[i];
                clients[i]->engine->Step();
                clients[i]->Keep();
            }
    }
    // Goes the way the game does, through callHitBoss. The boss does not change here: the hit
    // counts once the room has handed it back, so BossFrame must follow.
    void Hit(hubtest::Client& c, int part) {
        c.Use();
        BossScr::instance = bosses[Index(c)];
        c.gs->callHitBoss(part);
    }
    // Finds the client by address. Pass a reference that JoinWithBoss returned, since an unknown
    // client would end up as index 0.
    size_t Index(const hubtest::Client& c) const {
        for (size_t i = 0; i < clients.size(); ++i)
            if (clients[i].get() == &c) return i;
        return 0;
    }
    std::vector<qx::Ref<BossScr>> bosses;
};

TEST_F(BossHubTest, AHitOnOneClientAdvancesTheBossOnEveryClient) {
    hubtest::Client& a = JoinWithBoss();
    hubtest::Client& b = JoinWithBoss();
    hubtest::Client& c = JoinWithBoss();
    ASSERT_EQ(bosses.size(), 3u);
    for (auto& boss : bosses) ASSERT_EQ(boss->parts.size(), 2u);

    Hit(b, 1);
    EXPECT_EQ(bosses[1]->state, 0) << "not applied before the room hands it back";
    BossFrame(3);
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 1);
    for (auto& boss : bosses)
        EXPECT_FALSE(static_cast<HitBossTriggerScr*>(boss->parts[1].get())->isActive) << "the zone is spent";

    // Both clients hit part 0 before either has seen the other's hit. Neither is dropped as a
    // duplicate: 1 + 2 = 3 on every client.
    Hit(a, 0);
    Hit(c, 0);
    BossFrame(3);
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 3) << "a zone's hits always count";
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
}

TEST_F(BossHubTest, ForgedAndOutOfRangeHitsAreRefusedAndChangeNoBoss) {
    hubtest::Client& a = JoinWithBoss();
    hubtest::Client& b = JoinWithBoss();
    hubtest::Client& c = JoinWithBoss();
    ASSERT_TRUE(a.net->IsMasterClient());
    using T = qx::NetTarget;
    const qx::NetValue A = qx::NetPlayerRef{a.Actor()}, B = qx::NetPlayerRef{b.Actor()};
    struct Case {
        qx::NetArgs args;
        const char* why;
    };
    // The arguments are the part and the player who hit it, and b sends them all. With two zones
    // the valid parts are 0 and 1, so 2 and -1 lie just outside on either side. The last two rows
    // have a missing player and a text in place of the number.
    const std::vector<Case> cases = {
        {{0, A}, "names another player"},
        {{2, B}, "unknown part 2"},
        {{-1, B}, "unknown part -1"},
        {{qx::NetValue(0)}, "wrong arguments"},
        {{"0", B}, "wrong arguments"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        // Cleared for each row, so the refusal found below belongs to this row and not to an
        // earlier one.
        log.Clear();
        // Sent as a bare RPC, past callHitBoss, so that the arguments can be ones the game itself
        // would not build.
        b.net->Rpc(GameScr::VIEW_ID, "hitBoss", T::All(), k.args);
        BossFrame(3);
        EXPECT_TRUE(log.Contains("refused \"hitBoss\" from " + std::to_string(b.Actor()) + ": " + k.why));
        for (auto& boss : bosses) EXPECT_EQ(boss->state, 0);
    }
    // The master may pass on a hit it names another player for.
    a.net->Rpc(GameScr::VIEW_ID, "hitBoss", T::All(), {1, B});
    BossFrame(3);
    // Exactly 1: the master's hit counted, and none of the five refused ones was applied late.
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 1);
    (void)c;
}

TEST_F(BossHubTest, APlayerFloodingHitsIsCutOffWhileTheMasterIsNot) {
    hubtest::Client& a = JoinWithBoss();
    hubtest::Client& b = JoinWithBoss();
    // All seven hits are sent before a frame runs, so they arrive as one burst. Four count and
    // three are refused, which leaves the state at 4.
    for (int i = 0; i < 7; ++i) Hit(b, i % 2);
    BossFrame(3);
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 4) << "a few hits a second from one player";
    EXPECT_TRUE(log.Contains("refused \"hitBoss\" from " + std::to_string(b.Actor()) + ": too many hits"));

    log.Clear();
    // The same burst from the client that joined first, the master: all seven count, 4 + 7 = 11.
    for (int i = 0; i < 7; ++i) Hit(a, i % 2);
    BossFrame(3);
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 11);
    EXPECT_FALSE(log.Contains("too many hits"));

    // A second later the player may hit again.
    BossFrame(61);
    Hit(b, 0);
    BossFrame(3);
    for (auto& boss : bosses) EXPECT_EQ(boss->state, 12);
}
