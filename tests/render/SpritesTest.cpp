/*
 * Checks the sprite table from both ends: names already in it must draw without logging an error,
 * and JSON descriptions given straight to Sprites::Build must give the expected pixels or throw.
 * Lookups of unknown names and sprites registered at run time go through the same Sprites::Get.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/render/Sprites.h"

using namespace qx;
using nlohmann::json;

TEST(Sprites, EveryContentDescriptionDraws) {
    // The capture starts before Reset, so errors logged while the sprites are drawn below count
    // towards the final check.
    LogCapture log;
    Sprites::Reset();
    auto names = Sprites::Names();
    for (const char* base : {"square", "circle", "block_round", "triangle", "hero_body", "coin", "star", "arrow"})
        EXPECT_NE(std::find(names.begin(), names.end(), base), names.end()) << base;
    for (auto& n : names) {
        auto s = Sprites::Get(n);
        ASSERT_TRUE(s) << n;
        EXPECT_EQ(s->name, n);
        EXPECT_GT(s->texture->width(), 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(Sprites::Get("coin"), Sprites::Get("coin"));  // drawn once
}

TEST(Sprites, ShapesFillOutlineAndPatternWhereDescribed) {
    json d = json::parse(R"({"size": [20, 20], "pixelsPerUnit": 10, "shapes": [
        {"shape": "circle", "fill": "#FF0000", "outline": "#0000FF", "outlineWidth": 3},
        {"shape": "rect", "rect": [0, 0, 4, 4], "fill": "#00FF00",
         "pattern": {"type": "checker", "color": "#000000", "size": 2}}]})");
    // 20 pixels at 10 per unit make 2 units a side. Pixel (10, 18) lies about 8.5 from the centre,
    // between 7 and 10, hence rim; (19, 19) lies about 13.4 away. Checker cells are 2 pixels wide,
    // so (2, 2) is one cell across and one up and shows the fill again.
    auto s = Sprites::Build(d, "test");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), (Vector2{2, 2}));
    const Texture2D& t = *s->texture;
    struct Case {
        int x, y;
        Color32 expected;
    };
    const Case cases[] = {
        {10, 10, {255, 0, 0, 255}},  // centre: fill
        {10, 18, {0, 0, 255, 255}},  // inside the 3-pixel rim: outline
        {19, 19, {0, 0, 0, 0}},      // corner outside the circle: clear
        {0, 0, {0, 255, 0, 255}},    // checker cell 0
        {2, 0, {0, 0, 0, 255}},      // checker cell 1
        {2, 2, {0, 255, 0, 255}},
    };
    for (auto& c : cases) EXPECT_EQ(t.GetPixel32(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(Sprites, FaultyDescriptionsNameTheSpriteAndUnknownNamesReadNull) {
    for (const char* bad : {R"({"shapes": [{"shape": "hexagon"}]})", R"({"size": [0, 5]})",
                            R"({"shapes": [{"shape": "polygon", "points": [[0, 0], [1, 1]]}]})",
                            R"({"shapes": [{"shape": "rect", "pattern": {"type": "zigzag"}}]})"}) {
        try {
            Sprites::Build(json::parse(bad), "broken");
            // Reached when Build accepts the description. An exception of another type, such as a
            // JSON parse error, passes the catch below and fails the test too.
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("broken"), std::string::npos) << e.what();
        }
    }
    LogCapture log;
    EXPECT_EQ(Sprites::Get("no_such_sprite"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_sprite"));
    // Run-time sprites join the table under their name.
    auto made = Sprite::Create(Texture2D::Create(4, 4), {0, 0, 4, 4});
    Sprites::Register("made_now", made);
    EXPECT_EQ(Sprites::Get("made_now"), made);
    // Sprite::Create was given no name, so Register has to write it into the sprite itself.
    EXPECT_EQ(made->name, "made_now");
}
