/*
 * Checks a component that sets a target's activity once when enabled and again after a delay. Each
 * table row builds a target and a setter, wakes the setter and samples the target just before and
 * just after the delay. A last test runs the same path with no target assigned.
 */
#include "foundation/MySetByTimerScr.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

class MySetByTimerScrTest : public ::testing::Test {
protected:
    qx::Engine engine;
};

} // namespace

TEST_F(MySetByTimerScrTest, SwitchesTheTargetAtEnableAndAfterItsTime) {
    struct Case {
        bool disableAtStart, enabGo;
        bool atEnable, afterTime;
    };
    // At enable the target is active exactly when disableAtStart is false; after the delay its
    // state equals enabGo. In the last two rows the two agree, so the timer changes nothing
    // visible.
    const Case cases[] = {
        {true, true, false, true},
        {false, false, true, false},
        {false, true, true, true},
        {true, false, false, false},
    };
    for (const Case& c : cases) {
        auto* target = engine.CreateGameObject("target");
        auto* go = engine.CreateGameObject("setter");
        go->SetActive(false);
        auto* s = go->AddComponent<MySetByTimerScr>();
        s->toEnable = target;
        s->time = 0.5f;
        s->disableAtStart = c.disableAtStart;
        s->enabGo = c.enabGo;
        go->SetActive(true);
        EXPECT_EQ(target->activeSelf(), c.atEnable) << c.disableAtStart << c.enabGo;
        // The delay of 0.5 s is 30 frames. Sampling at 28 and then at 32 leaves two frames of
        // slack on either side.
        engine.RunFrames(28);
        EXPECT_EQ(target->activeSelf(), c.atEnable) << c.disableAtStart << c.enabGo;
        engine.RunFrames(4);
        EXPECT_EQ(target->activeSelf(), c.afterTime) << c.disableAtStart << c.enabGo;
        engine.DestroyImmediate(go);
        engine.DestroyImmediate(target);
    }
}

TEST_F(MySetByTimerScrTest, WithoutATargetNothingFails) {
    auto* s = engine.CreateGameObject("setter")->AddComponent<MySetByTimerScr>();
    s->disableAtStart = true;
    // The object was already active when the component was added, so switching it off and on runs
    // the enable step with disableAtStart set.
    s->SetEnabled(false);
    s->SetEnabled(true);
    engine.RunFrames(5);
    EXPECT_TRUE(s->gameObject()->activeSelf());
}
