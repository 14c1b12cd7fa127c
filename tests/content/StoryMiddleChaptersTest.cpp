// The middle story chapters as levels: each scene plays its own map cleanly, and a recorded run wins
// it, leaving the progress that continues in the next chapter.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "story/BossLog1.h"
#include "story/HistorianBot.h"
#include "story/StoryScr.h"
#include "support/ScenePath.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
struct Chapter {
    const char* scene;
    int level;  // the chapter controller's
    int steps;  // enough for the recording to reach the finish, not for the next chapter to load
};
const Chapter kChapters[] = {
    {"story3", 4, 640},
    {"story7", 8, 1100},
};

// One chapter scene played in its own data folder; the engine stays loaded so a test can look at
// the level afterwards.
struct ChapterRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;  // the level controller's

    ChapterRun(const Chapter& c, bool recorded, int steps, const char* recording = "win") {
        HeadlessOptions options;
        options.scene = c.scene;
        if (recorded)
            options.input = (qx::test::TestsDir() / "content" / "inputs" /
                             (std::string(c.scene) + "-" + recording + ".txt")).string();
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
};
} // namespace

TEST(StoryMiddleChapters, EachPlaysItsOwnMapCleanlyFor600Steps) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c, false, 600);
        for (const auto& line : run.log.Lines())
            EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        ASSERT_TRUE(GameScr::instance && StoryScr::instance);
        EXPECT_EQ(StoryScr::instance->level, c.level);
        ASSERT_TRUE(SaveLoadMap::instance);
        const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
        EXPECT_NE(played.find(std::string("maps/story/") + c.scene), std::string::npos) << played;
        EXPECT_FALSE(run.summary["won"].get<bool>()) << "nobody wins standing still";
        EXPECT_FALSE(run.summary["hero"]["dead"].get<bool>());
    }
}

TEST(StoryMiddleChapters, EachIsWonByItsRecordingAndMovesTheStoryOn) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c, true, c.steps);
        for (const auto& line : run.log.Lines())
            EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        EXPECT_TRUE(run.summary["won"].get<bool>());
        EXPECT_EQ(run.summary["deaths"], 0);
        EXPECT_EQ(SaveManager::GetStoryMaxLevel(), c.level);
        int level = 0, stage = -1;
        SaveManager::LoadNowStoryStageAndCP(level, stage, false);
        EXPECT_EQ(level, c.level + 1) << "continues at the next chapter";
        EXPECT_EQ(stage, 0);
    }
}

TEST(StoryMiddleChapters, TheWorkshopHandsOutTheHookOnlyThroughItsMachine) {
    const Chapter& workshop = kChapters[0];
    {
        const ChapterRun standing(workshop, false, 60);
        EXPECT_FALSE(standing.summary["abilities"]["hook"].get<bool>());
    }
    {
        // Past the machine's plate and the pedestal, before the first pool.
        const ChapterRun run(workshop, true, 360);
        EXPECT_TRUE(run.summary["abilities"]["hook"].get<bool>());
    }
    // Continued from the checkpoint beyond the workshop, the hook comes along.
    SaveManager::check_point_ID_when_continue = 3;
    const ChapterRun continued(workshop, false, 30);
    SaveManager::check_point_ID_when_continue = -1;
    EXPECT_TRUE(continued.summary["abilities"]["hook"].get<bool>());
    EXPECT_GT(continued.summary["hero"]["position"][0].get<double>(), 50) << "at that checkpoint";
}

TEST(StoryMiddleChapters, TheCrusherIsBeatenAtItsControlInTheRecordedRun) {
    const Chapter& chase = kChapters[1];
    {
        const ChapterRun standing(chase, false, 60);
        ASSERT_TRUE(standing.engine.FindObjectOfType<BossLog1>());
        EXPECT_EQ(standing.engine.FindObjectOfType<BossLog1>()->mode, BossLog1::kWaiting) << "it waits for the hero";
    }
    const ChapterRun run(chase, true, chase.steps);
    const BossLog1* boss = run.engine.FindObjectOfType<BossLog1>(true);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->mode, BossLog1::kStopped);
    EXPECT_LT(boss->transform()->position().x, 86) << "stopped behind its control";
}

TEST(StoryMiddleChapters, AFallIntoTheRavineIsCaughtCarriedHomeAndTheRobotSaysSo) {
    const ChapterRun run(kChapters[1], true, 520, "fall");
    EXPECT_EQ(run.summary["deaths"], 0) << "caught, not dead";
    const auto& hero = run.summary["hero"]["position"];
    EXPECT_NEAR(hero[0].get<double>(), 41.5, 0.3) << "back on the ravine's near lip";
    EXPECT_NEAR(hero[1].get<double>(), 0.4, 0.1);
    const auto* robot = run.engine.Find("GuideRavine");
    ASSERT_TRUE(robot && robot->GetComponent<HistorianBot>());
    EXPECT_EQ(robot->GetComponent<HistorianBot>()->text[0], qx::Localization::GetText("historian_story7_h1_1"));
}


TEST(StoryMiddleChapters, TheCrushersButtonCallsTheLiftWhichOpensThenCarriesTheHeroUpToTheEnd) {
    const Chapter& chase = kChapters[1];
    struct Moment {
        int steps;
        bool open;    // both doors shown open
        bool lampOn;  // the lift's engine lamp
        bool won;
    };
    // Before the button the lift stands shut with its lamp lit (it is on its way); a second after the
    // button it opens; aboard, it shuts and climbs, and the ride wins the chapter.
    const Moment moments[] = {{600, false, true, false}, {880, true, false, false}, {1000, false, true, false},
                              {1095, false, true, true}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.steps);
        ChapterRun run(chase, true, m.steps);
        for (const char* door : {"Lift/openL", "Lift/openR"}) {
            qx::GameObject* go = FindPath(run.engine, door);
            ASSERT_NE(go, nullptr) << door;
            EXPECT_EQ(go->activeSelf(), m.open) << door;
        }
        ASSERT_NE(FindPath(run.engine, "Lift/lampOn"), nullptr);
        EXPECT_EQ(FindPath(run.engine, "Lift/lampOn")->activeSelf(), m.lampOn);
        EXPECT_EQ(run.summary["won"].get<bool>(), m.won);
        if (m.steps < 1000) continue;
        const float car = FindPath(run.engine, "Lift")->transform()->position().y;
        const double hero = run.summary["hero"]["position"][1].get<double>();
        EXPECT_GT(car, 5.f) << "up the shaft";
        EXPECT_NEAR(hero - car, 0.415, 0.05) << "with the hero standing in it";
    }
}

TEST(StoryMiddleChapters, TheWorksBoardCountsUpInWholeNumbersAndNeverStops) {
    const Chapter& chase = kChapters[1];
    std::vector<int64_t> seen;
    for (int steps : {1, 60, 120, 240}) {
        ChapterRun run(chase, false, steps);
        qx::GameObject* count = FindPath(run.engine, "Board/count");
        ASSERT_NE(count, nullptr);
        const std::string& text = count->GetComponent<qx::TextMesh>()->text;
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        seen.push_back(std::stoll(text));
    }
    EXPECT_EQ(seen[0], 1048576) << "the number the scene gives it";
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
    // 0.7 s a count of 1 to 9: in four seconds (240 steps) five counts at least and nine at most each.
    EXPECT_GE(seen[3] - seen[0], 5);
    EXPECT_LE(seen[3] - seen[0], 5 * 9);
}
