#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

TEST(HeadlessLevel, ReportsTheLevelState) {
    TempDataFolder data;
    qx::LogCapture log;
    const auto file = data.path / "level.qxmap";
    // The hero spawns on a coin and an acid pool at the first checkpoint: it takes the coin and dies
    // at once, and half a second later still waits for its respawn.
    const std::string text = "2;1;1;808080FF;15;;;;;1;0;\n2;1;0;0;1;1;;\n2;2;10;0;1;1;;\n6;3;0;0;1;1;;\n"
                             "9;4;0;0;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, std::string(text)));
    qx::Engine engine;
    HeadlessOptions options;
    options.map = file.string();
    options.steps = 30;
    const nlohmann::json summary = RunHeadless(engine, options);

    const nlohmann::json& level = summary.at("level");
    EXPECT_EQ(level["gameType"], 2);
    EXPECT_EQ(level["mode"], 0);
    EXPECT_EQ(level["stage"], 0);
    EXPECT_EQ(level["deaths"], 1);
    EXPECT_EQ(level["coins"], 1);
    EXPECT_EQ(level["won"], false);
    EXPECT_EQ(level["lives"], 1);
    EXPECT_EQ(level["hero"]["dead"], true);
}
