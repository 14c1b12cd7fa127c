#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "support/TempDataFolder.h"
#include "world/MoveAndBack.h"
#include "world/MoveAndBackTile.h"
#include "world/TransformDeltaScr.h"

namespace {
constexpr float kStep = 1.f / 60.f;

class PistonTest : public ::testing::Test {
protected:
    PistonTest() {
        qx::Time::Reset();
        // The shipped piston, turned so that it pushes to the left: riders get world motion.
        piston = engine.Instantiate("objects/piston", qx::Vector3{3, 1, 0});
        piston->transform()->SetLocalEulerAngles({0, 0, 90});
        frame = piston->GetComponent<MoveAndBack>();
        tile = piston->GetComponentInChildren<MoveAndBackTile>();
    }
    ~PistonTest() override { qx::Time::Reset(); }
    TempDataFolder data;
    qx::Engine engine;
    qx::GameObject* piston = nullptr;
    MoveAndBack* frame = nullptr;
    MoveAndBackTile* tile = nullptr;

    float Out() const { return tile->transform()->localPosition().y; }
};
} // namespace

TEST_F(PistonTest, AStrokeGoesOutPausesComesBackAtHalfSpeedAndPausesAgain) {
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->mother.get(), frame);
    engine.RunFrames(2);
    EXPECT_EQ(tile->state, 0);
    EXPECT_FLOAT_EQ(Out(), 0);
    auto* tds = tile->GetComponent<TransformDeltaScr>();
    ASSERT_NE(tds, nullptr) << "riders stand on the tile";

    frame->Activate(nullptr);
    EXPECT_EQ(frame->state, 1);
    EXPECT_EQ(tile->state, 1);
    frame->Dectivate(nullptr); // the stroke under way completes

    const float S = frame->speed;
    // Out: the speed grows by S/20 per step up to S, and riders get each step's motion in world space.
    float expectedSpeed = 0;
    float peak = 0;
    int steps = 0;
    while (tile->state == 1 && steps < 200) {
        const qx::Vector3 before = tile->transform()->position();
        engine.RunFrames(1);
        ++steps;
        expectedSpeed = std::min(S, expectedSpeed + S / 20);
        if (tile->state == 1) {
            EXPECT_NEAR(tile->speed, expectedSpeed, 1e-4) << steps;
        }
        peak = std::max(peak, tile->speed);
        // The reporter runs before the tile: it hands on the move the tile then makes.
        const qx::Vector3 moved = tile->transform()->position() - before;
        EXPECT_NEAR(tds->nowDelta.x, moved.x, 1e-4) << steps;
        EXPECT_NEAR(tds->nowDelta.y, moved.y, 1e-4) << steps;
    }
    ASSERT_EQ(tile->state, 2);
    EXPECT_FLOAT_EQ(Out(), 2);
    EXPECT_NEAR(tile->transform()->position().x, 1, 1e-4) << "turned a quarter left: out is -x";
    EXPECT_FLOAT_EQ(peak, S);
    EXPECT_EQ(frame->state, 2);

    // Paused for a second with no displacement for riders.
    int paused = 0;
    while (tile->state == 2 && paused < 120) {
        engine.RunFrames(1);
        ++paused;
        if (tile->state == 2) {
            EXPECT_EQ(tile->GetNowDelta(), qx::Vector3{});
        }
    }
    EXPECT_NEAR(paused * kStep, 1, 2 * kStep);
    EXPECT_EQ(tile->state, 3);
    EXPECT_EQ(frame->state, 3);

    // Back at half the speed it reached.
    engine.RunFrames(1);
    const float a = Out();
    engine.RunFrames(1);
    EXPECT_NEAR(a - Out(), S * 0.5f * kStep, 1e-4);
    for (int i = 0; i < 200 && tile->state == 3; ++i) engine.RunFrames(1);
    EXPECT_EQ(tile->state, 4);
    EXPECT_NEAR(Out(), 0, 1e-5);

    // Switched off meanwhile: after the second pause it stays idle.
    engine.RunFrames(70);
    EXPECT_EQ(tile->state, 0);
    EXPECT_EQ(frame->state, 0);
    engine.RunFrames(30);
    EXPECT_NEAR(Out(), 0, 1e-5);
}

TEST_F(PistonTest, StaysSwitchedOnItRepeatsAndARestartPutsItBackIdle) {
    frame->Activate(nullptr);
    frame->Activate(nullptr); // again while running: nothing new
    std::vector<int> states{tile->state};
    for (int i = 0; i < 60 * 8; ++i) {
        engine.RunFrames(1);
        if (tile->state != states.back()) states.push_back(tile->state);
    }
    // The pause at the start ends in the next stroke at once: idle never lasts a frame.
    ASSERT_GE(states.size(), 6u);
    const std::vector<int> cycle{1, 2, 3, 4, 1, 2};
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 6), cycle);

    // Restart mid-stroke: at the start, silent, nothing pending, and still answering activation.
    for (int i = 0; i < 300 && tile->state != 1; ++i) engine.RunFrames(1);
    engine.RunFrames(5);
    frame->Dectivate(nullptr);
    tile->Refresh();
    EXPECT_EQ(tile->state, 0);
    EXPECT_FLOAT_EQ(Out(), 0);
    EXPECT_FALSE(tile->IsInvoking());
    engine.RunFrames(200);
    EXPECT_EQ(tile->state, 0);
    frame->Activate(nullptr);
    EXPECT_EQ(tile->state, 1);
}
