// The loading log: the label keeps three lines, and errors are marked.
#include <gtest/gtest.h>

#include "editor/LoadingTracker.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// Checks the loading log through the text it leaves behind: a static index search first, then
// trackers living in a real engine. The search returns the second to last separator, the sole one
// if there is just one, or -1 without any: "a\nb\nc\nd" has breaks at 1, 3 and 5 and gives 3. The
// label tests share a fixture whose tracker already holds three starting lines, so one more line
// pushes the oldest out.
TEST(LoadingTrackerTest, PenultimateIndex) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"", -1},        {"no breaks", -1}, {"one\nbreak", 3}, {"a\nb\nc", 1},
        {"a\nb\nc\nd", 3}, {"\n", 0},       {"\n\n", 0},        {"ab\n\n", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadingTracker::GetPenultimateIndex(c.text, '\n'), c.expected) << c.text;
    EXPECT_EQ(LoadingTracker::GetPenultimateIndex("x;y;z", ';'), 1);
}

class LoadingTrackerLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        qx::GameObject* go = engine.CreateGameObject("log");
        label = go->AddComponent<qx::Text>();
        // The label is wired before the tracker wakes, as the scene does.
        qx::GameObject* owner = engine.CreateGameObject("tracker");
        // An inactive owner holds back the tracker's wake-up until SetActive(true), when text
        // already points at the label.
        owner->SetActive(false);
        tracker = owner->AddComponent<LoadingTracker>();
        tracker->text = label;
        owner->SetActive(true);
    }
    // The engine owns the objects made in SetUp; label and tracker only borrow from it.
    qx::Engine engine;
    qx::Text* label = nullptr;
    LoadingTracker* tracker = nullptr;
};

TEST_F(LoadingTrackerLabelTest, StartsWithThreeLinesAndKeepsTheLastThree) {
    EXPECT_EQ(LoadingTracker::instance.get(), tracker);
    EXPECT_EQ(label->text, "Starting map loader\nInitializing constructor\nLoading map");
    std::vector<std::string> added;
    // Subscribed after the wake-up, so the three starting lines are not in added.
    tracker->lineAdded.AddListener([&](const std::string& l) { added.push_back(l); });

    tracker->DisplayLog("Reading objects");
    EXPECT_EQ(label->text, "Initializing constructor\nLoading map\nReading objects");
    tracker->DisplayLog("Done");
    EXPECT_EQ(label->text, "Loading map\nReading objects\nDone");
    EXPECT_EQ(tracker->Shown(), label->text);
    EXPECT_EQ(added, (std::vector<std::string>{"Reading objects", "Done"}));
}

TEST_F(LoadingTrackerLabelTest, ErrorsAreMarkedAndBlankOnesEndInTwoBangs) {
    // Spaces alone trim to nothing, which gives the form without a colon; the next message loses
    // its outer spaces but keeps the inner ones.
    tracker->Error("   ");
    EXPECT_EQ(label->text, "Initializing constructor\nLoading map\n<color=#f00>ERROR!!</color>");
    tracker->Error("  line 3: Unknown block ID ");
    EXPECT_EQ(label->text, "Loading map\n<color=#f00>ERROR!!</color>\n<color=#f00>ERROR: line 3: Unknown block ID</color>");
    // The red stays on its own line: what follows is logged in the label's colour.
    tracker->DisplayLog("next");
    EXPECT_EQ(label->text.substr(label->text.rfind('\n')), "\nnext");
    EXPECT_NE(label->text.find("ID</color>\nnext"), std::string::npos);
}

TEST_F(LoadingTrackerLabelTest, ATrackerWithoutALabelKeepsTheTextItself) {
    auto* bare = engine.CreateGameObject("bare")->AddComponent<LoadingTracker>();
    EXPECT_EQ(LoadingTracker::instance.get(), bare) << "the tracker made last is the one written to";
    // Four lines into room for three: "x" drops out, and the first tracker's label stays
    // untouched.
    for (const char* line : {"x", "y", "z", "w"})
        bare->DisplayLog(line);
    EXPECT_EQ(bare->Shown(), "y\nz\nw");
    EXPECT_EQ(label->text, "Starting map loader\nInitializing constructor\nLoading map");
}
