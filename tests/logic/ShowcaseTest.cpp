// The logic showcase levels, played without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "logic/TextObj.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"


// Each row replays the same input from the start in a new engine and only the number of steps
// differs, so the rows can't influence one another. The first stops while the hero is still held
// by the wall, the second runs on until the level is won.
TEST(LogicShowcase, TheHeroRunsIntoTheTriggerAndThePausedPushCarriesItOverTheWall) {
    struct Row {
        int steps;
        bool over, won;
    } rows[] = {
        {150, false, false}, // at the wall, the pause still running
        {900, true, true},
    };
    for (const Row& row : rows) {
        TempDataFolder data;
        // The capture is set up before the engine and outlives it, so warnings from loading the
        // level count as well as those from play.
        qx::LogCapture log;
        qx::Engine engine;
        const nlohmann::json summary =
            PlaySample(engine, "06-logic-blocks.qxmap", "06-logic-blocks-win.txt", row.steps);
        SCOPED_TRACE(row.steps);
        const double x = summary["hero"]["position"][0].get<double>();
        // The comparison itself is matched with `over`: at 150 steps x must not exceed 16.5, at
        // 900 it must.
        EXPECT_EQ(x > 16.5, row.over) << x;
        EXPECT_EQ(summary["level"]["won"], row.won);
        EXPECT_EQ(summary["level"]["deaths"], 0);
        EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    }
}

TEST(LogicShowcase, TheControlsLevelRunsEveryBlockWithoutAWarning) {
    TempDataFolder data;
    qx::LogCapture log;
    // The engine has to stay in scope to the end, because the checks after the run read live
    // objects through GameScr and SaveLoadMap.
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, "07-logic-controls.qxmap", "", 300);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    for (int code : {66, 68, 78, 79, 87, 88, 89, 94, 101})
        EXPECT_TRUE(summary["types"].contains(std::to_string(code))) << code;
    // The platform reached its far point: the point-reach trigger took the dash away.
    EXPECT_FALSE(GameScr::instance->isDash);
    EXPECT_EQ(SaveLoadMap::instance->GetObject("28")->GetComponent<TextObj>()->Shown(), "Logic 6 blocks");
    // The magnet drew the crate towards itself.
    EXPECT_LT(SaveLoadMap::instance->GetObject("30")->transform()->position().x, 14.5f);
}
