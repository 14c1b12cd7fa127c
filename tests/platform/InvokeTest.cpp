/*
 * Checks calls scheduled by method name with Invoke and InvokeRepeating, and direct named calls. A
 * Recorder writes a line to the shared trace when Ping runs, and the tests count those lines after
 * running frames of 1/60 second.
 */
#include "EngineFixture.h"

using namespace qx;

namespace {
Recorder* Quiet(Engine& e) {
    auto* r = e.CreateGameObject("r")->AddComponent<Recorder>();
    r->traceSteps = false;
    return r;
}
size_t Pings(std::vector<std::string>& t) { return static_cast<size_t>(std::count(t.begin(), t.end(), "r.Ping")); }
} // namespace

TEST_F(EngineTest, DelayedCallTiming) {
    struct Case {
        float delay;
        int frames;
        size_t expected;
    };
    // A delay of 0 or less runs at the next frame, not in the frame that made it.
    std::vector<Case> cases = {{0.f, 0, 0}, {0.f, 1, 1}, {-1.f, 1, 1}, {0.5f, 29, 0}, {0.5f, 30, 1}, {0.5f, 90, 1}};
    // Half a second is 30 frames: no call after 29, one after 30, and still one after 90 because
    // Invoke does not repeat.
    for (auto& c : cases) {
        Recorder* r = Quiet(engine);
        trace().clear();
        r->Invoke("Ping", c.delay);
        engine.RunFrames(c.frames);
        EXPECT_EQ(Pings(trace()), c.expected) << c.delay << " after " << c.frames;
        // The case with 0 frames leaves its call pending, and it would otherwise be counted in the
        // next case.
        r->CancelInvoke();
    }
}

TEST_F(EngineTest, DelayedCallsSurviveDeactivationAndDieWithTheComponent) {
    Recorder* r = Quiet(engine);
    r->Invoke("Ping", 0.1f);
    r->gameObject()->SetActive(false);
    engine.RunFrames(10);
    EXPECT_EQ(Pings(trace()), 1u);

    Recorder* d = Quiet(engine);
    d->Invoke("Ping", 0.1f);
    EXPECT_TRUE(d->IsInvoking("Ping"));
    // The call is due after about 6 frames but the component is gone after the first, so the count
    // stays at the 1 from above.
    Destroy(d);
    engine.RunFrames(10);
    EXPECT_EQ(Pings(trace()), 1u);
}

TEST_F(EngineTest, RepeatingCallsCancelByNameOrAll) {
    Recorder* r = Quiet(engine);
    r->InvokeRepeating("Ping", 0.f, 0.1f);
    // 31 frames cover just over 0.5 seconds: one call at the start and five repeats make six.
    engine.RunFrames(31);  // at 0, 0.1 .. 0.5
    EXPECT_EQ(Pings(trace()), 6u);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    EXPECT_FALSE(r->IsInvoking("Add"));
    r->CancelInvoke("Add");
    EXPECT_TRUE(r->IsInvoking());
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking());
    engine.RunFrames(30);
    EXPECT_EQ(Pings(trace()), 6u);
}

TEST_F(EngineTest, PausedTimeHoldsDelayedCalls) {
    Recorder* r = Quiet(engine);
    r->Invoke("Ping", 0.2f);
    Time::timeScale = 0.f;
    engine.RunFrames(100);
    EXPECT_EQ(Pings(trace()), 0u);
    Time::timeScale = 1.f;
    // 0.2 seconds is 12 frames; the 13th leaves room for rounding, and the 100 paused frames
    // counted for nothing.
    engine.RunFrames(13);
    EXPECT_EQ(Pings(trace()), 1u);
}

TEST_F(EngineTest, UnknownMethodIsReportedNotScheduled) {
    Recorder* r = Quiet(engine);
    LogCapture log;
    r->Invoke("NoSuch", 0.f);
    EXPECT_FALSE(r->IsInvoking());
    EXPECT_TRUE(log.Contains("NoSuch"));
}

TEST_F(EngineTest, NamedCallsPassArguments) {
    Recorder* r = Quiet(engine);
    EXPECT_TRUE(r->CallMethod("Add", {3}));
    EXPECT_TRUE(r->gameObject()->SendMessage("Add", {4}));
    EXPECT_FALSE(r->CallMethod("Nope"));
    // 3 + 4 = 7: the direct call and the one sent through the object both arrived, and the unknown
    // name changed nothing.
    EXPECT_EQ(r->counter, 7);
}
