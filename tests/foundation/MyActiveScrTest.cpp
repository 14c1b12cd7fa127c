#include "foundation/MyActiveScr.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

class MyActiveScrTest : public ::testing::Test {
protected:
    qx::Engine engine;

    qx::GameObject* Follower(qx::GameObject* target) {
        auto* go = engine.CreateGameObject("follower");
        go->SetActive(false);
        go->AddComponent<MyActiveScr>()->targer = target;
        go->SetActive(true);
        return go;
    }
};

} // namespace

TEST_F(MyActiveScrTest, FollowsTheTargetOffButNeverBackOn) {
    auto* target = engine.CreateGameObject("target");
    target->SetActive(false);
    auto* go = Follower(target);
    EXPECT_FALSE(go->activeSelf()) << "starts inactive with an inactive target";
    target->SetActive(true);
    engine.RunFrames(5);
    EXPECT_FALSE(go->activeSelf());

    auto* go2 = Follower(target);
    EXPECT_TRUE(go2->activeSelf());
    target->SetActive(false);
    engine.Step();
    EXPECT_FALSE(go2->activeSelf());
    target->SetActive(true);
    engine.RunFrames(5);
    EXPECT_FALSE(go2->activeSelf());
}

TEST_F(MyActiveScrTest, WithoutATargetItLogsOnceAndStaysInert) {
    qx::LogCapture log;
    auto* go = Follower(nullptr);
    engine.RunFrames(5);
    go->SetActive(false);
    go->SetActive(true);
    engine.RunFrames(5);
    EXPECT_TRUE(go->activeSelf());
    size_t lines = 0;
    for (auto& l : log.Lines())
        lines += l.text == "TARGET NULL";
    EXPECT_EQ(lines, 1u);
}
