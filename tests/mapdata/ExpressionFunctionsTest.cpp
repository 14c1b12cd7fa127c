/*
 * Checks the functions that map expressions can call: those that read the play world, and those
 * for numbers, choices, colours and random draws. FakeWorld answers the evaluator's questions from
 * plain maps and optionals, and the fixture fills it with a few numbered objects, a hero, a camera
 * and one touch. The proxy holds a pointer to that world, so a test can change it between
 * evaluations and see the change. Most tests are tables of an expression and its value, run
 * through ExpectValues with object 12 as THIS.
 */
#include "mapdata/EvaluationError.h"
#include "mapdata/IExpressionWorld.h"
#include "mapdata/MathParserProxy.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace {

// An empty optional means the object lacks that part, which is a different case from an id that is
// not in the map at all. The placement is always there.
struct FakeObject {
    ExpressionPlacement placement;
    std::optional<qx::Vector2> size;
    std::optional<qx::Color> color;
    std::optional<int> layer;
    std::optional<int> parent;
    std::vector<qx::Vector2> path; // empty: no path mover
    int pathIndex = 0;
    std::optional<float> rotator;
};

// A play world reduced to what expressions read of it.
class FakeWorld : public IExpressionWorld {
public:
    std::map<int, FakeObject> objects;
    std::optional<ExpressionPlacement> hero;
    std::optional<qx::Vector2> heroScale;
    std::optional<ExpressionPlacement> camera;
    std::optional<qx::Vector2> cameraSize;
    std::optional<qx::Color> sky;
    std::vector<qx::Vector2> touches;

    // Null for an unknown id. The getters below turn that into an empty optional, the same answer
    // they give for a missing part: the size of object 99 and that of object 5 both come out
    // empty, and widthof gives 0 for it.
    const FakeObject* Find(int id) const {
        const auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
    std::optional<ExpressionPlacement> ObjectPlacement(int id) const override {
        // The placement is a plain value, so it is wrapped to give both branches a common type.
        const FakeObject* o = Find(id);
        return o ? std::optional(o->placement) : std::nullopt;
    }
    std::optional<qx::Vector2> ObjectSize(int id) const override {
        const FakeObject* o = Find(id);
        return o ? o->size : std::nullopt;
    }
    std::optional<qx::Color> ObjectColor(int id) const override {
        const FakeObject* o = Find(id);
        return o ? o->color : std::nullopt;
    }
    std::optional<int> ObjectLayer(int id) const override {
        const FakeObject* o = Find(id);
        return o ? o->layer : std::nullopt;
    }
    std::optional<int> ObjectParent(int id) const override {
        const FakeObject* o = Find(id);
        return o ? o->parent : std::nullopt;
    }
    std::optional<ExpressionPath> ObjectPath(int id) const override {
        const FakeObject* o = Find(id);
        if (!o || o->path.empty()) return std::nullopt;
        // Hands over the number of points, not the last index: the two points of object 3 give a
        // count of 2, from which maxpoint makes 1.
        return ExpressionPath{static_cast<int>(o->path.size()), o->pathIndex};
    }
    qx::Vector2 ObjectPathPoint(int id, int index) const override {
        // Has no answer for a missing object. It may be called only for an id for which ObjectPath
        // returned a path, with an index below that path's count.
        return Find(id)->path.at(static_cast<size_t>(index));
    }
    std::optional<float> ObjectRotationSpeed(int id) const override {
        const FakeObject* o = Find(id);
        return o ? o->rotator : std::nullopt;
    }
    std::optional<ExpressionPlacement> HeroPlacement() const override { return hero; }
    std::optional<qx::Vector2> HeroScale() const override { return heroScale; }
    std::optional<ExpressionPlacement> CameraPlacement() const override { return camera; }
    std::optional<qx::Vector2> CameraSize() const override { return cameraSize; }
    std::optional<qx::Color> SkyColor() const override { return sky; }
    int TouchCount() const override { return static_cast<int>(touches.size()); }
    // The index must be below TouchCount; at() throws for any other.
    qx::Vector2 TouchWorldPoint(int index) const override { return touches.at(static_cast<size_t>(index)); }
};

// A value of NaN means that the result must be NaN, not that the case is skipped.
struct Case {
    const char* expr;
    double value;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class MapFunctions : public ::testing::Test {
protected:
    MapFunctions() {
        proxy.DefineFunctionsAndVars();
        // The proxy gets the address, not a copy, so the objects filled in below and later edits
        // by a test are seen.
        proxy.SetWorld(&world);
        // Object 0 stands at x = 100 so that reaching it by mistake or by truncation differs from
        // the 0 given for a missing object.
        world.objects[0].placement = {{100, 0}, 0};
        FakeObject& a = world.objects[3];
        // An angle past a full turn: 450 must be reported as 90. Object 5 has -90, which must come
        // out as 270.
        a.placement = {{4, -2}, 450};
        a.size = qx::Vector2{2, 3};
        a.color = qx::Color{1, 0.5f, 0, 1};
        a.layer = 7;
        a.path = {{1, 1}, {5, 6}};
        a.pathIndex = 1;
        a.rotator = 30;
        FakeObject& b = world.objects[5];
        b.placement = {{7, 6}, -90};
        b.parent = 3;
        b.layer = 2;
        // The object that THIS stands for in every ExpectValues call.
        world.objects[12].placement = {{1.5f, 2.5f}, 0};
        world.hero = ExpressionPlacement{{1, 2}, 0};
        world.heroScale = qx::Vector2{1, -1};
        world.camera = ExpressionPlacement{{10, 20}, 0};
        world.cameraSize = qx::Vector2{15, 8.4375f};
        world.sky = qx::Color{0.2f, 0.4f, 0.6f, 1};
        world.touches = {{3.7f, -1.2f}};
    }

    void ExpectValues(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.expr);
            // Starts as NaN so that an expression that throws does not pass for one with an
            // ordinary value.
            double v = kNaN;
            EXPECT_NO_THROW(v = proxy.Parse(c.expr, "12"));
            // NaN is not equal to itself, so it needs its own check.
            if (std::isnan(c.value)) {
                EXPECT_TRUE(std::isnan(v)) << v;
            } else {
                EXPECT_EQ(v, c.value);
            }
        }
    }

    // Declared before the proxy, so it is destroyed after it and the proxy's pointer stays valid
    // for the proxy's whole life.
    FakeWorld world;
    MathParserProxy proxy;
};

// A fractional id is cut toward zero, so 3.9 means object 3. Names that match nothing give 0
// rather than an error. The hero's size is its scale with the sign kept, hence the height of -1.
TEST_F(MapFunctions, PositionsAnglesAndSizes) {
    ExpectValues({{"xof(3)", 4},           {"yof(3)", -2},
                  {"angleof(3)", 90},      {"angleof(5)", 270},
                  {"xof(PLAYER)", 1},      {"yof(CAMERA)", 20},
                  {"xof(THIS)", 1.5},      {"xof(3.9)", 4},
                  {"xof(-0.5)", 100}, // truncated toward zero: record 0
                  {"xof(0/0)", 0},    // names nothing
                  {"xof(NULL)", 0},        {"xof(99999)", 0},
                  {"angleof(99)", 0},      {"widthof(3)", 2},
                  {"heightof(3)", 3},      {"widthof(5)", 0},
                  {"widthof(PLAYER)", 1},  {"heightof(PLAYER)", -1},
                  {"widthof(CAMERA)", 15}, {"heightof(CAMERA)", 8.4375},
                  {"widthof(NULL)", 0}});
}

// With one argument the distance is from the origin: (4, -2) gives the root of 16 + 4. With two it
// runs between them: the hero at (1, 2) and object 5 at (7, 6) give the root of 36 + 16. The
// expected roots are taken as floats because a double root would differ in the last digits.
TEST_F(MapFunctions, DistancesInSinglePrecision) {
    ExpectValues({{"distance(3)", std::sqrt(20.0f)},
                  {"distance(-1,5)", std::sqrt(52.0f)},
                  {"distance(3,99)", std::sqrt(20.0f)}, // missing counts as the origin
                  {"distance(NULL)", 0},
                  {"distance(THIS,THIS)", 0}});
}

// Here a missing thing is mostly NaN, not 0, so that nanor can replace it. An index is cut like an
// id, so 1.9 reads point 1, while 2 is past the end. A missing parent is -3, the value of NULL.
TEST_F(MapFunctions, PathsRotatorsAndParents) {
    ExpectValues({{"maxpoint(3)", 1},         {"currpoint(3)", 1},   {"maxpoint(5)", kNaN},
                  {"maxpoint(PLAYER)", kNaN}, {"xmp(3,1)", 5},       {"ymp(3,0)", 1},
                  {"xmp(3,1.9)", 5},          {"xmp(3,2)", kNaN},    {"xmp(3)", kNaN},
                  {"xmp(3,-1)", kNaN},        {"ymp(5,0)", kNaN},    {"nanor(xmp(3,99),-1)", -1},
                  {"rotation(3)", 30},        {"rotation(5)", kNaN}, {"rotation(CAMERA)", kNaN},
                  {"parentof(5)", 3},         {"parentof(3)", -3},   {"parentof(PLAYER)", -3},
                  {"parentof(0/0)", -3},      {"parentof(99)", -3}});
}

// Touch points are floored, not cut: -1.2 gives -2. The sky's 0.2, 0.4 and 0.6 become 51, 102 and
// 153, so its number is 0xFF336699. The hero's layer is 10 although the fake world holds no layer
// for it.
TEST_F(MapFunctions, TouchesColoursAndLayers) {
    ExpectValues({{"touchx(0)", 3},
                  {"touchy(0)", -2},
                  {"touchx(1)", kNaN},
                  {"touchx(-1)", kNaN},
                  {"colorof(3)", 4294934272.0}, // 0xFFFF7F00: 0.5 * 255 truncates to 127
                  {"colorof(CAMERA)", 4281558681.0},
                  {"colorof(PLAYER)", 0},
                  {"colorof(5)", 0},
                  {"colorof(99)", 0},
                  {"layerof(3)", 7},
                  {"layerof(PLAYER)", 10},
                  {"layerof(CAMERA)", 0},
                  {"layerof(99)", 0},
                  {"layerof(0/0)", 0}});
}

TEST_F(MapFunctions, MissingHeroCameraAndTouchesFallBack) {
    world.hero.reset();
    world.heroScale.reset();
    world.camera.reset();
    world.cameraSize.reset();
    world.sky.reset();
    world.touches.clear();
    ExpectValues({{"xof(PLAYER)", 0},
                  {"angleof(CAMERA)", 0},
                  {"widthof(CAMERA)", 0},
                  {"heightof(PLAYER)", 0},
                  {"distance(PLAYER,3)", std::sqrt(20.0f)},
                  {"colorof(CAMERA)", 0},
                  {"touchx(0)", kNaN},
                  {"layerof(PLAYER)", 10}});
    // Without any world the functions still answer, with the same fallbacks as for a missing
    // object, and do not raise.
    proxy.SetWorld(nullptr);
    ExpectValues(
        {{"xof(3)", 0}, {"maxpoint(3)", kNaN}, {"parentof(5)", -3}, {"layerof(3)", 0}, {"touchy(0)", kNaN}});
}

TEST_F(MapFunctions, CompiledFormReadsTheWorldAtEachEvaluation) {
    // Compiled once and evaluated twice; the object and the hero are moved in between.
    const CompiledExpression e = proxy.Compile("xof(3)+distance(PLAYER,5)", "12");
    EXPECT_FALSE(e.IsConstant());
    EXPECT_EQ(e.Evaluate(), 4 + std::sqrt(52.0f));
    world.objects[3].placement.position.x = -6;
    world.hero->position.x = 7;
    // The hero is now at (7, 2) and object 5 at (7, 6), so the distance is 4.
    EXPECT_EQ(e.Evaluate(), -6 + 4.0);
}

// With one argument clamp keeps to 0..255; with two the other bound is 0, so clamp(-3,-2) works in
// -2..0. The bounds may come in either order. NaN is not 0, so it makes "if" choose its second
// argument, and nanor replaces NaN but keeps infinity.
TEST_F(MapFunctions, NumberAndChoiceFunctions) {
    ExpectValues({{"sgn(-3)", -1},
                  {"sgn(0)", 0},
                  {"sgn(1/0)", 1},
                  {"sqrt(-4)", 0},
                  {"sqrt(9)", 3},
                  {"cbrt(-8)", -2},
                  {"clamp(300)", 255},
                  {"clamp(-5)", 0},
                  {"clamp(5,-2)", 0},
                  {"clamp(-3,-2)", -2},
                  {"clamp(5,10,2)", 5},
                  {"clamp(-1,2,10)", 2},
                  {"clamp(11,10,2)", 10},
                  {"clamp(0/0,1,2)", kNaN},
                  {"isnan(1,2,0/0)", 1},
                  {"isnan(1)", 0},
                  {"nanor(5)", 5},
                  {"nanor(0/0,-1)", -1},
                  {"nanor(1/0,-1)", std::numeric_limits<double>::infinity()},
                  {"average(1,2,3,4)", 2.5},
                  {"if(0,5)", 0},
                  {"if(2,5,6)", 5},
                  {"if(0,5,6)", 6},
                  {"if(7)", 7},
                  {"if(0/0,5,6)", 5}});
}

// A colour number holds alpha in its top byte, then red, green and blue. One argument to rgb is a
// grey, and a second one to rgba is its alpha. Missing saturation or value counts as 0, so
// hsv(120) is opaque black. A hue of 400 gives the red of 360, so it is limited and not wrapped to
// 40. The alpha of hsv is a percentage: 50 becomes 127.
TEST_F(MapFunctions, ColourNumbers) {
    ExpectValues({{"red(rgb(255,0,0))", 255},
                  {"green(rgb(255,0,0))", 0},
                  {"blue(rgb(1,2,3))", 3},
                  {"alpha(rgba(1,2,3,4))", 4},
                  {"red(-1)", 255},
                  {"alpha(0/0)", 0},
                  {"rgb(128)", 4286611584.0},          // 0xFF808080
                  {"rgba(128,64)", 1082163328.0},      // 0x40808080
                  {"rgb(1,2,3)", 4278256131.0},        // 0xFF010203
                  {"rgba(300,0,0,255)", 4281073664.0}, // 0xFF2C0000: red spills into alpha
                  {"rgb(1.9,0,0)", 4278255616.0},      // 0xFF010000
                  {"hsv(0,100,100)", 4294901760.0},
                  {"hsva(0,100,100)", 4294901760.0},
                  {"hsv(120)", 4278190080.0},
                  {"hsv(120,100)", 4278190080.0},
                  {"hsv(120,100,100)", 4278255360.0},    // 0xFF00FF00
                  {"hsv(240,100,100,50)", 2130706687.0}, // 0x7F0000FF
                  {"hsv(400,100,100)", 4294901760.0},
                  {"hsv(0,0,100)", 4294967295.0},
                  {"hsv(360,100,100)", 4294901760.0},
                  {"h(rgb(0,255,0))", 120},
                  {"h(rgb(0,0,255))", 240},
                  {"s(rgb(255,0,0))", 100},
                  {"v(rgb(0,0,255))", 100},
                  {"v(rgb(0,0,0))", 0},
                  {"s(rgb(0,0,0))", 0}});
    EXPECT_NEAR(proxy.Parse("h(hsv(200,50,80))", "12"), 200, 1); // through 8-bit channels
    EXPECT_NEAR(proxy.Parse("s(hsv(200,50,80))", "12"), 50, 1);
    EXPECT_NEAR(proxy.Parse("v(hsv(200,50,80))", "12"), 80, 1);
}

TEST_F(MapFunctions, RandomDrawsStayInRangeAndRoundHalfToEven) {
    // A fixed seed gives the same draws in each run, so the ranges checked below cannot fail by
    // chance now and then.
    qx::Random::Seed(7);
    std::set<double> ints;
    std::map<double, int> counts;
    for (int i = 0; i < 4000; ++i) {
        // The bounds are given high first on purpose; the draw must still lie between 1 and 3.
        const double r = proxy.Parse("random(3,1)", "12");
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 3);
        const double n = proxy.Parse("randint(5)", "12");
        ASSERT_EQ(n, std::floor(n));
        ints.insert(n);
        ++counts[proxy.Parse("randint(0,2)", "12")];
    }
    EXPECT_EQ(ints, (std::set<double>{0, 1, 2, 3, 4, 5}));
    // Halves to even: 1 takes half of the draws, each end a quarter.
    ASSERT_EQ(counts.size(), 3u);
    // The margins are about six standard deviations of such a count, near 32 for the middle value
    // and 27 for the ends.
    EXPECT_NEAR(counts[1], 2000, 200);
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[2], 1000, 150);
    EXPECT_EQ(proxy.Parse("random(0)", "12"), 0);
}

} // namespace
