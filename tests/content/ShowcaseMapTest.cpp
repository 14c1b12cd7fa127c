// The world objects' showcase level plays its recording to the finish without a single warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"

TEST(ShowcaseMap, TheWorldObjectsLevelRunsSixHundredStepsToTheFinishWithNoWarnings) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, "04-world-objects.qxmap", "04-world-objects-win.txt", 600);
    // Sign, key, lock, switching platform, cookie, crumbling block, song cube, bumper, hint sign,
    // portal and use portal.
    for (const char* code : {"17", "18", "19", "22", "23", "24", "25", "26", "29", "30", "31"})
        EXPECT_TRUE(summary["types"].contains(code)) << code;
    EXPECT_EQ(summary["level"]["won"], true);
    EXPECT_EQ(summary["level"]["deaths"], 0);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
}
