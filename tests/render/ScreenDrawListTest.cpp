/*
 * Covers drawing in screen space: cutting a sprite into pieces, running overlay drawers in order,
 * and splitting tagged text into styled runs and measuring it. The tests need no engine; they call
 * the code directly and inspect the commands, runs or sizes that result. The overlays keep their
 * drawers between calls, so their test clears them at both ends.
 */
#include <gtest/gtest.h>

#include "platform/render/RichText.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/render/Sprite.h"

using namespace qx;

TEST(ScreenDrawList, SlicedSpriteKeepsCornersAndStretchesTheMiddle) {
    auto s = Sprite::Create(Texture2D::Create(30, 30), {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    ScreenDrawList list;
    list.DrawSpriteSliced(*s, {100, 200, 90, 60}, Color::white());
    ASSERT_EQ(list.Commands().size(), 9u);
    const auto& first = list.Commands()[0];  // bottom-left corner piece
    EXPECT_EQ(first.corners[0], (Vector2{100, 200}));
    EXPECT_EQ(first.corners[2], (Vector2{110, 210}));
    // The border is 10 of 30 pixels, so the corner piece ends a third of the way across the
    // texture.
    EXPECT_NEAR(first.uvs[2].x, 1.f / 3.f, 1e-6);
    // Index 4 of the nine is the centre, which takes what the borders leave: 90 - 20 = 70 by 60 -
    // 20 = 40.
    const auto& middle = list.Commands()[4];
    EXPECT_EQ(middle.corners[0], (Vector2{110, 210}));
    EXPECT_EQ(middle.corners[2], (Vector2{180, 250}));
    // Smaller than both borders: the borders shrink to fit and the middle vanishes.
    list.Clear();
    list.DrawSpriteSliced(*s, {0, 0, 10, 40}, Color::white());
    for (auto& c : list.Commands()) {
        EXPECT_GE(c.corners[0].x, 0.f);
        EXPECT_LE(c.corners[2].x, 10.f);
    }
    // Two columns by three rows: the side borders use up the width of 10, while 40 - 20 = 20 is
    // left for the middle row.
    EXPECT_EQ(list.Commands().size(), 6u);
}

TEST(ScreenOverlays, DrawersRunByOrderThenByAddingAndCanBeRemoved) {
    ScreenOverlays::Clear();
    // The x of the rectangle records which drawer made it.
    auto mark = [](float x) { return [x](ScreenDrawList& l) { l.FillRect({x, 0, 1, 1}, Color::white()); }; };
    ScreenOverlays::Add(mark(1), 5);
    int second = ScreenOverlays::Add(mark(2), 0);
    ScreenOverlays::Add(mark(3), 5);
    ScreenOverlays::Add(mark(4), -1);
    std::vector<float> xs;
    for (auto& c : ScreenOverlays::Collect().Commands()) xs.push_back(c.rect.x);
    EXPECT_EQ(xs, (std::vector<float>{4, 2, 1, 3}));
    ScreenOverlays::Remove(second);
    EXPECT_EQ(ScreenOverlays::Collect().Commands().size(), 3u);  // a fresh list each frame
    ScreenOverlays::Clear();
}

TEST(RichText, TagsOpenAndCloseStylesAndUnknownOnesStayText) {
    Color red{1, 0, 0, 1}, white = Color::white();
    struct Case {
        const char* text;
        bool rich;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", true, {{"plain", white}}},
        {"a<color=#FF0000>b</color>c", true, {{"a", white}, {"b", red}, {"c", white}}},
        {"a<color=#FF0000>b</color>c", false, {{"a<color=#FF0000>b</color>c", white}}},
        {"<b>x<i>y</i></b>", true, {{"x", white, true}, {"y", white, true, true}}},
        {"<size=32>big</size>", true, {{"big", white, false, false, 2.f}}},
        {"a<blink>b</i>", true, {{"a<blink>b</i>", white}}},
        {"one\ntwo", true, {{"one", white}, {"two", white, false, false, 1.f, true}}},
        {"<color=nonsense>x", true, {{"<color=nonsense>x", white}}},
    };
    // The base size of 16 turns size=32 into a scale of 2.
    for (auto& c : cases) EXPECT_EQ(ParseRichText(c.text, white, 16.f, c.rich), c.runs) << c.text;
    EXPECT_EQ(StripRichText("<b>Hi</b> <color=red>you</color>"), "Hi you");
    // Six letters take twelve bytes in UTF-8, so a byte count would fail here.
    EXPECT_EQ(Utf8Length("Привет"), 6u);
    // Headless measure: half a line per code point, tags take no room.
    EXPECT_EQ(TextMetrics::Measure("<b>Привет</b>", 10, true), (Vector2{30, 10}));
    // The longer line sets the width, 4 * 5 = 20, and two lines of 10 the height.
    EXPECT_EQ(TextMetrics::Measure("ab\nabcd", 10, false), (Vector2{20, 20}));
}
