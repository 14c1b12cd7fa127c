// `quorvex FILE.qxmap`: the file the game is started with lands among the local maps.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "app/OpenedFile.h"
#include "mapdata/DeepLinkProcessor.h"
#include "mapdata/MapFormat.h"
#include "menus/LocalMaps.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/OpenedLinks.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

namespace {

class HeadlessImport : public ::testing::Test {
protected:
    // Any menu an earlier test started took the start link of the run already.
    HeadlessImport() { DeepLinkProcessor::launched = false; }
    // The start link, the listeners and the launched flag are static and outlive the fixture. Left
    // as they are, a later menu in the same process could import this test's file again, and old
    // listeners would still answer to new links.
    ~HeadlessImport() override {
        qx::OpenedLinks::StartLink().clear();
        qx::OpenedLinks::LinkOpened().RemoveAllListeners();
        DeepLinkProcessor::launched = false;
    }
    TempDataFolder data;
    qx::LogCapture log;
};

TEST_F(HeadlessImport, TheFileTheGameStartsWithIsImportedUnchanged) {
    const std::string bytes(qx::AsText(MapFormat::WriteMapFile("2;1;1;FFFFFFFF;15;;;;;1;0;\n0;1;0;0;1;1;;\n", "0;0;7")));
    // The blank and the # are there on purpose: in a link a raw # starts a fragment, so the file
    // is found only if the name is escaped on the way in and decoded again by the import.
    const auto file = data.path / "Downloads" / "my tower #1.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, bytes));
    qx::OpenedLinks::StartLink() = OpenedFileLink(file.string());
    EXPECT_TRUE(qx::OpenedLinks::StartLink().starts_with("file:///"));

    qx::Engine engine;
    HeadlessOptions options;
    options.scene = "Menu";
    options.steps = 3;
    const auto summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["scene"], "Menu");
    // ReadFile returns an optional, so a missing copy compares unequal instead of crashing. The
    // second check shows that the file is copied and not moved.
    EXPECT_EQ(qx::Storage::ReadFile(data.path / "maps" / "my tower #1.qxmap"), bytes);
    EXPECT_EQ(qx::Storage::ReadFile(file), bytes);
    const auto maps = LocalMaps::List();
    EXPECT_NE(std::find(maps.begin(), maps.end(), "my tower #1"), maps.end());
    EXPECT_TRUE(log.Contains("Successfully imported my tower #1.qxmap!"));
}

// A link passes through as it is, while a path is normalised and escaped: the blank becomes %20, %
// becomes %25, and x/.. drops out. The last case goes to a link and back.
TEST_F(HeadlessImport, ArgumentsBecomeFileLinks) {
    EXPECT_EQ(OpenedFileLink("file:///a/b.qxmap"), "file:///a/b.qxmap");
    EXPECT_EQ(OpenedFileLink("/tmp/a b%.qxmap"), "file:///tmp/a%20b%25.qxmap");
    EXPECT_EQ(OpenedFileLink("/tmp/x/../y.qxmap"), "file:///tmp/y.qxmap");
    EXPECT_EQ(qx::OpenedLinks::FileName(OpenedFileLink("/tmp/é #.qxmap")), "/tmp/é #.qxmap");
}

} // namespace
