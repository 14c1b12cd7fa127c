/*
 * Turns JSON descriptions into sprites and keeps them by name in one process-wide table. The
 * lookups bring the descriptions up to date first, and Get then builds a described sprite on its
 * first request and keeps it. Build works without the table: it checks a description at once and
 * turns each shape into a closure that paints it later. Every shape is reduced to a signed
 * distance, negative inside, from which the soft edges of its fill and outline follow.
 */
#include "platform/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace qx {

using nlohmann::json;

namespace {

// A name found in sprites but not in descriptions marks a run-time sprite; LoadDescriptions relies
// on this to tell which ones to keep. The transparent comparators let a string_view be looked up
// without building a string.
struct Table {
    std::filesystem::path root;  // the content folder the descriptions came from
    bool loaded = false;
    std::map<std::string, json, std::less<>> descriptions;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    std::set<std::string, std::less<>> warned;
};

Table& TheTable() {
    static Table t;
    return t;
}

// Reads the descriptions again only when the content root differs from the one last read, so the
// other methods can call it first every time.
void LoadDescriptions(Table& t) {
    // The spelling is compared, not the parsed path: this runs for every sprite a template sets.
    const std::filesystem::path& root = Content::Root();
    if (t.loaded && t.root.native() == root.native()) return;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> keep;
    // Run-time sprites stay when the content folder changes; drawn ones are redrawn from it.
    for (auto& [name, s] : t.sprites)
        if (!t.descriptions.contains(name)) keep.emplace(name, s);
    // The old descriptions must still be there while keep is filled, since they tell drawn sprites
    // from run-time ones; only then may they be cleared.
    t.sprites = std::move(keep);
    t.descriptions.clear();
    t.root = root;
    // Set before the folder is looked at, so a root without a sprites folder counts as loaded and
    // is not probed on each lookup.
    t.loaded = true;
    std::error_code ec;
    std::filesystem::path dir = root / "sprites";
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // Directory order is unspecified; sorting makes the winner of a name described twice the same
    // everywhere, namely the file that sorts last.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        auto text = Storage::ReadFile(f);
        // Parsing with exceptions off yields a discarded value on bad syntax, which is no object
        // either, so unreadable, malformed and wrongly typed files all end in the one error below
        // and the rest still load.
        json doc = text ? json::parse(*text, nullptr, false) : json();
        if (!doc.is_object()) {
            Log::Error("sprites: " + f.filename().string() + " is not a JSON object of sprite descriptions");
            continue;
        }
        for (auto& [name, d] : doc.items()) {
            if (t.descriptions.contains(name))
                Log::Warning("sprites: \"" + name + "\" described twice; " + f.filename().string() + " wins");
            t.descriptions[name] = d;
        }
    }
}

// Turns a signed distance in pixels into coverage: 1 from half a pixel inside, 0.5 on the edge, 0
// from half a pixel outside.
float Cov(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Takes the smallest squared distance to an edge and flips the sign at each edge crossed by a
// horizontal ray from p, so concave outlines such as stars work in either winding. Needs at least
// one point; PrepareShape insists on three.
float PolygonDistance(const std::vector<Vector2>& v, Vector2 p) {
    float d = (p - v[0]).sqrMagnitude();
    float s = 1.f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vector2 e = v[j] - v[i], w = p - v[i];
        float ee = Vector2::Dot(e, e);
        // Repeated points make an edge of zero length; k = 0 then measures to the point itself
        // instead of dividing by zero.
        float k = ee > 0 ? std::clamp(Vector2::Dot(w, e) / ee, 0.f, 1.f) : 0.f;
        Vector2 b = w - e * k;
        d = std::min(d, Vector2::Dot(b, b));
        // One end of the edge compares with >= and the other with <, so a ray passing exactly
        // through a shared corner is not counted for both edges.
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

struct Pattern {
    enum Type { None, Stripes, Checker, Dots } type = None;
    Color color;
    float size = 4.f;
    float angle = 0.f;

    // Tells whether a pixel takes the pattern's colour instead of the fill. Cells are floored and
    // tested with != 0 because -1 % 2 is -1 in C++: stripes of size 4 at angle 0 are off for x in
    // 0..4 and on in both 4..8 and -4..0.
    bool On(Vector2 p) const {
        switch (type) {
        case Stripes: {
            float r = angle * Mathf::Deg2Rad;
            float u = p.x * std::cos(r) + p.y * std::sin(r);
            return static_cast<int64_t>(std::floor(u / size)) % 2 != 0;
        }
        case Checker:
            return (static_cast<int64_t>(std::floor(p.x / size)) + static_cast<int64_t>(std::floor(p.y / size))) % 2 != 0;
        case Dots: {
            // One dot sits in the middle of each cell: at size 4 the first is centred on (2, 2)
            // with radius 1.2.
            float cx = (std::floor(p.x / size) + 0.5f) * size, cy = (std::floor(p.y / size) + 0.5f) * size;
            return Length(p.x - cx, p.y - cy) < size * 0.3f;
        }
        case None:
            break;
        }
        return false;
    }
};

// Source-over blending on colours not multiplied by alpha, hence the division by oa. Opaque white
// at half coverage on a clear pixel gives alpha 0.5 and stays white instead of turning grey.
void Over(Texture2D& t, int x, int y, Color c, float coverage) {
    float sa = c.a * coverage;
    // Also keeps oa above zero for the divisions below.
    if (sa <= 0) return;
    Color d = t.GetPixel(x, y);
    float oa = sa + d.a * (1 - sa);
    Color o{(c.r * sa + d.r * d.a * (1 - sa)) / oa, (c.g * sa + d.g * d.a * (1 - sa)) / oa,
            (c.b * sa + d.b * d.a * (1 - sa)) / oa, oa};
    t.SetPixel(x, y, o);
}

template <class T>
T Opt(const json& j, const char* key, T fallback) {
    // Only a missing key gives the fallback; a value that cannot be converted throws, and Build
    // reports it with the sprite's name.
    auto it = j.find(key);
    return it == j.end() ? fallback : it->get<T>();
}

using Painter = std::function<void(Texture2D&)>;

// Reads one shape of a description (throwing for what is wrong) and returns what draws it on a
// picture of W by H pixels.
Painter PrepareShape(const json& s, float W, float H) {
    std::string kind = s.at("shape").get<std::string>();
    std::vector<float> r = Opt<std::vector<float>>(s, "rect", {0, 0, W, H});
    if (r.size() != 4) throw std::runtime_error("\"rect\" needs [x, y, w, h]");
    float cx = r[0] + r[2] * 0.5f, cy = r[1] + r[3] * 0.5f, hw = r[2] * 0.5f, hh = r[3] * 0.5f;

    std::function<float(Vector2)> dist;
    // Where the shape can touch, before its outline: pixels farther than that are left alone.
    float x0 = cx - hw, y0 = cy - hh, x1 = cx + hw, y1 = cy + hh;
    if (kind == "rect" || kind == "roundrect") {
        float rad = kind == "rect" ? 0.f : Opt<float>(s, "radius", std::min(hw, hh) * 0.25f);
        // A corner radius cannot exceed the shorter half side, or the inner box measured below
        // would turn inside out.
        rad = std::clamp(rad, 0.f, std::min(hw, hh));
        dist = [=](Vector2 p) {
            // Measures to the box shrunk by rad, then takes rad off to round the corners. With hw
            // = hh = 10 and rad = 2, a point 9 right of the centre has qx = 1 and qy = -8, giving
            // 1 + 0 - 2 = -1: one pixel inside.
            float qx = std::fabs(p.x - cx) - (hw - rad), qy = std::fabs(p.y - cy) - (hh - rad);
            return Length(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - rad;
        };
    } else if (kind == "circle") {
        float rad = Opt<float>(s, "radius", std::min(hw, hh));
        // An explicit radius may reach past the rectangle, so the bounds come from the radius.
        x0 = cx - std::fabs(rad), x1 = cx + std::fabs(rad), y0 = cy - std::fabs(rad), y1 = cy + std::fabs(rad);
        dist = [=](Vector2 p) { return Length(p.x - cx, p.y - cy) - rad; };
    } else if (kind == "ellipse") {
        // Its distance is scaled by the shorter half-axis, so it reaches farther out along the longer.
        const float stretch = std::max(std::fabs(hw), std::fabs(hh)) / std::max(std::min(std::fabs(hw), std::fabs(hh)), 1e-3f);
        // With half-axes 16 and 4, stretch is 4: a distance of 1 lies four pixels out along the
        // long axis, so the bounds must grow by as much or the soft edge could be cut.
        x0 -= stretch, x1 += stretch, y0 -= stretch, y1 += stretch;
        dist = [=](Vector2 p) {
            float k = Length((p.x - cx) / std::max(hw, 1e-3f), (p.y - cy) / std::max(hh, 1e-3f));
            return (k - 1.f) * std::min(hw, hh);
        };
    } else if (kind == "polygon" || kind == "star") {
        std::vector<Vector2> pts;
        if (kind == "polygon") {
            for (auto& p : s.at("points")) pts.push_back(p.get<Vector2>());
        } else {
            // Two spikes give four points, enough for the three-point check below.
            int spikes = std::max(2, Opt<int>(s, "spikes", 5));
            float outer = std::min(hw, hh), inner = outer * Opt<float>(s, "inner", 0.45f);
            for (int i = 0; i < spikes * 2; ++i) {
                // Starts straight up and alternates outer and inner points; five spikes make ten
                // points 36 degrees apart.
                float a = Mathf::PI * 0.5f + static_cast<float>(i) * Mathf::PI / static_cast<float>(spikes);
                float rr = i % 2 == 0 ? outer : inner;
                pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
            }
        }
        if (pts.size() < 3) throw std::runtime_error("a polygon needs at least three points");
        // Polygons and stars are bounded by their points, as a polygon's points need not lie
        // within "rect".
        x0 = x1 = pts[0].x, y0 = y1 = pts[0].y;
        for (const Vector2& p : pts) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        dist = [pts](Vector2 p) { return PolygonDistance(pts, p); };
    } else if (kind == "line") {
        Vector2 a = s.at("from").get<Vector2>(), b = s.at("to").get<Vector2>();
        float half = Opt<float>(s, "width", 1.f) * 0.5f;
        x0 = std::min(a.x, b.x) - std::fabs(half), x1 = std::max(a.x, b.x) + std::fabs(half);
        y0 = std::min(a.y, b.y) - std::fabs(half), y1 = std::max(a.y, b.y) + std::fabs(half);
        // The distance to the segment less half the width gives round ends; equal end points give
        // a disc.
        dist = [=](Vector2 p) {
            Vector2 e = b - a, w = p - a;
            float ee = Vector2::Dot(e, e);
            float k = ee > 0 ? std::clamp(Vector2::Dot(w, e) / ee, 0.f, 1.f) : 0.f;
            return (w - e * k).magnitude() - half;
        };
    } else {
        throw std::runtime_error("unknown shape \"" + kind + "\"");
    }

    bool hasFill = s.contains("fill"), hasOutline = s.contains("outline");
    Color fill = Opt<Color>(s, "fill", Color::white());
    Color outline = Opt<Color>(s, "outline", Color::black());
    // A width without an outline colour counts as zero, so the fill is not drawn in from the edge.
    float ow = hasOutline ? Opt<float>(s, "outlineWidth", 1.f) : 0.f;
    // A shape with neither colour is filled white.
    if (!hasFill && !hasOutline) hasFill = true;
    Pattern pat;
    if (auto it = s.find("pattern"); it != s.end()) {
        std::string type = it->at("type").get<std::string>();
        pat.type = type == "stripes" ? Pattern::Stripes
                 : type == "checker" ? Pattern::Checker
                 : type == "dots"    ? Pattern::Dots
                                     : throw std::runtime_error("unknown pattern \"" + type + "\"");
        pat.color = Opt<Color>(*it, "color", Color::black());
        // At least one pixel, since Pattern::On divides by it.
        pat.size = std::max(1.f, Opt<float>(*it, "size", 4.f));
        pat.angle = Opt<float>(*it, "angle", 0.f);
    }
    // Cov is zero past half a pixel outside; a pixel's centre is half a pixel in.
    const float reach = 2.f;
    // Clamps while still a float, because converting a float outside the range of int is
    // undefined.
    auto clampTo = [](float v, int n) { return static_cast<int>(std::clamp(v, 0.f, static_cast<float>(n))); };
    // A negative width or height puts the sides in reverse order, which would leave the pixel
    // loops empty.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    // Captures by value, since the painter runs after this function's locals are gone. Bounds that
    // are not finite fall back to the whole picture.
    return [=](Texture2D& t) {
        const bool bounded = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
        const int ix0 = bounded ? clampTo(std::floor(x0 - reach), t.width()) : 0;
        const int ix1 = bounded ? clampTo(std::ceil(x1 + reach), t.width()) : t.width();
        const int iy0 = bounded ? clampTo(std::floor(y0 - reach), t.height()) : 0;
        const int iy1 = bounded ? clampTo(std::ceil(y1 + reach), t.height()) : t.height();
        for (int y = iy0; y < iy1; ++y)
            for (int x = ix0; x < ix1; ++x) {
                Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float d = dist(p);
                if (d > 1.f) continue;
                // The outline colour goes over the whole shape and the fill on top, drawn in by
                // ow. With ow = 2, a pixel at d = -1 gets fill coverage Cov(1) = 0 and keeps the
                // outline, while d = -3 gets Cov(-1) = 1. A translucent fill therefore shows the
                // outline colour through it.
                if (hasOutline) Over(t, x, y, outline, Cov(d));
                if (hasFill) {
                    Color c = pat.type != Pattern::None && pat.On(p) ? pat.color : fill;
                    Over(t, x, y, c, Cov(d + ow));
                }
            }
    };
}

} // namespace

std::shared_ptr<Sprite> Sprites::Build(const json& d, std::string_view name) {
    try {
        std::vector<int> size = Opt<std::vector<int>>(d, "size", {32, 32});
        if (size.size() != 2 || size[0] <= 0 || size[1] <= 0 || size[0] > 1024 || size[1] > 1024)
            throw std::runtime_error("\"size\" needs [w, h] within 1..1024");
        // Read now, so a broken description is refused here; drawn when first shown.
        std::vector<Painter> shapes;
        for (auto& shape : Opt<json>(d, "shapes", json::array()))
            shapes.push_back(PrepareShape(shape, static_cast<float>(size[0]), static_cast<float>(size[1])));
        auto tex = Texture2D::Painted(size[0], size[1], Opt<Color>(d, "background", Color::clear()),
                                      [shapes = std::move(shapes)](Texture2D& t) {
                                          for (const Painter& paint : shapes) paint(t);
                                      });
        tex->name = std::string(name);
        tex->filterMode = Opt<std::string>(d, "filter", "bilinear") == "point" ? FilterMode::Point : FilterMode::Bilinear;
        std::vector<float> b = Opt<std::vector<float>>(d, "border", {0, 0, 0, 0});
        if (b.size() != 4) throw std::runtime_error("\"border\" needs [left, bottom, right, top]");
        auto sprite = Sprite::Create(tex, {0, 0, static_cast<float>(size[0]), static_cast<float>(size[1])},
                                     Opt<Vector2>(d, "pivot", {0.5f, 0.5f}),
                                     Opt<float>(d, "pixelsPerUnit", static_cast<float>(size[0])),
                                     {b[0], b[1], b[2], b[3]});
        sprite->name = std::string(name);
        return sprite;
    } catch (const json::exception& e) {
        // json::exception does not derive from std::runtime_error, so it has its own handler; both
        // leave here as a runtime_error that names the sprite.
        throw std::runtime_error("sprite \"" + std::string(name) + "\": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error("sprite \"" + std::string(name) + "\": " + e.what());
    }
}

std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
    Table& t = TheTable();
    LoadDescriptions(t);
    // Finished sprites come first, so callers asking for one name share one object, and run-time
    // sprites need no description.
    if (auto it = t.sprites.find(name); it != t.sprites.end()) return it->second;
    auto d = t.descriptions.find(name);
    if (d == t.descriptions.end()) {
        if (t.warned.emplace(name).second) Log::Warning("sprites: no sprite named \"" + std::string(name) + "\"");
        return nullptr;
    }
    std::shared_ptr<Sprite> s;
    try {
        s = Build(d->second, name);
    } catch (const std::exception& e) {
        Log::Error(e.what());
        // A failed build is not stored, so the next Get tries and logs again.
        return nullptr;
    }
    t.sprites.emplace(std::string(name), s);
    return s;
}

bool Sprites::Has(std::string_view name) {
    Table& t = TheTable();
    LoadDescriptions(t);
    return t.sprites.contains(name) || t.descriptions.contains(name);
}

std::vector<std::string> Sprites::Names() {
    Table& t = TheTable();
    LoadDescriptions(t);
    // The set merges both sources, so a described sprite that is already built is listed once, and
    // the result is sorted.
    std::set<std::string> names;
    for (auto& [n, _] : t.descriptions) names.insert(n);
    for (auto& [n, _] : t.sprites) names.insert(n);
    return {names.begin(), names.end()};
}

std::string Sprites::NameOf(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return "";
    Table& t = TheTable();
    LoadDescriptions(t);
    // Compares the pointer as well as the name, since another sprite may hold this name in the
    // table.
    if (auto it = t.sprites.find(sprite->name); it != t.sprites.end() && it->second == sprite) return sprite->name;
    // The counter lives outside the table, so Reset does not restart it. The first sprite named
    // here becomes "~made1", or "~made1:hero" if it was called "hero"; its own name is changed to
    // match, so the next call returns above.
    static uint64_t made = 0;
    std::string name = "~made" + std::to_string(++made) + (sprite->name.empty() ? "" : ":" + sprite->name);
    t.sprites[name] = sprite;
    sprite->name = name;
    return name;
}

void Sprites::Register(std::string name, std::shared_ptr<Sprite> sprite) {
    Table& t = TheTable();
    LoadDescriptions(t);
    if (sprite) sprite->name = name;
    // Without its description the name counts as run-time, so this sprite survives a change of
    // content folder. Loading first matters: a later first load would bring the description back.
    t.descriptions.erase(name);
    t.sprites[std::move(name)] = std::move(sprite);
}

// A fresh table also forgets the names already warned about; sprites held elsewhere live on
// through their shared pointers.
void Sprites::Reset() { TheTable() = Table{}; }

} // namespace qx
