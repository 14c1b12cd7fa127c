/*
 * Checks the triangles that sprites, masks, text and lines produce, and how cameras and materials
 * change them. A test either calls AppendGeometry with an identity transform and reads world
 * units, or has RenderWorld::BuildFrame fill a mesh in pixels along with the commands that draw
 * parts of it. Area sums a mesh, so coverage can be checked without depending on how it was cut
 * up. Many expected numbers follow from UnitSprite, one unit wide, and from a camera with a half
 * height of 5.
 */
#include "RenderFixture.h"

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextMesh.h"

using namespace qx;

namespace {
// Adds up half the cross product of two edges per triangle. The corners (0,0), (1,0), (1,1) give
// |1 * 1 - 1 * 0| * 0.5 = 0.5, so a unit square of two such triangles gives 1. The absolute value
// makes winding irrelevant; overlapping triangles count twice.
float Area(const Mesh& m) {
    float a = 0;
    // Written as i + 2 < size because size - 2 would wrap round for an empty mesh; a trailing
    // incomplete triple is skipped.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex& p = m.vertices[static_cast<size_t>(m.indices[i])];
        const Vertex& q = m.vertices[static_cast<size_t>(m.indices[i + 1])];
        const Vertex& r = m.vertices[static_cast<size_t>(m.indices[i + 2])];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}
// A 100 x 100 pixel white texture as a one-unit sprite.
std::shared_ptr<Sprite> UnitSprite(SpriteBorder border = {}) {
    // 100 pixels at 100 pixels per unit make one unit, and the pivot in the middle puts the edges
    // at -0.5 and 0.5.
    return Sprite::Create(Texture2D::Create(100, 100, Color::white()), {0, 0, 100, 100}, {0.5f, 0.5f}, 100, border);
}
} // namespace

TEST_F(RenderTest, ViewTransformMatchesTheCameraOnTwoAspects) {
    struct Case {
        int w, h;
        Vector2 world;
        Vector2 pixel;  // from the top-left
    };
    // Camera at (10, 5), half height 5.
    const Case cases[] = {
        {800, 600, {10, 5}, {400, 300}},
        {800, 600, {10, 10}, {400, 0}},
        {800, 600, {10 + 5 * 4.f / 3.f, 0}, {800, 600}},
        {1280, 720, {10 - 5 * 16.f / 9.f, 10}, {0, 0}},
        {1280, 720, {11, 5}, {640 + 72, 360}},
    };
    Camera* cam = MakeCamera(5, {10, 5, -10});
    for (auto& c : cases) {
        // WorldToScreenPoint takes no size, so the global screen has to agree with the w and h
        // handed to ViewTransform.
        Screen::width = c.w;
        Screen::height = c.h;
        // Ten units fill the height, so a unit is 60 pixels at 600 and 72 at 720: (11, 5), one
        // unit right of the camera, lands at 640 + 72. Half the width is 5 * w / h units, or 6.67
        // for 800 x 600.
        Vector2 p = RenderWorld::ViewTransform(*cam, c.w, c.h).Apply(c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3) << c.w;
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3) << c.w;
        Vector3 s = cam->WorldToScreenPoint(c.world);  // bottom-left origin
        EXPECT_NEAR(s.x, p.x, 1e-3);
        EXPECT_NEAR(static_cast<float>(c.h) - s.y, p.y, 1e-3);
    }
}

TEST_F(RenderTest, TiledFillRepeatsAndCutsTheLastTile) {
    auto* sr = MakeSprite("tiled");
    sr->sprite = UnitSprite();
    sr->drawMode = SpriteDrawMode::Tiled;
    sr->size = {2.5f, 1};
    Mesh m;
    sr->AppendGeometry(Affine2{}, m);
    ASSERT_EQ(m.vertices.size(), 12u);  // three tiles
    // Centred on the pivot: from -1.25 to 1.25; the last tile is half a tile, half the texture.
    EXPECT_FLOAT_EQ(m.vertices[0].x, -1.25f);
    // Four vertices a tile, so 8 and 9 are the left and right corners of the third.
    EXPECT_FLOAT_EQ(m.vertices[9].x, 1.25f);
    EXPECT_FLOAT_EQ(m.vertices[9].x - m.vertices[8].x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[9].u, 0.5f);
    EXPECT_NEAR(Area(m), 2.5f, 1e-5);
    // Runaway sizes fall back to one stretched quad.
    sr->size = {1000, 1000};
    // AppendGeometry adds to what the mesh holds, so the mesh is cleared before it is measured
    // again.
    m.Clear();
    sr->AppendGeometry(Affine2{}, m);
    EXPECT_EQ(m.vertices.size(), 4u);
}

TEST_F(RenderTest, SlicedKeepsBordersAndSimpleHonoursFlipAndTint) {
    auto* sr = MakeSprite("sliced");
    // Borders of 25 pixels are 0.25 units. Sized 4 x 2 around the pivot, the sprite starts at (-2,
    // -1) and its first corner piece ends at (-1.75, -0.75). Three columns by three rows make nine
    // quads, hence 36 vertices.
    sr->sprite = UnitSprite({25, 25, 25, 25});
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {4, 2};
    Mesh m;
    sr->AppendGeometry(Affine2{}, m);
    ASSERT_EQ(m.vertices.size(), 36u);
    // The bottom-left corner piece stays a quarter unit square.
    EXPECT_FLOAT_EQ(m.vertices[0].x, -2.f);
    EXPECT_FLOAT_EQ(m.vertices[2].x, -1.75f);
    EXPECT_FLOAT_EQ(m.vertices[2].y, -0.75f);
    EXPECT_NEAR(Area(m), 8.f, 1e-4);

    // Simple mode ignores the size of 4 x 2 and draws the sprite's own unit square.
    sr->drawMode = SpriteDrawMode::Simple;
    sr->flipX = true;
    sr->color = {1, 0.5f, 0, 1};
    // The two tints multiply channel by channel: red 1 * 0.5, green 0.5 * 1, blue 0 * 1, alpha 1 *
    // 0.5. A half is 127.5 of 255 and is rounded to 128.
    sr->material().SetColor("_Color", {0.5f, 1, 1, 0.5f});
    m.Clear();
    sr->AppendGeometry(Affine2{}, m);
    ASSERT_EQ(m.vertices.size(), 4u);
    // Flipped: the texture's left edge (u = 0) is drawn on the right.
    EXPECT_FLOAT_EQ(m.vertices[0].x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[0].u, 0.f);
    EXPECT_EQ(m.vertices[0].color, (Color32{128, 128, 0, 128}));
    // v runs down the texture: the bottom edge has v = 1.
    EXPECT_FLOAT_EQ(m.vertices[0].v, 1.f);
}

TEST_F(RenderTest, MasksCutInsideAndOutsideAndHonourTheirRange) {
    Camera* cam = MakeCamera(5);
    auto* sr = MakeSprite("masked");
    sr->sprite = UnitSprite();
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->size = {4, 4};
    GameObject* mgo = engine.CreateGameObject("mask");
    mgo->transform()->SetPosition({1, 1, 0});  // covers the quarter x, y in 0.5..1.5 of the sprite
    auto* mask = mgo->AddComponent<SpriteMask>();
    mask->sprite = UnitSprite();
    auto& world = engine.Module<RenderWorld>();
    const float unitPx2 = 60.f * 60.f;  // 600 px for 10 units
    struct Case {
        SpriteMaskInteraction mode;
        bool custom;
        float units2;
    };
    // The sprite covers 16 square units and the mask lies over 1 of them, which leaves 15 outside.
    const Case cases[] = {
        {SpriteMaskInteraction::None, false, 16.f},
        {SpriteMaskInteraction::VisibleInsideMask, false, 1.f},
        {SpriteMaskInteraction::VisibleOutsideMask, false, 15.f},
        // The mask's range ends below the sprite: inside shows nothing, outside everything.
        {SpriteMaskInteraction::VisibleInsideMask, true, 0.f},
        {SpriteMaskInteraction::VisibleOutsideMask, true, 16.f},
    };
    for (auto& c : cases) {
        sr->maskInteraction = c.mode;
        mask->isCustomRangeActive = c.custom;
        // These orders have no effect while the custom range is off: the sprite's order 0 lies
        // outside -10 to -1, yet the second and third cases expect it to be cut.
        mask->backSortingOrder = -10;
        mask->frontSortingOrder = -1;
        Mesh mesh;
        std::vector<RenderCommand> cmds;
        world.BuildFrame(*cam, 800, 600, mesh, cmds);
        EXPECT_NEAR(Area(mesh) / unitPx2, c.units2, 1e-3) << static_cast<int>(c.mode) << c.custom;
    }
    // The cover shrinks to the pixels above the cutoff.
    auto tex = Texture2D::Create(100, 100);
    // Opaque pixels fill 20 columns and 50 rows from the bottom-left corner, so the cover starts
    // at (-0.5, -0.5) and measures 0.2 x 0.5 units.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 20; ++x) tex->SetPixel(x, y, Color::white());
    mask->sprite = Sprite::Create(tex, {0, 0, 100, 100});
    EXPECT_EQ(mask->LocalCover(), (Rect{-0.5f, -0.5f, 0.2f, 0.5f}));
}

// A command draws a run of neighbours with one texture. a and b share the first, 2 quads of 6
// indices, c breaks the run and takes 6 more, and d starts at 12 + 6 = 18. Joining d to the first
// command would draw it before c and break the sorting.
TEST_F(RenderTest, FrameBatchesRunsOfOneTextureInDrawOrder) {
    Camera* cam = MakeCamera(5);
    MakeSprite("a", "square", 2, 0);
    MakeSprite("b", "square", 2, 1);
    MakeSprite("c", "coin", 2, 2);
    MakeSprite("d", "square", 2, 3);
    Mesh mesh;
    std::vector<RenderCommand> cmds;
    engine.Module<RenderWorld>().BuildFrame(*cam, 800, 600, mesh, cmds);
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].texture, Sprites::Get("square")->texture);
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(cmds[1].texture, Sprites::Get("coin")->texture);
    EXPECT_EQ(cmds[2].firstIndex, 18u);
}

TEST_F(RenderTest, TextBoundsFollowAnchorSizeAndTransform) {
    struct Case {
        TextAnchor anchor;
        float characterSize;
        int fontSize;
        Rect bounds;
    };
    // "Hello" measures 25 x 10 pixels with the headless metrics; at (10, 0) scaled by 2.
    const Case cases[] = {
        {TextAnchor::MiddleCenter, 1, 0, {10 - 2.5f, -1, 5, 2}},
        {TextAnchor::UpperLeft, 1, 0, {10, -2, 5, 2}},
        {TextAnchor::LowerRight, 1, 0, {5, 0, 5, 2}},
        {TextAnchor::LowerLeft, 0.5f, 20, {10, 0, 5, 2}},
    };
    GameObject* go = engine.CreateGameObject("label");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* tm = go->AddComponent<TextMesh>();
    tm->text = "<b>Hello</b>";
    // At characterSize 1 a pixel is 0.1 units, so the text is 25 * 0.1 * 2 = 5 wide and 10 * 0.1 *
    // 2 = 2 high. In the last case half the character size and a font size of 20 cancel out, since
    // font size 0 measures like 10.
    for (auto& c : cases) {
        tm->anchor = c.anchor;
        tm->characterSize = c.characterSize;
        tm->fontSize = c.fontSize;
        Rect b = tm->bounds();
        EXPECT_NEAR(b.x, c.bounds.x, 1e-4) << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-4) << static_cast<int>(c.anchor);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-4);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-4);
    }
}

TEST_F(RenderTest, TextBoundsGrowWithLineSpacing) {
    struct Case {
        const char* text;
        float lineSpacing;
        float height;  // world units: every line is 1 tall, and each but the last moves the next by spacing
    };
    const Case cases[] = {
        {"one", 2, 1},           // a single line has no gap to widen
        {"one\ntwo", 1, 2},
        {"one\ntwo", 2, 3},
        {"one\ntwo\nsix", 1.5f, 4},
        {"one\ntwo\nsix", 0.5f, 2},
        {"one\ntwo", -1, 1},    // below 0 counts as 0: the lines lie on each other, never inverted
    };
    GameObject* go = engine.CreateGameObject("sign");
    auto* tm = go->AddComponent<TextMesh>();
    tm->anchor = TextAnchor::UpperLeft;
    // Height is 1 + (lines - 1) * spacing: three lines at 1.5 give 1 + 2 * 1.5 = 4.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " spacing " << c.lineSpacing);
        tm->text = c.text;
        tm->lineSpacing = c.lineSpacing;
        const Rect b = tm->bounds();
        EXPECT_NEAR(b.height, c.height, 1e-4);
        EXPECT_NEAR(b.y, -c.height, 1e-4) << "hangs from its anchor";
        EXPECT_NEAR(b.width, 1.5f, 1e-4) << "spacing leaves the width alone";
    }
}

TEST_F(RenderTest, LineStripWidthBlendsAlongItsLength) {
    auto* lr = engine.CreateGameObject("line")->AddComponent<LineRenderer>();
    // Three points make two quads, or 12 indices. The width at the middle point is 0.5, so the
    // quads have areas of 1.5 and 0.5, together the 2 expected below.
    lr->positions = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    lr->startWidth = 1;
    lr->endWidth = 0;
    lr->startColor = Color::white();
    lr->endColor = {1, 1, 1, 0};
    Mesh m;
    lr->AppendGeometry(Affine2{}, m);
    ASSERT_EQ(m.indices.size(), 12u);
    // A trapezoid from width 1 to 0 over 4 units.
    EXPECT_NEAR(Area(m), 2.f, 1e-5);
    EXPECT_EQ(m.vertices.back().color.a, 0);
    // Local points move with the object.
    lr->useWorldSpace = false;
    lr->transform()->SetPosition({0, 3, 0});
    m.Clear();
    lr->AppendGeometry(Affine2{}, m);
    // The object's 3 plus half the start width of 1.
    EXPECT_NEAR(m.vertices[0].y, 3.5f, 1e-5);
    // A single point has no length to draw and yields no vertices.
    lr->positions.resize(1);
    m.Clear();
    lr->AppendGeometry(Affine2{}, m);
    EXPECT_TRUE(m.vertices.empty());
}

TEST_F(RenderTest, SpritesWhollyOffScreenAreLeftOut) {
    // 800 x 600 at half height 5: the view spans x in +-6.67 and y in +-5.
    Camera* cam = MakeCamera(5);
    struct Case {
        Vector3 pos;
        float angle;
        bool drawn;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, true},
        {{7.1f, 0, 0}, 0, true},      // its left half-unit reaches in
        {{7.2f, 0, 0}, 0, false},
        {{0, -5.6f, 0}, 0, false},
        {{7.3f, 0, 0}, 45, true},     // turned, a corner reaches 0.71 in
        {{-7.4f, 5.4f, 0}, 0, false},
    };
    auto& world = engine.Module<RenderWorld>();
    // At 7.1 the left edge is at 6.6, inside 6.67, and the sprite is drawn; at 7.2 it is at 6.7
    // and is not. Turned by 45 degrees at 7.3, the corner reaches 7.3 - 0.71 = 6.59.
    for (auto& c : cases) {
        auto* sr = MakeSprite("s");  // a one-unit square
        sr->transform()->SetPosition(c.pos);
        sr->transform()->SetEulerAngles({0, 0, c.angle});
        Mesh mesh;
        std::vector<RenderCommand> cmds;
        world.BuildFrame(*cam, 800, 600, mesh, cmds);
        EXPECT_EQ(mesh.vertices.size(), c.drawn ? 4u : 0u) << c.pos.x << "," << c.pos.y;
        EXPECT_EQ(world.LastCulled(), c.drawn ? 0u : 1u);
        // Gone before the next case, so that the vertex and culled counts speak of one sprite.
        engine.DestroyImmediate(sr->gameObject());
    }
}

TEST_F(RenderTest, MaterialRepeatsAndScrollsTheTexture) {
    auto* sr = MakeSprite("bg");
    sr->sprite = UnitSprite();
    struct Case {
        Vector2 scale, offset;
        const char* shader;
        float tilingX;
        std::vector<float> xs;  // left edges of the drawn pieces, x in -0.5..0.5
        std::vector<float> us;  // their first texture u
    };
    const Case cases[] = {
        {{1, 1}, {0, 0}, "Sprites/Default", 0, {-0.5f}, {0}},
        {{2, 1}, {0, 0}, "Sprites/Default", 0, {-0.5f, 0}, {0, 0}},
        {{1, 1}, {0.25f, 0}, "Sprites/Default", 0, {-0.5f, 0.25f}, {0.25f, 0}},
        {{1, 1}, {0, 0}, "Custom/TiledBackground", 3, {-0.5f, -0.5f + 1 / 3.f, -0.5f + 2 / 3.f}, {0, 0, 0}},
    };
    for (auto& c : cases) {
        // The sprite keeps one material through the loop, so each case writes all three fields
        // over those of the case before.
        Material& mat = sr->material();
        mat.mainTextureScale = c.scale;
        mat.mainTextureOffset = c.offset;
        mat.shader = c.shader;
        if (c.tilingX > 0) mat.SetFloat("_TilingX", c.tilingX);
        Mesh m;
        // An offset of 0.25 starts at u = 0.25 and reaches u = 1 after three quarters of the
        // width, at x = 0.25, where a second piece begins again at 0. A scale of 2 or a _TilingX
        // of 3 cuts the unit into halves or thirds.
        sr->AppendGeometry(Affine2{}, m);
        ASSERT_EQ(m.vertices.size(), c.xs.size() * 4) << c.scale.x << " " << c.offset.x << " " << c.shader;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_NEAR(m.vertices[i * 4].x, c.xs[i], 1e-5);
            EXPECT_NEAR(m.vertices[i * 4].u, c.us[i], 1e-5);
        }
        EXPECT_NEAR(Area(m), 1.f, 1e-5);
    }
}
