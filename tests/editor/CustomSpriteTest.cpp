/*
 * Drives a CustomSpriteManager through importing, saving, loading and deleting custom pictures,
 * with PNG bytes made in memory instead of files kept on disk. The fixture builds the manager from
 * a JSON node, and the tests compare three views of its state: the sprite map, the button map and
 * the children of the second button store. Pictures enter as files, as map entries or as raw
 * bytes. Two pictures of one size differ by a single marked pixel, which decides whether the
 * manager takes the second as new or as a repeat. The chosen sprite's name is static, so it is
 * reached through the class rather than the instance.
 */
#include <gtest/gtest.h>

#include "editor/CustomSpriteManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "support/TempDataFolder.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A small picture: a colour ramp with one pixel of its own.
std::string Png(int w, int h, qx::Color32 mark = {255, 0, 0, 255}) {
    qx::Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y, {static_cast<uint8_t>(x * 20), static_cast<uint8_t>(y * 20), 90, 255});
    // Written after the ramp, so it replaces the ramp's own corner value. Two calls with the same
    // size and mark give equal pixels; another mark makes a different picture.
    t.SetPixel32(0, 0, mark);
    return t.EncodeToPNG();
}

// A picture whose header claims another size (the pixel data stays small).
std::string Claiming(std::string png, uint32_t w, uint32_t h) {
    // A PNG stores its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first: 6000 is 0x1770 and becomes 00 00 17 70. The string must hold at least 24 bytes, and
    // the header's checksum is left as it was.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
    }
    return png;
}

class CustomSpriteTest : public ::testing::Test {
protected:
    CustomSpriteTest() {
        // The two names in buttonStores refer to the child nodes below, so index 0 is "own" and
        // index 1 is "map".
        json node = {{"name", "sprites"},
                     {"components",
                      {{{"type", "CustomSpriteManager"},
                        {"buttonPrefab", "constructor/ui/custom_sprite_button"},
                        {"buttonStores", {"own", "map"}}}}},
                     {"children", {{{"name", "own"}}, {{"name", "map"}}}}};
        table = engine.InstantiateJson(node, "sprite test")->GetComponent<CustomSpriteManager>();
    }
    std::filesystem::path Write(const std::string& file, const std::string& bytes) {
        const std::filesystem::path p = data.path / file;
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(p, bytes));
        return p;
    }
    int Buttons() const { return table->buttonStores[1]->childCount(); }

    // Members are destroyed in reverse order: the engine goes first, then the log capture, then
    // the folder. The table pointer belongs to the engine and is valid as long as it.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    CustomSpriteManager* table = nullptr;
};

} // namespace

TEST_F(CustomSpriteTest, ImportedPictureIsNamedAfterItsFileAndKeptOnce) {
    ASSERT_TRUE(table->ImportFile(Write("Tree.png", Png(4, 3))));
    ASSERT_EQ(table->mapSprites.count("Tree"), 1u);
    const qx::Sprite& tree = *table->mapSprites.at("Tree");
    EXPECT_FLOAT_EQ(tree.size().x, 1.f); // one unit wide
    EXPECT_EQ(tree.pivot, (qx::Vector2{0, 0}));
    EXPECT_EQ(Buttons(), 1);

    // The same pixels under another name are not added again; other pixels are.
    EXPECT_FALSE(table->ImportFile(Write("Copy.png", Png(4, 3))));
    // Same size and ramp as Tree, but the corner is blue instead of red; one differing pixel is
    // enough to count as new.
    EXPECT_TRUE(table->ImportFile(Write("Bush.png", Png(4, 3, {0, 0, 255, 255}))));
    EXPECT_EQ(table->mapSprites.size(), 2u);
    EXPECT_EQ(Buttons(), 2);

    const std::map<std::string, std::string> files = table->ToFiles();
    ASSERT_EQ(files.count("custom/Tree.png"), 1u);
    const auto back = qx::Texture2D::FromImage(files.at("custom/Tree.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(CustomSpriteManager::CompareTextures(*back, *tree.texture));
    // Find takes the name a picture has inside the map file, with folder and extension, while
    // mapSprites is keyed by the bare name.
    EXPECT_EQ(table->Find("custom/Tree.png").get(), &tree);
    EXPECT_EQ(table->Find("Tree"), nullptr);
}

// Each picture has its own mark, so a skipped entry is skipped for its name and not as a repeat of
// Tree.
TEST_F(CustomSpriteTest, MapEntriesOutsideTheCustomPicturesAreSkipped) {
    table->LoadMapTextures({{"custom/Tree.png", Png(2, 2)},
                            {"map.txt", "2;1;1;808080FF;15;"},
                            {"custom/Rock.jpg", Png(2, 2, {1, 2, 3, 255})},
                            {"custom/../evil.png", Png(2, 2, {4, 5, 6, 255})},
                            {"custom/.png", Png(2, 2, {7, 8, 9, 255})}});
    ASSERT_EQ(table->mapSprites.size(), 1u);
    EXPECT_EQ(table->mapSprites.begin()->first, "Tree");
}

TEST_F(CustomSpriteTest, FilesThatAreNoFittingPictureAreRefused) {
    const struct {
        const char* file;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"junk.png", "not a picture", "not a picture"},
        {"wide.png", Png(CustomSpriteManager::MAX_SIDE + 1, 1), "larger than"},
        {"huge.png", Claiming(Png(2, 2), 6000, 6000), "larger than"}, // refused before decoding
        {"tree.txt", Png(2, 2), "not a .png file"},
        {"..png", Png(2, 2), "cannot be a sprite name"},
    };
    // A refusal has to leave its reason in the log as well as return false. The name "..png"
    // splits into the stem "." and the extension ".png", so it passes the extension rule and fails
    // as a sprite name.
    for (const auto& c : cases) {
        EXPECT_FALSE(table->ImportFile(Write(c.file, c.bytes))) << c.file;
        EXPECT_TRUE(log.Contains(c.why)) << c.file;
    }
    EXPECT_FALSE(table->ImportFile(data.path / "missing.png"));
    EXPECT_TRUE(table->mapSprites.empty());
    EXPECT_EQ(Buttons(), 0);
}

TEST_F(CustomSpriteTest, TheChosenSpriteIsDeleted) {
    ASSERT_TRUE(table->CreateTextureFromBytes("A", Png(2, 2)));
    // The green mark matters: with equal pixels B would be turned down as a repeat of A.
    ASSERT_TRUE(table->CreateTextureFromBytes("B", Png(2, 2, {0, 255, 0, 255})));
    CustomSpriteButton* a = table->mapSpritesBtns.at("A").get();
    CustomSpriteButton* b = table->mapSpritesBtns.at("B").get();
    // Choosing B must also switch off A's selection mark, so both buttons are checked after the
    // second click.
    a->HandleClick();
    b->HandleClick();
    EXPECT_EQ(CustomSpriteManager::selectedSprite, "B");
    EXPECT_FALSE(a->selection->activeSelf());
    EXPECT_TRUE(b->selection->activeSelf());
    // Takes no argument: it works on selectedSprite, removes that name from both maps and clears
    // the choice. The pointer b is not used from here on.
    table->DeleteSprite();
    EXPECT_EQ(table->mapSprites.count("B"), 0u);
    EXPECT_EQ(table->mapSpritesBtns.count("B"), 0u);
    EXPECT_EQ(CustomSpriteManager::selectedSprite, "");
    EXPECT_EQ(table->mapSprites.count("A"), 1u);
}
