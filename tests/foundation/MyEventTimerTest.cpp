/*
 * Counts how often a timer's event fires within a number of frames, at 60 a second. Make sets the
 * fields and adds the listener before activation starts the timer.
 */
#include "foundation/MyEventTimer.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace {

class MyEventTimerTest : public ::testing::Test {
protected:
    qx::Engine engine;
    int fired = 0;

    MyEventTimer* Make(float timer, bool loop) {
        auto* go = engine.CreateGameObject("timer");
        go->SetActive(false);
        auto* t = go->AddComponent<MyEventTimer>();
        t->timer = timer;
        t->isLoop = loop;
        t->myEvent.AddListener([this] { ++fired; });
        go->SetActive(true);
        return t;
    }
};

} // namespace

TEST_F(MyEventTimerTest, FiresOnceOrEveryPeriod) {
    struct Case {
        bool loop;
        int framesRun;
        int expected;
    };
    // 0.5 s is 30 frames; a loop run for 125 frames fires at about 30, 60, 90 and 120, hence 4.
    const Case cases[] = {{false, 29, 0}, {false, 31, 1}, {false, 200, 1}, {true, 31, 1}, {true, 125, 4}};
    for (const Case& c : cases) {
        fired = 0;
        auto* t = Make(0.5f, c.loop);
        engine.RunFrames(c.framesRun);
        EXPECT_EQ(fired, c.expected) << c.loop << " " << c.framesRun;
        engine.DestroyImmediate(t->gameObject());
    }
}

TEST_F(MyEventTimerTest, EachEnableAddsAChainSoALoopFiresTwicePerPeriodAfterReenabling) {
    auto* t = Make(0.5f, true);
    engine.RunFrames(10);
    t->SetEnabled(false);
    t->SetEnabled(true);
    engine.RunFrames(31); // first chain fired at 0.5 s, the second at 0.67 s
    // Counting restarts at frame 41. Up to frame 101 the first chain fires near 60 and 90, the
    // second near 70 and 100.
    fired = 0;
    engine.RunFrames(60); // one second: two firings of each chain
    EXPECT_EQ(fired, 4);
}

TEST_F(MyEventTimerTest, PausedTimeHoldsTheTimer) {
    Make(0.1f, false);
    // The time scale is static, so it must go back to 1 for later tests.
    qx::Time::timeScale = 0.f;
    engine.RunFrames(60);
    EXPECT_EQ(fired, 0);
    qx::Time::timeScale = 1.f;
    engine.RunFrames(7);
    EXPECT_EQ(fired, 1);
}
