/*
 * Checks the timed changes of the follow camera: bounds, dead zone, extra bound offsets, camera
 * offset and view width. A test builds a camera, starts one or more eases on it, runs a counted
 * number of frames with Steps and compares the fields with values worked out from a frame of 1/60
 * s. Read and Write let one table-driven test reach different fields as a plain pair. Later tests
 * overlap several changes to show which one has the last word, and what refresh restores. Frame
 * counts matter because some eases already write once inside the starting call.
 */
#include <functional>
#include <nlohmann/json.hpp>
#include "CameraRig.h"

using qx::Vector2;
using qx::Vector3;

namespace {
// A camera standing at (5, 3) that does not move by itself, bounds (0, 0)..(10, 10).
nlohmann::json StillCamera() {
    // State -1 leaves the camera free, so it does not follow anything. The position is not among
    // these fields: a test that relies on (5, 3) has to pass it to Build itself.
    return {{"minXAndY", {0, 0}}, {"maxXAndY", {10, 10}}, {"state", -1}};
}

// What an ease writes; the pairs are a minimum and a maximum on one axis.
enum class Field { Min, Max, XPair, YPair, Margin, AddToMin, AddToMax, Offset };

Vector2 Read(const CameraFollowScr& f, Field field) {
    switch (field) {
    case Field::Min:
        return f.minXAndY;
    case Field::Max:
        return f.maxXAndY;
    case Field::XPair:
        // A pair takes one axis from both corners: x holds the minimum and y the maximum, so
        // bounds (0, 0)..(10, 10) read as (0, 10).
        return {f.minXAndY.x, f.maxXAndY.x};
    case Field::YPair:
        return {f.minXAndY.y, f.maxXAndY.y};
    case Field::Margin:
        return f.margin;
    case Field::AddToMin:
        return f.addToMinXAndY;
    case Field::AddToMax:
        return f.addToMaxXAndY;
    case Field::Offset:
        return f.addCords;
    }
    // Each enumerator returns above, so this is reached only by a value outside the list.
    return {};
}

void Write(CameraFollowScr& f, Field field, Vector2 v) {
    switch (field) {
    case Field::Min:
        f.minXAndY = v;
        break;
    case Field::Max:
        f.maxXAndY = v;
        break;
    case Field::XPair:
        // Mirrors Read: v.x is the minimum and v.y the maximum, and the vertical bounds keep their
        // values.
        f.minXAndY.x = v.x, f.maxXAndY.x = v.y;
        break;
    case Field::YPair:
        f.minXAndY.y = v.x, f.maxXAndY.y = v.y;
        break;
    case Field::Margin:
        f.margin = v;
        break;
    case Field::AddToMin:
        f.addToMinXAndY = v;
        break;
    case Field::AddToMax:
        f.addToMaxXAndY = v;
        break;
    case Field::Offset:
        f.addCords = v;
        break;
    }
}
} // namespace

TEST_F(CameraRig, EachEaseMovesItsFieldFromItsStartValue) {
    using F = CameraFollowScr;
    struct Case {
        const char* name;
        // The starting methods share this signature, so one loop can run them all through a member
        // pointer.
        void (F::*start)(Vector2, float);
        Vector2 goal;
        float speed;
        Field field;
        // The first is read straight after the call, before any frame. Five frames at speed 6 are
        // 5 * 6 / 60 = 0.5 of the way; the offset ease is one write ahead and stands at 0.6, so 4
        // becomes 2.4.
        Vector2 atOnce, afterFiveSteps;
        // True when the ease goes on writing its goal after it has arrived, so that a value set
        // from outside is lost.
        bool holdsGoal;
    };
    const Case cases[] = {
        // The bound eases start from where the camera stands, not from the bound.
        {"lower-left bound", &F::changeMinCords, {-10, -10}, 6, Field::Min, {5, 3}, {-2.5f, -3.5f}, true},
        {"upper-right bound", &F::changeMaxCords, {20, 20}, 6, Field::Max, {5, 3}, {12.5f, 11.5f}, true},
        {"horizontal pair", &F::ChangeMinMaxXCords, {-4, 4}, 6, Field::XPair, {0, 10}, {-2, 7}, true},
        {"vertical pair", &F::ChangeMinMaxYCords, {-4, 4}, 6, Field::YPair, {0, 10}, {-2, 7}, true},
        {"dead zone", &F::ChangeMargin, {4, 0}, 6, Field::Margin, {2, 2}, {3, 1}, true},
        {"lower-left extra", &F::SetAddToMinXAndY, {2, 2}, 6, Field::AddToMin, {0, 0}, {1, 1}, true},
        {"lower-left extra at once", &F::SetAddToMinXAndY, {2, 2}, 0, Field::AddToMin, {2, 2}, {2, 2}, false},
        {"upper-right extra", &F::SetAddToMaxXAndY, {-2, -2}, 6, Field::AddToMax, {0, 0}, {-1, -1}, true},
        // The offset ease counts its clock before it writes, and ends on its goal.
        {"offset", &F::changeAddCords, {0, 4}, 6, Field::Offset, {0, 0.4f}, {0, 2.4f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(StillCamera(), {}, {5, 3, -10});
        std::invoke(c.start, *follow, c.goal, c.speed);
        EXPECT_TRUE(Near(Read(*follow, c.field), c.atOnce));
        Steps(5);
        EXPECT_TRUE(Near(Read(*follow, c.field), c.afterFiveSteps));
        Steps(100);
        EXPECT_TRUE(Near(Read(*follow, c.field), c.goal));
        // A value written at once stands only when no ease of that field still runs.
        Write(*follow, c.field, {9, 9});
        // One frame is enough for a running ease to replace (9, 9) with its goal. The offset ease
        // has ended by now, and a change made with speed 0 leaves nothing running.
        Steps(1);
        EXPECT_TRUE(Near(Read(*follow, c.field), c.holdsGoal ? c.goal : Vector2(9, 9)));
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, LaterDeadZoneEaseStandsInEveryStep) {
    struct Case {
        const char* name;
        Vector2 firstGoal;
        float firstSpeed;
        Vector2 secondGoal;
        float secondSpeed;
    };
    const Case cases[] = {{"slow then fast", {4, 4}, 1, {1, 1}, 6}, {"fast then slow", {1, 1}, 6, {4, 4}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(StillCamera());
        follow->ChangeMargin(c.firstGoal, c.firstSpeed);
        // Called before any frame has run, so this ease also starts from the dead zone's initial
        // (2, 2).
        follow->ChangeMargin(c.secondGoal, c.secondSpeed);
        // Speed 6 arrives at step 10 and speed 1 at step 60. Going on to 70 shows that the first
        // ease does not take over once the second has arrived.
        for (int step = 0; step <= 70; ++step) {
            SCOPED_TRACE(step);
            float t = std::min(step * c.secondSpeed / 60.f, 1.f);
            Vector2 expected = Vector2{2, 2} + (c.secondGoal - Vector2{2, 2}) * t;
            ASSERT_TRUE(Near(follow->margin, expected));
            Steps(1);
        }
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, OlderOffsetEaseSpeaksAgainOnceTheNewerEnds) {
    Build(StillCamera());
    follow->changeAddCords({0, 10}, 1);
    // Covers 24 / 60 = 0.4 of its way with each write, the first one in this call. The third
    // write, in the second frame, passes 1 and is held at the goal.
    follow->changeAddCords({0, 3}, 24);
    Steps(2);
    EXPECT_TRUE(Near(follow->addCords, {0, 3}));
    Steps(1);
    // The older ease kept counting while its values were overwritten: one write in its call and
    // three frames make 4 / 60 of the way to 10.
    EXPECT_TRUE(Near(follow->addCords, {0, 10 * 4.f / 60.f}));
    Steps(100);
    EXPECT_TRUE(Near(follow->addCords, {0, 10}));
}

TEST_F(CameraRig, SettingBoundsAtOnceStopsWhatTheirFormSays) {
    struct Case {
        const char* name;
        std::function<void(CameraFollowScr&)> set;
        Vector2 min, max;
        int state;
    };
    const Case cases[] = {
        // Stops the combined change and every bound ease.
        {"by coordinates", [](auto& f) { f.changeMinMax(-1, 1, -2, 2, false); }, {-1, -2}, {1, 2}, -1},
        // Stops only the combined change: the horizontal ease still writes its pair.
        {"by corners",
         [](auto& f) {
             // The last argument becomes the state. The vertical bounds stay at -2..2, while the
             // horizontal ease puts its own -4..4 back.
             f.changeMinMax(Vector2{-1, -2}, Vector2{1, 2}, 99, 1);
         },
         {-4, -2},
         {4, 2},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(StillCamera());
        // At speed 0.5 this needs 120 frames, so it is still under way when the bounds are set
        // after two. If it survived, the 20 frames that follow would draw the bounds towards 50.
        follow->ChangeMinMaxCordsCor({-50, -50}, {50, 50}, 0.5f, false, 0);
        follow->ChangeMinMaxXCords({-4, 4}, 60);
        follow->ChangeMargin({4, 4}, 6);
        Steps(2);
        c.set(*follow);
        Steps(20);
        EXPECT_TRUE(Near(follow->minXAndY, c.min));
        EXPECT_TRUE(Near(follow->maxXAndY, c.max));
        EXPECT_EQ(follow->state, c.state);
        EXPECT_TRUE(Near(follow->margin, {4, 4})); // the dead zone is not a bound
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, RestoreValuesComeFromTheStartOrFromAChangeThatAsks) {
    struct Case {
        const char* name;
        std::function<void(CameraFollowScr&)> change;
        Vector2 min, max;
    };
    const Case cases[] = {
        {"at once, kept", [](auto& f) { f.changeMinMax(-3, 3, -4, 4, true); }, {-3, -4}, {3, 4}},
        {"at once, not kept", [](auto& f) { f.changeMinMax(-3, 3, -4, 4, false); }, {-20, -10}, {20, 10}},
        {"eased, kept",
         [](auto& f) {
             // Only two writes of a sixth each happen before refresh, so the bounds are far from
             // 7. Getting 7 back shows that the goal is kept, not the value reached so far.
             f.ChangeMinMaxCordsCor({-7, -7}, {7, 7}, 10, true, 0);
         },
         {-7, -7},
         {7, 7}},
        {"constant, kept",
         [](auto& f) {
             f.ChangeMinMaxCordsCor({-7, -7}, {7, 7}, 10, true, 1);
         },
         {-7, -7},
         {7, 7}},
        {"eased, not kept",
         [](auto& f) {
             f.ChangeMinMaxCordsCor({-7, -7}, {7, 7}, 10, false, 0);
         },
         {-20, -10},
         {20, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"minXAndY", {-20, -10}}, {"maxXAndY", {20, 10}}, {"state", -1}});
        Steps(1); // the restore values are taken when the camera is first active
        c.change(*follow);
        Steps(1);
        // Without a speed the restore is done inside the call, so no frame is needed before the
        // checks.
        follow->refresh();
        EXPECT_TRUE(Near(follow->minXAndY, c.min));
        EXPECT_TRUE(Near(follow->maxXAndY, c.max));
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(CameraRig, EasedBoundsChangeWritesBothCornersEachStep) {
    Build({{"minXAndY", {0, 0}}, {"maxXAndY", {0, 0}}, {"state", -1}});
    follow->ChangeMinMaxCordsCor({-10, -10}, {10, 10}, 10, false, 0);
    // The first write happens in the call: 10 / 60 is a sixth of the way.
    EXPECT_TRUE(Near(follow->minXAndY, {-10.f / 6, -10.f / 6}));
    EXPECT_TRUE(Near(follow->maxXAndY, {10.f / 6, 10.f / 6}));
    Steps(3);
    // One write in the call and three frames make four sixths; the sixth write arrives.
    EXPECT_TRUE(Near(follow->maxXAndY, {40.f / 6, 40.f / 6}));
    Steps(5);
    EXPECT_TRUE(Near(follow->minXAndY, {-10, -10}));
    EXPECT_TRUE(Near(follow->maxXAndY, {10, 10}));
    EXPECT_FALSE(follow->corChangeMinMax.IsRunning());
}

TEST_F(CameraRig, ConstantSpeedBoundsChangeMovesEachCornerUntilItArrives) {
    Build({{"minXAndY", {0, 0}}, {"maxXAndY", {0, 0}}, {"state", -1}});
    Steps(1);
    // 6 units a second: 0.1 a frame, the first move at once.
    follow->ChangeMinMaxCordsCor({-1, -1}, {3, 3}, 6, false, 1);
    EXPECT_TRUE(Near(follow->minXAndY, {-0.1f, -0.1f}));
    // With the move made in the call this is ten moves of 0.1. The lower corner has covered its
    // one unit and stops, while the upper one still has two to go.
    Steps(9);
    EXPECT_TRUE(Near(follow->minXAndY, {-1, -1}));
    EXPECT_TRUE(Near(follow->maxXAndY, {1, 1}));
    Steps(10);
    EXPECT_TRUE(Near(follow->minXAndY, {-1, -1}));
    EXPECT_TRUE(Near(follow->maxXAndY, {2, 2}));
    Steps(10);
    EXPECT_TRUE(Near(follow->maxXAndY, {3, 3}));
    // The change does not have to end in the frame of the last move, so it gets two more.
    Steps(2);
    EXPECT_FALSE(follow->corChangeMinMax.IsRunning());
}

TEST_F(CameraRig, NewBoundsChangeReplacesTheRunningOne) {
    Build({{"minXAndY", {0, 0}}, {"maxXAndY", {0, 0}}, {"state", -1}});
    Steps(1);
    // If this went on beside the next change, it would keep pushing the corners towards 50, past
    // the expected 2.
    follow->ChangeMinMaxCordsCor({-50, -50}, {50, 50}, 6, false, 1);
    follow->ChangeMinMaxCordsCor({-2, -2}, {2, 2}, 60, false, 0);
    Steps(30);
    EXPECT_TRUE(Near(follow->minXAndY, {-2, -2}));
    EXPECT_TRUE(Near(follow->maxXAndY, {2, 2}));
}

TEST_F(CameraRig, RefreshStopsEveryEaseAndRestoresBoundsAndOffset) {
    Build({{"minXAndY", {-20, -10}},
           {"maxXAndY", {20, 10}},
           {"addCords", {0, 1}},
           {"minMaxAcs", {1, 1}},
           {"state", -1}});
    Steps(1);
    follow->changeMinMax(-5, 5, -5, 5, false);
    follow->changeAddCords({3, 3}, 1);
    follow->ChangeMargin({0.5f, 0.5f}, 6);
    follow->SetAddToMinXAndY({4, 2}, 6); // a zoom-out drawing the bounds in
    follow->minMaxAcs = {7, 7};
    view->changeSize(20, 6, true);
    // Takes the eases at speed 6 half way: the dead zone from 2 to 1.25, the lower-left extra from
    // (0, 0) to (2, 1).
    Steps(5);
    follow->refresh();
    // Gives any ease that outlived refresh ten frames to spoil the restored values.
    Steps(10);
    EXPECT_TRUE(Near(follow->minXAndY, {-20, -10}));
    EXPECT_TRUE(Near(follow->maxXAndY, {20, 10}));
    EXPECT_TRUE(Near(follow->addCords, {0, 1}));
    EXPECT_TRUE(Near(follow->minMaxAcs, {1, 1}));
    // The dead zone and the extra offsets stay where the stopped eases left them.
    EXPECT_TRUE(Near(follow->margin, {1.25f, 1.25f}));
    EXPECT_TRUE(Near(follow->addToMinXAndY, {2, 1}));
    EXPECT_FLOAT_EQ(view->needWidth, 15);
}

TEST_F(CameraRig, RefreshWithASpeedEasesBackWithoutStopping) {
    Build({{"minXAndY", {-20, -10}}, {"maxXAndY", {20, 10}}, {"state", -1}}, {}, {1, 2, -10});
    Steps(1);
    follow->changeMinMax(-5, 5, -5, 5, false);
    follow->changeAddCords({3, 3}, 60);
    follow->ChangeMargin({0.5f, 0.5f}, 1);
    view->changeSize(20, 60, true);
    // Long enough for the offset and the width at speed 60 to arrive, so the way back starts from
    // a width of 20.
    Steps(3);
    follow->refresh(6);
    // The bound eases start from the camera's place.
    EXPECT_TRUE(Near(follow->minXAndY, {1, 2}));
    EXPECT_TRUE(Near(follow->maxXAndY, {1, 2}));
    Steps(5);
    // Half way from (1, 2) to (-20, -10); the width is likewise half way from 20 to 15.
    EXPECT_TRUE(Near(follow->minXAndY, {-9.5f, -4}));
    EXPECT_NEAR(view->needWidth, 17.5f, 1e-4f);
    // Brings the frames since the dead zone ease began to 3 + 5 + 20 = 28, which the last check
    // counts on.
    Steps(20);
    EXPECT_TRUE(Near(follow->minXAndY, {-20, -10}));
    EXPECT_TRUE(Near(follow->maxXAndY, {20, 10}));
    EXPECT_TRUE(Near(follow->addCords, {0, 0}));
    EXPECT_FLOAT_EQ(view->needWidth, 15);
    // Nothing was stopped: the dead zone ease goes on.
    EXPECT_TRUE(Near(follow->margin, Vector2{2, 2} + Vector2{-1.5f, -1.5f} * (28.f / 60.f)));
}
