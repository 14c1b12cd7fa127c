/*
 * Places a bull at the origin, moves the hero around it and reads back the state, direction and
 * speed it settles on. In these checks state 0 is idle, 1 a charge and 2 the last run. The hero
 * waits at (100, 100) between cases, so a new bull has nothing to react to until a test moves the
 * hero and runs a step.
 */
#include <cmath>
#include <vector>

#include "world/AreaRig.h"
#include "world/BullScr.h"
#include "world/ShiftTileScr.h"

namespace {
class BullTest : public AreaRig {
protected:
    BullScr* Bull(float x, float y, int dir) {
        qx::GameObject* go = engine.Instantiate("shift/bull", qx::Vector3{x, y, 0});
        EXPECT_NE(go, nullptr);
        auto* bull = go->GetComponentInChildren<BullScr>();
        EXPECT_NE(bull, nullptr);
        bull->SetParameters({std::to_string(dir)}, 28);
        return bull;
    }
};
} // namespace

// With dir 0 the bull watches both axes, with 1 only the horizontal one and with 2 only the
// vertical one. A hero 0.2 off the line still counts, one at 20 is too far, and the diagonal
// (3.54, 3.54) is on neither line although it is about 5 away.
TEST_F(BullTest, ItChargesAlongTheLinesItWatches) {
    struct Case {
        int dir;
        qx::Vector2 hero;
        int state;
        qx::Vector3 moveTo;
    };
    const Case cases[] = {
        {0, {10, 0}, 1, {1, 0, 0}},  {1, {10, 0}, 1, {1, 0, 0}},  {2, {10, 0}, 0, {}},
        {2, {0, -10}, 1, {0, -1, 0}}, {1, {0, 10}, 0, {}},         {0, {3.54f, 3.54f}, 0, {}},
        {0, {-10, 0.2f}, 1, {-1, 0, 0}}, {0, {0.2f, 0.3f}, 2, {1, 0, 0}}, {0, {20, 0}, 0, {}},
    };
    Spawn(100, 100);
    for (const Case& c : cases) {
        BullScr* bull = Bull(0, 0, c.dir);
        hero->transform()->SetPosition({c.hero.x, c.hero.y, 0});
        Steps(1);
        EXPECT_EQ(bull->state, c.state) << c.dir << " " << c.hero.x << "," << c.hero.y;
        if (c.state != 0) {
            EXPECT_EQ(bull->moveTo, c.moveTo) << c.dir << " " << c.hero.x << "," << c.hero.y;
        }
        // BullScr sits on a child of the spawned object, so the parent has to go to remove the
        // whole bull.
        engine.DestroyImmediate(bull->transform()->parent()->gameObject());
        hero->transform()->SetPosition({100, 100, 0});
        Steps(1);
    }
}

TEST_F(BullTest, AHeroCloseByGetsTheLastRunThatSpeedsUpThenBrakesToAHalt) {
    Spawn(100, 100);
    BullScr* bull = Bull(0, 0, 1);
    ShiftTileScr* tile = bull->sts.get();
    ASSERT_NE(tile, nullptr);
    hero->transform()->SetPosition({5, 0, 0});
    Steps(1);
    ASSERT_EQ(bull->state, 2) << "closer than 8: straight into the last run";
    EXPECT_FLOAT_EQ(tile->speed, 10);
    // The hero leaves at once, so the run has to finish without a target.
    hero->transform()->SetPosition({100, 100, 0});
    std::vector<float> speeds{tile->speed};
    for (int i = 0; i < 200 && bull->state == 2; ++i) {
        Steps(1);
        speeds.push_back(tile->speed);
    }
    EXPECT_EQ(bull->state, 0);
    EXPECT_FLOAT_EQ(speeds.back(), 10) << "back to its charge speed";
    int up = 0, down = 0;
    // The last sample is left out because it is the jump back to 10 at the halt.
    for (size_t i = 1; i + 1 < speeds.size(); ++i) {
        const float d = speeds[i] - speeds[i - 1];
        if (std::fabs(d - 0.5f) < 1e-4f) {
            EXPECT_EQ(down, 0) << "no speed-up after braking began";
            ++up;
        } else {
            // The step that reaches zero may be shorter than 0.3: from 19, 63 steps leave 0.1.
            EXPECT_NEAR(d, speeds[i] == 0 ? d : -0.3f, 1e-4) << i;
            ++down;
        }
    }
    EXPECT_NEAR(up, 18, 1) << "0.3 s of speeding up";
    EXPECT_NEAR(down, std::ceil((10 + 0.5f * up) / 0.3f), 1);
    EXPECT_GT(tile->transform()->position().x, 1.f) << "it ran right";
}

TEST_F(BullTest, DirectionsAreClampedAndShowTheirIndicators) {
    Spawn(100, 100);
    BullScr* bull = Bull(0, 0, 0);
    ASSERT_NE(bull->dir1.get(), nullptr);
    ASSERT_NE(bull->dir2.get(), nullptr);
    struct Case {
        int given, dir;
        bool dir1, dir2;
    };
    const Case cases[] = {{-1, 0, true, true}, {1, 1, true, false}, {2, 2, false, true}, {5, 2, false, true}};
    for (const Case& c : cases) {
        bull->SetDirection(c.given);
        EXPECT_EQ(bull->dir, c.dir) << c.given;
        EXPECT_EQ(bull->dir1->activeSelf(), c.dir1) << c.given;
        EXPECT_EQ(bull->dir2->activeSelf(), c.dir2) << c.given;
    }
    // The loop leaves dir at 2, so a 0 here can only come from the failed parse.
    bull->SetParameters({"x"}, 28);
    EXPECT_EQ(bull->dir, 0) << "text that does not parse";
    EXPECT_EQ(bull->GetParameters(), std::vector<std::string>{"0"});
}
