/*
 * Checks a component that moves the active state from one child to the next at a fixed period.
 * Build makes the children from a string with one digit each, 1 for active, and wakes the root;
 * States reads them back in the same form, so expectations are plain strings. The child active at
 * wake-up is remembered as startObj, and Refresh returns to it and starts the period anew.
 */
#include "foundation/MySwitchGObyTimer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "support/ChildStates.h"

namespace {

class MySwitchGObyTimerTest : public ::testing::Test {
protected:
    qx::Engine engine;
    qx::GameObject* root = engine.CreateGameObject("root");

    MySwitchGObyTimer* Build(const std::string& states, float time) {
        root->SetActive(false);
        MakeChildren(engine, root, states);
        auto* s = root->AddComponent<MySwitchGObyTimer>();
        s->time = time;
        root->SetActive(true);
        return s;
    }
    std::string States() const { return ChildStates(root); }
};

} // namespace

TEST_F(MySwitchGObyTimerTest, CyclesAndARestartReturnsToTheStartChild) {
    auto* s = Build("010", 1.f);
    EXPECT_EQ(s->startObj, 1);
    // From child 1 the active state moves to child 2, wraps to child 0 and comes round again, one
    // move per 60 frames.
    const char* expected[] = {"001", "100", "010", "001"};
    for (const char* e : expected) {
        engine.RunFrames(60);
        EXPECT_EQ(States(), e);
    }
    engine.RunFrames(20); // 4.33 s
    s->Refresh();
    EXPECT_EQ(States(), "010");
    // The old cycle would have switched at 5 s, 40 frames after the restart. At 55 frames that
    // moment has passed, while the new period of 60 frames has not ended.
    engine.RunFrames(55);
    EXPECT_EQ(States(), "010") << "the old cycle was cancelled";
    engine.RunFrames(10);
    EXPECT_EQ(States(), "001") << "the next switch comes a full period after the restart";
}

TEST_F(MySwitchGObyTimerTest, EdgeCases) {
    struct Case {
        const char* name;
        const char* states;
        float time;
        int frames;
        const char* expected;
    };
    // In the last row one switch falls within 35 frames: child 0 goes off and child 1, already on,
    // stays on.
    const Case cases[] = {
        {"time 0 never switches", "010", 0.f, 300, "010"},
        {"no active child: nothing changes", "000", 0.5f, 100, "000"},
        {"two active: the first goes off", "110", 0.5f, 35, "010"},
    };
    for (const Case& c : cases) {
        // Iterates over a copy of the child list, because destroying a child changes the list
        // itself.
        for (auto* child : std::vector<qx::Transform*>(root->transform()->Children()))
            engine.DestroyImmediate(child->gameObject());
        // The root is shared by all rows, so the previous component has to go before Build adds
        // another. In the first row there is none.
        if (auto* old = root->GetComponent<MySwitchGObyTimer>()) engine.DestroyImmediate(old);
        Build(c.states, c.time);
        engine.RunFrames(c.frames);
        EXPECT_EQ(States(), std::string(c.expected)) << c.name;
    }
}

TEST_F(MySwitchGObyTimerTest, WithNothingActiveTheStartChildStaysTheFirst) {
    auto* s = Build("000", 0.f);
    EXPECT_EQ(s->startObj, 0);
    // With no active child startObj stays 0, so a refresh switches child 0 on although nothing was
    // active before.
    s->Refresh();
    EXPECT_EQ(States(), "100");
}
