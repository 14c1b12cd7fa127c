// Map files other apps hand over are copied into the maps folder.
#include <gtest/gtest.h>

#include "foundation/MyFileManager.h"
#include "mapdata/DeepLinkProcessor.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/OpenedLinks.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

#include <filesystem>

namespace {

// Points the static maps root at a temporary folder and records each import announcement. Root,
// launched flag, start link and link listeners are static and outlive a test, so the destructor
// has to put them back or the next test starts with leftovers.
class ImportTest : public ::testing::Test {
protected:
    ImportTest() {
        maps = data.path / "maps";
        std::filesystem::create_directories(maps);
        oldRoot = MyFileManager::root();
        MyFileManager::root() = maps.string();
        // While this flag is set, a new processor does not take the start link, so it must be
        // false before each test.
        DeepLinkProcessor::launched = false;
        // The callback captures this; the destructor removes it by its number before the imported
        // list goes away.
        listener = DeepLinkProcessor::Imported().AddListener(
            [this](const std::string& name, const std::string& message) {
                imported.emplace_back(name, message);
            });
    }
    ~ImportTest() override {
        DeepLinkProcessor::Imported().RemoveListener(listener);
        // A processor's own listener stays registered after its engine is gone, so it has to be
        // cleared here.
        qx::OpenedLinks::LinkOpened().RemoveAllListeners();
        qx::OpenedLinks::StartLink().clear();
        DeepLinkProcessor::launched = false;
        MyFileManager::root() = oldRoot;
    }
    // Puts a file beside the maps folder, not in it, and returns its absolute path for building
    // links.
    std::string Outside(const std::string& name, const std::string& content) {
        const auto p = data.path / "downloads" / name;
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(p, content));
        return p.string();
    }
    // The marker text keeps a missing file apart from one that exists but is empty.
    std::string InMaps(const std::string& name) {
        return qx::Storage::ReadFile(maps / name).value_or("<none>");
    }

    TempDataFolder data;
    qx::LogCapture log;
    std::filesystem::path maps;
    std::string oldRoot;
    int listener = 0;
    std::vector<std::pair<std::string, std::string>> imported;
};

TEST_F(ImportTest, FileLinksAreCopiedAsTheyAreAndAnnounced) {
    // The length is given because the content has a zero byte: one byte, five letters, the zero
    // and six letters make 13. Without it the string would end after 6 bytes, and a copy cut short
    // at the zero could go unnoticed.
    const std::string path = Outside("castle.qxmap", std::string("\x89QXMap\0binary", 13));
    // The path begins with a slash, so the link has three in a row and an empty host part.
    ASSERT_EQ(DeepLinkProcessor::ProcessDeepLink("file://" + path), "castle.qxmap");
    EXPECT_EQ(InMaps("castle.qxmap"), std::string("\x89QXMap\0binary", 13));
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported[0].second, "Successfully imported castle.qxmap!\nCheck constructor.");

    // Percent escapes and the one-slash form name the same kind of file.
    const std::string spaced = Outside("my level.txt", "any content");
    // The escape is in the link only; the file on disk has a real space, and so do the returned
    // name and the copy.
    const std::string escaped = std::filesystem::path(spaced).parent_path().string() + "/my%20level.txt";
    EXPECT_EQ(DeepLinkProcessor::ProcessDeepLink("file:" + escaped), "my level.txt");
    EXPECT_EQ(InMaps("my level.txt"), "any content");
}

TEST_F(ImportTest, AMapOfTheSameNameIsKept) {
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(maps / "castle.qxmap", "mine"));
    const std::string path = Outside("castle.qxmap", "theirs");
    // Numbering starts at 2 and takes the next free name, so opening one link twice gives two
    // copies, (2) and then (3). The file already there is left untouched.
    EXPECT_EQ(DeepLinkProcessor::ProcessDeepLink("file://" + path), "castle (2).qxmap");
    EXPECT_EQ(DeepLinkProcessor::ProcessDeepLink("file://" + path), "castle (3).qxmap");
    EXPECT_EQ(InMaps("castle.qxmap"), "mine");
    EXPECT_EQ(InMaps("castle (2).qxmap"), "theirs");
    ASSERT_EQ(imported.size(), 2u);
    EXPECT_EQ(imported[1].second, "Successfully imported castle (3).qxmap!\nCheck constructor.");
}

TEST_F(ImportTest, LinksThatAreNotFilesOrNameNoFileAreRefused) {
    // This file really exists, so the links built on its path are refused for their form and not
    // because there is nothing to read.
    const std::string path = Outside("castle.qxmap", "x");
    const std::vector<std::string> refused = {
        "https://example.org/castle.qxmap",
        "FILE://" + path,       // the scheme is matched as written
        "file://" + path + "/", // no file name
        "file://" + data.path.string() + "/downloads/..",
        "file://" + data.path.string() + "/downloads/.",
        "file://otherhost" + path,
        "file://" + data.path.string() + "/missing.qxmap",
        "content://provider/castle.qxmap", // no provider on this platform: cannot be read
        "file:",
    };
    for (const std::string& link : refused) {
        SCOPED_TRACE(link);
        EXPECT_EQ(DeepLinkProcessor::ProcessDeepLink(link), std::nullopt);
    }
    EXPECT_TRUE(imported.empty());
    // A refused link must leave no trace: no announcement, and no file or folder in maps.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(maps), {}), 0);
    EXPECT_TRUE(log.Contains("cannot read"));
    // Both kinds of slash are rejected whatever the platform. Two dots are a problem only as the
    // whole name, which is why "a..b.qxmap" below passes.
    for (std::string_view bad : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_FALSE(DeepLinkProcessor::IsFileName(bad)) << bad;
    EXPECT_TRUE(DeepLinkProcessor::IsFileName("a..b.qxmap"));
}

TEST_F(ImportTest, TheStartLinkIsTakenOnceAndLaterLinksAsTheyCome) {
    qx::OpenedLinks::StartLink() = "file://" + Outside("start.qxmap", "s");
    const std::string later = "file://" + Outside("later.qxmap", "l");
    {
        qx::Engine engine;
        // Adding the component is enough: the start link is imported before this call returns,
        // with no engine step.
        engine.CreateGameObject("links")->AddComponent<DeepLinkProcessor>();
        EXPECT_EQ(InMaps("start.qxmap"), "s");
        engine.CreateGameObject("again")->AddComponent<DeepLinkProcessor>(); // a second scene's copy
    }
    // Still one import: the second processor found the launched flag set and left the start link
    // alone.
    EXPECT_EQ(imported.size(), 1u);
    // Two processors were added and the engine has been destroyed, yet exactly one listener
    // remains. It must therefore not depend on either component.
    EXPECT_EQ(qx::OpenedLinks::LinkOpened().ListenerCount(), 1u); // outlives the scene
    qx::OpenedLinks::LinkOpened().Invoke(later);
    EXPECT_EQ(InMaps("later.qxmap"), "l");
    EXPECT_EQ(imported.size(), 2u);
}

} // namespace
