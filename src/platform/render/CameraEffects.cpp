/*
 * Turns the glitch, fringe and tape effects on a camera into triangles for the screen. An effect
 * is listed with the RenderWorld when enabled and advances its clock in Update; ScreenEffects::For
 * folds the listed effects that act on one camera into a single set of strengths, and
 * BuildScreenEffect turns that set into a picture mesh and an overlay mesh. The noise is hashed
 * from the effects' clock, so the same ScreenEffects and size give the same meshes.
 */
#include "platform/render/CameraEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace qx {

QX_COMPONENT(CameraEffect) {
    r.field("camera", &CameraEffect::camera).method("SetOn", &CameraEffect::SetOn);
}

QX_COMPONENT(AnalogGlitch) {
    r.base<CameraEffect>()
        .field("scanLineJitter", &AnalogGlitch::scanLineJitter)
        .field("verticalJump", &AnalogGlitch::verticalJump)
        .field("horizontalShake", &AnalogGlitch::horizontalShake)
        .field("colorDrift", &AnalogGlitch::colorDrift)
        .method("SetIntensity", &AnalogGlitch::SetIntensity)
        .method("SetScanLineJitter", &AnalogGlitch::SetScanLineJitter)
        .method("SetVerticalJump", &AnalogGlitch::SetVerticalJump)
        .method("SetHorizontalShake", &AnalogGlitch::SetHorizontalShake)
        .method("SetColorDrift", &AnalogGlitch::SetColorDrift);
}

QX_COMPONENT(ChromaticAberration) { r.base<CameraEffect>().field("intensity", &ChromaticAberration::intensity); }

QX_COMPONENT(VhsDistortion) { r.base<CameraEffect>().field("intensity", &VhsDistortion::intensity); }

// With no camera set, the main camera is looked up on each call, so the effect follows a change of
// main camera. When there is none, the comparison with null is false and the effect acts on
// nothing.
bool CameraEffect::ActsOn(const Camera& c) const {
    if (Camera* own = camera.get()) return own == &c;
    return Camera::main() == &c;
}

void CameraEffect::OnEnable() {
    if (Engine* e = gameObject()->engine()) e->Module<RenderWorld>().AddEffect(this);
}

void CameraEffect::OnDisable() {
    if (world) world->RemoveEffect(this);
}

// An effect destroyed while still listed must leave the list, or the RenderWorld would keep a
// dangling pointer. world starts null and this class never sets it, so the test skips an effect
// that was not taken up.
CameraEffect::~CameraEffect() {
    if (world) world->RemoveEffect(this);
}

// The flicker runs on while the game is paused: a paused intro still looks broken.
void CameraEffect::Update() { clock += Time::unscaledDeltaTime; }

float AnalogGlitch::Clamp01(float v) { return v > 0 ? std::min(v, 1.f) : 0.f; }  // NaN reads as 0

void AnalogGlitch::SetIntensity(float v) {
    v = Clamp01(v);
    scanLineJitter = verticalJump = horizontalShake = colorDrift = v;
}

void AnalogGlitch::Update() {
    CameraEffect::Update();
    // The phase is summed step by step, so changing verticalJump alters the speed of the roll
    // without making the phase leap. At 0.5 it gains 0.5 * 11.3 = 5.65 pictures a second.
    jumpPhase += static_cast<double>(Time::unscaledDeltaTime) * Clamp01(verticalJump) * 11.3;
}

ScreenEffects ScreenEffects::For(const RenderWorld& world, const Camera& camera) {
    ScreenEffects fx;
    const auto& list = world.Effects();
    if (list.empty()) return fx;
    // Effects of one kind don't add: the strongest wins, so glitches of 0.3 and 0.5 give 0.5. The
    // clamp is repeated here because the fields are public and can bypass the setters.
    auto more = [](float& to, float v) { to = std::max(to, AnalogGlitch::Clamp01(v)); };
    for (const CameraEffect* e : list) {
        if (!e->isActiveAndEnabled() || !e->ActsOn(camera)) continue;
        fx.clock = std::max(fx.clock, e->clock);
        if (auto* g = dynamic_cast<const AnalogGlitch*>(e)) {
            more(fx.scanLineJitter, g->scanLineJitter);
            more(fx.verticalJump, g->verticalJump);
            more(fx.horizontalShake, g->horizontalShake);
            more(fx.colorDrift, g->colorDrift);
            fx.jumpPhase = std::max(fx.jumpPhase, g->jumpPhase);
        } else if (auto* c = dynamic_cast<const ChromaticAberration*>(e)) {
            more(fx.chromatic, c->intensity);
        } else if (auto* v = dynamic_cast<const VhsDistortion*>(e)) {
            more(fx.vhs, v->intensity);
        }
    }
    return fx;
}

namespace {

// A repeatable noise value in [0, 1) for a pair of numbers: the same frame draws the same picture.
float Noise(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // A float holds 24 bits exactly, so the largest result is (2^24 - 1) / 2^24 and 1 is never
    // reached.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

struct Channel {
    Color32 color;
    float shift = 0;  // pixels sideways, wrapped round like a pull
    float scale = 1;  // about the centre of the view
};

void AddRect(Mesh& m, float x0, float y0, float x1, float y1, Color32 c) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back({x0, y0, c, 0, 0});
    m.vertices.push_back({x1, y0, c, 0, 0});
    m.vertices.push_back({x1, y1, c, 0, 0});
    m.vertices.push_back({x0, y1, c, 0, 0});
    for (int k : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + k);
}

// Screen rectangle [x0,x1)x[y0,y1) showing the offscreen picture's [u0,u1)x[v0,v1), through a channel.
void AddPiece(Mesh& m, const Channel& ch, float cx, float cy, float x0, float y0, float x1, float y1, float u0,
              float v0, float u1, float v1) {
    // Scaling comes after the sideways shift and leaves uv alone, so the picture itself grows or
    // shrinks. With cx 960 and scale 1.012, x 1920 lands at 1931.52.
    auto px = [&](float x) { return cx + (x - cx) * ch.scale; };
    auto py = [&](float y) { return cy + (y - cy) * ch.scale; };
    int base = static_cast<int>(m.vertices.size());
    m.vertices.push_back({px(x0), py(y0), ch.color, u0, v0});
    m.vertices.push_back({px(x1), py(y0), ch.color, u1, v0});
    m.vertices.push_back({px(x1), py(y1), ch.color, u1, v1});
    m.vertices.push_back({px(x0), py(y1), ch.color, u0, v1});
    for (int k : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + k);
}

} // namespace

void BuildScreenEffect(const ScreenEffects& fx, int width, int height, ScreenEffectMesh& out) {
    out.picture.Clear();
    out.overlay.Clear();
    out.separated = false;
    if (!fx.Any() || width <= 0 || height <= 0) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A height of 1080 gives 360 bands of 3 rows. Where the height doesn't divide evenly the band
    // count rounds up, and y1 is later cut to h for the short last band.
    const int band = std::max(1, height / 360);
    out.bandHeight = band;
    // Noise is keyed to sixtieths of a second of the clock, so the flicker rate does not hang on
    // the frame rate. Going through int64_t makes a large value wrap; casting an out-of-range
    // double straight to unsigned is undefined.
    const uint32_t frame = static_cast<uint32_t>(static_cast<int64_t>(fx.clock * 60.0));
    const float t = static_cast<float>(fx.clock);

    // Sideways pull of every band of rows.
    const float shake = (Noise(frame, 7777u) - 0.5f) * fx.horizontalShake * 0.2f * w;
    // More jitter moves more bands, and further. At 0.5 the threshold is 0.4, so about 60% of
    // bands move, by up to (0.002 + 0.125 * 0.05) * w, nearly 16 pixels at width 1920. From about
    // 0.83 the threshold is 0 and every band qualifies.
    const float threshold = std::clamp(1.f - fx.scanLineJitter * 1.2f, 0.f, 1.f);
    const float displacement = (0.002f + fx.scanLineJitter * fx.scanLineJitter * fx.scanLineJitter * 0.05f) * w;
    // The tracking band of a worn tape rolls down the picture every five seconds.
    const float trackCentre = (static_cast<float>(std::fmod(fx.clock / 5.0, 1.0)) * 1.2f - 0.1f) * h;
    // The centre runs from -0.1h to 1.1h, so with this half height the band is wholly off the
    // picture at both ends of its roll.
    const float trackHalf = 0.035f * h;
    const int bands = (height + band - 1) / band;
    std::vector<float> dx(static_cast<size_t>(bands), 0.f);
    for (int b = 0; b < bands; ++b) {
        float y = static_cast<float>(b * band);
        float d = shake;
        if (fx.scanLineJitter > 0) {
            float j = Noise(static_cast<uint32_t>(b), frame) * 2.f - 1.f;
            // A tiny jitter can leave the threshold at exactly 1, which j = -1 would still meet;
            // the second test rules that out.
            if (std::abs(j) >= threshold && threshold < 1.f) d += j * displacement;
        }
        if (fx.vhs > 0) {
            d += fx.vhs * 0.004f * w * std::sin(y / h * 23.f + t * 2.7f);
            if (std::abs(y - trackCentre) < trackHalf)
                d += fx.vhs * 0.025f * w * (Noise(static_cast<uint32_t>(b), frame ^ 0x5555u) - 0.3f);
        }
        // Whole pixels let neighbouring bands compare equal below and merge into one piece.
        dx[static_cast<size_t>(b)] = std::round(d);
    }

    std::vector<Channel> channels;
    out.separated = fx.colorDrift > 0 || fx.chromatic > 0 || fx.vhs > 0;
    if (out.separated) {
        const float drift = fx.colorDrift * 0.03f * w * (0.5f + 0.5f * std::sin(t * 37.f));
        const float bleed = fx.vhs * 0.003f * w;
        const float spread = fx.chromatic * 0.012f;
        channels.push_back({{255, 0, 0, 255}, std::round(bleed), 1.f + spread});
        channels.push_back({{0, 255, 0, 255}, std::round(drift), 1.f});
        channels.push_back({{0, 0, 255, 255}, -std::round(bleed), 1.f - spread});
    } else {
        channels.push_back({{255, 255, 255, 255}, 0, 1.f});
    }

    // The vertical jump rolls the picture up: screen row y shows picture row y + roll.
    const float roll = std::round(fx.verticalJump * static_cast<float>(fx.jumpPhase - std::floor(fx.jumpPhase)) * h);
    const float cx = w * 0.5f, cy = h * 0.5f;
    for (const Channel& ch : channels) {
        int b = 0;
        while (b < bands) {
            // Bands pulled alike go as one piece.
            int e = b + 1;
            while (e < bands && dx[static_cast<size_t>(e)] == dx[static_cast<size_t>(b)]) ++e;
            float y0 = static_cast<float>(b * band), y1 = std::min(h, static_cast<float>(e * band));
            float d = dx[static_cast<size_t>(b)] + ch.shift;
            // Source rows, wrapped at the bottom of the picture.
            float s0 = std::fmod(y0 + roll, h), s1 = s0 + (y1 - y0);
            // A piece that runs past the last source row is cut in two. With h 1080, roll 216 and
            // one piece over all rows, s0 is 216 and s1 1296: source rows 216..1080 go to screen
            // rows 0..864, then 0..216 to 864..1080.
            std::pair<float, float> parts[2] = {{s0, std::min(s1, h)}, {0.f, std::max(0.f, s1 - h)}};
            float ys = y0;
            for (auto [a, z] : parts) {
                if (z <= a) continue;
                float ye = ys + (z - a);
                // What a pull moves off one side comes back on the other.
                AddPiece(out.picture, ch, cx, cy, d, ys, d + w, ye, 0, a / h, 1, z / h);
                if (d != 0) {
                    // A pull of 30 at width 1920 leaves columns 0..30 bare, and the second copy at
                    // -1890..30 fills them.
                    float wrap = d > 0 ? d - w : d + w;
                    AddPiece(out.picture, ch, cx, cy, wrap, ys, wrap + w, ye, 0, a / h, 1, z / h);
                }
                ys = ye;
            }
            b = e;
        }
    }

    if (fx.vhs > 0) {
        const float q = fx.vhs;
        const float line = std::max(1.f, h / 720.f);
        // Scan lines: every other pair of rows a little darker.
        const Color32 dark{0, 0, 0, static_cast<uint8_t>(std::lround(40.f * q))};
        for (float y = 0; y < h; y += 4.f * line) AddRect(out.overlay, 0, y, w, std::min(h, y + 2.f * line), dark);
        // The tracking band glows faintly and carries most of the static.
        const Color32 glow{255, 255, 255, static_cast<uint8_t>(std::lround(18.f * q))};
        float ty0 = std::max(0.f, trackCentre - trackHalf), ty1 = std::min(h, trackCentre + trackHalf);
        if (ty1 > ty0) AddRect(out.overlay, 0, ty0, w, ty1, glow);
        for (uint32_t i = 0; i < 48; ++i) {
            float nx = Noise(i, frame ^ 0xA5A5u) * w;
            // The first 28 specks go into the tracking band while part of it is on the picture;
            // otherwise they scatter over the full height like the other 20.
            bool inBand = i < 28 && ty1 > ty0;
            float ny = inBand ? ty0 + Noise(i, frame ^ 0x3C3Cu) * (ty1 - ty0) : Noise(i, frame ^ 0x3C3Cu) * h;
            float len = (8.f + Noise(i, frame ^ 0x0F0Fu) * 90.f) * line;
            auto a = static_cast<uint8_t>(std::lround((60.f + Noise(i, frame ^ 0x7777u) * 90.f) * q));
            AddRect(out.overlay, nx, ny, std::min(w, nx + len), std::min(h, ny + line), {235, 235, 235, a});
        }
    }
}

} // namespace qx
