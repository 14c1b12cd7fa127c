/*
 * Checks a component that flips the activity of each child after its own delay. Build wakes a root
 * with children 1010 and the given delays, and the tests run frames and compare States with the
 * expected digits. The delays all count from the moment of enabling, and disabling and enabling
 * the component starts them afresh.
 */
#include "foundation/SetGameObjectByTimerScr.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "support/ChildStates.h"

namespace {

class SetGameObjectByTimerScrTest : public ::testing::Test {
protected:
    qx::Engine engine;
    qx::GameObject* root = engine.CreateGameObject("root");
    SetGameObjectByTimerScr* timer = nullptr;

    // Four children, on/off/on/off; the component is added while the root is inactive and wakes with it.
    void Build(std::vector<float> times) {
        root->SetActive(false);
        MakeChildren(engine, root, "1010");
        timer = root->AddComponent<SetGameObjectByTimerScr>();
        timer->times = std::move(times);
        root->SetActive(true);
    }
    std::string States() const { return ChildStates(root); }
};

} // namespace

TEST_F(SetGameObjectByTimerScrTest, ShortDelayListsReuseTheLastDelay) {
    // The delays become 1, 2, 2 and 2 s: child 0 flips near frame 60 and the other three together
    // near frame 120. Checks at 58, 62, 118 and 122 leave two frames of slack around each.
    Build({1.f, 2.f});
    EXPECT_EQ(timer->gos.size(), 4u);
    engine.RunFrames(58);
    EXPECT_EQ(States(), "1010");
    engine.RunFrames(4);
    EXPECT_EQ(States(), "0010");
    engine.RunFrames(56);
    EXPECT_EQ(States(), "0010");
    engine.RunFrames(4);
    EXPECT_EQ(States(), "0101");

    // Re-enabling flips again from the current activity.
    timer->SetEnabled(false);
    timer->SetEnabled(true);
    // 125 frames pass the longest delay of 120, so all four have flipped back.
    engine.RunFrames(125);
    EXPECT_EQ(States(), "1010");
}

TEST_F(SetGameObjectByTimerScrTest, NoDelaysFlipAtTheNextFrame) {
    Build({});
    EXPECT_EQ(States(), "1010");
    // An empty list acts as no delay, but the flip waits for a frame and does not happen during
    // activation.
    engine.Step();
    EXPECT_EQ(States(), "0101");
}

TEST_F(SetGameObjectByTimerScrTest, DeactivatingItsObjectDropsPendingFlips) {
    Build({0.5f});
    engine.RunFrames(10);
    // The flips are due at frame 30, so stopping at frame 10 catches them all pending; the 60
    // frames after it would have covered them.
    root->SetActive(false);
    engine.RunFrames(60);
    EXPECT_EQ(States(), "1010");
}
