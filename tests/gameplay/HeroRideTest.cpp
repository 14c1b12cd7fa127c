/*
 * Stands the rig's hero on moving platforms and checks that it keeps its place on them and what
 * speed it takes along when it leaves. A test builds the platform first, because Spawn runs 20
 * steps to settle the hero and needs ground there. The platform is already moving during those
 * steps, so starting offsets are measured after Spawn.
 */
#include <cmath>

#include "HeroRig.h"
#include "foundation/MyConst.h"

class RideTest : public HeroRig {
protected:
    // A platform 3 wide and 0.5 high whose top is at feetY, moving over the points (world).
    MoveGO* Platform(float x, float feetY, std::vector<qx::Vector3> points, int mode, float speed,
                     qx::Transform* parent = nullptr) {
        // A tile is placed by its centre, so half the height is taken off: feetY 2 gives a centre
        // at 1.75, the height the paths must use too.
        qx::GameObject* go = Tile(x, feetY - 0.25f, 3, 0.5f, "Default", parent);
        auto* m = go->AddComponent<MoveGO>();
        m->posQueue = std::move(points);
        m->mode = mode;
        m->speed = speed;
        return m;
    }
    static qx::Vector2 Offset(const qx::Transform* a, const qx::Transform* b) {
        return qx::Vector2(a->position()) - qx::Vector2(b->position());
    }
};

TEST_F(RideTest, ARiderMovesExactlyWithAPlatformThatGoesBackAndForth) {
    MoveGO* m = Platform(10, 2, {{10, 1.75f, 0}, {16, 1.75f, 0}}, 2, 4);
    Spawn(10, 2);
    ASSERT_TRUE(hero->onGround);
    const qx::Vector2 start = Offset(hero->transform(), m->transform());
    float worst = 0;
    // Six units at speed 4 take 90 steps one way, so the run includes several reversals, where a
    // rider would most easily slip.
    for (int i = 0; i < 400; ++i) { // more than two round trips
        Steps(1);
        const qx::Vector2 d = Offset(hero->transform(), m->transform()) - start;
        // Keeps the largest drift of the whole run, so a slip that is later made good still fails.
        worst = std::max(worst, d.magnitude());
    }
    EXPECT_LT(worst, 2e-3f);
    EXPECT_TRUE(hero->onGround);
    EXPECT_NE(hero->GetBMS(), nullptr);
    // nowDelta is a speed per second, not the distance of one step, which would be about 0.067.
    EXPECT_NEAR(hero->nowDelta.magnitude(), 4, 1e-3);
}

TEST_F(RideTest, ARiderMovesWithANestedPlatformAndItsCarrier) {
    // A carrier going sideways with a platform going up and down on it.
    qx::GameObject* carrier = engine.CreateGameObject("carrier");
    carrier->transform()->SetPosition({10, 0, 0});
    auto* outer = carrier->AddComponent<MoveGO>();
    outer->posQueue = std::vector<qx::Vector3>{{10, 0, 0}, {14, 0, 0}};
    outer->mode = 2;
    outer->speed = 3;
    // With a parent, the path is relative to it: (0, 1.75) on a carrier at x = 10 is the world
    // point (10, 1.75).
    MoveGO* inner = Platform(10, 2, {{0, 1.75f, 0}, {0, 4, 0}}, 2, 2, carrier->transform());
    Spawn(10, 2);
    ASSERT_TRUE(hero->onGround);
    const qx::Vector2 start = Offset(hero->transform(), inner->transform());
    float worst = 0;
    for (int i = 0; i < 300; ++i) {
        Steps(1);
        worst = std::max(worst, (Offset(hero->transform(), inner->transform()) - start).magnitude());
    }
    EXPECT_LT(worst, 0.02f);
    EXPECT_TRUE(hero->onGround);
}

TEST_F(RideTest, AJumpFromARisingPlatformTakesSixTenthsOfItsSpeed) {
    // Rising at 5 adds 0.6 * 5 = 3 to the jump speed of 14.3; sinking at 5 takes nothing off.
    struct Case {
        float dir;
        float jump;
    } cases[] = {{1, 14.3f + 3}, {-1, 14.3f}};
    float ox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        // Both cases share one engine, so the second is built 100 units away from the first.
        ox += 100;
        MoveGO* m = Platform(ox, 50, {{ox, 49.75f, 0}, {ox, 49.75f + 100 * c.dir, 0}}, 0, 5);
        Spawn(ox, 50);
        ASSERT_TRUE(hero->onGround);
        Steps(20);
        ASSERT_EQ(hero->GetBMS(), m->GetComponent<TransformDeltaScr>());
        hero->downUp();
        EXPECT_NEAR(Vel().y, c.jump, 1e-3);
    }
}

TEST_F(RideTest, SteppingOffKeepsNoPlatformSpeedButAJumpCarriesIt) {
    Floor(20, 40);
    MoveGO* m = Platform(10, 0, {{10, -0.25f, 0}, {40, -0.25f, 0}}, 0, 3);
    Spawn(10, 0);
    ASSERT_TRUE(hero->onGround);
    hero->downUp();
    // Sideways the platform's speed comes as extra speed that fades by a fiftieth of it per step.
    EXPECT_NEAR(hero->addingSpeed.x, 3, 1e-3);
    EXPECT_NEAR(hero->breakingSpeed, 3.f / 50.f, 1e-4);
    ASSERT_TRUE(Land());
    (void)m;
    // Forty steps at run speed 7 cover about 4.7 units, more than the platform's width of 3, and
    // the floor only begins at x = 20.
    hero->downLeft(); // off the back of the platform onto nothing
    Steps(40);
    hero->upLeft();
    Steps(2);
    EXPECT_FALSE(hero->GetBMS());
    EXPECT_NEAR(Vel().x, 0, 1e-3);
}
