// The challenge levels "cm1".."cm16": each scene plays its own map cleanly, keeps its progress and its
// shared room under its own name, and is won by a recorded run; the tasks it marks are the ones met.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "gameplay/TaskManagerScr.h"
#include "gameplay/WinScreenScr.h"
#include "mapdata/SaveLoadMap.h"
#include "multiplayer/GameNetScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
struct Level {
    int id;
    int steps;     // enough for the recording to reach the finish and the win panel to open
    bool allTasks; // the recording takes every coin, never dies and beats the time
};
const Level kLevels[] = {
    {1, 700, true}, {2, 900, true}, {3, 800, true}, {4, 800, true}, {5, 600, true},
    {6, 700, true}, {7, 800, true}, {8, 650, true}, {9, 600, true},
    {10, 850, true}, {11, 700, true}, {12, 800, true}, {13, 650, true}, {14, 700, true},
    {15, 700, true}, {16, 850, true},
};

std::string SceneOf(int id) {
    return MyConst::CM + std::to_string(id);
}

std::string InputOf(const std::string& name) {
    return (qx::test::TestsDir() / "content" / "inputs" / "challenge" / name).string();
}

// One challenge scene played in its own data folder; the engine stays loaded so a test can look at
// the level afterwards.
struct LevelRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary; // the level controller's

    LevelRun(int id, const std::string& input, int steps) {
        HeadlessOptions options;
        options.scene = SceneOf(id);
        if (!input.empty()) options.input = InputOf(input);
        options.steps = steps;
        options.saveProgress = true; // the tests read the marks a win leaves
        RunHeadless(engine, options);
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
};
} // namespace

TEST(ChallengeLevels, EachPlaysItsOwnMapCleanlyFor600Steps) {
    for (const Level& level : kLevels) {
        const std::string name = SceneOf(level.id);
        SCOPED_TRACE(name);
        const LevelRun run(level.id, "", 600);
        const nlohmann::json& summary = run.summary;
        for (const auto& line : run.log.Lines())
            EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        ASSERT_TRUE(GameScr::instance);
        EXPECT_EQ(GameScr::instance->levelName, name);
        EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_CM);
        EXPECT_EQ(GameNetScr::LevelKey(), "solo" + name) << "the level's shared solo room";
        ASSERT_TRUE(SaveLoadMap::instance);
        const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
        EXPECT_NE(played.find("maps/challenge/"), std::string::npos) << played;
        EXPECT_GE(summary["checkpoints"].get<int>(), 2) << "a start and a finish";
        EXPECT_GT(summary["coinsInLevel"].get<int>(), 0) << "coins for the coin task";
        EXPECT_FALSE(summary["won"].get<bool>()) << "nobody wins standing still";
        ASSERT_TRUE(TaskManagerScr::instance);
        EXPECT_EQ(TaskManagerScr::instance->coinList.size(), summary["coinsInLevel"].get<size_t>());
        EXPECT_TRUE(TaskManagerScr::instance->IsWinDeath());
    }
}

TEST(ChallengeLevels, EachIsWonByItsRecordingAndMarksItsTasks) {
    for (const Level& level : kLevels) {
        const std::string name = SceneOf(level.id);
        SCOPED_TRACE(name);
        const LevelRun run(level.id, name + "-win.txt", level.steps);
        const nlohmann::json& summary = run.summary;
        EXPECT_TRUE(summary["won"].get<bool>());
        const LevelWinSaveInfo saved = SaveManager::GetLevelSaveInfo(std::to_string(level.id), true);
        EXPECT_TRUE(saved.complite) << "the level is marked completed";
        if (level.allTasks) {
            EXPECT_EQ(summary["deaths"], 0);
            EXPECT_EQ(summary["coins"], summary["coinsInLevel"]);
            EXPECT_TRUE(saved.c);
            EXPECT_TRUE(saved.d);
            EXPECT_TRUE(saved.t);
            EXPECT_TRUE(saved.all);
        }
    }
}

TEST(ChallengeLevels, AMissedTaskIsNotMarked) {
    // Level 1 run three ways that each miss one task and still finish.
    struct Row {
        const char* input;
        int steps;
        bool c, d, t;
    };
    const Row rows[] = {
        {"cm1-skip-coin.txt", 900, false, true, true},
        {"cm1-acid.txt", 1200, true, false, true},
        {"cm1-slow.txt", 1900, true, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        const LevelRun run(1, row.input, row.steps);
        const nlohmann::json& summary = run.summary;
        ASSERT_TRUE(summary["won"].get<bool>());
        const LevelWinSaveInfo saved = SaveManager::GetLevelSaveInfo("1", true);
        EXPECT_TRUE(saved.complite);
        EXPECT_EQ(saved.c, row.c);
        EXPECT_EQ(saved.d, row.d);
        EXPECT_EQ(saved.t, row.t);
        EXPECT_FALSE(saved.all);
        EXPECT_FALSE(SaveManager::GetLevelSaveInfo("2", true).complite) << "only the level played";
    }
}

TEST(ChallengeLevels, ATeamGameKeepsTheRoomsLevelNameAndSharedLives) {
    GameScr::mode = 1;
    const LevelRun run(1, "", 30);
    GameScr::mode = 0;
    const nlohmann::json& summary = run.summary;
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->levelName, "cm1");
    EXPECT_EQ(summary["lives"], MyConst::TEAM_LIVES);
    EXPECT_EQ(summary["hero"]["dead"], false) << "a team scene played without its room keeps its hero";
}

TEST(ChallengeLevels, TheTimedPartsStopAHeroWhoIgnoresTheirTiming) {
    {
        // Level 11 opens its second gate for 1.2 seconds: running alone comes too late, and the gate
        // is ice, which no wall jump holds on to.
        const LevelRun run(11, "cm11-no-dash.txt", 600);
        EXPECT_FALSE(run.summary["won"].get<bool>());
        EXPECT_EQ(run.summary["deaths"], 0);
        EXPECT_LT(run.summary["hero"]["position"][0].get<double>(), 33.5) << "held before the gate";
    }
    {
        // Level 15's crushers are out of step with a run that does not wait for them.
        const LevelRun run(15, "cm15-no-wait.txt", 330);
        EXPECT_GE(run.summary["deaths"].get<int>(), 1);
        EXPECT_EQ(run.summary["stage"], 0) << "crushed before the first checkpoint";
    }
}

TEST(ChallengeLevels, AWonLevelsNextButtonGoesOnUntilTheLast) {
    const std::vector<std::string> order = qx::Engine::BuildOrder();
    const auto at = [&order](int id) {
        return std::find(order.begin(), order.end(), SceneOf(id)) - order.begin();
    };
    for (const Level& level : kLevels) {
        if (level.id == 1) continue;
        EXPECT_EQ(at(level.id), at(level.id - 1) + 1) << SceneOf(level.id);
    }

    struct Row {
        int id;
        bool next; // the win panel offers the next level
    };
    for (const Row row : {Row{1, true}, Row{16, false}}) {
        SCOPED_TRACE(SceneOf(row.id));
        LevelRun run(row.id, SceneOf(row.id) + "-win.txt", kLevels[row.id - 1].steps);
        ASSERT_TRUE(run.summary["won"].get<bool>());
        WinScreenScr* win = run.engine.FindObjectOfType<WinScreenScr>(true);
        ASSERT_TRUE(win && win->nextLevel);
        EXPECT_EQ(win->nextLevel->activeSelf(), row.next);
        if (!row.next) continue;
        ASSERT_TRUE(GameUIScr::instance);
        GameUIScr::instance->clkNextLevel();
        run.engine.Step();
        EXPECT_EQ(run.engine.ActiveSceneName(), SceneOf(row.id + 1));
        ASSERT_TRUE(GameScr::instance);
        EXPECT_EQ(GameScr::instance->levelName, SceneOf(row.id + 1));
    }
}
