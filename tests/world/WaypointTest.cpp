/*
 * Walks objects through lists of points on a bare engine: by position, by jumps, by scale, by
 * interface offset and by a body's velocity. Most tests are tables with one row per mode. Walker
 * builds the component and wakes it with its fields set, Reached runs frames and notes each change
 * of index, and the result is cut to the expected length, since a looping mode goes on for as long
 * as frames are run. Objects that may remove themselves are watched through a qx::Ref, which is
 * tested before the raw pointer is used again. Speeds are units per second, so 6 is 0.1 a frame.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "world/MoveRTscr.h"
#include "world/MyAccuratePositionMovingScr.h"
#include "world/MyPositionMovingScr.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/MyRigidbodyMoveScr.h"
#include "presentation/MyLine.h"
#include "world/LineAndBotScr.h"
#include "world/PositionMovingScr.h"
#include "world/MyTeleportMovingScr.h"
#include "world/ScaleMovingScr.h"

using qx::Vector3;

namespace {
class WaypointTest : public ::testing::Test {
protected:
    // The clock is shared by the whole program; resetting it on both sides keeps one test's time
    // out of the next.
    WaypointTest() { qx::Time::Reset(); }
    ~WaypointTest() override { qx::Time::Reset(); }
    qx::Engine engine;

    // The object is active straight away, so a component added to it gets its fields after waking
    // but before its first frame. Use Walker where the fields are needed on waking.
    qx::GameObject* At(Vector3 p) {
        qx::GameObject* go = engine.CreateGameObject("walker");
        go->transform()->SetLocalPosition(p);
        return go;
    }
    // A walker configured before it wakes, as content configures one.
    template <class M, class F>
    M* Walker(Vector3 p, F setup) {
        qx::GameObject* go = At(p);
        go->SetActive(false);
        auto* m = go->AddComponent<M>();
        // The setup gets the component itself and can reach its object, which lets it add a
        // RectTransform or a body before the walker wakes.
        setup(*m);
        go->SetActive(true);
        return m;
    }
    // The points reached in order, as the index leaves them, over n frames.
    template <class M>
    std::vector<int> Reached(M* m, int frames, std::vector<Vector3>* landings = nullptr) {
        std::vector<int> out;
        qx::Ref<M> alive(m);
        // The index is the point headed for, so when it changes, the old value is the point just
        // reached. A walker that keeps its index at the last point therefore gets no entry for
        // that point.
        int last = m->index;
        for (int i = 0; i < frames && alive; ++i) {
            engine.RunFrames(1);
            // The frame just run may have destroyed the walker, so the handle is tested before the
            // index is read. An index that changed and came back within one frame would go unseen.
            if (!alive || m->index == last) continue;
            out.push_back(last);
            // The position after the whole frame, which can lie beyond the point if the walker
            // went on in the same frame.
            if (landings) landings->push_back(m->transform()->localPosition());
            last = m->index;
        }
        return out;
    }
};

// Unit segments on a straight line, so a distance walked can be read straight off x.
const std::vector<Vector3> kLine{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
} // namespace

TEST_F(WaypointTest, EachModeWalksThePointsInItsOrder) {
    // The order is the expected beginning of the walk; the last two fields tell what is left when
    // the frames have run. For a destroyed row activeAfter is not looked at.
    struct Row {
        int mode;
        std::vector<int> order;
        bool activeAfter;
        bool destroyed;
    };
    // Speed 6 over unit segments: ten frames a segment; 100 frames walk about ten points.
    const Row rows[] = {
        {0, {0, 1, 2}, false, false},
        {1, {0, 1, 2, 0, 1, 2, 0, 1}, true, false},
        {2, {0, 1, 2, 1, 0, 1, 2, 1}, true, false},
        {3, {0, 1, 2, 0, 1, 2}, true, false}, // past the end: back to the start, then to point 0
        {4, {1, 2, 0, 1, 2, 0, 1, 2}, true, false}, // starts at index 1; jumps to point 0
        {6, {0, 1, 2}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        // Off the path: the start position is not point 0.
        auto* m = Walker<MyPositionMovingScr>({0, 1, 0}, [&](MyPositionMovingScr& w) {
            w.posQueue = kLine;
            w.speed = 6;
            w.mode = row.mode;
        });
        qx::GameObject* go = m->gameObject();
        qx::Ref<qx::GameObject> handle(go);
        // 100 frames are 10 units. The walk to point 0 takes 1, which leaves room for the eight
        // entries of the longest row.
        std::vector<int> got = Reached(m, 100);
        // Cuts a longer walk to the expected length but does not pad a short one, so a walker that
        // reaches too few points still fails. That a one-way walk has ended is left to the
        // isActive check.
        got.resize(std::min(got.size(), row.order.size()));
        EXPECT_EQ(got, row.order);
        // One more frame lets a pending removal take effect before the handle is read.
        engine.RunFrames(1);
        EXPECT_EQ(handle.get() == nullptr, row.destroyed);
        if (handle) {
            EXPECT_EQ(m->isActive, row.activeAfter);
            // The row's walker is removed and a frame run, so that the next row starts alone.
            engine.Destroy(go);
            engine.RunFrames(1);
        }
    }
}

TEST_F(WaypointTest, JumpsBackDifferByModeAndOneWayRunsRearmAfterAct) {
    // Mode 3 jumps to the start position, mode 4 to point 0.
    for (int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        auto* m = Walker<MyPositionMovingScr>({0, 1, 0}, [&](MyPositionMovingScr& w) {
            w.posQueue = kLine;
            w.speed = 6;
            w.mode = mode;
        });
        qx::GameObject* go = m->gameObject();
        bool jumped = false;
        Vector3 prev = go->transform()->localPosition();
        // The limit ends the loop if no jump comes. The way to the last point is 3 units or 30
        // frames, well within 120.
        for (int i = 0; i < 120 && !jumped; ++i) {
            engine.RunFrames(1);
            const Vector3 now = go->transform()->localPosition();
            // A walked step is 0.1 long, while the jump from (2, 0) back to the start at (0, 1) is
            // about 2.2 and to point 0 is 2. More than 1 in one frame can therefore only be the
            // jump.
            if ((now - prev).magnitude() > 1) {
                jumped = true;
                EXPECT_EQ(now, (mode == 3 ? Vector3{0, 1, 0} : kLine[0]));
                EXPECT_EQ(m->index, 0);
            }
            prev = now;
        }
        EXPECT_TRUE(jumped);
        engine.Destroy(go);
        engine.RunFrames(1);
    }

    auto* once = Walker<MyPositionMovingScr>({0, 0, 0}, [](MyPositionMovingScr& w) {
        w.posQueue = kLine;
        w.speed = 6;
        // With onAwake off the walker stays still until Act is called.
        w.onAwake = false;
    });
    engine.RunFrames(5);
    EXPECT_EQ(once->transform()->localPosition(), kLine[0]) << "not started";
    once->Act();
    // The line is 2 units or 20 frames long; the other 20 would show a walker that did not stop at
    // the end.
    engine.RunFrames(40);
    EXPECT_FALSE(once->isActive);
    EXPECT_EQ(once->index, 0) << "an Act run re-arms";
    EXPECT_EQ(once->transform()->localPosition(), kLine[2]);
    once->Act();
    // Three frames from the last point take x to about 1.7: the index was put back to 0 but the
    // object was not moved, so it walks back there.
    engine.RunFrames(3);
    EXPECT_LT(once->transform()->localPosition().x, 2) << "the next Act walks again from point 0";
}

TEST_F(WaypointTest, HomingGoToAndTheStartDelay) {
    // The goal is 5 away from the origin, as 3, 4 and 5 form a right triangle. 30 frames cover 3
    // of that and leave 2.
    qx::GameObject* goal = At({3, 4, 0});
    auto* m = At({0, 0, 0})->AddComponent<MyPositionMovingScr>();
    m->posQueue = kLine;
    m->mode = 1;
    m->speed = 6;
    m->target = goal->transform();
    engine.RunFrames(30);
    EXPECT_NEAR((m->getPos() - Vector3{3, 4, 0}).magnitude(), 5 - 3, 1e-4) << "homes in a line, ignoring the points";
    // The remaining 2 take 20 frames, and the last 10 must leave it exactly on the goal without
    // overshooting.
    engine.RunFrames(30);
    EXPECT_EQ(m->getPos(), (Vector3{3, 4, 0}));
    m->target.reset();
    // All the points lie on y = 0, so a single frame without a target already lowers y.
    engine.RunFrames(1);
    EXPECT_LT(m->getPos().y, 4) << "back on its points";

    // goTo the position it occupies changes nothing, not even the mode.
    const Vector3 here = m->transform()->localPosition();
    // The mode handed over is 0 while the walker is in mode 1; the call must drop it along with
    // the position.
    m->goTo(here, 0);
    EXPECT_EQ(m->mode, 1);
    EXPECT_EQ(m->posQueue, kLine);
    // A real move replaces the whole list with the one point, takes the mode and starts at index
    // 0.
    m->goTo(Vector3{5, 0, 0}, 0);
    EXPECT_EQ(m->mode, 0);
    EXPECT_EQ(m->index, 0);
    ASSERT_EQ(m->posQueue.size(), 1u);

    // A delay holds the walk back until it has run out.
    auto* late = At({0, 0, 0})->AddComponent<MyPositionMovingScr>();
    late->posQueue = {{0, 0, 0}, {10, 0, 0}};
    late->speed = 6;
    late->delay = 0.5f;
    // 0.5 s is 30 frames. After 29 it must not have moved at all; after 41 it must be on its way.
    engine.RunFrames(29);
    EXPECT_EQ(late->transform()->localPosition().x, 0);
    engine.RunFrames(12);
    EXPECT_GT(late->transform()->localPosition().x, 0);
}

TEST_F(WaypointTest, TeleportJumpsLandOnPointsAndFollowTheirMode) {
    struct Row {
        int mode;
        std::vector<int> order;
        bool destroyed;
    };
    // The index starts at 1, because the object already stands on point 0, so 0 is missing at the
    // start of every order. In mode 0 the return to point 0 sets the index to 1 at once and 0 is
    // never headed for.
    const Row rows[] = {
        {0, {1, 2, 1, 2}, false}, // past the end: on point 0, heading for 1
        {1, {1, 2, 1, 0, 1, 2}, false},
        {2, {1}, true}, // the jump onto the last point and the removal come in one frame
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        qx::GameObject* go = At({0, 0, 0});
        auto* m = go->AddComponent<MyTeleportMovingScr>();
        // Set after waking and before the first frame; the jump length and the delay keep their
        // defaults.
        m->posQueue = {{0, 0, 0}, {0.7f, 0, 0}, {1.4f, 0, 0}};
        m->mode = row.mode;
        qx::Ref<qx::GameObject> handle(go);
        std::vector<Vector3> landings;
        std::vector<int> got = Reached(m, 200, &landings);
        got.resize(std::min(got.size(), row.order.size()));
        EXPECT_EQ(got, row.order);
        // Jumps of 0.5 towards points 0.7 apart: the second jump of each leg lands exactly.
        if (row.mode == 1 && landings.size() >= 2) {
            // From 0 the jumps go to 0.5 and then, with 0.2 left, to 0.7 instead of 1.0. The next
            // leg starts from there, so 1.4 is met exactly too.
            EXPECT_EQ(landings[0], (Vector3{0.7f, 0, 0}));
            EXPECT_EQ(landings[1], (Vector3{1.4f, 0, 0}));
        }
        engine.RunFrames(1);
        EXPECT_EQ(handle.get() == nullptr, row.destroyed);
        if (handle) {
            engine.Destroy(go);
            engine.RunFrames(1);
        }
    }
    // Once per delay, the remainder carried over: 0.1 s jumps in one second of frames.
    auto* count = At({0, 0, 0})->AddComponent<MyTeleportMovingScr>();
    count->posQueue = {{0, 0, 0}, {100, 0, 0}};
    count->jump = 1;
    // 60 frames hold ten delays of 0.1 s. If the remainder were dropped, a delay rounded up to
    // seven frames would allow just eight jumps, outside the tolerance of one.
    engine.RunFrames(60);
    EXPECT_NEAR(count->transform()->localPosition().x, 10, 1.0001f);
}

TEST_F(WaypointTest, ScalesWalkOnceOrLoopAndSpeedCanBeADuration) {
    qx::GameObject* go = At({0, 0, 0});
    go->SetActive(false);
    auto* s = go->AddComponent<ScaleMovingScr>();
    // The legs are 1 and 2 long, which at speed 3 takes 20 and 40 frames.
    s->scaleQueue = {{1, 1, 1}, {2, 1, 1}, {2, 3, 1}};
    s->speed = 3;
    s->mode = 1;
    go->SetActive(true);
    EXPECT_EQ(go->transform()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_TRUE(s->isActive);
    // The ten frames after the first add 0.05 each, which gives 1.5.
    engine.RunFrames(11); // the first frame finds it on the first scale
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-4);
    // 71 frames in all, more than the 61 needed for the whole walk, so the end has been reached
    // and the scale must be exactly the last one.
    engine.RunFrames(60);
    EXPECT_FALSE(go->activeSelf()) << "mode 1 switches the object off at the end";
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 3, 1}));

    qx::GameObject* loop = At({0, 0, 0});
    loop->SetActive(false);
    auto* l = loop->AddComponent<ScaleMovingScr>();
    l->scaleQueue = {{1, 1, 1}, {2, 1, 1}};
    l->speed = 6;
    l->isLoop = true;
    loop->SetActive(true);
    // Both start at the wrong end of the range, so the walk itself has to bring them to the
    // limits. 60 frames are 6 units over a leg of 1, enough for several passes.
    float lo = 2, hi = 1;
    for (int i = 0; i < 60; ++i) {
        engine.RunFrames(1);
        lo = std::min(lo, loop->transform()->localScale().x);
        hi = std::max(hi, loop->transform()->localScale().x);
    }
    EXPECT_TRUE(l->isActive);
    EXPECT_LT(lo, 1.2f);
    EXPECT_FLOAT_EQ(hi, 2);

    // Two seconds to reach the first scale from 3.
    qx::GameObject* timed = At({0, 0, 0});
    timed->SetActive(false);
    timed->transform()->SetLocalScale({3, 1, 1});
    auto* t = timed->AddComponent<ScaleMovingScr>();
    t->scaleQueue = {{1, 1, 1}};
    t->speed = 2;
    // The speed given is a duration here. From 3 to 1 is a distance of 2, and 2 in 2 s is 1 a
    // second. That value replaces the field on waking, so no frame is run before the check.
    t->speedIsTime = true;
    timed->SetActive(true); // a switched-off object wakes when it is switched on
    EXPECT_FLOAT_EQ(t->speed, 1);
}

TEST_F(WaypointTest, InterfaceWalksInEveryOrderAndACycleGoesRoundTheWholeList) {
    struct Row {
        MoveQueue order;
        std::vector<int> reached;
        bool activeAfter, destroyed;
    };
    // The index starts at 1 here as well. In the last two rows the order ends after 1, since the
    // index is not moved on from the last point.
    const Row rows[] = {
        {MoveQueue::cycle, {1, 2, 0, 1, 2, 0}, true, false}, // all the points, not back to 0 after each
        {MoveQueue::pingPong, {1, 2, 1, 0, 1, 2}, true, false},
        {MoveQueue::jumpToStart, {1, 2, 1, 2}, true, false},
        {MoveQueue::oneWay, {1}, false, false},
        {MoveQueue::someThingInTheEnd, {1}, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.order));
        auto* m = Walker<MoveRTscr>({0, 0, 0}, [&](MoveRTscr& w) {
            // Has to be there before the walker wakes, because the offsets are added to this
            // position then.
            w.gameObject()->AddComponent<qx::RectTransform>()->anchoredPosition = {10, 20};
            w.posQueue = {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}; // offsets from where it stands
            w.queueType = row.order;
        });
        qx::Ref<qx::GameObject> handle(m->gameObject());
        // The list has been turned into absolute positions: 10 + 0.5 by 20 + 0.
        EXPECT_EQ(m->posQueue[1], (Vector3{10.5f, 20, 0}));
        std::vector<int> got = Reached(m, 120);
        got.resize(std::min(got.size(), row.reached.size()));
        EXPECT_EQ(got, row.reached);
        engine.RunFrames(1);
        EXPECT_EQ(handle.get() == nullptr, row.destroyed);
        // For the destroyed row neither the walker nor its object may be touched any more.
        if (!handle) continue;
        EXPECT_EQ(m->isActive, row.activeAfter);
        if (row.order == MoveQueue::oneWay) {
            // The last offset of 1 added to the start at 10 gives 11.
            const qx::Vector2 at = m->GetComponent<qx::RectTransform>()->anchoredPosition;
            EXPECT_EQ(at, (qx::Vector2{11, 20})) << "on the last point";
        }
        engine.Destroy(handle.get());
        engine.RunFrames(1);
    }
}

TEST_F(WaypointTest, AnExactWalkKeepsItsSpeedRoundCornersAndFollowsItsOrder) {
    auto* m = Walker<MyAccuratePositionMovingScr>({0, 0, 0}, [](MyAccuratePositionMovingScr& w) {
        // A square of side 1, so the way round is 4 and each corner changes the axis of movement.
        w.posList = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        // One frame is 7 / 60, about 0.117, so a side takes about 8.57 steps and the corners fall
        // in the middle of a step.
        w.speed = 7; // not a whole number of steps per side
        w.moveQueue = MoveQueue::cycle;
    });
    // Round the unit square: the way walked after n frames is 7n/60, except that the frame that
    // reaches a corner stops on it and the next one walks what was left.
    engine.RunFrames(1);
    // Turns a position into the way walked since point 0, from 0 to 4; the index tells which side
    // it is on. On the third side, at (0.4, 1) with index 3, it is 2 + 0.6 = 2.6.
    auto wayOnSquare = [](Vector3 p, int index) {
        // distance from point 0 along the square to p, with `index` the point headed for
        switch (index) {
        case 1: return p.x;
        case 2: return 1 + p.y;
        case 3: return 2 + (1 - p.x);
        default: return 3 + (1 - p.y);
        }
    };
    for (int n = 2; n <= 60; ++n) {
        engine.RunFrames(1);
        const float ideal = 7.f * static_cast<float>(n) / 60;
        // The walk goes round more than once, so the difference is taken modulo 4; the 8 keeps the
        // argument of fmod positive. A walker slightly ahead would come out just under 4, and the
        // next line turns that into a small negative number.
        float behind = std::fmod(ideal - wayOnSquare(m->transform()->localPosition(), m->index) + 8.f, 4.f);
        if (behind > 2) behind -= 4;
        // It may not be ahead of the ideal way, nor behind by more than the one step that a stop
        // at a corner can cost.
        EXPECT_GE(behind, -1e-3f) << n;
        EXPECT_LE(behind, 7.f / 60 + 1e-3f) << n;
        if (behind > 1e-3f) {
            // The field holds the part of the step cut off at the corner. If it were lost, the lag
            // would grow with every corner instead of being made up.
            EXPECT_NEAR(m->ostatok, behind, 1e-3) << "what it owes is walked next";
        }
    }
    // Back and forth from the end point; one way stops at the last point.
    auto* pp = Walker<MyAccuratePositionMovingScr>({0, 0, 0}, [](MyAccuratePositionMovingScr& w) {
        w.posList = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
        w.speed = 6;
        w.moveQueue = MoveQueue::pingPong;
    });
    // Point 0 is under the object at the start, and the other points follow at 1 unit or ten
    // frames each, so six entries fit into 70 frames.
    std::vector<int> order = Reached(pp, 70);
    order.resize(std::min<size_t>(order.size(), 6));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    auto* once = Walker<MyAccuratePositionMovingScr>({0, 0, 0}, [](MyAccuratePositionMovingScr& w) {
        w.posList = {{0, 0, 0}, {1, 0, 0}};
        w.speed = 6;
        w.moveQueue = MoveQueue::oneWay;
    });
    // The single leg takes ten frames; the other 20 would show it running past the point.
    engine.RunFrames(30);
    EXPECT_FALSE(once->enable);
    EXPECT_EQ(once->transform()->localPosition(), (Vector3{1, 0, 0}));
}

TEST_F(WaypointTest, ThePlainWalkerCarriesItsLeftoverAndSharesItsListWithTheLine) {
    struct Row {
        int mode;
        std::vector<int> order;
        bool activeAfter;
    };
    const Row rows[] = {
        {0, {0, 1, 2}, false},
        {1, {0, 1, 2, 0, 1, 2}, true},
        {2, {0, 1, 2, 1, 0, 1}, true},
        {3, {0, 1, 2, 0, 1, 2}, true},
        {4, {1, 2, 0, 1, 2, 0}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        auto* m = Walker<PositionMovingScr>({0, 1, 0}, [&](PositionMovingScr& w) {
            *w.posQueue = kLine;
            // 7 / 60 does not divide a unit segment evenly, so every point is reached in the
            // middle of a step.
            w.speed = 7;
            w.mode = row.mode;
        });
        std::vector<int> got = Reached(m, 100);
        got.resize(std::min(got.size(), row.order.size()));
        EXPECT_EQ(got, row.order);
        EXPECT_EQ(m->isActive, row.activeAfter);
        engine.Destroy(m->gameObject());
        engine.RunFrames(1);
    }

    // Along a straight line with points closer than a step's worth: the leftover keeps the pace.
    auto* pace = Walker<PositionMovingScr>({0, 0, 0}, [](PositionMovingScr& w) {
        *w.posQueue = {{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {10, 0, 0}};
        // The steps are 0.1 and the first points 0.25 apart, two and a half steps. Stopping at
        // each one without carrying the rest over would cost half a step at some of them.
        w.speed = 6;
    });
    engine.RunFrames(30);
    // 30 frames of 0.1 make 3, with one step of tolerance.
    EXPECT_NEAR(pace->transform()->localPosition().x, 3, 0.1f + 1e-3f);

    // goTo replaces the list even where the walker stands; the line sees refilled points.
    const Vector3 here = pace->transform()->localPosition();
    // Unlike the walker in the homing test, this one takes the new list even when the goal is
    // where it stands.
    pace->goTo(here, 1);
    EXPECT_EQ(*pace->posQueue, std::vector<Vector3>{here});
    qx::GameObject* lineGo = engine.CreateGameObject("line");
    auto* line = lineGo->AddComponent<MyLine>();
    auto* link = pace->gameObject()->AddComponent<LineAndBotScr>();
    link->line = line;
    link->CreateLine();
    // Compares the pointers, not the contents: line and walker hold the same list.
    EXPECT_EQ(line->dots, pace->posQueue);
    qx::GameObject* dots = engine.CreateGameObject("dots");
    for (float x : {1.f, 2.f}) engine.CreateGameObject("dot", dots->transform())->transform()->SetLocalPosition({x, 0, 0});
    // The list has to be refilled in place. If the walker were given a new one, the line would
    // keep the old point and the check below would fail.
    pace->CopyDots(dots->transform());
    EXPECT_EQ(*line->dots, (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}}));
}

TEST_F(WaypointTest, ABodyIsSteeredThroughItsPointsByItsVelocity) {
    struct Row {
        int mode;
        std::vector<int> order;
        bool activeAfter;
    };
    // The index leaves a point when the body gets there; in mode 0 it stays at 2, so the last
    // point has no entry.
    const Row rows[] = {
        {0, {0, 1}, false}, // at the last point the index stays and the body stops
        {1, {0, 1, 2, 0, 1}, true},
        {2, {0, 1, 2, 1, 0}, true},
        {3, {0, 1, 2, 1, 2}, true}, // past the end: onto point 0, on to point 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        auto* m = Walker<MyRigidbodyMoveScr>({0, 0, 0}, [&](MyRigidbodyMoveScr& w) {
            auto* body = w.gameObject()->AddComponent<qx::Rigidbody2D>();
            // A kinematic body moves by its velocity alone, without gravity or pushes, so the
            // walker's steering is all that acts on it.
            body->SetBodyType(qx::RigidbodyType2D::Kinematic);
            // The body is made and handed over before the walker wakes, since the velocity is set
            // through this reference.
            w.rb = body;
            w.posQueue = kLine;
            w.speed = 6;
            w.mode = row.mode;
        });
        std::vector<int> got = Reached(m, 120);
        got.resize(std::min(got.size(), row.order.size()));
        EXPECT_EQ(got, row.order);
        EXPECT_EQ(m->isActive, row.activeAfter);
        if (!row.activeAfter) {
            // The velocity must be exactly zero, or the body would drift on after the walk has
            // ended.
            EXPECT_EQ(m->rb->velocity(), (qx::Vector2{}));
            // A body moved by velocity need not land exactly on its point, so it may stop up to
            // 0.06 from x = 2.
            EXPECT_NEAR(m->transform()->localPosition().x, 2, 6.f / 100);
        }
        engine.Destroy(m->gameObject());
        engine.RunFrames(1);
    }
}
