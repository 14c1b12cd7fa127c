/*
 * Writes a small map by hand, runs it headless for two steps and compares the JSON summary with
 * the values put into the text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

TEST(HeadlessMap, SummarisesTheLoadedMap) {
    TempDataFolder data;
    const auto file = data.path / "elsewhere" / "level.qxmap";
    // The first line is the header, with the last words between its two L marks; the four lines
    // after it are the records.
    const std::string text = "2;1;0;336699FF;20;;;-5;-6;0;1;L;Bye;L;\n"
                             "0;1;0;0;1;1;;\n4;2;0;0;3;2;;\n0;3;0;0;1;1;;\n2;4;0;0;1;1;;\n";
    ASSERT_TRUE(
        qx::Storage::WriteFileAtomic(file, std::string(qx::AsText(MapFormat::WriteMapFile(text, "")))));
    qx::Engine engine;
    HeadlessOptions options;
    options.map = file.string();
    options.steps = 2;
    const nlohmann::json summary = RunHeadless(engine, options);

    EXPECT_EQ(summary["objects"], 4);
    EXPECT_EQ(summary["steps"], 2);
    // Records 1 and 3 have code 0, record 2 code 4 and record 4 code 2: 2 + 1 + 1 gives the 4
    // objects.
    EXPECT_EQ(summary["types"], (nlohmann::json{{"0", 2}, {"2", 1}, {"4", 1}}));
    const auto& h = summary["header"];
    EXPECT_EQ(h["isHook"], false);
    EXPECT_EQ(h["skyColor"], "336699FF");
    EXPECT_EQ(h["cameraSize"], 20);
    EXPECT_EQ(h["minX"], -5);
    // 100000 stands nowhere in the map text, so this checks a default.
    EXPECT_EQ(h["maxX"], 100000);
    EXPECT_EQ(h["graveMode"], 0);
    EXPECT_EQ(h["CPmode"], 1);
    EXPECT_EQ(h["lastWords"], "Bye");
}
