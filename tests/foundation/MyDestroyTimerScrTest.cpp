/*
 * Runs each table row on an object of its own, at 60 frames a second, and checks whether the
 * object still exists afterwards.
 */
#include "foundation/MyDestroyTimerScr.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

class MyDestroyTimerScrTest : public ::testing::Test {
protected:
    qx::Engine engine;
};

} // namespace

TEST_F(MyDestroyTimerScrTest, DestroysAfterItsTimerOrItsAct) {
    struct Case {
        const char* name;
        float timer;
        float act; // < 0: not called
        bool deactivate;
        int framesRun;
        bool alive;
    };
    // 0.5 s is 30 frames, so 28 and 32 fall on either side; 0.2 s is 12 frames.
    const Case cases[] = {
        {"before the timer", 0.5f, -1, false, 28, true},
        {"after the timer", 0.5f, -1, false, 32, false},
        {"timer 0 never", 0.f, -1, false, 300, true},
        {"act", 0.f, 0.2f, false, 13, false},
        {"act before its time", 0.f, 0.2f, false, 10, true},
        {"inactive object still goes", 0.5f, -1, true, 32, false},
    };
    for (const Case& c : cases) {
        auto* go = engine.CreateGameObject(c.name);
        // Kept inactive until timer is set, so activation already finds the row's value.
        go->SetActive(false);
        go->AddComponent<MyDestroyTimerScr>()->timer = c.timer;
        go->SetActive(true);
        if (c.act >= 0) go->GetComponent<MyDestroyTimerScr>()->act(c.act);
        if (c.deactivate) go->SetActive(false);
        // The reference turns false once the object is gone, when the raw pointer must not be
        // used.
        qx::Ref<qx::GameObject> ref(go);
        engine.RunFrames(c.framesRun);
        EXPECT_EQ(static_cast<bool>(ref), c.alive) << c.name;
        if (ref) engine.DestroyImmediate(ref.get());
    }
}
