// A downloaded floor is stored as a map file that plays, whatever form the service sent it in.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/MyFileManager.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "online/DownloadedFloor.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"
#include "platform/codecs/Deflate.h"
#include "support/TempDataFolder.h"

namespace fs = std::filesystem;

namespace {

std::string Text(const qx::Bytes& b) { return std::string(qx::AsText(b)); }
std::string Gzip(std::string_view s) { return Text(MyFileManager::Zip(s)); }

class DownloadedFloorTest : public ::testing::Test {
protected:
    // loadMap is static and outlives the fixture, so it is cleared here to keep one test's map out
    // of the next.
    ~DownloadedFloorTest() override { SaveLoadMap::loadMap.clear(); }

    // What the loader builds of a stored file: each object's name and place, in file order.
    std::vector<std::string> Played(const fs::path& file) {
        // Loads the file anew on each call, so the list describes what is on disk now. Positions
        // go through to_string and are compared to six decimals, 1.5 as 1.500000.
        SaveLoadMap::PlayMapFile(engine, file.string());
        std::vector<std::string> out;
        for (const auto& [id, go] : SaveLoadMap::instance->WorldList()) {
            if (!go) continue;
            const qx::Vector3 p = go->transform()->position();
            out.push_back(id + " " + go->name + " " + std::to_string(p.x) + "," + std::to_string(p.y));
        }
        return out;
    }

    // The order counts: target is built from data.path, and the engine, destroyed in reverse
    // order, goes before the folder its files lie in.
    TempDataFolder data;
    qx::Engine engine;
    fs::path target = data.path / "otherfloor" / "40.qxmap";
};

TEST_F(DownloadedFloorTest, ContainerAndGzipTextPlayTheSameObjects) {
    fs::create_directories(target.parent_path());
    const std::optional<std::string> mapText = qx::Content::ReadText("maps/01-first-steps.qxmap");
    ASSERT_TRUE(mapText && !mapText->empty());
    const std::string container = Text(MapFormat::WriteMapFile(*mapText, "0;0;7"));

    ASSERT_EQ(DownloadedFloor::Store(target, container, "tmpl"), DownloadedFloor::Stored::File);
    EXPECT_EQ(qx::Storage::ReadFile(target), container); // a container is kept byte for byte
    const std::vector<std::string> fromContainer = Played(target);
    // Guards the comparison below, which two empty lists would also pass.
    ASSERT_GT(fromContainer.size(), 10u);

    const struct {
        const char* name;
        std::string body;
    } compressed[] = {{"GZip text", Gzip(*mapText)}, {"GZip container", Gzip(container)}};
    for (const auto& c : compressed) {
        SCOPED_TRACE(c.name);
        // With the earlier file gone, what plays next must come from this Store. The stored bytes
        // are not compared here, just the objects they produce.
        fs::remove(target);
        ASSERT_EQ(DownloadedFloor::Store(target, c.body, "tmpl"), DownloadedFloor::Stored::File);
        EXPECT_EQ(Played(target), fromContainer);
    }
}

TEST_F(DownloadedFloorTest, WhatIsNoFloorNeverReplacesTheCopy) {
    fs::create_directories(target.parent_path());
    const std::string copy = "2;1;1;FFFFFFFF;15;;;;;1;0;\n0;1;0;0;1;1;;\n";
    const std::string broken = Text(MapFormat::WriteMapFile("x", "")).substr(0, 20);
    // The GZip bodies unpack without trouble, so it is their content that gets refused. The binary
    // one passes its length of 10, since a plain literal would end at the first of its two zero
    // bytes.
    const struct {
        const char* name;
        std::string body;
    } refused[] = {
        {"plain words", "plain garbage"},
        {"GZip of words", Gzip("<html>Not found</html>")},
        {"GZip of binary", Gzip(std::string("\x89PNG\r\n\x1a\n\0\0", 10))},
        {"a cut container", broken},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // Written afresh for each body, so one case cannot spoil the copy the next one checks.
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(target, copy));
        EXPECT_THROW(DownloadedFloor::Store(target, c.body, "tmpl"), DownloadedFloor::NotAFloor);
        EXPECT_EQ(qx::Storage::ReadFile(target), copy);
    }
    // Nothing at all stands in as the template only where there is no copy.
    EXPECT_EQ(DownloadedFloor::Store(target, "", "tmpl"), DownloadedFloor::Stored::EmptyBody);
    EXPECT_EQ(qx::Storage::ReadFile(target), copy);
    // Gzip("") is a body with bytes in it that unpacks to nothing, hence EmptyText where a body of
    // no bytes gives EmptyBody.
    EXPECT_EQ(DownloadedFloor::Store(target, Gzip(""), "tmpl"), DownloadedFloor::Stored::EmptyText);
    EXPECT_EQ(qx::Storage::ReadFile(target), copy);
    fs::remove(target);
    // The result is EmptyText with or without a copy, so a caller cannot tell from it whether the
    // template was written; the file itself shows that.
    EXPECT_EQ(DownloadedFloor::Store(target, Gzip(""), "tmpl"), DownloadedFloor::Stored::EmptyText);
    EXPECT_EQ(qx::Storage::ReadFile(target), "tmpl");
}

} // namespace
