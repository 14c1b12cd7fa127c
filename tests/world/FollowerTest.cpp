/*
 * Runs a small engine frame by frame and checks where components that move their own object end
 * up: copies of a target, pursuers, a shaker and drifting clouds. The tests build their objects in
 * code, fill in the component's public fields, run frames and compare positions with values worked
 * out on the spot. The copies' target is moved from inside the frame by a walker component, the
 * pursuers' target by hand between frames. The engine's clock is static, so the fixture resets it
 * on both sides of a test.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/CopyTargerTrScr.h"
#include "world/MyCloudMove.h"
#include "world/MyShakerScr.h"
#include "world/PursueTargetScr.h"

using qx::Vector3;

// Moves its object in the frame's updates, before any follower looks.
class FollowerTestWalker : public qx::Component {
public:
    // Both parts are exact in binary, so the target's path gathers no rounding error: twenty steps
    // add exactly 10 and 5.
    Vector3 step{0.5f, 0.25f, 0};
    void Update() override { transform()->SetPosition(transform()->position() + step); }
};
QX_COMPONENT(FollowerTestWalker) {}

namespace {
class FollowerTest : public ::testing::Test {
protected:
    FollowerTest() { qx::Time::Reset(); }
    ~FollowerTest() override { qx::Time::Reset(); }
    qx::Engine engine;
    // The position is set before the caller adds a component, so a start position read by that
    // component is already the right one.
    qx::GameObject* At(Vector3 p, const char* name = "object") {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(p);
        return go;
    }
};
} // namespace

TEST_F(FollowerTest, ACopyFollowsAfterAllUpdatesWithItsOffsetOnceAndGoesWithItsTarget) {
    qx::GameObject* target = At({1, 2, 0}, "target");
    target->AddComponent<FollowerTestWalker>();
    struct Row {
        bool x, y;
        qx::Vector2 cells;
    };
    // Zero cells mean no snapping. The last row snaps to a grid of 1 by 0.5.
    const Row rows[] = {{true, true, {}}, {true, false, {}}, {false, true, {}}, {true, true, {1, 0.5f}}};
    std::vector<CopyTargerTrScr*> copies;
    for (const Row& row : rows) {
        // The start differs from the target on both axes, so an axis that is wrongly copied, or
        // wrongly left alone, shows up at once.
        auto* c = At({-3, -4, 0}, "copy")->AddComponent<CopyTargerTrScr>();
        c->copyTargetX = row.x;
        c->copyTargetY = row.y;
        c->cellsSize = row.cells;
        c->setTarget(target->transform(), 0.3f, -0.2f);
        copies.push_back(c);
    }
    // Checking after each frame also pins the order within it: a copy that looked before the
    // walker moved would lag by 0.5 on x, far outside the tolerance.
    for (int frame = 0; frame < 20; ++frame) {
        engine.RunFrames(1);
        const Vector3 t = target->transform()->position();
        for (size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& row = rows[i];
            // The axis not copied keeps the start plus the offset: it does not add up frame by frame.
            Vector3 want{row.x ? t.x : -3.f, row.y ? t.y : -4.f, 0};
            want.x += 0.3f;
            want.y -= 0.2f;
            // The offset goes in before the snapping. With the target at (1.5, 2.25) the sums are
            // 1.8 and 2.05, which snap to 2 on cells of 1 and to 2 on cells of 0.5.
            if (row.cells.x > 0) want.x = std::round(want.x / row.cells.x) * row.cells.x;
            if (row.cells.y > 0) want.y = std::round(want.y / row.cells.y) * row.cells.y;
            const Vector3 got = copies[i]->transform()->position();
            EXPECT_NEAR(got.x, want.x, 1e-4);
            EXPECT_NEAR(got.y, want.y, 1e-4);
        }
    }
    // A Ref is held because its get() can be compared with null after the object is destroyed,
    // while a raw pointer would just dangle.
    qx::Ref<qx::GameObject> copy(copies[0]->gameObject());
    engine.DestroyImmediate(target);
    engine.RunFrames(1);
    EXPECT_EQ(copy.get(), nullptr) << "gone in the frame its target went";
}

TEST_F(FollowerTest, APursuerFollowsWithoutBoundsClampsWithThemAndGlidesIn) {
    qx::GameObject* target = At({5, 3, 0}, "target");
    auto* free = At({0, 0, 0})->AddComponent<PursueTargetScr>();
    free->target = target->transform();
    auto* bounded = At({0, 0, 0})->AddComponent<PursueTargetScr>();
    bounded->target = target->transform();
    bounded->minMaxX = {-2, 4};
    bounded->minMaxY = {0, 2};
    engine.RunFrames(1);
    // No bounds: a target at positive x is followed.
    EXPECT_EQ(free->transform()->position(), (Vector3{5, 3, 0}));
    // Past the right bound the bounded one lets go, keeping its x and its y inside the bounds.
    EXPECT_EQ(bounded->transform()->position().x, 0);
    // Back between the x bounds, the pursuer takes up the target again, with y clamped from 7 to
    // 2.
    target->transform()->SetPosition({1, 7, 0});
    engine.RunFrames(1);
    EXPECT_EQ(bounded->transform()->position(), (Vector3{1, 2, 0}));
    // The left side differs from the right: x = -6 is clamped to -2 and the pursuer stays with its
    // target instead of letting go.
    target->transform()->SetPosition({-6, -1, 0});
    engine.RunFrames(1);
    EXPECT_EQ(bounded->transform()->position(), (Vector3{-2, 0, 0}));

    // Gliding: a fixed amount a frame, landing exactly, then sitting on the target.
    qx::GameObject* glider = At({0, 0, 0});
    qx::GameObject* hook = engine.CreateGameObject("hook", glider->transform());
    auto* g = glider->AddComponent<PursueTargetScr>();
    g->target = target->transform();
    g->state = 2;
    g->speed = 1;
    g->removeHook = true;
    g->delay = {0, 0, 0};
    // The goal is 5 away, so a speed of 1 cannot reach it in one frame: the glider should stand
    // near (0.6, 0.8), still in state 2.
    target->transform()->SetPosition({3, 4, 0});
    engine.RunFrames(1);
    EXPECT_NEAR(glider->transform()->position().magnitude(), 1, 1e-5);
    EXPECT_EQ(g->state, 2);
    g->speed = 100; // more than the distance: on the goal this frame
    engine.RunFrames(1);
    EXPECT_EQ(glider->transform()->position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(g->state, 1);
    EXPECT_FALSE(hook->activeSelf());
}

TEST_F(FollowerTest, ShakesAtMostOncePerPeriodAndCloudsWrapOnTheirAxis) {
    qx::GameObject* go = At({2, 2, 0});
    auto* s = go->AddComponent<MyShakerScr>();
    s->speed = 0.1f;
    s->timer = 0.1f;
    s->delta = 0.5f;
    int jolts = 0;
    Vector3 last = go->transform()->localPosition();
    for (int i = 0; i < 60; ++i) {
        engine.RunFrames(1);
        const Vector3 now = go->transform()->localPosition();
        if (now != last) ++jolts;
        last = now;
        // Measured from the start, not from the previous place, so jolts that piled up would leave
        // this range.
        EXPECT_LE(std::fabs(now.x - 2), 0.5f);
        EXPECT_LE(std::fabs(now.y - 2), 0.5f);
    }
    EXPECT_GE(jolts, 8);
    EXPECT_LE(jolts, 10) << "one jolt per 0.1 s over a second";
    // The place is checked before another frame runs: switching off this way must put the object
    // back at once, not at the next update.
    s->setAct(false, true);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{2, 2, 0}));
    engine.RunFrames(20);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{2, 2, 0}));

    struct Row {
        qx::Vector2 speed;
        bool wraps;
    };
    // With speed on one axis the cloud wraps; with speed on both it just drifts off.
    for (const Row& row : {Row{{-6, 0}, true}, Row{{0, 6}, true}, Row{{6, 6}, false}}) {
        SCOPED_TRACE(row.speed.x);
        qx::GameObject* c = engine.CreateGameObject("cloud");
        // Kept inactive while its fields are filled, so that it becomes active with speed and
        // bounds already in place.
        c->SetActive(false);
        auto* m = c->AddComponent<MyCloudMove>();
        m->speed = row.speed;
        m->minXandY = {-1, -1};
        m->maxXandY = {1, 1};
        c->SetActive(true);
        bool wrapped = false;
        Vector3 prev = c->transform()->localPosition();
        for (int i = 0; i < 60; ++i) {
            engine.RunFrames(1);
            const Vector3 now = c->transform()->localPosition();
            // The bounds are 2 apart, so a wrap shows as a jump of more than 1 between two frames,
            // which plain drift at these speeds stays under.
            if ((now - prev).magnitude() > 1) wrapped = true;
            prev = now;
        }
        EXPECT_EQ(wrapped, row.wraps);
    }
}
