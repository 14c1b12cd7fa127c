/*
 * Checks when coroutines started on a host component run, how they wait and what ends them.
 * StartCoroutine runs a routine up to its first wait, and the engine resumes it from Step or
 * RunFrames once the awaited condition holds. Progress is seen through a counter the routine
 * reaches by pointer, or through entries in the shared trace, so a counter must outlive its
 * routine and the trace is cleared before an order is compared.
 */
#include "EngineFixture.h"

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
// Tests of order compare the whole trace, so traceSteps is off to leave room for nothing but the
// routines' own entries.
Recorder* Host(Engine& e, const std::string& name = "host") {
    auto* r = e.CreateGameObject(name)->AddComponent<Recorder>();
    r->label = name;
    r->traceSteps = false;
    return r;
}

// Counts before it waits, so n is the number of loop turns begun: with limit 3 it reads 1 after
// the start, 2 and 3 after the next two steps.
Routine CountSteps(int* n, int limit) {
    for (int i = 0; i < limit; ++i) {
        ++*n;
        co_await NextStep{};
    }
}
} // namespace

TEST_F(EngineTest, RoutineFirstStepRunsInsideTheStartingCall) {
    Recorder* h = Host(engine);
    int n = 0;
    h->StartCoroutine(CountSteps(&n, 3));
    EXPECT_EQ(n, 1);
    engine.Step();
    EXPECT_EQ(n, 2);
    engine.RunFrames(5);
    EXPECT_EQ(n, 3);
}

TEST_F(EngineTest, RoutineWaitsAreMetOnTheirOwnClock) {
    Recorder* h = Host(engine);
    struct Case {
        std::string name;
        std::function<Routine(int*)> make;
        int afterFrames;
        int expected;
    };
    bool flag = false;
    // Half a second falls between 29 and 31 frames, which leaves a frame of slack on either side.
    // The "frame" case waits twice but gets one frame, so each wait must use up a frame of its
    // own.
    std::vector<Case> cases = {
        {"step", [](int* n) -> Routine { co_await NextStep{}; ++*n; }, 1, 1},
        {"frame", [](int* n) -> Routine { co_await NextFrame{}; ++*n; co_await NextFrame{}; ++*n; }, 1, 1},
        {"seconds early", [](int* n) -> Routine { co_await Seconds{0.5}; ++*n; }, 29, 0},
        {"seconds due", [](int* n) -> Routine { co_await Seconds{0.5}; ++*n; }, 31, 1},
        {"until", [&flag](int* n) -> Routine { co_await Until{[&flag] { return flag; }}; ++*n; }, 3, 0},
    };
    for (auto& c : cases) {
        int n = 0;
        auto handle = h->StartCoroutine(c.make(&n));
        engine.RunFrames(c.afterFrames);
        EXPECT_EQ(n, c.expected) << c.name;
        // Some routines are still waiting here and hold a pointer to this turn's n. Left alone,
        // the "until" one would write through it once flag turns true below.
        h->StopCoroutine(handle);
    }
    int n = 0;
    // Index 4 is the "until" entry, so this depends on the table's order. The condition is false
    // at the first step and must be asked again at the second.
    h->StartCoroutine(cases[4].make(&n));
    engine.Step();
    flag = true;
    engine.Step();
    EXPECT_EQ(n, 1);
}

TEST_F(EngineTest, PausedTimeHoldsStepAndSecondWaitsButNotFrameWaits) {
    Recorder* h = Host(engine);
    int steps = 0, frames = 0, secs = 0;
    // The counter comes in as a parameter because parameters are copied into the coroutine's
    // frame, while captures would die with the temporary lambda at the end of this statement.
    h->StartCoroutine([](int* n) -> Routine { for (;;) { co_await NextStep{}; ++*n; } }(&steps));
    h->StartCoroutine([](int* n) -> Routine { for (;;) { co_await NextFrame{}; ++*n; } }(&frames));
    h->StartCoroutine([](int* n) -> Routine { co_await Seconds{0.1}; ++*n; }(&secs));
    Time::timeScale = 0;
    engine.RunFrames(20);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(secs, 0);
    EXPECT_EQ(frames, 20);
}

TEST_F(EngineTest, RoutinesResumeInStartOrder) {
    Recorder* a = Host(engine, "a");
    Recorder* b = Host(engine, "b");
    auto loop = [](std::string who) -> Routine {
        for (;;) {
            co_await NextStep{};
            Trace(who);
        }
    };
    engine.Step();
    // Starts alternate between hosts, so the expected b1, a1, b2 matches neither the order the
    // hosts were made in nor a grouping by host.
    b->StartCoroutine(loop("b1"));
    a->StartCoroutine(loop("a1"));
    b->StartCoroutine(loop("b2"));
    trace().clear();
    engine.RunFrames(2);
    EXPECT_EQ(trace(), (Strings{"b1", "a1", "b2", "b1", "a1", "b2"}));
}

TEST_F(EngineTest, RoutinesStopWithTheirHostObjectOrOnRequest) {
    struct Case {
        std::string name;
        std::function<void(Recorder*, RoutineHandle&)> stop;
        bool keepsRunning;
    };
    std::vector<Case> cases = {
        {"deactivate", [](Recorder* h, RoutineHandle&) { h->gameObject()->SetActive(false); }, false},
        {"destroy", [](Recorder* h, RoutineHandle&) { DestroyImmediate(h->gameObject()); }, false},
        {"stop one", [](Recorder* h, RoutineHandle& r) { h->StopCoroutine(r); }, false},
        {"stop all", [](Recorder* h, RoutineHandle&) { h->StopAllCoroutines(); }, false},
        {"disable component", [](Recorder* h, RoutineHandle&) { h->SetEnabled(false); }, true},
    };
    for (auto& c : cases) {
        Recorder* h = Host(engine, c.name);
        int n = 0;
        RoutineHandle r = h->StartCoroutine([](int* n) -> Routine { for (;;) { co_await NextStep{}; ++*n; } }(&n));
        engine.Step();
        ASSERT_EQ(n, 1) << c.name;
        c.stop(h, r);
        engine.RunFrames(3);
        EXPECT_EQ(n > 1, c.keepsRunning) << c.name;
        EXPECT_EQ(r.IsRunning(), c.keepsRunning) << c.name;
        // Only the disabled component's routine is still running, and it must stop before n leaves
        // scope.
        if (c.keepsRunning) h->StopAllCoroutines();
    }
}

TEST_F(EngineTest, AwaitedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Recorder* h = Host(engine);
    engine.Step();
    trace().clear();
    auto inner = [](std::string tag) -> Routine {
        Trace(tag + "1");
        co_await NextStep{};
        Trace(tag + "2");
    };
    // The inner lambda is passed by value, so the outer routine's frame keeps its own copy after
    // this statement ends.
    h->StartCoroutine([](decltype(inner) in) -> Routine {
        Trace("outer start");
        co_await in("inner");
        Trace("outer end");
    }(inner));
    EXPECT_EQ(trace(), (Strings{"outer start", "inner1"}));
    // One step both finishes the inner routine and carries on the outer: no extra step passes
    // between "inner2" and "outer end".
    engine.Step();
    EXPECT_EQ(trace(), (Strings{"outer start", "inner1", "inner2", "outer end"}));
}

TEST_F(EngineTest, ExceptionInARoutineIsLoggedAndEndsIt) {
    Recorder* h = Host(engine);
    LogCapture log;
    RoutineHandle r = h->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad routine");
    }());
    // The throw happens while the engine resumes the routine, and must not escape from RunFrames.
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("bad routine"));
    EXPECT_FALSE(r.IsRunning());
}
