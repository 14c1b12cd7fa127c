// Chapter 7, the scrap yard, as a level: the booths' colours arm the hero against the scrap, the
// finger shows the big robot, the ravine's platform catches a fall, the crusher sinks in the acid
// and the lift's ride ends the chapter into the next one.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "story/BossLog1.h"
#include "story/HistorianBot.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
constexpr int kLevel = 7;
// Enough for the lift's flight to end the chapter, not for the next chapter to load.
constexpr int kWinSteps = 3020;

// The chapter played in its own data folder; the engine stays loaded so a test can look at the level.
struct YardRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;

    YardRun(const char* recording, int steps, int continueAt = -1) {
        HeadlessOptions options;
        options.scene = "story6";
        if (*recording)
            options.input =
                (qx::test::TestsDir() / "content" / "inputs" / (std::string("story6-") + recording + ".txt")).string();
        options.steps = steps;
        options.saveProgress = true;
        SaveManager::check_point_ID_when_continue = continueAt;
        RunHeadless(engine, options);
        SaveManager::check_point_ID_when_continue = -1;
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }

    void ExpectNoWarning() const {
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    }
    int Armor() const {
        PlayerGOscr* player = PlayerGOscr::instance.get();
        return player && player->hs ? player->hs->armor : -1;
    }
    // An object of the scene by its root's name and the path below it; null when the root is hidden.
    const qx::GameObject* Object(const char* root, const char* path = "") const {
        const qx::GameObject* go = engine.Find(root);
        if (!go || !*path) return go;
        const qx::Transform* child = go->transform()->Find(path);
        return child ? child->gameObject() : nullptr;
    }
    bool Shown(const char* root, const char* path = "") const {
        const qx::GameObject* go = Object(root, path);
        return go && go->activeInHierarchy();
    }
    double HeroX() const { return summary["hero"]["position"][0].get<double>(); }
};
} // namespace

TEST(Story6Chapter, PlaysItsOwnMapCleanlyFor600Steps) {
    const YardRun run("", 600);
    run.ExpectNoWarning();
    ASSERT_TRUE(GameScr::instance && StoryScr::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    ASSERT_TRUE(SaveLoadMap::instance);
    const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
    EXPECT_NE(played.find("maps/story/story6"), std::string::npos) << played;
    EXPECT_FALSE(run.summary["won"].get<bool>()) << "nobody wins standing still";
    EXPECT_FALSE(run.summary["hero"]["dead"].get<bool>());
    EXPECT_EQ(run.Armor(), 0) << "the hero's own colours are no armour";
    const BossLog1* boss = run.engine.FindObjectOfType<BossLog1>(true);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->mode, BossLog1::kWaiting) << "the crusher waits for the hero";
}

TEST(Story6Chapter, TheRecordedRunWinsWithoutADeathAndMovesTheStoryOn) {
    const YardRun run("win", kWinSteps);
    run.ExpectNoWarning();
    EXPECT_TRUE(run.summary["won"].get<bool>());
    EXPECT_EQ(run.summary["deaths"], 0);
    EXPECT_EQ(run.Armor(), 1) << "dressed in the robot's colours";
    const BossLog1* boss = run.engine.FindObjectOfType<BossLog1>(true);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->mode, BossLog1::kFallen) << "the crusher is beaten in the acid";
    EXPECT_TRUE(run.Shown("SunkDrum"));
    EXPECT_GT(run.summary["hero"]["position"][1].get<double>(), 20) << "carried up the shaft";
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
    int level = 0, stage = -1;
    SaveManager::LoadNowStoryStageAndCP(level, stage, false);
    EXPECT_EQ(level, kLevel + 1) << "continues at the next chapter";
    EXPECT_EQ(stage, 0);
}

TEST(Story6Chapter, OnlyBothColoursOfTheRobotArmourTheHeroAgainstTheScrap) {
    {
        // Past the booths, before the scrap: blue body and orange trousers.
        const YardRun run("win", 215);
        EXPECT_EQ(run.Armor(), 1);
    }
    {
        // Orange trousers on a red body: no armour, and the scrap hits.
        const YardRun early("wrong", 215);
        EXPECT_EQ(early.Armor(), 0);
        const YardRun run("wrong", 600);
        EXPECT_GT(run.summary["deaths"].get<int>(), 0);
    }
}

TEST(Story6Chapter, TheFingerShowsOnlyOnceTheBigRobotHasComeLeft) {
    {
        const YardRun before("win", 380);
        ASSERT_TRUE(before.Object("BigGuide", "figure/finger"));
        EXPECT_FALSE(before.Shown("BigGuide", "figure/finger")) << "not asked for yet";
    }
    const YardRun run("win", 480);
    EXPECT_TRUE(run.Shown("BigGuide", "figure/finger"));
    const qx::GameObject* figure = run.Object("BigGuide", "figure");
    ASSERT_TRUE(figure);
    EXPECT_LT(figure->transform()->localPosition().x, 3.5f) << "the robot floated towards the hero";
}

TEST(Story6Chapter, AFallIntoTheRavineIsCaughtAndCarriedBack) {
    const YardRun run("fall", 720);
    EXPECT_EQ(run.summary["deaths"], 0) << "caught, not dead";
    const auto& hero = run.summary["hero"]["position"];
    EXPECT_NEAR(hero[0].get<double>(), 59.5, 0.3) << "back on the ravine's near lip";
    EXPECT_NEAR(hero[1].get<double>(), 0.415, 0.1);
    const qx::GameObject* robot = run.engine.Find("BigGuide");
    ASSERT_TRUE(robot && robot->GetComponent<HistorianBot>());
    EXPECT_EQ(robot->GetComponent<HistorianBot>()->text[0], qx::Localization::GetText("historian_story7_h1_1"));
}

TEST(Story6Chapter, AContinueStartsAtTheSavedCheckpointWithTheCrusherStillAsleep) {
    const struct {
        int stage;
        double x;
    } cases[] = {{1, 43}, {2, 69.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        const YardRun run("", 30, c.stage);
        run.ExpectNoWarning();
        EXPECT_NEAR(run.HeroX(), c.x, 0.6);
        const BossLog1* boss = run.engine.FindObjectOfType<BossLog1>(true);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->mode, BossLog1::kWaiting);
        EXPECT_TRUE(run.Shown("BossStart")) << "the way on still wakes it";
    }
}
