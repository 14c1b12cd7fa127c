// The guide robot and the dialogue areas in a chapter: lines shown on taps, the talk hysteresis, the
// hero counted once over its colliders, events on given lines and the use button's restart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Text.h"
#include "story/DialogPlace.h"
#include "story/HistorianBot.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"

using nlohmann::json;

namespace {
// Every test starts in the loaded story0 with its intro finished, and uses that scene's own
// dialogue box and hero. A robot, a dialogue area or a line event is then added, and the test
// moves the hero, taps the box, presses the use button or calls the trigger handlers directly.
// Results are mostly read through Shown(), the line now on screen.
struct DialogSourcesTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
    void SetUp() override {
        engine.LoadSceneNow("story0");
        FinishIntro(engine);
        engine.Step();
        // The helpers below use the box and the hero without checking them, so a fatal failure
        // here keeps the test body from running on null pointers.
        ASSERT_TRUE(GameUIScr::instance && Box() && Hero());
    }
    static Dialog* Box() { return GameUIScr::instance ? GameUIScr::instance->GetDialog() : nullptr; }
    static HeroScr* Hero() { return PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr; }
    static qx::Collider2D* HeroBody() { return Hero()->GetComponent<qx::Collider2D>(); }
    static std::string Shown() {
        // A closed box gets its own word, so that it cannot be mistaken for an open box with an
        // empty line.
        return Box()->isShow() && Box()->text ? Box()->text->text : std::string("<closed>");
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }
    // A robot standing still at (x, hero height) whose area reaches two tiles either side.
    HistorianBot* Robot(float x, std::vector<std::string> lines) {
        // At the hero's own height, the distance between the two is purely the difference in x.
        const float y = Hero()->getPos().y;
        json node{{"name", "robot"},
                  {"position", {x, y}},
                  {"components",
                   {{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                    {{"type", "HistorianBot"}, {"text", lines}, {"speed", 0}, {"robot", "figure"}}}},
                  {"children", {{{"name", "figure"}}}}};
        return engine.InstantiateJson(node, "test robot")->GetComponent<HistorianBot>();
    }
};
} // namespace

TEST_F(DialogSourcesTest, ARobotBlockedAtALineKeepsShowingItAndNeverEnds) {
    HistorianBot* bot = Robot(30, {"one", "two", "three"});
    // The block is a line index counted from 0, so 2 holds the dialogue at "three". Two taps reach
    // it and the other two must leave it there.
    bot->blockDialog = 2;
    Box()->ShowDialog(bot);
    std::vector<std::string> seen{Shown()};
    for (int tap = 0; tap < 4; ++tap) {
        Box()->Click();
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two", "three", "three", "three"}));
    EXPECT_NE(bot->GetDialogStep(), -1);
}

TEST_F(DialogSourcesTest, TheRobotTalksUnder16UnitsAndStopsOnlyAt18) {
    const float x = 8; // clear of the chapter's own robots
    HistorianBot* bot = Robot(x, {"hello", "more"});
    struct Row {
        float distance;
        bool talking;
    };
    // The order matters, since 1.7 appears twice with opposite answers: after 1.5 the talk goes
    // on, after 1.8 it stays off until the hero is close again. Each row inherits the state left
    // by the one before.
    const Row rows[] = {{2.f, false}, {1.5f, true}, {1.7f, true}, {1.8f, false}, {1.7f, false}, {1.5f, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        Hero()->setPosTo({x + row.distance, Hero()->getPos().y, 0});
        Steps(30);
        EXPECT_EQ(bot->isActive, row.talking);
        EXPECT_EQ(Box()->isShow(), row.talking);
    }
    // Leaving the area closes it at once.
    Hero()->setPosTo({x + 6, Hero()->getPos().y, 0});
    Steps(5);
    EXPECT_FALSE(bot->isActive);
    EXPECT_FALSE(Box()->isShow());
}

TEST_F(DialogSourcesTest, TheUseButtonStartsTheShownDialogueAgain) {
    HistorianBot* bot = Robot(8, {"first", "second", "third"});
    Hero()->setPosTo({9, Hero()->getPos().y, 0});
    Steps(10);
    ASSERT_EQ(Shown(), "first");
    Box()->Click();
    ASSERT_EQ(Shown(), "second");
    // Press and release follow each other with no step between, so the restart has to happen
    // within these calls.
    GameUIScr::instance->dUse();
    GameUIScr::instance->uUse();
    EXPECT_EQ(Shown(), "first");
    EXPECT_EQ(bot->step, 1);

    // The same for a dialogue area.
    auto* place = engine.CreateGameObject("place")->AddComponent<DialogPlace>();
    place->text = {"a", "b"};
    // Opened directly, the area takes over the box from the robot, which the hero is still
    // standing beside.
    place->show();
    Box()->Click();
    ASSERT_EQ(Shown(), "b");
    GameUIScr::instance->dUse();
    GameUIScr::instance->uUse();
    EXPECT_EQ(Shown(), "a");
}

TEST_F(DialogSourcesTest, ADialogueAreaStaysOpenUntilTheLastOfTheHerosCollidersHasLeft) {
    auto* place = engine.CreateGameObject("place")->AddComponent<DialogPlace>();
    place->text = {"stay a while", "and listen"};
    qx::Collider2D* body = HeroBody();
    place->OnTriggerEnter2D(body);
    // The count goes up per entry, not per distinct collider, so passing the same body twice
    // stands in for a hero with two.
    place->OnTriggerEnter2D(body); // a second collider of the same hero
    Steps(10);
    EXPECT_EQ(Shown(), "stay a while");
    EXPECT_EQ(place->col_count, 2);
    place->OnTriggerExit2D(body);
    Steps(10);
    EXPECT_EQ(Shown(), "stay a while") << "one collider is still inside";
    // The tap moves on to the second line, so the step of 0 checked at the end shows a real reset.
    Box()->Click();
    place->OnTriggerExit2D(body);
    Steps(10);
    EXPECT_EQ(Shown(), "<closed>");
    EXPECT_EQ(place->step, 0) << "it starts again next time";
    EXPECT_FALSE(place->isActive);
}

TEST_F(DialogSourcesTest, LineEventsFireOnTheirLineOnceOrEveryTimeAndAfterTheirWait) {
    struct Row {
        int step;
        bool once;
        float wait;
        std::vector<int> lines;
        int firedAtOnce, firedLater;
    };
    const Row rows[] = {
        {-1, true, 0, {0, 1, 2, 0}, 1, 1}, // any line, once: the first
        {-1, false, 0, {0, 1, 2}, 3, 3},   // any line, every time
        {2, true, 0, {0, 1, 2, 2}, 1, 1},  // only its line
        {1, true, 0.5f, {0, 1, 1}, 0, 1},  // after its wait, still once
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "step " << row.step << " once " << row.once << " wait " << row.wait);
        // A fresh object for each row, because a once-only event remembers that it has fired.
        auto* on = engine.CreateGameObject("on")->AddComponent<DialogEventsOnId>();
        on->step = row.step;
        on->isOnce = row.once;
        on->waitTime = row.wait;
        int fired = 0;
        on->events.AddListener([&fired] { ++fired; });
        for (int line : row.lines)
            on->DoIt(line);
        EXPECT_EQ(fired, row.firedAtOnce);
        Steps(45);
        EXPECT_EQ(fired, row.firedLater);
    }
}
