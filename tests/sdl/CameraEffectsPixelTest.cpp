// Built only with the window backend.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffects.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"

using namespace qx;

// A white bar on black, 640 x 360 offscreen (software renderer), drawn through the camera effects.
// 36 pixels a unit; the bar spans x 0.6 to 0.9 of the width and the middle third of the height.
class CameraEffectsPixelTest : public ::testing::Test {
protected:
    CameraEffectsPixelTest() {
        SdlOptions o;
        o.width = 640;
        o.height = 360;
        o.hidden = true;
        o.resizable = false;
        o.renderer = SdlOptions::RendererKind::Software;
        backend = std::make_unique<SdlBackend>(engine, o);
        GameObject* cam = engine.CreateGameObject("camera");
        cam->tag = "MainCamera";
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
        GameObject* bar = engine.CreateGameObject("bar");
        // 384..576 pixels across: centre 480 is 160 right of the middle.
        bar->transform()->SetPosition({160.f / 36.f, 0, 0});
        bar->transform()->SetLocalScale({192.f / 36.f, 120.f / 36.f, 1});
        auto* sr = bar->AddComponent<SpriteRenderer>();
        sr->sprite = Sprites::Get("square");
        sr->color = Color::white();
        effects = engine.CreateGameObject("effects");
    }
    std::shared_ptr<Texture2D> Shot() {
        backend->Draw();
        return backend->ReadPixels();
    }
    // Pixel at column x, row y from the top.
    static Color32 At(const Texture2D& t, int x, int y) { return t.GetPixel32(x, t.height() - 1 - y); }

    Engine engine;
    std::unique_ptr<SdlBackend> backend;
    Camera* camera = nullptr;
    GameObject* effects = nullptr;
};

TEST_F(CameraEffectsPixelTest, ShakeMovesThePictureAndAberrationSplitsItsColours) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    auto plain = Shot();
    ASSERT_TRUE(plain);
    EXPECT_EQ(At(*plain, 383, 180).r, 0);
    EXPECT_EQ(At(*plain, 385, 180).r, 255);
    EXPECT_EQ(At(*plain, 575, 180).b, 255);
    EXPECT_EQ(At(*plain, 578, 180).r, 0);

    // The whole picture shaken sideways by the amount the effect's own mesh gives.
    auto* glitch = effects->AddComponent<AnalogGlitch>();
    glitch->SetHorizontalShake(1);
    glitch->clock = 3.0;
    ScreenEffectMesh mesh;
    BuildScreenEffect(ScreenEffects::For(engine.Module<RenderWorld>(), *camera), 640, 360, mesh);
    const Vertex& first = mesh.picture.vertices.front();
    int shift = static_cast<int>(first.x > 320 ? first.x - 640 : first.x);
    ASSERT_NE(shift, 0);
    auto shaken = Shot();
    EXPECT_EQ(At(*shaken, 385 + shift, 180).g, 255) << shift;
    EXPECT_EQ(At(*shaken, 383 + shift, 180).g, 0) << shift;
    EXPECT_EQ(At(*shaken, 578 + shift, 180).g, 0) << shift;

    // Off again: the plain picture, pixel for pixel where it was.
    glitch->SetOn(false);
    auto back = Shot();
    EXPECT_EQ(At(*back, 385, 180).g, 255);
    EXPECT_EQ(At(*back, 383, 180).g, 0);

    // Red spreads outward past the bar's right edge, blue draws in from it.
    auto* chroma = effects->AddComponent<ChromaticAberration>();
    chroma->intensity = 1;
    auto split = Shot();
    Color32 fringe = At(*split, 577, 180), inner = At(*split, 574, 180), middle = At(*split, 480, 180);
    EXPECT_EQ(fringe.r, 255);
    EXPECT_EQ(fringe.b, 0);
    EXPECT_EQ(inner.b, 0);
    EXPECT_EQ(inner.g, 255);
    EXPECT_EQ((Color32{middle.r, middle.g, middle.b, 255}), (Color32{255, 255, 255, 255}));

    // The tape's scan lines darken the bar in some rows, not in others.
    chroma->SetOn(false);
    effects->AddComponent<VhsDistortion>()->intensity = 1;
    auto tape = Shot();
    int darker = 0;
    for (int y = 130; y < 230; ++y)
        if (At(*tape, 480, y).g < 250) ++darker;
    EXPECT_GT(darker, 10);
    EXPECT_LT(darker, 90);
    if (const char* dir = std::getenv("QX_EFFECT_SHOTS")) Storage::WriteFileAtomic(std::string(dir) + "/tape.png", tape->EncodeToPNG());
}

#endif
