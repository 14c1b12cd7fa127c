/*
 * Install binds names of the map language to the functions above it. Those that need only their
 * arguments, or draw random numbers, take the argument span alone; the readers also take a
 * MathParserProxy, which Reader recovers from the context pointer handed over at installation.
 * Object arguments pass through Id, and each reader has its own answer for something missing: 0
 * for positions, angle, colour and layer, NaN for paths, rotation speed and touches, -3 for a
 * parent. Colours travel as one number with alpha in the highest of four bytes, then red, green
 * and blue.
 */
#include "mapdata/ExpressionFunctions.h"

#include "foundation/MyFunc.h"
#include "mapdata/EvaluationError.h"
#include "mapdata/MathParser.h"
#include "mapdata/MathParserProxy.h"
#include "platform/Random.h"

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

namespace {

using Args = std::span<const double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Sgn(Args a) {
    const double x = a[0];
    // NaN fails both comparisons below and would pass for 0, so it is refused first.
    if (std::isnan(x)) throw EvaluationError("sgn of a value that is not a number");
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

double Sqrt(Args a) {
    const double x = a[0];
    // Negative and NaN operands give 0, so no NaN comes out of this function.
    return std::isnan(x) || x < 0 ? 0 : std::sqrt(x);
}

// The limits depend on the argument count: 0 to 255 with one, 0 and the second argument with two,
// the second and third with three. They may come in either order: clamp(5, -3) works between -3
// and 0 and gives 0. A NaN value fails both comparisons and is returned as it is.
double Clamp(Args a) {
    const double x = a[0];
    double lo = 0, hi = 255;
    if (a.size() == 2) lo = std::min(0.0, a[1]), hi = std::max(0.0, a[1]);
    if (a.size() >= 3) lo = std::min(a[1], a[2]), hi = std::max(a[1], a[2]);
    if (x < lo) return lo;
    if (x > hi) return hi;
    return x;
}

double IsNan(Args a) {
    return std::any_of(a.begin(), a.end(), [](double v) { return std::isnan(v); }) ? 1 : 0;
}

double NanOr(Args a) {
    // With a single argument there is no substitute, so that argument is returned even when it is
    // NaN.
    return a.size() >= 2 && std::isnan(a[0]) ? a[1] : a[0];
}

double Average(Args a) {
    double sum = 0;
    for (double v : a)
        sum += v;
    // The size is at least one by the rule for language functions, so this does not divide by
    // zero. One NaN argument makes the whole average NaN.
    return sum / static_cast<double>(a.size());
}

// The integer value of a colour number, read as MyFunc::ToColor reads it (NaN gives 0).
int64_t ColorBits(double v) {
    if (std::isnan(v)) return 0;
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    // The greatest int64_t has no exact double, so the bound is 2^63 itself; casting a value that
    // large would be undefined.
    if (v >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(v);
}

double Channel(Args a, int shift) {
    // The mask drops whatever lies above the wanted byte and the sign bits the shift brings in.
    // For 4294901760 (0xFFFF0000), shift 16 gives 255 and shift 8 gives 0; -1 gives 255 for every
    // channel.
    return static_cast<double>((ColorBits(a[0]) >> shift) & 255);
}

// One argument is an opaque grey, two are a grey and its alpha, three are an opaque colour. With
// four or more the fourth is alpha and the rest are ignored. Both "rgb" and "rgba" lead here, so
// the count decides and not the name.
double Rgba(Args a) {
    switch (a.size()) {
    case 1:
        return MyFunc::FromRGBA(a[0], a[0], a[0], 255);
    case 2:
        return MyFunc::FromRGBA(a[0], a[0], a[0], a[1]);
    case 3:
        return MyFunc::FromRGBA(a[0], a[1], a[2], 255);
    default:
        return MyFunc::FromRGBA(a[0], a[1], a[2], a[3]);
    }
}

enum class Hsv { H, S, V };
double HsvPart(Args a, Hsv part) {
    float h, s, v;
    ExpressionFunctions::RgbToHsv(MyFunc::ToColor(a[0]), h, s, v);
    // RgbToHsv works from 0 to 1; the language sees hue in degrees and the other two in percent.
    return part == Hsv::H ? h * 360.0f : part == Hsv::S ? s * 100.0f : v * 100.0f;
}

float PlaneDistance(ExpressionPlacement p, ExpressionPlacement q) {
    return qx::Vector2::Distance(p.position, q.position);
}

// Brings an angle into 0 up to but not including 360: -90 becomes 270. A tiny negative angle can
// round up to exactly 360 when 360 is added, so that case is turned into 0, as is the NaN that
// fmod gives for an infinite angle.
float NormalisedAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f || std::isnan(a) ? 0.0f : a;
}

// ---- readers of the world ----

using Proxy = MathParserProxy;
int Id(double v) {
    // Fractions are cut toward zero, so 2.9 names object 2 and -0.5 names object 0. NaN becomes
    // -3, which the readers that test for a negative id treat as missing.
    return ExpressionFunctions::ObjectArg(v);
}

double XOf(const Proxy& p, Args a) {
    const auto t = p.GetObjectTransform(Id(a[0]));
    return t ? t->position.x : 0.0;
}

double YOf(const Proxy& p, Args a) {
    const auto t = p.GetObjectTransform(Id(a[0]));
    return t ? t->position.y : 0.0;
}

double AngleOf(const Proxy& p, Args a) {
    const auto t = p.GetObjectTransform(Id(a[0]));
    return t ? NormalisedAngle(t->angle) : 0.0;
}

double WidthOf(const Proxy& p, Args a) {
    return p.SizeOf(Id(a[0])).x;
}
double HeightOf(const Proxy& p, Args a) {
    return p.SizeOf(Id(a[0])).y;
}

double Distance(const Proxy& p, Args a) {
    // Something missing stands at the origin.
    const ExpressionPlacement from = p.GetObjectTransform(Id(a[0])).value_or(ExpressionPlacement{});
    // With one argument the other end is the origin, so the result is the object's distance from
    // it.
    const ExpressionPlacement to = a.size() >= 2
                                       ? p.GetObjectTransform(Id(a[1])).value_or(ExpressionPlacement{})
                                       : ExpressionPlacement{};
    return PlaneDistance(from, to);
}

std::optional<ExpressionPath> PathOf(const Proxy& p, int id) {
    // Negative ids and a proxy without a world end here, so callers need to test only the returned
    // optional.
    if (id < 0 || !p.World()) return std::nullopt;
    return p.World()->ObjectPath(id);
}

double MaxPoint(const Proxy& p, Args a) {
    const auto path = PathOf(p, Id(a[0]));
    // Points count from 0, so a path of four points gives 3, the highest index PathPoint accepts.
    return path ? path->pointCount - 1 : kNaN;
}

double CurrPoint(const Proxy& p, Args a) {
    const auto path = PathOf(p, Id(a[0]));
    return path ? path->currentIndex : kNaN;
}

std::optional<qx::Vector2> PathPoint(const Proxy& p, Args a) {
    if (a.size() < 2) return std::nullopt;
    const int id = Id(a[0]);
    const int i = Id(a[1]);
    const auto path = PathOf(p, id);
    // The index is checked against the path's own count before the world is asked for the point;
    // the test for a path must stand before the use of pointCount.
    if (i < 0 || !path || i >= path->pointCount) return std::nullopt;
    return p.World()->ObjectPathPoint(id, i);
}

double XOfPathPoint(const Proxy& p, Args a) {
    const auto point = PathPoint(p, a);
    return point ? point->x : kNaN;
}

double YOfPathPoint(const Proxy& p, Args a) {
    const auto point = PathPoint(p, a);
    return point ? point->y : kNaN;
}

double Rotation(const Proxy& p, Args a) {
    const int id = Id(a[0]);
    const auto speed = id >= 0 && p.World() ? p.World()->ObjectRotationSpeed(id) : std::nullopt;
    return speed ? *speed : kNaN;
}

std::optional<qx::Vector2> Touch(const Proxy& p, Args a) {
    const int i = Id(a[0]);
    // The world is tested first because the touch count is read through it. Touches count from 0,
    // so an index equal to the count is already missing.
    if (!p.World() || i < 0 || i >= p.World()->TouchCount()) return std::nullopt;
    return p.World()->TouchWorldPoint(i);
}

double TouchX(const Proxy& p, Args a) {
    const auto point = Touch(p, a);
    // Rounds down rather than toward zero: -0.5 becomes -1.
    return point ? std::floor(static_cast<double>(point->x)) : kNaN;
}

double TouchY(const Proxy& p, Args a) {
    const auto point = Touch(p, a);
    return point ? std::floor(static_cast<double>(point->y)) : kNaN;
}

// The engine's shared generator, local to this device.
float Draw(Args a) {
    // One argument draws between 0 and that value, two between the given bounds. The bounds are
    // narrowed to float, so very large or fine ones lose precision before the draw.
    return a.size() >= 2 ? qx::Random::Range(static_cast<float>(a[0]), static_cast<float>(a[1]))
                         : qx::Random::Range(0.0f, static_cast<float>(a[0]));
}

double Random(Args a) {
    return Draw(a);
}
double RandInt(Args a) {
    // The draw is made in floating point and rounded afterwards, so the bounds need not be whole
    // numbers.
    return MathParser::RoundHalfEven(Draw(a));
}

double ParentOf(const Proxy& p, Args a) {
    const int id = Id(a[0]);
    const auto parent = id >= 0 && p.World() ? p.World()->ObjectParent(id) : std::nullopt;
    return parent ? *parent : -3.0;
}

double ColorOf(const Proxy& p, Args a) {
    const int id = Id(a[0]);
    std::optional<qx::Color> color;
    if (p.World() && id >= 0) color = p.World()->ObjectColor(id);
    // The id -2 stands for the sky. The two id tests exclude each other, so at most one lookup
    // runs; any other negative id leaves the colour unset and gives 0.
    if (p.World() && id == -2) color = p.World()->SkyColor();
    return color ? MyFunc::DoubleFromColor(*color) : 0.0;
}

double LayerOf(const Proxy& p, Args a) {
    const int id = Id(a[0]);
    // Answered before the world is looked at, so -1 gives 10 even when there is no world.
    if (id == -1) return 10;
    const auto layer = id >= 0 && p.World() ? p.World()->ObjectLayer(id) : std::nullopt;
    return layer ? *layer : 0.0;
}

// The reader is a template argument, so each one becomes a separate plain function of the raw
// form, with its call fixed at compile time. The pointer must be the MathParserProxy given to
// Install, since the cast checks nothing.
template <double (*F)(const Proxy&, Args)> double Reader(const void* proxy, Args a) {
    return F(*static_cast<const Proxy*>(proxy), a);
}

} // namespace

void ExpressionFunctions::Install(MathParserProxy& proxy) {
    MathParser& parser = proxy.mparser;
    parser.SetFunction("sgn", Sgn);
    parser.SetFunction("sqrt", Sqrt);
    // The plus turns the lambda into a plain function pointer, which is possible because it
    // captures nothing.
    parser.SetFunction("cbrt", +[](Args a) { return std::cbrt(a[0]); });
    parser.SetFunction("clamp", Clamp);
    parser.SetFunction("isnan", IsNan);
    parser.SetFunction("nanor", NanOr);
    parser.SetFunction("average", Average);
    // Draws differ at every evaluation: never computed while parsing.
    parser.SetFunction("random", Random, false);
    parser.SetFunction("randint", RandInt, false);
    parser.SetFunction("red", +[](Args a) { return Channel(a, 16); });
    parser.SetFunction("green", +[](Args a) { return Channel(a, 8); });
    parser.SetFunction("blue", +[](Args a) { return Channel(a, 0); });
    parser.SetFunction("alpha", +[](Args a) { return Channel(a, 24); });
    parser.SetFunction("rgba", Rgba);
    parser.SetFunction("rgb", Rgba);
    parser.SetFunction("hsv", MathParserProxy::HSV);
    parser.SetFunction("hsva", MathParserProxy::HSV);
    parser.SetFunction("h", +[](Args a) { return HsvPart(a, Hsv::H); });
    parser.SetFunction("s", +[](Args a) { return HsvPart(a, Hsv::S); });
    parser.SetFunction("v", +[](Args a) { return HsvPart(a, Hsv::V); });
    parser.SetFunction("if", CompiledExpression::If);
    // Readers look at the world: they run at every evaluation, never while parsing.
    const std::pair<const char*, ExpressionRawFunction> readers[] = {
        {"xof", Reader<XOf>},
        {"yof", Reader<YOf>},
        {"angleof", Reader<AngleOf>},
        {"widthof", Reader<WidthOf>},
        {"heightof", Reader<HeightOf>},
        {"distance", Reader<Distance>},
        {"maxpoint", Reader<MaxPoint>},
        {"currpoint", Reader<CurrPoint>},
        {"xmp", Reader<XOfPathPoint>},
        {"ymp", Reader<YOfPathPoint>},
        {"rotation", Reader<Rotation>},
        {"touchx", Reader<TouchX>},
        {"touchy", Reader<TouchY>},
        {"parentof", Reader<ParentOf>},
        {"colorof", Reader<ColorOf>},
        {"layerof", Reader<LayerOf>},
    };
    // The readers receive the proxy's address and not a copy, so the proxy must stay alive and in
    // place for as long as they can be called.
    for (const auto& [name, read] : readers)
        parser.SetFunction(name, read, &proxy, false);
}

void ExpressionFunctions::RgbToHsv(const qx::Color& c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    // Black has no largest channel to divide by, so its saturation is set to 0.
    s = maxC == 0 ? 0 : delta / maxC;
    // A grey has no hue; returning here also keeps the divisions below from dividing by zero.
    if (delta == 0) {
        h = 0;
        return;
    }
    if (maxC == c.r) {
        h = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        h = 2 + (c.b - c.r) / delta;
    } else {
        h = 4 + (c.r - c.g) / delta;
    }
    // The hue so far counts sixths of the circle from red, and is negative for reds that lean to
    // blue. Red 1, green 0, blue 0.5 gives -0.5, then about -0.083, and adding a turn makes it
    // about 0.917, or 330 degrees. The last test handles a sum that rounds up to 1.
    h /= 6.0f;
    if (h < 0) h += 1.0f;
    if (h >= 1.0f) h -= 1.0f;
}
