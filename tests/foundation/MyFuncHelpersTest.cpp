/*
 * Pins the results of MyFunc's small numeric, geometric, camera, null and list helpers with
 * literal inputs and expected values. Helpers with many cases take them from a table that a loop
 * walks, usually with SCOPED_TRACE naming the row that failed. Floats are mostly compared exactly,
 * so a change in the order or precision of the arithmetic can break a test. The camera tests
 * depend on program-wide state, the two camera hooks and MyConst::isSound, which their fixture
 * sets up and resets around each of them.
 */
#include "Printers.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using qx::Vector2;
using qx::Vector3;

TEST(MyFuncHelpers, Interpolation) {
    struct Case {
        float value, min, max, expected;
    };
    // An empty range still has an answer although its width of zero cannot be divided by: with
    // both bounds at 5, the values 5 and 6 give 1 and 4 gives 0. Elsewhere the share is clamped,
    // so -1 in 0..10 gives 0 and 11 gives 1.
    const Case unlerp[] = {{5, 5, 5, 1},         {4, 5, 5, 0},   {6, 5, 5, 1},
                           {2.5f, 0, 10, 0.25f}, {-1, 0, 10, 0}, {11, 0, 10, 1}};
    for (const auto& c : unlerp) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max);
        EXPECT_EQ(MyFunc::Unlerp(c.value, c.min, c.max), c.expected);
    }
    struct Rescale {
        float value, minFrom, maxFrom, minTo, maxTo, expected;
    };
    // The target range may run downwards: 2.5 lies a quarter of the way through 0..10, so 100 down
    // to 0 gives 75. Input past the top is held at maxTo, which is why 20 gives 0.
    const Rescale rescale[] = {
        {-1, 0, 10, 100, 0, 100}, // below the range gives min_to, even when it is the larger
        {5, 0, 10, 0, 100, 50},   {10, 0, 10, 0, 100, 100}, {2.5f, 0, 10, 100, 0, 75}, {20, 0, 10, 100, 0, 0},
    };
    for (const auto& c : rescale) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MyFunc::RescaleValue(c.value, c.minFrom, c.maxFrom, c.minTo, c.maxTo), c.expected);
    }
}

TEST(MyFuncHelpers, RoundsHalvesToEvenInSinglePrecision) {
    struct Case {
        float value;
        int digits;
        float expected;
    };
    // Some of these ties appear only when the scaling is done in float: 2.345f times 100 is then
    // exactly 234.5 and goes to the even 234, hence 2.34. In double the product lies just above
    // 234.5 and would give 2.35. A digit count of -1 still rounds to whole units, so 1.5 gives 2,
    // where rounding to tens would give 0.
    const Case cases[] = {
        {2.345f, 2, 2.34f}, {0.125f, 2, 0.12f},    {1.2345f, 2, 1.23f},    {-0.5f, 0, 0.f},
        {1.005f, 2, 1.f},   {2.5f, 0, 2.f},        {3.5f, 0, 4.f},         {-2.5f, 0, -2.f},
        {1.5f, -1, 2.f},    {123.456f, 1, 123.5f}, {-1.2345f, 3, -1.234f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.digits);
        EXPECT_EQ(MyFunc::Round(c.value, c.digits), c.expected);
    }
    // The vector overloads follow the same tie rule in each component, so 0.125 becomes 0.12 here
    // and 2.5 becomes 2 below.
    EXPECT_EQ(MyFunc::Round(Vector3(1.005f, 2.345f, 0.125f), 2), Vector3(1.f, 2.34f, 0.12f));
    EXPECT_EQ(MyFunc::Round(Vector2(0.05f, 2.5f), 0), Vector2(0.f, 2.f));
}

TEST(MyFuncHelpers, SnapsToCellsAndPixels) {
    struct Case {
        float value, size;
        int mode;
        float expected;
    };
    // Mode 1 drops to the cell edge on the side of zero (8 gives 5, -8 gives -5), and mode 2 adds
    // one cell to that edge, even when the value already sits on one (10 gives 15, -8 gives 0).
    // Mode 0 moves up only when more than half a cell is left over: 8 gives 10, but 7.5 stays at 5
    // and -8 at -5.
    const Case cases[] = {
        {7, 5, 0, 5},   {8, 5, 0, 10},  {8, 5, 1, 5},   {8, 5, 2, 10}, {-8, 5, 0, -5},
        {10, 5, 0, 10}, {10, 5, 2, 15}, {-8, 5, 1, -5}, {-8, 5, 2, 0}, {7.5f, 5, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " mode " << c.mode);
        EXPECT_EQ(MyFunc::NearestCells(c.value, c.size, c.mode), c.expected);
    }
    // 1.5 and 2.5 pixels: halves go to the even pixel.
    EXPECT_EQ(MyFunc::PixelMove(Vector3(0.375f, 0.625f, 3), 0.25f), Vector3(0.5f, 0.5f, 3));
    // 0.3 is 0.6 of a pixel and rounds to one; -0.74 is -1.48 pixels and rounds to minus one.
    EXPECT_EQ(MyFunc::PixelMove(Vector3(0.3f, -0.74f, 0), 0.5f), Vector3(0.5f, -0.5f, 0));
}

TEST(MyFuncHelpers, SwingsBetweenBounds) {
    struct Case {
        float param, a, b, spd, expected, spdAfter;
    };
    // A step that would pass a bound stops on it and reverses the speed: 9 + 2 passes 10, so the
    // result is 10 and the speed becomes -2. The bounds may come in either order, as in the rows
    // with 10 before 0.
    const Case cases[] = {
        {9, 0, 10, 2, 10, -2}, {10, 0, 10, -2, 8, -2}, {1, 0, 10, -2, 0, 2},
        {5, 10, 0, 2, 7, 2},   {9, 10, 0, 2, 10, -2},  {0, 0, 10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.param << " step " << c.spd);
        // The speed is passed by reference and may come back with its sign changed, so each row
        // works on its own copy.
        float spd = c.spd;
        EXPECT_EQ(MyFunc::swing(c.param, c.a, c.b, spd), c.expected);
        EXPECT_EQ(spd, c.spdAfter);
    }
}

TEST(MyFuncHelpers, SmallNumberHelpers) {
    // The counter returns to 0 on reaching the limit. It is not a remainder: 4 with a limit of 3
    // gives 0, not 1.
    EXPECT_EQ(MyFunc::CounterLinker(3, 3), 0);
    EXPECT_EQ(MyFunc::CounterLinker(2, 3), 2);
    EXPECT_EQ(MyFunc::CounterLinker(4, 3), 0);
    float x = 1, y = 2;
    MyFunc::Switch(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
    // Results lie between 0 and PI, so -1 gives 3 PI / 4 and not the -PI / 4 that atan(1 / x)
    // would give. Zero has to work too, although it has no reciprocal.
    EXPECT_FLOAT_EQ(MyFunc::Acot(0), qx::Mathf::PI / 2);
    EXPECT_FLOAT_EQ(MyFunc::Acot(1), qx::Mathf::PI / 4);
    EXPECT_FLOAT_EQ(MyFunc::Acot(-1), 3 * qx::Mathf::PI / 4);
    // The loop runs two steps past both ends of 5..9, so a shifted bound is caught on either side.
    for (int v = 3; v <= 11; ++v)
        EXPECT_EQ(MyFunc::IsListValueType(v), v >= 5 && v <= 9) << v;
    struct CharCase {
        char c;
        bool digitOrDot, alpha;
    };
    const CharCase chars[] = {{'.', true, false},  {'0', true, false},  {'9', true, false},
                              {'_', false, true},  {'a', false, true},  {'Z', false, true},
                              {',', false, false}, {' ', false, false}, {'-', false, false}};
    for (const auto& c : chars) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(MyFunc::IsDigitOrDot(c.c), c.digitOrDot);
        EXPECT_EQ(MyFunc::IsAlpha(c.c), c.alpha);
    }
    // The two clock readings happen at different moments and std::time counts whole seconds, hence
    // the tolerance.
    EXPECT_NEAR(MyFunc::timeFrom1970(), double(std::time(nullptr)), 2.0);
}

TEST(MyFuncHelpers, PlaneGeometry) {
    EXPECT_EQ(MyFunc::dist(Vector3(0, 0, 5), Vector3(3, 4, -7)), 5.f); // z ignored
    EXPECT_EQ(MyFunc::dist(Vector2(3, 4)), 5.f);
    EXPECT_EQ(MyFunc::dist(1, 1, 4, 5), 5.f);

    // The distance is 5, so a step of 2 covers two fifths of (3, 4), which is (1.2, 1.6). A step
    // equal to the distance lands on the target, and equal points must not lead to a division by
    // zero.
    EXPECT_EQ(MyFunc::MoveTowards({0, 0, 0}, {3, 4, 0}, 2), Vector3(1.2f, 1.6f, 0));
    EXPECT_EQ(MyFunc::MoveTowards({0, 0, 0}, {3, 4, 0}, 5), Vector3(3, 4, 0));
    EXPECT_EQ(MyFunc::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), Vector3(1, 1, 1));
    EXPECT_EQ(MyFunc::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), Vector3(0, 0, 4)); // in three dimensions

    struct Angle {
        Vector3 v1, v2;
        int type;
        float expected;
    };
    // The angle is in degrees and belongs to the direction from v2 to v1. With v1 at the origin
    // and v2 at (1, 0) that direction points left: type 1 gives 180, while type 0 gives 0.
    // Straight down is -90 in type 0 and 270 in type 1.
    const Angle angles[] = {
        {{0, 0, 0}, {1, 0, 0}, 0, 0},   {{0, 1, 0}, {0, 0, 0}, 0, 90},  {{0, 1, 0}, {0, 0, 0}, 1, 90},
        {{0, 0, 0}, {1, 0, 0}, 1, 180}, {{0, 0, 0}, {0, 1, 0}, 0, -90}, {{0, 0, 0}, {0, 1, 0}, 1, 270},
    };
    for (const auto& c : angles) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " expected " << c.expected);
        EXPECT_FLOAT_EQ(MyFunc::getAngle(c.v1, c.v2, c.type), c.expected);
    }
    // Here the angle is in radians, unlike the degrees of getAngle. A quarter turn at radius 2
    // moves (1, 2) to (1, 4) and keeps z; x needs a tolerance because the cosine of a float PI / 2
    // is not exactly zero.
    Vector3 p = MyFunc::getPos({1, 2, 3}, 2, qx::Mathf::PI / 2);
    EXPECT_NEAR(p.x, 1, 1e-6);
    EXPECT_FLOAT_EQ(p.y, 4);
    EXPECT_EQ(p.z, 3);
}

TEST(MyFuncHelpers, SectionsAndRectanglesAreStrict) {
    // The bounds may be given in either order, and a value equal to one of them is outside.
    EXPECT_TRUE(MyFunc::inSection(5, 0, 10));
    EXPECT_TRUE(MyFunc::inSection(5, 10, 0));
    EXPECT_FALSE(MyFunc::inSection(0, 0, 10));
    EXPECT_FALSE(MyFunc::inSection(10, 10, 0));
    struct Rect {
        Vector2 target, mid, half;
        bool inside;
        Vector2 nearest;
    };
    // The half edges reach out from mid on both sides. A target inside is its own nearest point;
    // outside, each coordinate is held to the rectangle by itself, so (5, -5) against half edges
    // (1, 2) gives (1, -2).
    const Rect rects[] = {
        {{0.5f, 0.5f}, {0, 0}, {1, 1}, true, {0.5f, 0.5f}},
        {{1, 0}, {0, 0}, {1, 1}, false, {1, 0}}, // on an edge
        {{5, -5}, {0, 0}, {1, 2}, false, {1, -2}},
        {{5, -5}, {0, 0}, {-1, -2}, false, {1, -2}}, // negative half edge: the same rectangle
        {{0.5f, 0}, {0, 0}, {-1, -1}, true, {0.5f, 0}},
        {{10.5f, 10}, {10, 10}, {1, 1}, true, {10.5f, 10}},
    };
    for (const auto& c : rects) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        EXPECT_EQ(MyFunc::inRectangle(c.target, c.mid, c.half), c.inside);
        EXPECT_EQ(MyFunc::NearestToRectangle(c.target, c.mid, c.half), c.nearest);
    }
    struct Finish {
        Vector3 cord, start;
        bool finished;
    };
    const Vector2 line{5, 5};
    // Crossing the line on one axis is enough, in either direction: x going from 10 to 4 passes 5.
    // Merely reaching 5, or starting on it, does not count.
    const Finish finishes[] = {
        {{6, 0, 0}, {0, 0, 0}, true},    {{5, 0, 0}, {0, 0, 0}, false}, {{4, 6, 0}, {0, 0, 0}, true},
        {{4, 10, 0}, {10, 10, 0}, true}, {{6, 0, 0}, {5, 0, 0}, false}, {{4, 4, 0}, {0, 0, 0}, false},
    };
    for (const auto& c : finishes) {
        SCOPED_TRACE(testing::Message() << c.cord.x << ", " << c.cord.y);
        EXPECT_EQ(MyFunc::Finished(c.cord, c.start, line), c.finished);
    }
}

namespace {
// A play camera at (10, 0) seeing 15 x 8 units either way.
class PlayCamera : public ::testing::Test {
protected:
    // With these hooks the visible area runs from -5 to 25 in x and from -8 to 8 in y.
    void SetUp() override {
        MyFunc::cameraPosition = [] { return Vector3(10, 0, -10); };
        MyFunc::cameraSize = [] { return Vector2(15, 8); };
    }
    // The hooks and the sound flag outlive the fixture object. The on-screen test ends with sound
    // switched off, so without this reset later tests would inherit that.
    void TearDown() override {
        MyFunc::cameraPosition = nullptr;
        MyFunc::cameraSize = nullptr;
        MyConst::isSound = true;
    }
};
} // namespace

TEST_F(PlayCamera, OnScreenTestsUseTheCameraRectangle) {
    struct Case {
        Vector3 pos;
        bool inside;
    };
    // Points on the border (25, -5 and -8) are off screen, and z plays no part: the second row has
    // z 5 and is inside.
    const Case cases[] = {{{10, 0, 0}, true},  {{24.9f, 7.9f, 5}, true}, {{25, 0, 0}, false},
                          {{-5, 0, 0}, false}, {{10, -8, 0}, false},     {{0, 0, 0}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        EXPECT_EQ(MyFunc::inCamera(c.pos), c.inside);
        // A sound needs both conditions: with the flag on the answer follows the position, with it
        // off it is false even at the centre of the view.
        MyConst::isSound = true;
        EXPECT_EQ(MyFunc::IsPlaySound(c.pos), c.inside);
        MyConst::isSound = false;
        EXPECT_FALSE(MyFunc::IsPlaySound(c.pos));
    }
}

TEST_F(PlayCamera, NothingIsOnScreenWithoutACamera) {
    // Only the position hook is cleared while the size hook stays set, so one absent hook is
    // enough to make both answers false, even at the former camera centre.
    MyFunc::cameraPosition = nullptr;
    EXPECT_FALSE(MyFunc::inCamera({10, 0, 0}));
    EXPECT_FALSE(MyFunc::IsPlaySound({10, 0, 0}));
}

TEST(MyFuncHelpers, LayerNames) {
    struct Case {
        int layer;
        const char* name;
    };
    // Negative layers give "Back", 0 and 10 give "Default", and 11 is already "Front".
    const Case cases[] = {{10, "Default"}, {11, "Front"}, {-1, "Back"}, {0, "Default"}, {-100, "Back"}};
    for (const auto& c : cases)
        EXPECT_EQ(MyFunc::GetLayerName(c.layer), c.name) << c.layer;
}

TEST(MyFuncHelpers, MissingValues) {
    int value = 4;
    int* none = nullptr;
    std::function<int(int)> noFunc;
    // Null here means that nothing is held: a null pointer, an empty optional, shared_ptr or
    // std::function. Zero, a zero vector and empty text are real values, and so is a default
    // string_view, although its data pointer is null.
    EXPECT_TRUE(MyFunc::IsReallyNull(none));
    EXPECT_FALSE(MyFunc::IsReallyNull(&value));
    EXPECT_TRUE(MyFunc::IsReallyNull(std::optional<int>{}));
    EXPECT_FALSE(MyFunc::IsReallyNull(std::optional<int>{0}));
    EXPECT_TRUE(MyFunc::IsReallyNull(std::shared_ptr<int>{}));
    EXPECT_FALSE(MyFunc::IsReallyNull(std::make_shared<int>(0)));
    EXPECT_TRUE(MyFunc::IsReallyNull(noFunc));
    EXPECT_FALSE(MyFunc::IsReallyNull(Vector2(0, 0)));
    EXPECT_FALSE(MyFunc::IsReallyNull(0));
    EXPECT_FALSE(MyFunc::IsReallyNull(std::string()));
    EXPECT_FALSE(MyFunc::IsReallyNull(std::string_view("x")));
    EXPECT_FALSE(MyFunc::IsReallyNull(std::string_view()));
    EXPECT_TRUE(MyFunc::IsReallyNotNull(&value));

    int calls = 0;
    auto twice = [&calls](const int* p) { return ++calls, *p * 2; };
    EXPECT_EQ(MyFunc::IfNotNull(&value, twice, -1), 8);
    EXPECT_EQ(MyFunc::IfNotNull(none, twice, -1), -1);
    EXPECT_EQ(calls, 1); // the fallback is taken without calling the function
    EXPECT_EQ(MyFunc::IfNotNull(
                  Vector2(3, 4), [](Vector2 v) { return MyFunc::dist(v); }, 0.f),
              5.f);
    // An empty function counts as missing as well: the value 7 is present, yet the fallback comes
    // back instead of the std::bad_function_call that calling it would throw.
    EXPECT_EQ(MyFunc::IfNotNull(7, noFunc, -1), -1);
    // The form without a fallback simply skips a missing value, so these two lines raise the count
    // by one, from 1 to 2.
    MyFunc::IfNotNull(none, [&calls](const int*) { ++calls; });
    MyFunc::IfNotNull(&value, [&calls](const int*) { ++calls; });
    EXPECT_EQ(calls, 2);

    EXPECT_EQ(MyFunc::ReplaceOnNull(none, &value), &value);
    EXPECT_EQ(MyFunc::ReplaceOnNull(std::optional<int>{}, std::optional<int>{3}), 3);
    EXPECT_EQ(MyFunc::ReplaceOnNull(std::optional<int>{1}, std::optional<int>{3}), 1);
    std::string out;
    // The result is both returned and stored in the last argument, so each is checked.
    EXPECT_EQ(MyFunc::TransformInto(
                  12, [](int i) { return MyFunc::ToString(i); }, out),
              "12");
    EXPECT_EQ(out, "12");
    EXPECT_TRUE(MyFunc::IsReally(2, 2));
    EXPECT_FALSE(MyFunc::IsReally(std::string("a"), std::string("b")));
}

TEST(MyFuncHelpers, ListHelpers) {
    // The first argument is looked for among the others. With no others, Some is false and None is
    // true.
    EXPECT_TRUE(MyFunc::Some(3, 1, 2, 3));
    EXPECT_FALSE(MyFunc::Some(3, 1, 2));
    EXPECT_FALSE(MyFunc::Some(3));
    EXPECT_TRUE(MyFunc::None(3, 1, 2));
    EXPECT_FALSE(MyFunc::None(3, 3));
    EXPECT_TRUE(MyFunc::None(3));

    const std::vector<int> list{10, 20, 30};
    struct Case {
        MyFunc::ListIndex index;
        bool found;
        int value;
    };
    // FromEnd counts from 1 at the last element: in a list of three, FromEnd(3) is the first,
    // FromEnd(4) falls before it and FromEnd(0) lies one past the end.
    const Case cases[] = {
        {0, true, 10},
        {2, true, 30},
        {3, false, 0},
        {-1, false, 0},
        {MyFunc::FromEnd(1), true, 30},
        {MyFunc::FromEnd(3), true, 10},
        {MyFunc::FromEnd(4), false, 0},
        {MyFunc::FromEnd(0), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index.value << (c.index.fromEnd ? " from the end" : ""));
        // Starting from 99 shows that a miss overwrites the output with the default value 0 and
        // does not leave it alone.
        int out = 99;
        EXPECT_EQ(MyFunc::TryGet(list, c.index, out), c.found);
        EXPECT_EQ(out, c.value);
    }
    std::string text = "x";
    EXPECT_FALSE(MyFunc::TryGet(std::vector<std::string>{}, MyFunc::FromEnd(1), text));
    EXPECT_EQ(text, "");

    // Matching items come first in the pair, the rest second, and both keep their input order.
    auto [even, odd] =
        MyFunc::Partition(std::vector<int>{1, 2, 3, 4, 5, 6}, [](int i) { return i % 2 == 0; });
    EXPECT_EQ(even, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(odd, (std::vector<int>{1, 3, 5}));
    std::string joined;
    MyFunc::ForEach(std::vector<std::string>{"a", "b", "c"}, [&](const std::string& s) { joined += s; });
    EXPECT_EQ(joined, "abc");
}
