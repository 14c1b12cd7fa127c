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
};

TEST_F(HookTest, TheRopeBreaksPastItsLengthAndOnBreakingSurfaces) {
    Floor(-30, 30);
    Tile(5.5f, 5, 1, 12);
    Spawn(0, 0);
    ThrowUntilHeld();
    ASSERT_TRUE(hero->isHang);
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
