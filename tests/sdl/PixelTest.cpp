// Built only with the window backend.
#ifdef QX_HAVE_SDL
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"
#include "presentation/MyLineScr.h"
#include "presentation/SpriteMeshCombiner.h"

using namespace qx;

// A small scene drawn offscreen by the software renderer, checked at chosen pixels. The camera
// shows 10 units over 120 pixels: 12 pixels a unit, the origin at pixel (80, 60) from the top-left.
class PixelTest : public ::testing::Test {
protected:
    // Sets up the engine, a hidden window and the camera the pixel sums rely on. Whether the
    // backend came up is checked at the start of each test, because gtest's ASSERT macros cannot
    // be used in a constructor.
    PixelTest() {
        SdlOptions o;
        o.width = 160;
        o.height = 120;
        o.hidden = true;
        o.resizable = false;
        o.renderer = SdlOptions::RendererKind::Software;
        backend = std::make_unique<SdlBackend>(engine, o);
        GameObject* cam = engine.CreateGameObject("camera");
        cam->transform()->SetPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 5;
        c->backgroundColor = Color::black();
    }
    // Overlays sit in a static list, so one added by a test would otherwise be drawn in the next
    // test's picture as well.
    ~PixelTest() override { ScreenOverlays::Clear(); }

    // Makes a square centred on pos. The sprite is one unit wide, so scale is also the side in
    // units; a higher order is drawn on top.
    SpriteRenderer* Square(const char* name, Vector3 pos, float scale, Color color, int order) {
        GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale({scale, scale, 1});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprites::Get("square");
        sr->color = color;
        sr->sortingOrder = order;
        return sr;
    }
    // The pixel that shows world point (x, y).
    Color32 At(const Texture2D& t, float x, float y) const {
        // World y grows upwards while rows are counted from the top, and GetPixel32 counts from
        // the bottom, hence the second flip. Point (-5, 2.5) gives column 80 - 60 = 20 and row 60
        // - 30 = 30, read as y = 89. Points outside about 6.6 units across or 5 up and down fall
        // off the picture.
        int px = static_cast<int>(std::floor(80 + x * 12)), row = static_cast<int>(std::floor(60 - y * 12));
        return t.GetPixel32(px, 119 - row);
    }

    // Declared before the backend, which is built on a reference to it: members are destroyed in
    // reverse order, so the backend goes first.
    Engine engine;
    std::unique_ptr<SdlBackend> backend;
};

// Compares red, green and blue one by one and ignores alpha. The byte channels are promoted to int
// before subtracting, so a difference may go below zero without wrapping. Tolerance 0 asks for an
// exact match.
MATCHER_P2(Near, expected, tolerance, "") {
    *result_listener << "is (" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ")";
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance;
}

TEST_F(PixelTest, SortedOverlapTintTiledFillRotationTextAndOverlay) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    EXPECT_EQ(Screen::width, 160);
    // Green is made first but sorts above red.
    Square("green", {-4.5f, 2.5f, 0}, 2, {0, 1, 0, 1}, 1);
    // Red spans x -6.5 to -4.5 and green -5.5 to -3.5, so they share -5.5 to -4.5. Since red is
    // made last, drawing in order of creation would put it on top at -5 and fail the check there.
    Square("red", {-5.5f, 2.5f, 0}, 2, {1, 0, 0, 1}, 0);
    // Half-transparent blue over black.
    Square("tinted", {-1.5f, 2.5f, 0}, 1, {0, 0, 1, 0.5f}, 0);
    // A square turned 45 degrees: its centre is drawn, the corner of its unturned box is not.
    Square("turned", {1.5f, 2.5f, 0}, 2, Color::white(), 0)->transform()->SetEulerAngles({0, 0, 45});

    // A one-unit sprite, left half white and right half dark grey, tiled over three units.
    auto tex = Texture2D::Create(4, 4, {0.25f, 0.25f, 0.25f, 1});
    // The left two of four columns turn white; the rest keep 0.25, which is byte 64.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color::white());
    GameObject* tiled = engine.CreateGameObject("tiled");
    tiled->transform()->SetPosition({-4, -1.5f, 0});
    auto* tr = tiled->AddComponent<SpriteRenderer>();
    // Four pixels at 4 per unit make a tile one unit wide. With the pivot at the lower left corner
    // the strip runs from x -4 to -1 and y -1.5 to -0.5, so tile k is white from -4 + k to -3.5 +
    // k and grey for the next half unit.
    tr->sprite = Sprite::Create(tex, {0, 0, 4, 4}, {0, 0}, 4);
    tr->drawMode = SpriteDrawMode::Tiled;
    tr->size = {3, 1};

    GameObject* label = engine.CreateGameObject("label");
    label->transform()->SetPosition({3, -2, 0});
    auto* tm = label->AddComponent<TextMesh>();
    tm->text = "HHH";
    tm->characterSize = 2;  // two units, 24 pixels a line

    // Screen overlays count pixels from the bottom-left.
    ScreenOverlays::Add([](ScreenDrawList& l) { l.FillRect({0, 0, 10, 6}, {1, 0, 1, 1}); });

    backend->Draw();
    auto pic = backend->ReadPixels();
    ASSERT_TRUE(pic);
    ASSERT_EQ(pic->width(), 160);
    ASSERT_EQ(pic->height(), 120);
    const Texture2D& p = *pic;

    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};
    EXPECT_THAT(At(p, -6.2f, 2.5f), Near(red, 0));     // red alone
    EXPECT_THAT(At(p, -5.0f, 2.5f), Near(green, 0));   // overlap: green on top
    EXPECT_THAT(At(p, -3.8f, 2.5f), Near(green, 0));
    // Half of 255 over black is 127.5; the tolerance of 2 leaves room for how the renderer rounds
    // a blend.
    EXPECT_THAT(At(p, -1.5f, 2.5f), Near((Color32{0, 0, 128, 255}), 2));
    EXPECT_THAT(At(p, 1.5f, 2.5f), Near(white, 0));
    // Relative to the centre (1.5, 2.5) this point is (-0.9, -0.9). The turned square covers
    // points whose two distances add up to at most 1.41, and these add up to 1.8.
    EXPECT_THAT(At(p, 0.6f, 1.6f), Near(black, 0));    // corner of the unturned box
    EXPECT_THAT(At(p, 1.5f, 3.7f), Near(white, 0));    // the turned square's top point reaches 1.41 up

    const Color32 grey{64, 64, 64, 255};
    for (float x : {0.25f, 1.25f, 2.25f}) EXPECT_THAT(At(p, -4 + x, -1), Near(white, 0)) << x;
    for (float x : {0.75f, 1.75f, 2.75f}) EXPECT_THAT(At(p, -4 + x, -1), Near(grey, 0)) << x;
    EXPECT_THAT(At(p, -0.7f, -1), Near(black, 0));     // the fill ends at three units

    // Text: bright pixels inside its line around (3, -2), none far beside it.
    int lit = 0, stray = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            bool bright = p.GetPixel32(x, y).r > 200 && p.GetPixel32(x, y).b > 200 && p.GetPixel32(x, y).g > 200;
            // The reverse of At, taken at the pixel's centre. Here y already counts from the
            // bottom, so no flip is needed: y = 36 gives (36.5 - 60) / 12, about -1.96, the middle
            // of the text line.
            float wx = (static_cast<float>(x) + 0.5f - 80) / 12, wy = (static_cast<float>(y) + 0.5f - 60) / 12;
            if (!bright || wy > 0 || wx < 0) continue;  // the right lower quarter holds only the text
            // Bright pixels within 1 unit vertically and 3 horizontally of the label count as
            // text. The wider box of 1.5 and 4 leaves a band that counts as neither, so glyphs
            // reaching slightly out of the line do not fail the test.
            if (std::abs(wy + 2) < 1 && std::abs(wx - 3) < 3) ++lit;
            else if (wy < -0.5f && !(std::abs(wy + 2) < 1.5f && std::abs(wx - 3) < 4)) ++stray;
        }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(stray, 0);

    // The overlay is 10 pixels wide and 6 high from the bottom-left corner, so y = 2 lies in it
    // and y = 8 above it.
    EXPECT_THAT(p.GetPixel32(2, 2), Near((Color32{255, 0, 255, 255}), 0));
    EXPECT_THAT(p.GetPixel32(2, 8), Near(black, 0));
}

TEST_F(PixelTest, WiderLineSpacingDrawsTheNextLineLowerAndGrowsTheBounds) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    GameObject* sign = engine.CreateGameObject("sign");
    sign->transform()->SetPosition({-2, 4, 0});
    auto* tm = sign->AddComponent<TextMesh>();
    tm->text = "HH\nHH";
    tm->anchor = TextAnchor::UpperLeft;  // one unit, 12 pixels, a line
    struct Drawn {
        float height;     // of the bounds, in units
        int lowestRow;    // of the lit pixels, counted from the top
    };
    // Draws the same text with the given spacing and measures it. The lowest row stays at -1 when
    // no picture came back or nothing was lit, which the ASSERT below catches before the
    // differences are taken.
    auto draw = [&](float spacing) {
        tm->lineSpacing = spacing;
        backend->Draw();
        auto pic = backend->ReadPixels();
        Drawn d{tm->bounds().height, -1};
        if (!pic) return d;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                if (pic->GetPixel32(x, y).g > 200) d.lowestRow = std::max(d.lowestRow, 119 - y);
        // GetPixel32 counts from the bottom, so 119 - y turns the lowest lit pixel into the
        // largest row from the top.
        return d;
    };
    const Drawn single = draw(1), wide = draw(3);
    ASSERT_GE(single.lowestRow, 0) << "the text was drawn";
    EXPECT_NEAR(wide.height - single.height, 2, 1e-3) << "the first line now takes three units";
    // Spacing 3 instead of 1 adds two line heights of one unit, and 2 units at 12 pixels are 24
    // rows.
    EXPECT_NEAR(wide.lowestRow - single.lowestRow, 24, 2) << "and the second line is drawn two units lower";
    // Text cut off by the bottom edge would make the measured shift too small.
    EXPECT_LT(wide.lowestRow, 120 - 1) << "still inside the picture";
}

TEST_F(PixelTest, TiledBackgroundMaterialRepeatsScrollsAndTintsTheTexture) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    // Left half white, right half grey; drawn eight units wide (in tiled mode, which the material
    // overrides) and repeated twice: white, grey, white, grey, two units each. The software
    // renderer's stretch is not exact near a copy's start, so each half is checked near its end.
    auto tex = Texture2D::Create(4, 4, {0.25f, 0.25f, 0.25f, 1});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) tex->SetPixel(x, y, Color::white());
    struct Case {
        float offsetX;
        Color tint;
        Color32 first, second; // the first half of each repeat, the second
    };
    const Color32 white{255, 255, 255, 255}, grey{64, 64, 64, 255}, red{255, 0, 0, 255}, darkRed{64, 0, 0, 255};
    const Case cases[] = {
        {0, Color::white(), white, grey},
        {0.5f, Color::white(), grey, white}, // scrolled by half a repeat
        {0, {1, 0, 0, 1}, red, darkRed},
    };
    // Eight units with a tiling of 2 give repeats of 4 units: white -4 to -2, grey -2 to 0, white
    // 0 to 2, grey 2 to 4. An offset of 0.5 swaps the halves. Red tint multiplies the texture, so
    // white becomes 255, 0, 0 and grey 64, 0, 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetX);
        GameObject* go = engine.CreateGameObject("bg");
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
        sr->drawMode = SpriteDrawMode::Tiled;
        sr->size = {8, 2};
        // Green on purpose: if it were still multiplied in, the white and red checks would both
        // fail.
        sr->color = {0, 1, 0, 1}; // "_Color" replaces it
        Material& m = sr->material();
        m.shader = "Custom/TiledBackground";
        m.SetFloat("_TilingX", 2);
        m.SetFloat("_TilingY", 1);
        m.SetFloat("_OffsetX", c.offsetX);
        m.SetColor("_Color", c.tint);
        backend->Draw();
        auto pic = backend->ReadPixels();
        ASSERT_TRUE(pic);
        for (float x : {-2.25f, 1.75f}) EXPECT_THAT(At(*pic, x, 0.5f), Near(c.first, 1)) << x;
        for (float x : {-0.25f, 3.75f}) EXPECT_THAT(At(*pic, x, -0.5f), Near(c.second, 1)) << x;
        EXPECT_THAT(At(*pic, 4.25f, 0), Near((Color32{0, 0, 0, 255}), 0)); // it ends at four units
        // The next case draws in the same place, so this one has to be gone at once.
        engine.DestroyImmediate(go);
    }
}

TEST_F(PixelTest, CombinedBackgroundLooksLikeItsSprites) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    GameObject* root = engine.CreateGameObject("background");
    root->transform()->SetPosition({0.5f, 0, 0});
    const Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    // Six columns and four rows: i = 8 is column 2, row 1, and is placed at (-1, -1). Colours
    // repeat every three tiles, and each fifth tile is turned so that the combiner has to carry
    // rotation over too.
    for (int i = 0; i < 24; ++i) {
        SpriteRenderer* sr = Square("tile", {static_cast<float>(i % 6) - 3, static_cast<float>(i / 6) - 2, 0}, 0.8f,
                                    colors[i % 3], i);
        sr->transform()->SetParent(root->transform());
        if (i % 5 == 0) sr->transform()->SetEulerAngles({0, 0, 30});
    }
    GameObject* tiled = engine.CreateGameObject("strip", root->transform());
    tiled->transform()->SetLocalPosition({0, 3.5f, 0});
    auto* tr = tiled->AddComponent<SpriteRenderer>();
    tr->sprite = Sprites::Get("checker");
    tr->drawMode = SpriteDrawMode::Tiled;
    tr->size = {5.5f, 1};
    backend->Draw();
    auto before = backend->ReadPixels();
    auto* combiner = root->AddComponent<SpriteMeshCombiner>();
    // Combining is to happen just once, in the explicit call below, after the reference picture
    // has been read.
    combiner->combineOnStart = false;
    combiner->CombineSprites();
    // The scene uses two sprites, the square and the checker, and two combined objects are
    // expected for them.
    ASSERT_EQ(combiner->combinedMeshObjects.size(), 2u);
    backend->Draw();
    auto after = backend->ReadPixels();
    ASSERT_TRUE(before && after);
    int differ = 0, lit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x) {
            Color32 a = before->GetPixel32(x, y), b = after->GetPixel32(x, y);
            // Counts pixels that are not black. Without it two black pictures would pass as equal.
            lit += a.r + a.g + a.b > 0;
            // The channel differences are added up: 2 off in each channel gives 6 and still counts
            // as the same pixel.
            differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 6;
        }
    EXPECT_GT(lit, 2000);
    EXPECT_LE(differ, 40); // edge pixels of a triangle split another way
}

TEST_F(PixelTest, MaskShowsTheSpriteOnlyWhereItCovers) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    auto* sr = Square("masked", {0, 0, 0}, 4, {1, 1, 0, 1}, 0);
    // The sprite covers -2 to 2 both ways and the mask 0 to 2, so a quarter of it should show. The
    // two black points below lie inside the sprite but outside the mask.
    sr->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    GameObject* m = engine.CreateGameObject("mask");
    m->transform()->SetPosition({1, 1, 0});
    m->transform()->SetLocalScale({2, 2, 1});
    m->AddComponent<SpriteMask>()->sprite = Sprites::Get("square");
    backend->Draw();
    auto pic = backend->ReadPixels();
    ASSERT_TRUE(pic);
    const Color32 yellow{255, 255, 0, 255}, black{0, 0, 0, 255};
    EXPECT_THAT(At(*pic, 1, 1), Near(yellow, 0));
    EXPECT_THAT(At(*pic, 1.8f, 0.2f), Near(yellow, 0));
    EXPECT_THAT(At(*pic, -1, -1), Near(black, 0));
    EXPECT_THAT(At(*pic, -1, 1), Near(black, 0));
}

TEST_F(PixelTest, QuarterTurnsTurnTheTextureInsteadOfMirroringIt) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    // Red on the left half, green on the right; 8 × 4 units once scaled.
    auto tex = Texture2D::Create(8, 4, {1, 0, 0, 1});
    for (int x = 4; x < 8; ++x)
        for (int y = 0; y < 4; ++y) tex->SetPixel(x, y, {0, 1, 0, 1});
    tex->Apply();
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    struct Case {
        float degrees;
        Vector2 redAt, greenAt;
    };
    // Turns go anticlockwise: at 90 degrees the red side at (-2, 0) moves to (0, -2), at 270 to
    // (0, 2). A renderer that mirrored the texture would show the two colours exchanged at the
    // quarter turns.
    const Case cases[] = {{0, {-2, 0}, {2, 0}}, {90, {0, -2}, {0, 2}}, {270, {0, 2}, {0, -2}}, {180, {2, 0}, {-2, 0}}};
    for (const auto& c : cases) {
        GameObject* go = engine.CreateGameObject("turned");
        go->transform()->SetLocalScale({4, 4, 1});
        go->transform()->SetEulerAngles({0, 0, c.degrees});
        go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, {0, 0, 8, 4}, {0.5f, 0.5f}, 4.f);
        backend->Draw();
        auto pic = backend->ReadPixels();
        ASSERT_TRUE(pic);
        EXPECT_THAT(At(*pic, c.redAt.x, c.redAt.y), Near(red, 0)) << c.degrees;
        EXPECT_THAT(At(*pic, c.greenAt.x, c.greenAt.y), Near(green, 0)) << c.degrees;
        engine.DestroyImmediate(go);
    }
}

TEST_F(PixelTest, DissolvingSpriteShowsHalfItsBlocksAtHalfValue) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    // A white square 6 units wide (72 pixels), in 8 x 8 blocks of 9 pixels.
    SpriteRenderer* sr = Square("crate", {0, 0, 0}, 6, Color::white(), 0);
    Material& m = sr->material();
    m.SetFloat("Pixel_Size", 8);
    // The seed stays the same through the test, so the shares measured at different values can be
    // compared.
    m.SetFloat("Disolve_Seed", 1.5f);
    m.SetFloat("_SpriteFade", 1);
    // Draws and returns the share of sampled points that are white. Steps of 0.25 units from -2.9
    // give 24 samples each way, 576 in total; a step is 3 pixels, so a 9-pixel block is met about
    // three times in each direction.
    auto whiteShare = [&] {
        backend->Draw();
        auto pic = backend->ReadPixels();
        int white = 0, n = 0;
        for (float y = -2.9f; y < 2.9f; y += 0.25f)
            for (float x = -2.9f; x < 2.9f; x += 0.25f, ++n) white += At(*pic, x, y).r > 200;
        EXPECT_EQ(At(*pic, 4, 4), (Color32{0, 0, 0, 255}));  // the background around it
        return static_cast<float>(white) / static_cast<float>(n);
    };
    m.SetFloat("Disolve_Value", 0);
    EXPECT_FLOAT_EQ(whiteShare(), 1);
    m.SetFloat("Disolve_Value", 0.5f);
    float half = whiteShare();
    // Whole blocks vanish, and there are just 64 of them, so the share at 0.5 need not be exactly
    // half.
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    m.SetFloat("Disolve_Value", 0.9f);
    EXPECT_LT(whiteShare(), half);
    m.SetFloat("Disolve_Value", 1);
    EXPECT_FLOAT_EQ(whiteShare(), 0);
}

TEST_F(PixelTest, DrawnLineShowsAlongItsPoints) {
    ASSERT_TRUE(backend->ok()) << backend->Error();
    // Line and darker colour are both green, so whichever of them a pixel shows, the exact match
    // below holds. The two children give the component its places for dots and line segments.
    nlohmann::json node = {{"name", "drawing"},
                           {"components",
                            {{{"type", "MyLineScr"}, {"worldCord", true}, {"size", 0.5f}, {"color", "#00FF00"},
                              {"colorDarker", "#00FF00"}, {"circle", "fx/line_dot"}, {"line", "fx/line_segment"}}}},
                           {"children", {{{"name", "dots"}}, {{"name", "lines"}}}}};
    auto* line = engine.InstantiateJson(node, "pixel test")->GetComponent<MyLineScr>();
    // Three points make two segments: level from (-4, -3) to (0, -3), then rising at 45 degrees to
    // (4, 1).
    line->CreateLine(std::vector<Vector3>{{-4, -3, 0}, {0, -3, 0}, {4, 1, 0}});
    backend->Draw();
    auto pic = backend->ReadPixels();
    ASSERT_TRUE(pic);
    const Color32 green{0, 255, 0, 255}, black{0, 0, 0, 255};
    for (float x : {-3.5f, -2.f, -0.5f}) EXPECT_THAT(At(*pic, x, -3), Near(green, 0)) << x;
    // Here t is the fraction of the second segment: 0.5 gives (2, -1).
    for (float t : {0.25f, 0.5f, 0.75f}) EXPECT_THAT(At(*pic, 4 * t, -3 + 4 * t), Near(green, 0)) << t;
    EXPECT_THAT(At(*pic, -2, -2), Near(black, 0));  // off the line
    EXPECT_THAT(At(*pic, 2, -3), Near(black, 0));
}

#endif
