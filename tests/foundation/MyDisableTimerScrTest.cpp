/*
 * Checks when an object goes inactive after its delay, at 60 frames a second. Make builds the
 * object inactive, fills in both delay fields and only then activates it.
 */
#include "foundation/MyDisableTimerScr.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Random.h"

namespace {

class MyDisableTimerScrTest : public ::testing::Test {
protected:
    qx::Engine engine;

    qx::GameObject* Make(float timer, float random) {
        auto* go = engine.CreateGameObject("shot");
        go->SetActive(false);
        auto* d = go->AddComponent<MyDisableTimerScr>();
        d->timer = timer;
        d->random = random;
        go->SetActive(true);
        return go;
    }
};

} // namespace

TEST_F(MyDisableTimerScrTest, ReenablingStartsAFreshFullDelay) {
    auto* go = Make(0.5f, 0);
    engine.RunFrames(18); // 0.3 s
    go->SetActive(false);
    go->SetActive(true);
    engine.RunFrames(18); // 0.6 s: the first delay would have run out
    EXPECT_TRUE(go->activeSelf());
    // 18 + 14 frames make 32 since the re-enable, just past the 30 that 0.5 s takes.
    engine.RunFrames(14); // 0.53 s after the re-enable
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(MyDisableTimerScrTest, TheRandomShareOnlyLengthensTheDelay) {
    qx::Random::Seed(7);
    int earliest = 1000, latest = 0;
    for (int i = 0; i < 20; ++i) {
        auto* go = Make(0.2f, 0.3f);
        int frames = 0;
        // The cap ends the loop for an object that stays active; latest then breaks its bound.
        while (go->activeSelf() && frames < 100) {
            engine.Step();
            ++frames;
        }
        earliest = std::min(earliest, frames);
        latest = std::max(latest, frames);
        engine.DestroyImmediate(go);
    }
    // 0.2 s is 12 frames and 0.2 + 0.3 s is 30, with one frame of slack.
    EXPECT_GE(earliest, 12);
    EXPECT_LE(latest, 31);
    EXPECT_GT(latest, earliest) << "the delays differ";
}
