/*
 * Checks the path from effect components to the geometry that draws them. Components on any object
 * register with the RenderWorld, ScreenEffects::For collects the settings that apply to one
 * camera, and BuildScreenEffect turns those settings into a picture mesh and an overlay mesh. The
 * first tests go through components; the geometry tests mostly fill in a ScreenEffects by hand, so
 * that clock and phase are fixed and the resulting rows can be calculated.
 */
#include "RenderFixture.h"

#include <cmath>
#include <limits>
#include <map>

#include "platform/render/CameraEffects.h"

using namespace qx;

class CameraEffectsTest : public RenderTest {
protected:
    CameraEffectsTest() : cam(MakeCamera()) {}
    // Collects the settings afresh on each call, so a result kept in a variable shows the moment
    // it was taken.
    ScreenEffects Now() { return ScreenEffects::For(engine.Module<RenderWorld>(), *cam); }
    Camera* cam;
};

TEST_F(CameraEffectsTest, EachEffectSwitchesAsAWholeAndActsOnItsCamera) {
    GameObject* holder = engine.CreateGameObject("effects");
    auto* glitch = holder->AddComponent<AnalogGlitch>();
    auto* chroma = holder->AddComponent<ChromaticAberration>();
    auto* vhs = holder->AddComponent<VhsDistortion>();
    glitch->SetIntensity(0.4f);
    chroma->intensity = 0.7f;
    vhs->intensity = 0.9f;
    ScreenEffects on = Now();
    EXPECT_FLOAT_EQ(on.scanLineJitter, 0.4f);
    EXPECT_FLOAT_EQ(on.colorDrift, 0.4f);
    EXPECT_FLOAT_EQ(on.chromatic, 0.7f);
    EXPECT_FLOAT_EQ(on.vhs, 0.9f);

    chroma->SetOn(false);
    vhs->SetOn(false);
    ScreenEffects some = Now();
    EXPECT_EQ(some.chromatic, 0.f);
    EXPECT_EQ(some.vhs, 0.f);
    EXPECT_FLOAT_EQ(some.verticalJump, 0.4f);  // the others keep their settings
    glitch->SetOn(false);
    EXPECT_FALSE(Now().Any());
    // Switched-off components still exist on their holder but leave the world's list. Switching
    // one on again lists it with the intensity it had.
    EXPECT_TRUE(engine.Module<RenderWorld>().Effects().empty());
    vhs->SetOn(true);
    EXPECT_FLOAT_EQ(Now().vhs, 0.9f);

    // An effect given another camera leaves the main one alone; a gone effect is unlisted.
    Camera* other = engine.CreateGameObject("preview")->AddComponent<Camera>();
    vhs->camera = other;
    EXPECT_FALSE(Now().Any());
    EXPECT_FLOAT_EQ(ScreenEffects::For(engine.Module<RenderWorld>(), *other).vhs, 0.9f);
    engine.DestroyImmediate(holder);
    EXPECT_TRUE(engine.Module<RenderWorld>().Effects().empty());
}

TEST_F(CameraEffectsTest, IntensitiesAreClampedToZeroToOne) {
    auto* glitch = engine.CreateGameObject("fx")->AddComponent<AnalogGlitch>();
    auto* chroma = glitch->gameObject()->AddComponent<ChromaticAberration>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN needs its own row because every comparison with it is false: a plain std::clamp would
    // pass it through, while here it has to become 0.
    const std::pair<float, float> table[] = {{-0.5f, 0.f}, {0.f, 0.f}, {0.3f, 0.3f}, {1.f, 1.f}, {7.f, 1.f}, {nan, 0.f}};
    for (auto [given, kept] : table) {
        glitch->SetIntensity(given);
        EXPECT_EQ(glitch->scanLineJitter, kept) << given;
        EXPECT_EQ(glitch->verticalJump, kept) << given;
        EXPECT_EQ(glitch->horizontalShake, kept) << given;
        EXPECT_EQ(glitch->colorDrift, kept) << given;
        // Values content or code wrote past the setters are clamped where they are drawn.
        glitch->colorDrift = given;
        chroma->intensity = given;
        EXPECT_EQ(Now().colorDrift, kept) << given;
        EXPECT_EQ(Now().chromatic, kept) << given;
    }
    glitch->SetScanLineJitter(3);
    glitch->SetVerticalJump(-1);
    glitch->SetHorizontalShake(0.25f);
    EXPECT_EQ(glitch->scanLineJitter, 1.f);
    EXPECT_EQ(glitch->verticalJump, 0.f);
    EXPECT_EQ(glitch->horizontalShake, 0.25f);
}

TEST_F(CameraEffectsTest, OffOrAtZeroNothingIsDrawnOffscreen) {
    ScreenEffectMesh out;
    out.picture.vertices.resize(3);  // left from an earlier frame
    // The caller reuses one mesh from frame to frame, so a build with nothing to draw has to empty
    // it; otherwise the old vertices would be drawn again.
    BuildScreenEffect(Now(), 800, 600, out);
    EXPECT_TRUE(out.picture.vertices.empty());
    EXPECT_TRUE(out.overlay.vertices.empty());
    // On, but every intensity at 0: still the plain path.
    auto* glitch = engine.CreateGameObject("fx")->AddComponent<AnalogGlitch>();
    glitch->SetIntensity(0);
    EXPECT_FALSE(Now().Any());
    // One amount above 0 is enough, even with the other three at 0.
    glitch->SetHorizontalShake(0.1f);
    EXPECT_TRUE(Now().Any());
    BuildScreenEffect(Now(), 800, 600, out);
    EXPECT_FALSE(out.picture.vertices.empty());
}

namespace {
// Per channel colour: how much of each screen row the picture's pieces cover, and which picture row
// each screen row shows (-1 when pieces disagree).
struct Coverage {
    std::map<uint32_t, std::vector<float>> screen;
    std::map<uint32_t, std::vector<int>> shows;
};
// Measures a mesh made of separate quads, six indices each. The first and third index of a quad
// are taken as its top left and bottom right corners, so a different index order in the builder
// would break the measurement. Pieces are grouped by red, green and blue; alpha is ignored.
Coverage Cover(const Mesh& m, int w, int h) {
    Coverage c;
    for (size_t q = 0; q + 5 < m.indices.size(); q += 6) {
        const Vertex& a = m.vertices[static_cast<size_t>(m.indices[q])];
        const Vertex& z = m.vertices[static_cast<size_t>(m.indices[q + 2])];
        uint32_t key = (uint32_t(a.color.r) << 16) | (uint32_t(a.color.g) << 8) | a.color.b;
        auto& rows = c.screen[key];
        auto& shows = c.shows[key];
        rows.resize(static_cast<size_t>(h), 0.f);
        // -2 marks a row that no piece has reached yet. The first piece stores its picture row,
        // and a later piece showing another row turns the entry to -1, where it stays.
        shows.resize(static_cast<size_t>(h), -2);
        // Parts hanging over the left or right edge are cut off, so only visible width is counted.
        float x0 = std::max(0.f, a.x), x1 = std::min(static_cast<float>(w), z.x);
        // The texture coordinate is a fraction of the height: 67/180 in a picture 180 rows high
        // gives row 67. Rounding absorbs float error that truncation would turn into row 66.
        int first = static_cast<int>(std::lround(a.v * static_cast<float>(h)));
        for (int y = static_cast<int>(a.y); y < static_cast<int>(z.y); ++y) {
            rows[static_cast<size_t>(y)] += std::max(0.f, x1 - x0);
            int src = first + (y - static_cast<int>(a.y));
            int& s = shows[static_cast<size_t>(y)];
            s = s == -2 || s == src ? src : -1;
        }
    }
    return c;
}
} // namespace

TEST_F(CameraEffectsTest, PulledAndRolledPicturesStillCoverTheScreenOnce) {
    const int w = 320, h = 180;
    ScreenEffects fx;
    fx.scanLineJitter = 1;
    fx.horizontalShake = 1;
    fx.verticalJump = 1;
    fx.jumpPhase = 3.37;  // rolled up by 37% of the picture: 67 rows
    fx.clock = 12.5;
    ScreenEffectMesh out;
    BuildScreenEffect(fx, w, h, out);
    EXPECT_FALSE(out.separated);
    Coverage plain = Cover(out.picture, w, h);
    ASSERT_EQ(plain.screen.size(), 1u);
    ASSERT_TRUE(plain.screen.contains(0xFFFFFF));
    int moved = 0;
    for (int y = 0; y < h; ++y) {
        // A gap would make the sum smaller than the width and an overlap would make it larger.
        EXPECT_FLOAT_EQ(plain.screen[0xFFFFFF][static_cast<size_t>(y)], static_cast<float>(w)) << "screen row " << y;
        // Only the fraction of the phase shifts the picture: 0.37 * 180 = 66.6, rounded to 67.
        // Screen row 0 shows picture row 67, and row 113 wraps round to picture row 0.
        EXPECT_EQ(plain.shows[0xFFFFFF][static_cast<size_t>(y)], (y + 67) % h) << "screen row " << y;
    }
    // The rows are pulled apart: a first piece does not start at the left edge for every row.
    for (size_t q = 0; q + 5 < out.picture.indices.size(); q += 6)
        if (out.picture.vertices[static_cast<size_t>(out.picture.indices[q])].x != 0) ++moved;
    EXPECT_GT(moved, 0);

    // Colours drifting apart: three passes, pure red, green and blue, each covering the screen once.
    fx.colorDrift = 1;
    fx.vhs = 1;
    BuildScreenEffect(fx, w, h, out);
    EXPECT_TRUE(out.separated);
    Coverage split = Cover(out.picture, w, h);
    ASSERT_EQ(split.screen.size(), 3u);
    for (uint32_t key : {0xFF0000u, 0x00FF00u, 0x0000FFu})
        for (int y = 0; y < h; ++y)
            EXPECT_FLOAT_EQ(split.screen[key][static_cast<size_t>(y)], static_cast<float>(w)) << key << " row " << y;
    EXPECT_FALSE(out.overlay.vertices.empty());  // the tape's scan lines and static
}

TEST_F(CameraEffectsTest, JitterStaysWithinItsReachAndTheClockRunsWhilePaused) {
    const int w = 1000, h = 720;
    ScreenEffects fx;
    fx.scanLineJitter = 0.5f;
    ScreenEffectMesh out;
    // For a jitter of 0.5 this is 0.00825 * 1000 = 8.25 pixels, which the check below rounds up to
    // 9.
    float reach = (0.002f + 0.125f * 0.05f) * w;
    for (double clock : {0.0, 1.0, 2.5}) {
        fx.clock = clock;
        BuildScreenEffect(fx, w, h, out);
        for (const Vertex& v : out.picture.vertices) {
            float off = v.x - v.u * w;
            // A piece that wrapped round to the other side is almost a full width from its own
            // place. With an offset of -995 on a width of 1000, the real pull is 5.
            float pull = std::abs(off) > w * 0.5f ? std::abs(off) - w : std::abs(off);
            EXPECT_LE(std::abs(pull), std::ceil(reach)) << clock;
        }
    }
    auto* glitch = engine.CreateGameObject("fx")->AddComponent<AnalogGlitch>();
    glitch->SetVerticalJump(1);
    Time::timeScale = 0;
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    // Two frames of 0.1 s count in full although timeScale is 0, so the effect's clock follows
    // unscaled time. The phase likewise grows by 11.3 a second at full jump, to 2.26.
    EXPECT_NEAR(glitch->clock, 0.2, 1e-5);
    EXPECT_NEAR(glitch->jumpPhase, 0.2 * 11.3, 1e-4);
    // timeScale is static and outlives this test's objects. The EXPECT checks above don't end the
    // test, so this line runs even when one of them fails.
    Time::timeScale = 1;
}
