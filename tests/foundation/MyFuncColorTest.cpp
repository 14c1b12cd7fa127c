/*
 * Checks how colours are read from and written to hex text, packed numbers, integer groups and
 * preferences. Most tests walk a table of inputs, and the expected channels are given as bytes out
 * of 255. Where a reader reports bad text, a log capture checks both the fallback colour and the
 * logged line. The readers and writers differ in rounding, logging and fallback, and the tests pin
 * those differences down.
 */
#include "Printers.h"
#include "foundation/MyFunc.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDataFolder.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using qx::Color;

namespace {
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kRed{1, 0, 0, 1};
// Turns a channel byte into the 0 to 1 scale: B(128) is about 0.502, not exactly 0.5.
constexpr float B(int byte) {
    return byte / 255.f;
}
} // namespace

TEST(MyFuncColor, ReadsColourTexts) {
    struct Case {
        const char* text;
        Color expected;
        const char* logged; // nullptr: nothing logged
    };
    // Short forms double each digit, so F448 reads as FF 44 44 88, that is 255, 68, 68, 136.
    // Unreadable text gives the clear colour and logs itself with a leading "#" unless it has one;
    // five digits are logged with FF appended.
    const Case cases[] = {
        {"FF0000", kRed, nullptr},
        {"FF4747FF", {1, B(71), B(71), 1}, nullptr},
        {"#FF4747FF", {1, B(71), B(71), 1}, nullptr},
        {"ff4747", {1, B(71), B(71), 1}, nullptr},
        {"#F44", {1, B(68), B(68), 1}, nullptr},
        {"F448", {1, B(68), B(68), B(136)}, nullptr},
        {"#00FF0080", {0, 1, 0, B(128)}, nullptr},
        {"12345", kClear, "#12345FF"},
        {"#12345", kClear, "#12345FF"},
        {"GG0000FF", kClear, "#GG0000FF"},
        {"", kClear, "#"},
        {"#12", kClear, "#12"},
        {"1234567", kClear, "#1234567"},
        {"##FF0000", kClear, "##FF0000"},
        {"red", kClear, "#red"},
        {"FF 000", kClear, "#FF 000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        qx::LogCapture log;
        EXPECT_EQ(MyFunc::ToColor(c.text), c.expected);
        if (c.logged) {
            // Stops this case if the count is wrong, because the next line reads the first entry.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].text, c.logged);
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(MyFuncColor, OtherColourTextReadersDoNotLog) {
    qx::LogCapture log;
    // The alpha passed in applies even when the text is unreadable, giving black with alpha 0.5;
    // it also replaces an alpha in the text, as with 80 two lines down.
    EXPECT_EQ(MyFunc::ToColor("zzz", 0.5f), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(MyFunc::ToColor("FF0000", 0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(MyFunc::ToColor("#00FF0080", 1.f), Color(0, 1, 0, 1));
    EXPECT_EQ(MyFunc::setColor("FF0000"), kRed);
    EXPECT_EQ(MyFunc::setColor("#FF0000"), kClear); // its own "#" comes on top of the text's
    EXPECT_EQ(MyFunc::setColor("12345"), kClear);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(MyFunc::ToColor32("FF8000"), (MyFunc::Color32{255, 128, 0, 255}));
    EXPECT_EQ(MyFunc::ToColor32("#FFFFFF80"), (MyFunc::Color32{255, 255, 255, 128}));
    EXPECT_EQ(MyFunc::ToColor32("nope"), (MyFunc::Color32{0, 0, 0, 0}));
}

TEST(MyFuncColor, WritesColours) {
    struct Case {
        Color clr;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Channels are clamped to 0 to 1, scaled by 255 and rounded, so 0.5 gives 127.5 and then 128,
    // or 80 in hex. A NaN channel is written as 00.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1}, "808080FF"},
        {{1.2f, -0.1f, 0, 1}, "FF0000FF"},
        {{1, 1, 1, 1}, "FFFFFFFF"},
        {kClear, "00000000"},
        {{1.5f / 255.f, 3.5f / 255.f, 126.5f / 255.f, 1}, "02047EFF"}, // halves to even: 126.5 gives 126
        {{nan, 1, 0, 1}, "00FF00FF"},
        {{B(0x12), B(0xAB), B(0xCD), B(0xEF)}, "12ABCDEF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MyFunc::ToString(c.clr), c.text);
    }
    // The separator follows every colour, the last one included.
    EXPECT_EQ(MyFunc::ToString(std::vector<Color>{kRed, {0, 1, 0, 1}}, ";"), "FF0000FF;00FF00FF;");
    EXPECT_EQ(MyFunc::ToStringList({std::any(kRed)}), std::vector<std::string>{"FF0000FF"});
}

TEST(MyFuncColor, UnpacksAndPacksColourNumbers) {
    struct Case {
        double number;
        Color expected;
    };
    // The packed number holds alpha in the top byte, then red, green and blue, so 0xFFFF0000 is
    // opaque red.
    const Case unpack[] = {
        {4294901760.0, kRed},              // 0xFFFF0000
        {16711680.0, {1, 0, 0, 0}},        // 0x00FF0000: no alpha bits
        {4294901760.9, kRed},              // fraction truncated
        {0x1FF00FF00 * 1.0, {0, 1, 0, 1}}, // bits above alpha ignored
        {std::numeric_limits<double>::quiet_NaN(), kClear},
        {1e30, {1, 1, 1, 1}}, // clamped to the largest 64-bit value
        {-1.0, {1, 1, 1, 1}},
    };
    for (const auto& c : unpack) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(MyFunc::ToColor(c.number), c.expected);
        EXPECT_EQ(MyFunc::DoubleToColor(c.number), c.expected);
    }
    EXPECT_EQ(MyFunc::ToColor(std::uint64_t{0xFF00FF00}), Color(0, 1, 0, 1));

    // 300 is 0x12C: red keeps 2C, and the extra bit lands on an alpha bit that is already set.
    EXPECT_EQ(MyFunc::FromRGBA(300.0, 0.0, 0.0, 255.0), double(0xFF2C0000)); // 300 spills into alpha
    EXPECT_EQ(MyFunc::FromRGBA(255.9, 0.0, 0.0, 255.0), 4294901760.0);
    EXPECT_EQ(MyFunc::FromRGBA(std::uint8_t{255}, 0, 0, 255), 4294901760.0);
    EXPECT_EQ(MyFunc::DoubleFromColor(kRed), 4294901760.0);
    // Packing truncates, so 0.5 becomes 127 here, while ToString rounds it to 128.
    EXPECT_EQ(MyFunc::DoubleFromColor({0.5f, 0, 0, 0}), double(127 << 16));
    const Color c{B(18), B(52), B(86), B(120)};
    EXPECT_EQ(MyFunc::ToColor(MyFunc::DoubleFromColor(c)), c);
}

TEST(MyFuncColor, IntegerColourGroups) {
    struct Case {
        std::vector<std::string> items;
        Color expected;
    };
    // An item that is not a number counts as 0, and items after the fourth are ignored.
    const Case cases[] = {
        {{"255", "128", "0", "255"}, {1, B(128), 0, 1}},
        {{"255", "x", "0", "0", "extra"}, {1, 0, 0, 0}},
        {{"255", "128"}, {1, B(128), 0, 1}}, // short group: blue 0, alpha opaque
        {{}, {0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items.size());
        EXPECT_EQ(MyFunc::ToColor(c.items), c.expected);
    }
    // Nothing is clamped here: -255 becomes -1.
    EXPECT_EQ(MyFunc::IntToColor({255, -255, 0, 255}), Color(1, -1, 0, 1));
    EXPECT_EQ(MyFunc::ColorToInt({0.5f, 1, 0, 1}), (std::array<int, 4>{127, 255, 0, 255}));
    EXPECT_EQ(MyFunc::OldToString({1, B(128), 0, 1}), "255;128;0;255;");
}

TEST(MyFuncColor, ReadsPixelLists) {
    qx::LogCapture log;
    // The piece after the last separator yields no entry and no log line.
    EXPECT_EQ(MyFunc::ToImgMas("FF0000FF;00FF00;junk"), (std::vector<Color>{kRed, {0, 1, 0, 1}}));
    EXPECT_TRUE(log.Lines().empty());
    // An unreadable entry keeps its place as a clear colour, so later pixels do not shift, and it
    // is logged.
    EXPECT_EQ(MyFunc::ToImgList("FF0000FF;zz;"), (std::vector<Color>{kRed, kClear}));
    EXPECT_TRUE(log.Contains("#zz"));
}

TEST(MyFuncColor, StoresColoursInPreferences) {
    TempDataFolder data;
    const Color white{1, 1, 1, 1};
    EXPECT_EQ(MyFunc::getColor("body", white), white);
    MyFunc::saveColor("body", kRed);
    EXPECT_EQ(qx::PlayerPrefs::GetString("body"), "FF0000FF");
    EXPECT_EQ(MyFunc::getColor("body", white), kRed);
    qx::PlayerPrefs::SetString("pants", "broken");
    // The default stands in only for a missing key; a stored text that cannot be read gives the
    // clear colour instead.
    EXPECT_EQ(MyFunc::getColor("pants", white), kClear);
}
