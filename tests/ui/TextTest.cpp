#include "UiFixture.h"

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

using namespace qx;

namespace qx {
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\" rgba(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
        << ")" << (r.bold ? " bold" : "") << " size " << r.size << "}";
}
} // namespace qx

TEST(RichText, TagsBecomeStyledRunsAndAnythingElseStaysText) {
    const Color w{1, 1, 1, 1}, red{1, 0, 0, 1}, clearGreen{0, 1, 0, 0};
    struct Case {
        const char* source;
        std::vector<TextRun> runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", w, false, 10}}},
        {"a<b>b</b>c", {{"a", w, false, 10}, {"b", w, true, 10}, {"c", w, false, 10}}},
        {"<color=#FF0000>r<size=20>R</size></color>.",
         {{"r", red, false, 10}, {"R", red, false, 20}, {".", w, false, 10}}},
        {"<color=#00FF0000>g", {{"g", clearGreen, false, 10}}},
        {"<color=red><b>x</b></color>", {{"x", red, true, 10}}},
        // Not ours, malformed, or closing what is not open: left as written.
        {"1 <3 2 <i>x</i>", {{"1 <3 2 <i>x</i>", w, false, 10}}},
        {"<color=#GG0000>x</b></size>", {{"<color=#GG0000>x</b></size>", w, false, 10}}},
        {"<size=0>a<size=-3>b<size=big>c", {{"<size=0>a<size=-3>b<size=big>c", w, false, 10}}},
        {"<b>open to the end", {{"open to the end", w, true, 10}}},
        {"<b></b>", {}},
        {"при<b>вет</b>", {{"при", w, false, 10}, {"вет", w, true, 10}}},
    };
    for (auto& c : cases) EXPECT_EQ(ParseRichText(c.source, 10, w, false), c.runs) << c.source;
    // The label's alpha carries into tag colours.
    EXPECT_EQ(ParseRichText("<color=#FF0000>x", 10, {1, 1, 1, 0.5f}, false).at(0).color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(UiTest, LabelsAlignAndWrapInsideTheirRectangle) {
    // 200 × 100 box at (100, 100); 10-unit text is 5.5 units per code point and 12 per line.
    auto* t = Widget<Text>("label", {200, 150}, {200, 100});
    t->fontSize = 10;
    t->text = "abcd";  // 22 wide
    struct Case {
        TextAnchor a;
        float x, y;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 100, 188},  {TextAnchor::UpperCenter, 189, 188}, {TextAnchor::UpperRight, 278, 188},
        {TextAnchor::MiddleLeft, 100, 144}, {TextAnchor::MiddleCenter, 189, 144}, {TextAnchor::LowerRight, 278, 100},
    };
    for (auto& c : cases) {
        t->alignment = c.a;
        auto runs = t->Layout();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_NEAR(runs[0].rect.x, c.x, 1e-3f) << static_cast<int>(c.a);
        EXPECT_NEAR(runs[0].rect.y, c.y, 1e-3f) << static_cast<int>(c.a);
        EXPECT_NEAR(runs[0].rect.width, 22.f, 1e-3f);
    }

    // Words move down whole; a word longer than the line is cut; '\n' always breaks.
    t->alignment = TextAnchor::UpperLeft;
    t->gameObject()->GetComponent<RectTransform>()->sizeDelta = {60, 100};  // 10 code points a line
    t->text = "one two three\nfour fivesixseveneight";
    std::vector<std::string> lines;
    for (auto& r : t->Layout()) lines.push_back(r.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "four", "fivesixsev", "eneight"}));
    t->wrap = false;
    lines.clear();
    for (auto& r : t->Layout()) lines.push_back(r.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"one two three", "four fivesixseveneight"}));

    // Runs of one line sit side by side; the bigger size sets the line height; sizes scale to pixels.
    canvas->constantScaleFactor = 2;
    t->text = "a<size=20>b</size>";
    auto runs = t->Layout();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_NEAR(runs[1].rect.x - runs[0].rect.x, 11.f, 1e-3f);
    EXPECT_FLOAT_EQ(runs[1].fontSize, 40.f);
    EXPECT_NEAR(runs[0].rect.height, 48.f, 1e-3f);
    EXPECT_NEAR(t->preferredSize().x, 16.5f, 1e-3f);
}
