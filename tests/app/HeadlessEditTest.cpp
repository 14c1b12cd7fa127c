// The editor run without a window by a recorded script of keys and pointer presses.
#include <gtest/gtest.h>

#include "app/Headless.h"
#include "mapdata/MapFormat.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

namespace {

TEST(HeadlessEdit, AScriptSelectsDeletesAndSaves) {
    TempDataFolder data;
    qx::LogCapture log;
    const auto map = data.path / "maps" / "cli.qxmap";
    const std::string text = "2;1;1;808080FF;15;;;;;1;0;\n0;1;2;1;1;1;;\n0;2;-2;1;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(map, qx::AsText(MapFormat::WriteMapFile(text, "0;0;7"))));
    const auto script = data.path / "edit.txt";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(script, "0 down E\n1 up E\n"
                                                     "3 down pointer 2 1\n4 up pointer 2 1\n"
                                                     "6 down Delete\n7 up Delete\n"
                                                     "9 down LeftControl\n10 down S\n11 up S\n12 up LeftControl\n"));
    qx::Engine engine;
    HeadlessOptions options;
    options.edit = "cli";
    options.input = script.string();
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["map"], "cli");
    EXPECT_EQ(summary["mode"], 2) << "Edit";
    ASSERT_EQ(summary["objects"].size(), 1u);
    EXPECT_EQ(summary["objects"][0], "0;2;-2;1;1;1;;");
    const auto saved = MapFormat::ReadMapFile(qx::AsBytes(qx::Storage::ReadFile(map).value_or("")));
    EXPECT_EQ(MapFormat::SplitTextMap(saved.mapText.value_or("")).records, std::vector<std::string>{"0;2;-2;1;1;1;;"});

    options.edit = "../escape";
    EXPECT_THROW(RunHeadless(engine, options), std::invalid_argument);
}

} // namespace
