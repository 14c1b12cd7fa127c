// The path mover's walking orders, waits, acceleration and start index, step by step.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/MoveGO.h"

using qx::Vector3;

namespace {
constexpr float kStep = 1.f / 60.f;
constexpr int kEnd = -1; // inTheEnd in the event log

class MoveGOModesTest : public ::testing::Test {
protected:
    MoveGOModesTest() { qx::Time::Reset(); }
    ~MoveGOModesTest() override { qx::Time::Reset(); }
    qx::Engine engine;
    std::vector<int> events; // points reached, kEnd for the end of a run

    MoveGO* Mover(Vector3 at, std::vector<Vector3> points, int mode, float speed) {
        qx::GameObject* go = engine.CreateGameObject("mover");
        go->transform()->SetPosition(at);
        auto* m = go->AddComponent<MoveGO>();
        m->posQueue = std::move(points);
        m->mode = mode;
        m->speed = speed;
        events.clear();
        m->onPointReach.AddListener([this](int i) { events.push_back(i); });
        m->inTheEnd.AddListener([this] { events.push_back(kEnd); });
        return m;
    }
    static Vector3 Local(const MoveGO* m) { return m->transform()->localPosition(); }
};

const std::vector<Vector3> kABC{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
} // namespace

TEST_F(MoveGOModesTest, EachModeReachesThePointsInItsOrder) {
    struct Row {
        int mode;
        std::vector<int> order; // the first events
        bool activeAfter;
    };
    // Speed 6 over unit legs: a point every ten steps; 75 steps reach seven or eight.
    const Row rows[] = {
        // The last point is reported twice, the end of the run between the two.
        {0, {0, 1, 2, kEnd, 2}, false},
        {1, {0, 1, 2, 0, 1, 2}, true}, // the closing leg is two units long
        {2, {0, 1, 2, 1, 0, 1, 2}, true}, // never the same point twice in a row
        {3, {0, 1, 2, 1, 2, 1, 2}, true}, // after the last, onto point 0 and on to point 1
        {4, {1, 2, 1, 2, 1, 2}, true},    // mode 3 from point 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        MoveGO* m = Mover({0, 0, 0}, kABC, row.mode, 6);
        engine.RunFrames(75);
        std::vector<int> got(events.begin(), events.begin() + std::min(events.size(), row.order.size()));
        EXPECT_EQ(got, row.order);
        EXPECT_EQ(m->isActive, row.activeAfter);
        if (row.mode == 0) {
            EXPECT_EQ(events.size(), row.order.size()) << "nothing after the end";
            EXPECT_EQ(Local(m), kABC[2]);
            EXPECT_EQ(m->Index, 2);
        }
        if (row.mode == 4) {
            EXPECT_EQ(m->mode, 3);
            EXPECT_EQ(m->startIndex, 1);
        }
        engine.Destroy(m->gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(MoveGOModesTest, TheLeftoverOfAStepThatReachesAPointIsWalkedNext) {
    // Positions stay on the path and corners are exact, so the distances between them add up to
    // the way walked: speed × step per step, the short step at a corner made good by the next.
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, 1, 6);
    engine.RunFrames(1);
    float walked = 0;
    bool closing = false;
    for (int i = 1; i <= 200; ++i) {
        const Vector3 before = Local(m);
        engine.RunFrames(1);
        walked += (Local(m) - before).magnitude();
        EXPECT_LE(std::fabs(walked - static_cast<float>(i) * 6 * kStep), 6 * kStep + 1e-3f) << i;
        if (Local(m).x < 3 && Local(m).y > 0) closing = true; // on the diagonal back to point 0
    }
    EXPECT_TRUE(closing);
}

TEST_F(MoveGOModesTest, ACircleStartsWhereTheObjectIsAndTurnsClockwiseForPositiveSpeed) {
    // Point 0 is the offset from the start to the centre; its length is the radius.
    const float pi = 3.14159265f;
    for (float speed : {pi, -pi}) {
        SCOPED_TRACE(speed);
        MoveGO* m = Mover({5, 1, 0}, {{2, 0, 0}}, 5, speed);
        engine.RunFrames(1);
        EXPECT_NEAR(Local(m).x, 5, 1e-4);
        EXPECT_NEAR(Local(m).y, 1, 1e-4);
        // A quarter turn: thirty steps of pi/2 per second... with the move carried out a step later.
        engine.RunFrames(30);
        EXPECT_NEAR(Local(m).x, 7, 1e-3);
        EXPECT_NEAR(Local(m).y, speed > 0 ? 3 : -1, 1e-3) << "clockwise from the left goes up";
        engine.RunFrames(30);
        EXPECT_NEAR(Local(m).x, 9, 1e-3);
        EXPECT_NEAR(Local(m).y, 1, 1e-3);
        engine.Destroy(m->gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(MoveGOModesTest, WaitsAtEachPointCarryTheirRemainder) {
    // 0.11 s is six and a fraction steps: the fraction carries over, so the waits add up to the
    // delays within a step instead of rounding up at every point.
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {3, 0, 0}}, 1, 6);
    m->delay = 0.11f;
    int waits = 0;
    int reached = 0;
    for (int i = 0; i < 2000 && reached < 12; ++i) {
        const size_t before = events.size();
        engine.RunFrames(1);
        if (m->GetNowDelta() == Vector3{} && events.size() == before) ++waits;
        if (events.size() > before) {
            ++reached;
            // At the j-th point the waits of the points before it are behind. Each took its waiting
            // steps and the step that ended it; with the remainder carried their sum stays within a
            // step of the delays (rounded up at every point it would drift by 0.0067 s a point).
            const int done = reached - 1;
            EXPECT_LE(std::fabs(static_cast<float>(waits + done) * kStep - static_cast<float>(done) * m->delay),
                      kStep + 1e-5f)
                << reached;
        }
    }
    EXPECT_EQ(reached, 12);
    EXPECT_EQ(events.front(), 0) << "its own start is point 0: reached in the first step";
}

TEST_F(MoveGOModesTest, AccelerationStartsFromRestAndPullsASetSpeedBack) {
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 0, 4);
    m->acseleration = 0.5f;
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(m->endSpeed, 4);
    std::vector<float> speeds;
    for (int i = 0; i < 10; ++i) {
        engine.RunFrames(1);
        speeds.push_back(m->speed);
    }
    const std::vector<float> want{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4, 4, 4}; // 0.5 after the first step
    EXPECT_EQ(speeds, want);
    // A setter's speed is pulled back towards the end speed by the same amount per step.
    m->speed = 5.2f;
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(m->speed, 4.7f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(m->speed, 4.2f);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(m->speed, 4);
    const float x = Local(m).x;
    engine.RunFrames(1);
    EXPECT_NEAR(Local(m).x - x, 4 * kStep, 1e-4);
}

TEST_F(MoveGOModesTest, AfterAOneWayRunGoEndsAgainAndAHardGoHeadsPastTheStart) {
    MoveGO* m = Mover({0, 0, 0}, kABC, 0, 6);
    engine.RunFrames(40);
    ASSERT_FALSE(m->isActive);
    events.clear();
    m->go();
    engine.RunFrames(2);
    EXPECT_FALSE(m->isActive);
    EXPECT_EQ(events, (std::vector<int>{kEnd, 2}));
    EXPECT_EQ(Local(m), kABC[2]);

    m->go(true);
    engine.RunFrames(3);
    EXPECT_TRUE(m->isActive);
    EXPECT_EQ(m->Index, 1) << "straight for the point after the start index";
    EXPECT_LT(Local(m).x, 2);

    // Activation resumes a one-way mover where it is and restarts the others.
    MoveGO* loop = Mover({0, 0, 0}, kABC, 1, 6);
    engine.RunFrames(15);
    loop->SetActive(false);
    loop->Activate(nullptr);
    EXPECT_EQ(Local(loop), kABC[0]);
    EXPECT_EQ(loop->Index, 0);
}

TEST_F(MoveGOModesTest, TheStartIndexComesFromWhereTheObjectStands) {
    struct Row {
        Vector3 at;
        int index;
    };
    const std::vector<Vector3> path{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
    const Row rows[] = {
        {{4, 0, 0}, 2},    // on a point: the next one
        {{4, 4, 0}, 0},    // on the last: point 0
        {{2, 0.5f, 0}, 1}, // within a unit of the first leg's line
        {{4.5f, 2, 0}, 2}, // of the second leg's
        {{1.5f, 1.8f, 0}, 0}, // of the closing leg's
        {{10, 20, 0}, 7},  // far from every line: unchanged
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        qx::GameObject* go = engine.CreateGameObject("mover");
        go->transform()->SetPosition(row.at);
        auto* m = go->AddComponent<MoveGO>();
        m->posQueue = path;
        m->Index = 7;
        m->TrySetStartIndex();
        EXPECT_EQ(m->Index, row.index);
        engine.DestroyImmediate(go);
    }
    // Offsets from the object's own place.
    qx::GameObject* go = engine.CreateGameObject("mover");
    go->transform()->SetPosition({1, 1, 0});
    auto* m = go->AddComponent<MoveGO>();
    m->posQueue = path;
    m->fromMyPos = true;
    m->TrySetStartIndex();
    EXPECT_EQ(m->Index, 1);
}
