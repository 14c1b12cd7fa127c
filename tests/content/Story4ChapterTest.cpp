// Chapter 5, the long gaps: the charger wakes the dash, every gap and wall of the level needs it, a
// recorded run wins the chapter, and a continued chapter keeps the dash.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "story/StoryScr.h"
#include "support/StoryChapterRun.h"

namespace {
const char* const kScene = "story4";
constexpr int kLevel = 5;

double HeroX(const StoryChapterRun& run) { return run.summary["hero"]["position"][0].get<double>(); }
bool HasDash(const StoryChapterRun& run) { return run.summary["abilities"]["dash"].get<bool>(); }

} // namespace

TEST(Story4Chapter, PlaysItsOwnMapCleanlyFor600StepsWithTheDashAsleep) {
    const StoryChapterRun run(kScene, 600);
    EXPECT_EQ(run.Warnings(), "");
    ASSERT_TRUE(GameScr::instance && StoryScr::instance && SaveLoadMap::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
    EXPECT_NE(played.find("maps/story/story4"), std::string::npos) << played;
    EXPECT_FALSE(run.summary["won"].get<bool>());
    EXPECT_FALSE(run.summary["hero"]["dead"].get<bool>());
    EXPECT_FALSE(HasDash(run)) << "the dash wakes only on the charger";
}

TEST(Story4Chapter, TheRecordingWinsWithEveryCoinAndTheStarAndMovesTheStoryOn) {
    const StoryChapterRun run(kScene, 610, "win");
    EXPECT_EQ(run.Warnings(), "");
    EXPECT_TRUE(run.summary["won"].get<bool>());
    EXPECT_EQ(run.summary["deaths"], 0);
    EXPECT_EQ(run.summary["coins"], run.summary["coinsInLevel"]);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("story_star5"), 1);
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
    int level = 0, stage = -1;
    SaveManager::LoadNowStoryStageAndCP(level, stage, false);
    EXPECT_EQ(level, kLevel + 1) << "continues at the next chapter";
    EXPECT_EQ(stage, 0);
}

TEST(Story4Chapter, TheChargerWakesTheDashAndSwapsItsHint) {
    // Running right from the start, a little past the charger.
    const StoryChapterRun run(kScene, 80, StoryChapterRun::Script{"0 down RightArrow\n"});
    EXPECT_TRUE(HasDash(run));
    EXPECT_GT(HeroX(run), 8);
    const qx::GameObject* dashHint = run.Root("HintDash");
    const qx::GameObject* chargerHint = run.Root("HintCharger");
    ASSERT_TRUE(dashHint && chargerHint);
    EXPECT_TRUE(dashHint->activeSelf());
    EXPECT_FALSE(chargerHint->activeSelf());
}

TEST(Story4Chapter, WithoutADashTheHeroGetsNoFurther) {
    struct Case {
        const char* what;
        const char* script;
        int steps;
        double wallLeft; // the hero stays left of it, or falls
    };
    const Case cases[] = {
        // A jump alone over the first gap falls short into the acid.
        {"first gap", "0 down RightArrow\n114 down Space\n124 up Space\n", 240, 24},
        // The recorded run without its dash at the cookie wall is held at the wall.
        {"cookie wall",
         "0 down RightArrow\n114 down Space\n124 up Space\n142 down X\n144 up X\n", 340, 32.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoryChapterRun run(kScene, c.steps, StoryChapterRun::Script{c.script});
        const bool fell = run.summary["deaths"].get<int>() > 0 || run.summary["hero"]["dead"].get<bool>();
        EXPECT_TRUE(fell || HeroX(run) < c.wallLeft) << HeroX(run);
        EXPECT_TRUE(HasDash(run)) << "past the charger, a fall keeps the dash";
    }
}

TEST(Story4Chapter, AContinuedChapterKeepsTheDashAtItsCheckpoint) {
    struct Case {
        int stage;
        double x; // the checkpoint's
    };
    for (const Case& c : {Case{1, 26}, Case{2, 55}}) {
        SCOPED_TRACE(c.stage);
        SaveManager::check_point_ID_when_continue = c.stage;
        const StoryChapterRun run(kScene, 30);
        SaveManager::check_point_ID_when_continue = -1;
        EXPECT_EQ(run.Warnings(), "");
        EXPECT_TRUE(HasDash(run)) << "the charger lies behind";
        EXPECT_NEAR(HeroX(run), c.x, 0.5);
        // And the hero set down there runs on.
        SaveManager::check_point_ID_when_continue = c.stage;
        const StoryChapterRun walked(kScene, 40, StoryChapterRun::Script{"0 down RightArrow\n"});
        SaveManager::check_point_ID_when_continue = -1;
        EXPECT_GT(HeroX(walked), c.x + 2);
    }
}
