/*
 * Checks the powers a bot can carry: throwing its cargo, a hook, a dash and a pair of events. They
 * are all worked through TakeSignal, where 6 presses the power and 7 releases it, and 8 presses it
 * as well. The hook cases follow a state from flight to holding, spinning or return, and compare
 * it with the bot's own isHang and moveMode, which must change together with it. Tiles are placed
 * on the claw's diagonal path, so their coordinates depend on where the bot stands.
 */
#include "BotRig.h"
#include "platform/physics/DistanceJoint2D.h"
#include "world/bots/HookForBot.h"
#include "world/bots/InvokeForBot.h"
#include "world/bots/ThrowForBots.h"

TEST_F(BotRig, AThrowerReleasesEveryCrateWithOneVelocity) {
    BotMove* bm = Bot(0, 3, "bots/carrier_bot", false);
    auto* thrower = bm->GetComponent<ThrowForBots>();
    ASSERT_NE(thrower, nullptr);
    thrower->throwPower = {3, 5};
    for (int i = 0; i < 3; ++i) {
        qx::GameObject* c = engine.CreateGameObject("crate");
        c->AddComponent<qx::Rigidbody2D>();
        // Taking a crate in makes it kinematic, so the stack at heights 0.6, 1.1 and 1.6 stays put
        // until it is thrown.
        thrower->PutStuff(c, {0, 0.6f + 0.5f * static_cast<float>(i), 0});
        EXPECT_TRUE(c->GetComponent<qx::Rigidbody2D>()->isKinematic());
    }
    EXPECT_EQ(thrower->GetStuffCount(), 3);
    // The list is copied before the signal, because the throw takes the crates out of the cargo
    // and they could not be found there afterwards.
    const std::vector<qx::Transform*> held = thrower->cargo->transform()->Children();
    bm->TakeSignal(6, 0);
    EXPECT_EQ(thrower->GetStuffCount(), 0);
    for (qx::Transform* t : held) {
        auto* rb = t->gameObject()->GetComponent<qx::Rigidbody2D>();
        EXPECT_EQ(rb->bodyType(), qx::RigidbodyType2D::Dynamic);
        // The throw sets the velocity to throwPower for each crate, whatever its place in the
        // stack, and leaves it without a parent.
        EXPECT_EQ(rb->velocity(), (qx::Vector2{3, 5}));
        EXPECT_EQ(t->parent(), nullptr);
    }
}

namespace {
// How far the claw goes along each axis, not along its path: the path is 7.4 * 1.414 = 10.5 units
// long, about 16 steps at 40 units per second.
constexpr float kReach = 7.4f;

struct HookBot {
    BotMove* bm;
    HookForBot* hook;
};
} // namespace

class BotHookTest : public BotRig {
protected:
    HookBot Spawn(float x, bool right = true) {
        BotMove* bm = Bot(x, 0, "bots/hook_bot");
        // Searches from the root and includes inactive objects, because the hook's object is
        // switched off while it is not launched.
        auto* hook = bm->transform()->parent()->gameObject()->GetComponentInChildren<HookForBot>(true);
        EXPECT_NE(hook, nullptr);
        bm->TurnToRight(right);
        return {bm, hook};
    }
    // Steps until the claw holds or the hook is back, at most n.
    void Until(HookForBot* hook, int n = 60) {
        // States from ON_CLOCK upwards count as settled, so the order of the state constants
        // matters here. The limit n keeps a hook that never settles from hanging the run.
        for (int i = 0; i < n && hook->isLaunched && hook->state != HookForBot::HOLDING &&
                        hook->state < HookForBot::ON_CLOCK;
             ++i)
            Steps(1);
    }
};

TEST_F(BotHookTest, TheClawFliesDiagonallyForwardAndComesBackWhenItFindsNothing) {
    Floor(-30, 30);
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        // The second bot starts at x = 10 and aims left, to x = 2.6. This shows that only the x
        // part follows the facing; the claw goes up both times.
        HookBot b = Spawn(right ? 0.f : 10.f, right);
        const qx::Vector3 at = Pos(b.bm);
        b.bm->TakeSignal(6, 0);
        EXPECT_TRUE(b.hook->isLaunched);
        EXPECT_EQ(b.hook->state, HookForBot::FLYING);
        EXPECT_NEAR(b.hook->targetPlace.x - at.x, right ? kReach : -kReach, 1e-4);
        EXPECT_NEAR(b.hook->targetPlace.y - at.y, kReach, 1e-4);
        Steps(1);
        EXPECT_NEAR((b.hook->GetPos() - at).magnitude(), 40.f / 60, 1e-2) << "40 units per second";
        for (int i = 0; i < 60 && b.hook->isLaunched; ++i) Steps(1);
        EXPECT_FALSE(b.hook->isLaunched);
        EXPECT_FALSE(b.hook->gameObject()->activeSelf());
        EXPECT_FALSE(b.bm->isHang);
    }
}

TEST_F(BotHookTest, AClawThatSticksReelsTheBotInAtPullSpeedAndSlowerCloseToIt) {
    Floor(-30, 30);
    Tile(5, 5.5f, 30, 1); // a ceiling from y = 5
    HookBot b = Spawn(0);
    b.bm->TakeSignal(6, 0);
    Until(b.hook);
    ASSERT_EQ(b.hook->state, HookForBot::HOLDING);
    EXPECT_TRUE(b.bm->isHang);
    EXPECT_EQ(b.bm->moveMode, BotMove::MOVE_TO_HOOK);
    // The claw rises 0.47 per step, so the height at which it sticks is known only to within a
    // step; the tolerance leaves room for that.
    EXPECT_NEAR(b.hook->GetPos().y, 5 - 0.125f, 0.7f);
    EXPECT_NEAR(Vel(b.bm).magnitude(), 25, 0.6) << "less one step of gravity";
    // Called by hand to set the velocity afresh without a step, so the speed is the full 25 and
    // gravity has taken nothing from it.
    b.hook->pull();
    EXPECT_NEAR(Vel(b.bm).magnitude(), 25, 1e-3);
    const qx::Vector2 toClaw = qx::Vector2(b.hook->GetPos()) - qx::Vector2(Pos(b.bm));
    // A positive dot product means the velocity points toward the claw; the speed alone would also
    // fit a bot pushed away from it.
    EXPECT_GT(Vel(b.bm).x * toClaw.x + Vel(b.bm).y * toClaw.y, 0) << "toward the claw";
    Steps(5);
    EXPECT_TRUE(b.hook->isLaunched);
    EXPECT_GT(Pos(b.bm).y, 2) << "pulled up";

    // Within 0.3 of the claw the pull drops to a third.
    b.hook->claw->transform()->SetPosition(Pos(b.bm) + qx::Vector3{0.2f, 0, 0});
    b.hook->pull();
    EXPECT_NEAR(Vel(b.bm).magnitude(), 25.f / 3, 1e-3);

    b.bm->TakeSignal(7, 0); // the power released: the hook goes at once
    EXPECT_FALSE(b.hook->isLaunched);
    EXPECT_FALSE(b.bm->isHang);
    EXPECT_EQ(b.bm->moveMode, BotMove::MOVE_ON_GROUND);
}

TEST_F(BotHookTest, ARunningBotSwingsOnARopeOfTheLengthItHadWhenTheClawStuck) {
    Floor(-30, 30);
    Tile(5, 5.5f, 30, 1);
    HookBot b = Spawn(0);
    // The run comes before the hook: with a running bot the claw's joint is switched on as a rope,
    // while the standing bot in the case above is reeled in.
    b.bm->TakeSignal(1, 0);
    b.bm->TakeSignal(6, 0);
    Until(b.hook);
    ASSERT_EQ(b.hook->state, HookForBot::HOLDING);
    auto* joint = b.hook->claw->GetComponent<qx::DistanceJoint2D>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(joint->enabled());
    EXPECT_NEAR(joint->distance(), b.hook->dist, 1e-4);
    // Makes sure the rope has a real length, since two zero values would also pass the comparison
    // above.
    EXPECT_GT(joint->distance(), 3);
}

TEST_F(BotHookTest, BreakTilesRotorsDestroyablesAndOverstretchingEachEndOrBendTheHook) {
    Floor(-40, 40);
    {
        SCOPED_TRACE("break");
        qx::GameObject* t = Tile(5, 5.5f, 8, 1);
        t->tag = "break";
        HookBot b = Spawn(0);
        b.bm->TakeSignal(6, 0);
        Until(b.hook);
        EXPECT_FALSE(b.hook->isLaunched);
        EXPECT_FALSE(b.bm->isHang);
        engine.Destroy(t);
    }
    {
        SCOPED_TRACE("destroyable");
        // From x = -10 the claw passes x = -7 at a height of about 3.4, inside this tile, which
        // reaches from 2.5 to 3.5.
        qx::GameObject* t = Tile(-7, 3, 1, 1);
        t->tag = "destroyable";
        auto* tile = t->AddComponent<BotTestTile>();
        HookBot b = Spawn(-10);
        b.bm->TakeSignal(6, 0);
        // Eight steps carry the claw about 3.8 units along each axis, past the tile's far edge but
        // well short of its full reach, so it must still be flying.
        for (int i = 0; i < 8; ++i) {
            Steps(1);
            EXPECT_FALSE(b.bm->isHang);
        }
        EXPECT_EQ(tile->breaks, 1);
        EXPECT_EQ(b.hook->state, HookForBot::FLYING) << "it flies on";
    }
    {
        SCOPED_TRACE("rotor");
        // Lies on the path of the claw from x = 20 but slightly below its line, so the distance of
        // 0 checked later needs a real snap to the centre.
        qx::GameObject* r = Tile(23, 3, 1, 1);
        r->tag = "spec";
        HookBot b = Spawn(20);
        b.bm->TakeSignal(6, 0);
        Until(b.hook);
        EXPECT_EQ(b.hook->state, HookForBot::ON_CLOCK);
        EXPECT_EQ(b.bm->moveMode, BotMove::SPIN_ON_CLOCK);
        EXPECT_NEAR((b.hook->GetPos() - r->transform()->position()).magnitude(), 0, 1e-3) << "snapped to the centre";
    }
    {
        SCOPED_TRACE("stretched");
        Tile(35, 5.5f, 8, 1);
        HookBot b = Spawn(31);
        b.bm->TakeSignal(6, 0);
        Until(b.hook);
        ASSERT_EQ(b.hook->state, HookForBot::HOLDING);
        // 14 units is more than 1.3 times even the diagonal path, 1.3 * 10.5 = 13.6, so the hook
        // has to let go in the next step.
        b.bm->SetPosition(b.hook->GetPos() + qx::Vector3{0, -14, 0});
        Steps(1);
        EXPECT_FALSE(b.hook->isLaunched) << "beyond 1.3 times the reach";
    }
}

TEST_F(BotRig, TheDashPowerDashesOnlyWhileTheBotHasItsPower) {
    Floor(-5, 40);
    BotMove* bm = Bot(0, 0, "bots/dash_bot");
    // With -1 the signal does nothing. The pickup call that follows sets the power to 1, and the
    // same signal then starts the dash.
    bm->iHavePower = -1;
    bm->TakeSignal(8, 0);
    EXPECT_FALSE(bm->isDash);
    bm->Interaction(0, 1);
    bm->TakeSignal(8, 0);
    EXPECT_TRUE(bm->isDash);
    EXPECT_NEAR(Vel(bm).x, 30, 1e-4);
}

TEST_F(BotRig, TheEventPowerFiresItsTwoEvents) {
    BotMove* bm = Bot(0, 0, "bots/bot", false);
    qx::GameObject* go = engine.CreateGameObject("power");
    auto* power = go->AddComponent<InvokeForBot>();
    int down = 0, up = 0;
    power->powerDown.AddListener([&] { ++down; });
    power->powerUp.AddListener([&] { ++up; });
    bm->iPowerGameObject = go;
    bm->powerBtn = power;
    bm->TakeSignal(6, 0);
    bm->TakeSignal(8, 0);
    bm->TakeSignal(7, 0);
    // Signals 6 and 8 both fire powerDown, which makes two; signal 7 alone fires powerUp.
    EXPECT_EQ(down, 2);
    EXPECT_EQ(up, 1);
}
