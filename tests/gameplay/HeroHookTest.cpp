#include <cmath>

#include "HeroRig.h"
#include "foundation/MyConst.h"
#include "gameplay/VelcroScr.h"
#include "platform/physics/DistanceJoint2D.h"

class HookTest : public HeroRig {
protected:
    // Launches and steps until the claw holds (or the hook is back), at most n steps.
    int ThrowUntilHeld(int n = 40) {
        hero->launchHook();
        for (int i = 1; i <= n; ++i) {
            Steps(1);
            if (hero->isHang || !hook->isLaunched) return i;
        }
        return n;
    }
    qx::DistanceJoint2D* Rope() const { return hook->claw->GetComponent<qx::DistanceJoint2D>(); }
    // The hero on a floor from x0, its claw holding a tall wall ahead whose centre is at wallY.
    void HeldOnAWall(int x0, float wallY = 5) {
        Floor(x0, 30);
        Tile(5.5f, wallY, 1, 12);
        Spawn(0, 0);
        ThrowUntilHeld();
        ASSERT_TRUE(hero->isHang);
    }
};

TEST_F(HookTest, TheRopeBreaksPastItsLengthAndOnBreakingSurfaces) {
    HeldOnAWall(-30);
    hero->AddPos({-14, 0, 0}); // carried far away in one step
    Steps(1);
    EXPECT_FALSE(hook->isLaunched);
    EXPECT_FALSE(hero->isHang);
    EXPECT_EQ(hero->moveMode, HeroMoveScr::MOVE_ON_GROUND);

    qx::GameObject* slick = Tile(-10.5f, 5, 1, 12);
    slick->tag = "break";
    Steps(30);
    hero->SetTurn(-1.f);
    ThrowUntilHeld();
    EXPECT_FALSE(hook->isLaunched);
    EXPECT_FALSE(hero->isHang);
}

TEST_F(HookTest, TheClawBreaksDestroyableTilesAndFliesOn) {
    Floor(-5, 30);
    qx::GameObject* tile = Tile(3, 3.4f);
    tile->tag = "destroyable";
    auto* breakable = tile->AddComponent<BreakableTile>();
    Spawn(0, 0);
    hero->launchHook();
    int held = 0;
    for (int i = 0; i < 40 && hook->isLaunched; ++i) {
        Steps(1);
        held += hook->state == 2;
    }
    EXPECT_EQ(breakable->breaks, 1);
    EXPECT_EQ(held, 0);
}

TEST_F(HookTest, AClawOnARotorSnapsToItsCentreAndSpinsTheHero) {
    Floor(-5, 30);
    qx::GameObject* rotor = Tile(4, 4.4f, 0.6f, 0.6f);
    rotor->tag = "spec";
    Spawn(0, 0);
    ThrowUntilHeld();
    ASSERT_TRUE(hero->isHang);
    EXPECT_EQ(hook->state, 4); // a rotor without a sense of its own turns clockwise
    EXPECT_EQ(hero->moveMode, HeroMoveScr::SPIN_ON_CLOCK);
    EXPECT_NEAR(hook->getPos().x, 4, 1e-4);
    EXPECT_NEAR(hook->getPos().y, 4.4f, 1e-4);
    EXPECT_TRUE(Rope()->enabled()); // a rotor always swings on the rope
    Steps(20);
    // Letting go keeps the spin's horizontal speed as extra speed.
    const float vx = Vel().x;
    hero->hideHook();
    EXPECT_NEAR(hero->addingSpeed.x, vx / 1.2f, 1e-4);
    EXPECT_FLOAT_EQ(hero->breakingSpeed, 0.2f);
    EXPECT_EQ(hero->moveMode, HeroMoveScr::MOVE_ON_GROUND);
}

TEST_F(HookTest, AnOpenThrowReachesItsFullLengthAndComesBackToTheHero) {
    // Nothing in the way: the claw flies to (7.4, 7.4) from the hero and back, then the hook hides.
    // With a tile just past the tenth unit of the flight the same throw holds there.
    struct Case {
        bool tileAtTip;
    } cases[] = {{false}, {true}};
    float ox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tileAtTip);
        ox += 100;
        Floor(static_cast<int>(ox) - 5, static_cast<int>(ox) + 5);
        Spawn(ox, 0);
        const qx::Vector3 start = Pos();
        // The claw (radius 0.125) touches it only in the last half unit of the flight.
        if (c.tileAtTip) Tile(start.x + 7.4f + 0.2f, start.y + 7.4f, 0.2f, 0.2f);
        hero->launchHook();
        const qx::Vector3 tip = start + qx::Vector3{7.4f, 7.4f, 0};
        float reach = 0, closestToTip = 1e9f;
        int steps = 0;
        while (hook->isLaunched && !hero->isHang && steps < 60) {
            Steps(1);
            ++steps;
            const qx::Vector3 claw = hook->getPos();
            reach = std::max(reach, (qx::Vector2(claw) - qx::Vector2(start)).magnitude());
            closestToTip = std::min(closestToTip, (qx::Vector2(claw) - qx::Vector2(tip)).magnitude());
        }
        EXPECT_NEAR(reach, 7.4f * std::sqrt(2.f), 1e-3);
        EXPECT_LT(closestToTip, 1e-3f);
        if (c.tileAtTip) {
            EXPECT_TRUE(hero->isHang);
            EXPECT_EQ(hook->state, 2);
            hero->hideHook();
        } else {
            EXPECT_FALSE(hook->isLaunched);
            EXPECT_FALSE(hook->gameObject()->activeSelf());
            EXPECT_FALSE(hero->isHang);
            // Out 16 steps at 40 units/s, and about the same back.
            EXPECT_NEAR(steps, 32, 1);
        }
    }
}

TEST_F(HookTest, AHoldReelsInAtTwentyFiveAndAThirdOfThatCloseToTheClaw) {
    HeldOnAWall(-5);
    EXPECT_EQ(hero->moveMode, HeroMoveScr::MOVE_TO_HOOK);
    // Step by step the hero flies toward the claw at the reel-in speed.
    const qx::Vector3 claw = hook->getPos();
    const qx::Vector3 before = Pos();
    Steps(3);
    const float gone = (qx::Vector2(Pos()) - qx::Vector2(before)).magnitude();
    EXPECT_NEAR(gone, 3 * 25.f / 60.f, 0.05f);
    EXPECT_FALSE(Rope()->enabled());
    EXPECT_EQ(hook->claw->transform()->position(), claw); // the claw stays where it holds

    // The pull itself, at chosen distances from the claw.
    struct Case {
        float dist;
        float speed;
    } cases[] = {{2.f, 25.f}, {0.31f, 25.f}, {0.29f, 25.f / 3}, {0.1f, 25.f / 3}, {0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dist);
        hero->transform()->SetPosition(claw - qx::Vector3{c.dist * 0.6f, c.dist * 0.8f, 0});
        hook->pull();
        EXPECT_NEAR(Vel().magnitude(), c.speed, 1e-3);
        if (c.speed > 0) {
            EXPECT_NEAR(Vel().x / c.speed, 0.6f, 1e-3);
            EXPECT_NEAR(Vel().y / c.speed, 0.8f, 1e-3);
        }
        EXPECT_NEAR(hook->dist, c.dist, 1e-4);
    }
}

TEST_F(HookTest, HoldingARunButtonSwingsOnARopeOfTheLengthAtThatMoment) {
    HeldOnAWall(-5, 8);
    Steps(4); // reeled in a little
    hero->downRight();
    Steps(1);
    ASSERT_TRUE(Rope()->enabled());
    const float length = Rope()->distance();
    EXPECT_FLOAT_EQ(length, hook->dist); // fixed at the distance of the press's step
    float longest = 0, shortest = length;
    for (int i = 0; i < 90; ++i) {
        Steps(1);
        const float d = (qx::Vector2(hook->getPos()) - qx::Vector2(Pos())).magnitude();
        longest = std::max(longest, d);
        shortest = std::min(shortest, d);
        EXPECT_FLOAT_EQ(Rope()->distance(), length);
    }
    // A rope, not a leash: the hero stays on the circle instead of falling slack inside it.
    EXPECT_LT(longest, length + 0.05f);
    EXPECT_GT(shortest, length - 0.15f);
    EXPECT_TRUE(hero->isHang);
    // Letting go of the button reels in again.
    hero->upRight();
    Steps(2);
    EXPECT_FALSE(Rope()->enabled());
}

TEST_F(HookTest, AClawOnAMovingPlatformMovesWithItAndBreaksWhenItGoes) {
    Floor(-5, 30);
    qx::GameObject* plate = Tile(6, 7.9f, 4, 1);
    auto* mover = plate->AddComponent<MoveGO>();
    mover->posQueue = std::vector<qx::Vector3>{{6, 7.9f, 0}, {12, 7.9f, 0}};
    mover->mode = 2;
    mover->speed = 3;
    Spawn(0, 0);
    ThrowUntilHeld();
    ASSERT_TRUE(hero->isHang);
    hero->downRight(); // swing on the rope rather than reel in
    Steps(1);
    const qx::Vector2 grip = qx::Vector2(hook->getPos()) - qx::Vector2(plate->transform()->position());
    const qx::Vector3 from = plate->transform()->position();
    float worst = 0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        const qx::Vector2 now = qx::Vector2(hook->getPos()) - qx::Vector2(plate->transform()->position());
        worst = std::max(worst, (now - grip).magnitude());
    }
    EXPECT_GT(plate->transform()->position().x - from.x, 2.5f); // it did move
    EXPECT_LT(worst, 0.06f);                                   // at most a step of the platform behind
    EXPECT_TRUE(hero->isHang);
    EXPECT_EQ(hook->state, 2);

    engine.Destroy(plate);
    Steps(2);
    EXPECT_FALSE(hook->isLaunched);
    EXPECT_FALSE(hero->isHang);
    ASSERT_TRUE(hook->nowVelcro); // a fresh anchor for the next throw
    EXPECT_EQ(hook->nowVelcro->transform()->parent(), hook->claw->transform());
}
