// Background batching and the tiled-background components.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshData.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/BackgroundOptimizer.h"
#include "presentation/MultiLayerBackground.h"
#include "presentation/SpriteMeshCombiner.h"
#include "presentation/TiledBackgroundController.h"

using qx::Vector2;
using qx::Vector3;

namespace {

// Tests that build a small scene in memory and check what background components turn its sprites
// into: combined meshes, an atlas, tiling materials and scroll offsets. Sprites go under a shared
// root object, the component under test is added there or on the sprite itself, and it runs by a
// direct call or by stepping engine frames. Results are read back from the generated meshes,
// materials, log text and the number of draw commands. Tests that loop over cases on one fixture
// must undo or destroy what a case made, because root, camera and log carry over to the next.
class BatchingTest : public ::testing::Test {
protected:
    // The 16:9 screen and an orthographic size of 5 give a view 10 units high and about 17.78
    // wide. The tiled-background test computes its expected scales from these numbers.
    BatchingTest() {
        qx::Screen::width = 1920;
        qx::Screen::height = 1080;
        root = engine.CreateGameObject("background");
        camGo = engine.CreateGameObject("Main Camera");
        camGo->tag = "MainCamera";
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<qx::Camera>();
        cam->orthographicSize = 5;
    }

    // A picture of w x h pixels inside a texture of its own (or a given one), 100 pixels a unit.
    static std::shared_ptr<qx::Sprite> Picture(int w, int h, std::shared_ptr<qx::Texture2D> in = nullptr,
                                               qx::Rect rect = {}) {
        // Without a texture, the rect argument is overwritten to cover the whole new one. With a
        // texture, w and h go unused and the rect alone picks the picture.
        if (!in) {
            in = qx::Texture2D::Create(w, h, qx::Color::white());
            rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
        }
        return qx::Sprite::Create(in, rect, {0.5f, 0.5f}, 100.f);
    }
    // A null parent puts the sprite under root, where the combiner and optimizer look for it. The
    // position is local to that parent.
    qx::SpriteRenderer* Add(const std::string& name, std::shared_ptr<qx::Sprite> s, Vector3 at,
                            qx::Transform* parent = nullptr) {
        qx::GameObject* go = engine.CreateGameObject(name, parent ? parent : root->transform());
        go->transform()->SetLocalPosition(at);
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = std::move(s);
        return sr;
    }
    // Combining on start is switched off so that the frames run by Draws cannot combine behind the
    // test's back; tests call CombineSprites themselves.
    SpriteMeshCombiner* Combiner(CombineMode mode, bool atlas = false) {
        auto* c = root->AddComponent<SpriteMeshCombiner>();
        c->combineOnStart = false;
        c->combineMode = mode;
        c->createAtlas = atlas;
        return c;
    }
    static qx::MeshData& MeshOf(const qx::Ref<qx::GameObject>& go) {
        return *go->GetComponent<qx::MeshRenderer>()->mesh;
    }
    // The frame is run first so components and transforms are up to date before the draw list is
    // built. The geometry stays in the frame member, so a test can also inspect its vertices until
    // the next call.
    size_t Draws() {
        engine.RunFrames(1);
        std::vector<qx::RenderCommand> commands;
        engine.Module<qx::RenderWorld>().BuildFrame(*cam, 1920, 1080, frame, commands);
        return commands.size();
    }

    // Declared before the engine, so it is constructed first and destroyed last and is there for
    // the engine's whole life.
    qx::LogCapture log;
    qx::Engine engine;
    qx::GameObject* root = nullptr;
    qx::GameObject* camGo = nullptr;
    qx::Camera* cam = nullptr;
    qx::Mesh frame;
};

::testing::AssertionResult Near(Vector2 a, Vector2 e) {
    // The tolerance applies to each axis separately and is absolute. It absorbs float rounding in
    // fractions such as 22/52, and a NaN on either side fails the check.
    if (std::fabs(a.x - e.x) <= 1e-5f && std::fabs(a.y - e.y) <= 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << e.x << ", " << e.y << ")";
}

} // namespace

TEST_F(BatchingTest, SimpleSpritesGoIntoTheCombinersSpaceWithTheirColoursAndRunningIndices) {
    // The offset shows which space the vertices are in: the expected positions below leave out the
    // 10, so they are relative to the combiner and not to the world.
    root->transform()->SetPosition({10, 0, 0});
    // A 50 x 100 pixel part of a 100 x 200 texture: half a unit by one unit.
    auto tex = qx::Texture2D::Create(100, 200, qx::Color::white());
    // The rect starts at pixel (50, 100) of 100 x 200 and ends at the far corner, hence texture
    // coordinates from 0.5 to 1 on both axes.
    auto s = Picture(0, 0, tex, {50, 100, 50, 100});
    auto* a = Add("a", s, {1, 2, 0});
    a->color = {1, 0, 0, 1};
    auto* b = Add("b", s, {0, 0, 0});
    b->transform()->SetLocalScale({2, 1, 1});
    // Mirroring negates x but keeps the corner order, so b's first vertex is at +0.5 while its
    // texture coordinate is still the left one. That pairing is what flips the picture.
    b->flipX = true;
    auto* combiner = Combiner(CombineMode::ByTexture);
    combiner->CombineSprites();
    ASSERT_EQ(combiner->combinedMeshObjects.size(), 1u);
    qx::MeshData& m = MeshOf(combiner->combinedMeshObjects[0]);
    ASSERT_EQ(m.vertices.size(), 8u);
    // Sprite a is centred on (1, 2) with half extents 0.25 and 0.5, giving x from 0.75 to 1.25 and
    // y from 1.5 to 2.5.
    const Vector2 pos[8] = {{0.75f, 1.5f}, {1.25f, 1.5f}, {1.25f, 2.5f}, {0.75f, 2.5f},
                            // twice as wide and mirrored about its origin
                            {0.5f, -0.5f}, {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    const Vector2 uv[4] = {{0.5f, 0.5f}, {1, 0.5f}, {1, 1}, {0.5f, 1}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(Near(m.vertices[i], pos[i])) << i;
        EXPECT_TRUE(Near(m.uv[i], uv[i % 4])) << i;
        EXPECT_EQ(m.colors[i], qx::Color32::From(i < 4 ? qx::Color{1, 0, 0, 1} : qx::Color::white())) << i;
    }
    // The second quad repeats the first one's pattern with 4 added, the number of vertices already
    // in the mesh.
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(m.indexFormat, qx::IndexFormat::UInt16);
    EXPECT_EQ(m.name, "CombinedMesh_Texture_0_Mesh");
    // The source renderers must be off after combining, or each picture would be drawn twice.
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());
}

// Tiles are laid from the lower-left corner of the sprite's size, and the last column or row is
// cut together with its texture coordinates. For a width of 5 and a tile of 2, columns start at
// -2.5, -0.5 and 1.5; the last has 1 unit left, so its u stops at 1/2.
TEST_F(BatchingTest, TiledSpritesBecomeCutTilesFromTheBottomLeft) {
    struct Case {
        const char* name;
        Vector2 size;
        std::vector<Vector2> corners; // lower-left and upper-right of each tile
        std::vector<Vector2> uvTop;   // upper-right texture coordinate of each tile
    };
    // The tile is 2 x 1 units; the picture fills its own texture.
    const Case cases[] = {
        {"5 wide: the last column is half a tile",
         {5, 1},
         {{-2.5f, -0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}, {1.5f, 0.5f}, {1.5f, -0.5f}, {2.5f, 0.5f}},
         {{1, 1}, {1, 1}, {0.5f, 1}}},
        {"smaller than the tile: one cut tile", {1, 0.5f}, {{-0.5f, -0.25f}, {0.5f, 0.25f}}, {{0.5f, 0.5f}}},
        {"two rows, the upper one cut",
         {2, 1.5f},
         {{-1, -0.75f}, {1, 0.25f}, {-1, 0.25f}, {1, 0.75f}},
         {{1, 1}, {1, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sr = Add("tiled", Picture(200, 100), {});
        sr->drawMode = qx::SpriteDrawMode::Tiled;
        sr->size = c.size;
        auto* combiner = Combiner(CombineMode::ByTexture);
        combiner->CombineSprites();
        qx::MeshData& m = MeshOf(combiner->combinedMeshObjects[0]);
        size_t tiles = c.uvTop.size();
        ASSERT_EQ(m.vertices.size(), tiles * 4);
        for (size_t t = 0; t < tiles; ++t) {
            // Corners holds two entries a tile and the mesh four vertices a tile. Vertex 0 of a
            // quad is its lower left and vertex 2 its upper right.
            EXPECT_TRUE(Near(m.vertices[t * 4], c.corners[t * 2])) << t;
            EXPECT_TRUE(Near(m.vertices[t * 4 + 2], c.corners[t * 2 + 1])) << t;
            EXPECT_TRUE(Near(m.uv[t * 4], {0, 0})) << t;
            EXPECT_TRUE(Near(m.uv[t * 4 + 2], c.uvTop[t])) << t;
            const int o = static_cast<int>(t * 4);
            // Six indices belong to four vertices, so tile 2 has its vertices from 8 and its
            // indices from 8 * 6 / 4 = 12.
            EXPECT_EQ(std::vector<int>(m.triangles.begin() + o * 6 / 4, m.triangles.begin() + o * 6 / 4 + 6),
                      (std::vector<int>{o, o + 1, o + 2, o, o + 2, o + 3}));
        }
        // Removes this case's sprite and combiner together. Otherwise the next combiner would
        // collect the old sprite too and the vertex counts would be off. The new root is needed
        // because Add and Combiner attach to it.
        engine.DestroyImmediate(root);
        root = engine.CreateGameObject("background");
    }
}

TEST_F(BatchingTest, GroupsByTextureOrMaterialInFirstOccurrenceOrder) {
    auto red = Picture(10, 10), blue = Picture(10, 10);
    auto m1 = std::make_shared<qx::Material>(), m2 = std::make_shared<qx::Material>();
    struct Item {
        std::shared_ptr<qx::Sprite> sprite;
        std::shared_ptr<qx::Material> material;
    };
    // By texture this makes two pairs, 8 vertices each. By material, m1 has three sprites (12
    // vertices) and m2 one (4).
    const Item items[] = {{red, m1}, {blue, m1}, {red, m2}, {blue, m1}};
    for (const Item& it : items) Add("s", it.sprite, {})->sharedMaterial = it.material;
    struct Case {
        CombineMode mode;
        std::vector<std::string> names;
        std::vector<size_t> vertices;
        std::vector<std::shared_ptr<qx::Texture2D>> textures;
        bool warned;
    };
    const Case cases[] = {
        {CombineMode::ByTexture, {"CombinedMesh_Texture_0", "CombinedMesh_Texture_1"}, {8, 8},
         {red->texture, blue->texture}, false},
        // Under one material, the blue sprites draw with the red texture.
        {CombineMode::ByMaterial, {"CombinedMesh_Material_0", "CombinedMesh_Material_1"}, {12, 4},
         {red->texture, red->texture}, false},
        {CombineMode::SingleMesh, {"CombinedMesh_Texture_0", "CombinedMesh_Texture_1"}, {8, 8},
         {red->texture, blue->texture}, true},
    };
    auto* combiner = Combiner(CombineMode::ByTexture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[0]);
        // Cleared for each case, so a warning from one mode cannot satisfy or spoil the check of
        // another.
        log.Clear();
        combiner->combineMode = c.mode;
        combiner->CombineSprites();
        // The first run has disabled the sprites, and the second must still pick them up and
        // replace the earlier meshes. The vertex and child counts below would show either going
        // wrong.
        combiner->CombineSprites(); // twice: one set of meshes
        ASSERT_EQ(combiner->combinedMeshObjects.size(), c.names.size());
        EXPECT_EQ(root->transform()->childCount(), 4 + static_cast<int>(c.names.size()));
        for (size_t k = 0; k < c.names.size(); ++k) {
            const auto& go = combiner->combinedMeshObjects[k];
            EXPECT_EQ(go->name, c.names[k]);
            EXPECT_EQ(go->transform()->parent(), root->transform());
            EXPECT_EQ(MeshOf(go).vertices.size(), c.vertices[k]);
            auto* mr = go->GetComponent<qx::MeshRenderer>();
            EXPECT_EQ(mr->sharedMaterial->shader, "Sprites/Default");
            EXPECT_EQ(mr->MainTexture(), c.textures[k]);
        }
        // The text says that atlas creation must be turned on. SingleMesh without an atlas gives
        // this warning and falls back to one mesh per texture.
        EXPECT_EQ(log.Contains("нужно включить создание атласа"), c.warned);
    }
    // The log now holds only the last case, so this is the SingleMesh fallback reporting 2 meshes
    // for 2 textures.
    EXPECT_TRUE(log.Contains("Создано 2 мешей для 2 текстур"));
    combiner->ClearCombinedMeshes();
    EXPECT_TRUE(combiner->combinedMeshObjects.empty());
    // Clearing also has to switch the source sprites back on, or the background would vanish with
    // the meshes.
    for (auto* sr : root->GetComponentsInChildren<qx::SpriteRenderer>()) EXPECT_TRUE(sr->enabled());
}

TEST_F(BatchingTest, AtlasPacksEveryPictureAndPointsTheCoordinatesIntoIt) {
    auto* a = Add("a", Picture(40, 20), {0, 0, 0});
    // Different fill colours let the pixel checks at the end tell which picture was copied where.
    a->sprite->texture->Fill({1, 0, 0, 1});
    auto* b = Add("b", Picture(30, 30), {1, 0, 0});
    b->sprite->texture->Fill({0, 0, 1, 1});
    auto* combiner = Combiner(CombineMode::SingleMesh, true);
    combiner->atlasMaxSize = 64;
    combiner->atlasPadding = 2;
    combiner->CombineSprites();
    ASSERT_EQ(combiner->combinedMeshObjects.size(), 1u);
    const auto& go = combiner->combinedMeshObjects[0];
    EXPECT_EQ(go->name, "CombinedMesh_Atlas");
    qx::MeshData& m = MeshOf(go);
    EXPECT_EQ(m.name, "CombinedAtlasMesh");
    auto atlas = go->GetComponent<qx::MeshRenderer>()->MainTexture();
    // Side by side with 2 pixels between: 40 + 2 + 30 wide would pass 64, so b starts a new row.
    ASSERT_EQ(atlas->width(), 40);
    // 20 rows for a, 2 of padding and 30 for b. The atlas is cut to the used area, so coordinates
    // are divided by 40 and 52 and not by the limit of 64.
    ASSERT_EQ(atlas->height(), 52);
    EXPECT_TRUE(Near(m.uv[0], {0, 0}));
    EXPECT_TRUE(Near(m.uv[2], {1, 20.f / 52}));
    EXPECT_TRUE(Near(m.uv[4], {0, 22.f / 52}));
    EXPECT_TRUE(Near(m.uv[6], {30.f / 40, 1}));
    EXPECT_EQ(atlas->GetPixel32(5, 5), qx::Color32::From({1, 0, 0, 1}));
    // Row 30 lies in b, which fills rows 22 to 51; row 5 above lies in a, which ends at row 19.
    EXPECT_EQ(atlas->GetPixel32(5, 30), qx::Color32::From({0, 0, 1, 1}));
    EXPECT_TRUE(log.Contains("Создан атлас меш. Вершин: 8, Текстура: 40x52"));
}

TEST_F(BatchingTest, ManyVerticesNeedWideIndicesAndNothingToCombineWarns) {
    auto* combiner = Combiner(CombineMode::ByTexture);
    // With no sprites under root the call must leave the list empty and log a warning.
    combiner->CombineSprites();
    EXPECT_TRUE(combiner->combinedMeshObjects.empty());
    EXPECT_TRUE(log.Contains("no sprite renderers found"));
    auto s = Picture(4, 4);
    for (int i = 0; i < 16384; ++i) Add("s", s, {}); // 65,536 vertices
    combiner->CombineSprites();
    EXPECT_EQ(MeshOf(combiner->combinedMeshObjects[0]).indexFormat, qx::IndexFormat::UInt32);
}

TEST_F(BatchingTest, ABackgroundOfManySpritesDrawsAsOneBatchPerTexture) {
    std::shared_ptr<qx::Sprite> pictures[4] = {Picture(8, 8), Picture(8, 8), Picture(8, 8), Picture(8, 8)};
    for (int i = 0; i < 2000; ++i) {
        // The grid is 50 by 40 and runs from -5 to 4.8 across and -4 to 3.8 up, all inside the
        // view, so no sprite can drop out of the count for being off screen.
        auto* sr = Add("s", pictures[i % 4], {static_cast<float>(i % 50) * 0.2f - 5, static_cast<float>(i / 50) * 0.2f - 4, 0});
        sr->sortingOrder = i; // interleaved textures: no two neighbours share one
    }
    EXPECT_EQ(Draws(), 2000u);
    auto* combiner = Combiner(CombineMode::ByTexture);
    combiner->CombineSprites();
    EXPECT_EQ(Draws(), 4u);
    EXPECT_EQ(frame.vertices.size(), 8000u);
    // The atlas makes it one.
    combiner->combineMode = CombineMode::SingleMesh;
    // The flag is needed along with the mode; SingleMesh alone would still give four meshes here.
    combiner->createAtlas = true;
    combiner->CombineSprites();
    EXPECT_EQ(Draws(), 1u);
}

TEST_F(BatchingTest, OptimizerGivesTiledMaterialsAndUndoesThem) {
    auto s = Picture(100, 100); // one unit
    auto* tiled = Add("floor", s, {});
    tiled->drawMode = qx::SpriteDrawMode::Tiled;
    // Both sizes are exact in binary, so 212.5 and 237.5 hundredths are true ties: the first
    // rounds down to 212, the second up to 238.
    tiled->size = {2.125f, 2.375f};
    tiled->color = {0, 1, 0, 1};
    auto* plain = Add("sky", s, {});
    plain->color = {0, 0, 1, 1};
    // A renderer without a sprite must be passed over, which is why only two layers are expected
    // from three children.
    Add("empty", nullptr, {});
    // Both passes use the same sprites, so the second one also depends on the first having been
    // undone completely.
    for (bool preserve : {true, false}) {
        SCOPED_TRACE(preserve);
        auto* opt = root->AddComponent<BackgroundOptimizer>();
        opt->autoOptimizeOnStart = false;
        opt->preserveTiledMode = preserve;
        opt->customLayerSettings = {{"sky", 3, 1, {1, 0, 0, 1}}, {"sky", 5, 5, qx::Color::white()}};
        opt->OptimizeAllChildren();
        ASSERT_EQ(opt->optimizedLayers.size(), 2u);
        const qx::Material& tm = *tiled->sharedMaterial;
        EXPECT_EQ(tm.shader, "Custom/TiledBackground");
        EXPECT_EQ(tm.name, "TiledMaterial_floor");
        EXPECT_EQ(tm.GetTexture("_MainTex"), s->texture);
        EXPECT_EQ(tm.GetColor("_Color"), (qx::Color{0, 1, 0, 1}));
        // Hundredths, halves to the even one.
        EXPECT_FLOAT_EQ(tm.GetFloat("_TilingX"), 2.12f);
        EXPECT_FLOAT_EQ(tm.GetFloat("_TilingY"), 2.38f);
        EXPECT_EQ(tiled->drawMode, preserve ? qx::SpriteDrawMode::Tiled : qx::SpriteDrawMode::Simple);
        // The first matching settings: three across, their tint.
        const qx::Material& sm = *plain->sharedMaterial;
        EXPECT_FLOAT_EQ(sm.GetFloat("_TilingX"), 3);
        EXPECT_FLOAT_EQ(sm.GetFloat("_TilingY"), 1);
        EXPECT_EQ(sm.GetColor("_Color"), (qx::Color{1, 0, 0, 1}));
        // Changes the size while optimized to show what undoing restores. With the tiled mode
        // kept, the size is left alone and stays 9 x 9; otherwise the saved size comes back.
        tiled->size = {9, 9};
        engine.DestroyImmediate(opt); // clears as it goes
        EXPECT_EQ(tiled->sharedMaterial, nullptr);
        EXPECT_EQ(plain->sharedMaterial, nullptr);
        EXPECT_EQ(tiled->drawMode, qx::SpriteDrawMode::Tiled);
        EXPECT_TRUE(Near(tiled->size, preserve ? Vector2{9, 9} : Vector2{2.125f, 2.375f}));
        // The pass that keeps the mode ends with 9 x 9, so the size is put back for the next one.
        tiled->size = {2.125f, 2.375f};
    }
}

TEST_F(BatchingTest, ScaledTiledSpriteRepeatsByItsScaleWhenTheModeIsKept) {
    auto* sr = Add("floor", Picture(50, 50), {}); // half a unit
    sr->drawMode = qx::SpriteDrawMode::Tiled;
    sr->size = {2, 1};
    sr->transform()->SetLocalScale({-3, 2, 1});
    auto* opt = root->AddComponent<BackgroundOptimizer>();
    opt->autoOptimizeOnStart = false;
    opt->OptimizeAllChildren();
    // Size over picture gives 2 / 0.5 = 4 repeats, times a scale of 3 makes 12; the minus sign of
    // the scale is dropped. Upwards it is 1 / 0.5 * 2 = 4.
    EXPECT_FLOAT_EQ(sr->sharedMaterial->GetFloat("_TilingX"), 12);
    EXPECT_FLOAT_EQ(sr->sharedMaterial->GetFloat("_TilingY"), 4);
}

TEST_F(BatchingTest, LayersScrollByTheirParallaxInTextureRepeats) {
    auto* far = Add("far", Picture(100, 100), {});
    far->transform()->SetLocalScale({20, 10, 1});
    auto* near = Add("near", Picture(100, 100), {});
    auto* mlb = root->AddComponent<MultiLayerBackground>();
    // The third layer never gets a renderer, so the frames below also check that such a layer is
    // skipped.
    mlb->layers.resize(3);
    mlb->layers[0].renderer = far;
    mlb->layers[0].parallaxSpeed = 1;
    mlb->layers[1].renderer = near;
    mlb->layers[1].autoTile = false;
    mlb->layers[1].tileSize = {64, 16};
    // This frame creates the materials and takes the camera's starting position, from which the
    // later moves are measured.
    engine.RunFrames(1);
    const qx::Material& fm = *far->sharedMaterial;
    EXPECT_EQ(fm.shader, "Custom/TiledBackground");
    // A scale of 20 at 100 pixels a unit is 2000 pixels, or 62.5 repeats of a 32 pixel tile.
    EXPECT_FLOAT_EQ(fm.GetFloat("_TilingX"), 20 * 100 / 32.f);
    EXPECT_FLOAT_EQ(fm.GetFloat("_TilingY"), 10 * 100 / 32.f);
    EXPECT_FALSE(near->sharedMaterial->HasProperty("_TilingX"));
    camGo->transform()->SetPosition({32, -16, -10});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(fm.GetFloat("_OffsetX"), 1); // one repeat per 32 units at speed 1
    EXPECT_FLOAT_EQ(fm.GetFloat("_OffsetY"), -0.5f);
    // This layer keeps the default speed of 0.5 and has its own tile size: 32 * 0.5 / 64 = 0.25
    // across and -16 * 0.5 / 16 = -0.5 up.
    EXPECT_FLOAT_EQ(near->sharedMaterial->GetFloat("_OffsetX"), 32 * 0.5f / 64);
    EXPECT_FLOAT_EQ(near->sharedMaterial->GetFloat("_OffsetY"), -16 * 0.5f / 16);
    // Only x moves, by another 32 units, so one more repeat is added to the first.
    camGo->transform()->SetPosition({64, -16, -10});
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(fm.GetFloat("_OffsetX"), 2); // offsets add up
    engine.DestroyImmediate(mlb);
    EXPECT_EQ(far->sharedMaterial, nullptr);
}

TEST_F(BatchingTest, TiledBackgroundCoversTheViewAndScrolls) {
    for (bool parallax : {false, true}) {
        SCOPED_TRACE(parallax);
        camGo->transform()->SetPosition({0, 0, -10});
        // As a child of the camera the picture moves with it, so scrolling can show only in the
        // material's offset.
        auto* sr = Add("tiles", Picture(100, 100), {}, camGo->transform());
        auto* tbc = sr->gameObject()->AddComponent<TiledBackgroundController>();
        tbc->enableParallax = parallax;
        tbc->parallaxSpeed = 1;
        engine.RunFrames(1);
        // The margin added to the view's width and height; it is larger with parallax.
        float m = parallax ? 2 : 0.5f;
        // A copy from before the zoom. The tiling check after it compares against this old width
        // to show that the tiling did not follow the new size.
        Vector3 s = sr->transform()->localScale();
        EXPECT_NEAR(s.x, 10 * 16.f / 9 + m, 1e-4f);
        EXPECT_NEAR(s.y, 10 + m, 1e-4f);
        EXPECT_NEAR(sr->sharedMaterial->GetFloat("_TilingX"), s.x * 100 / 32, 1e-3f);
        camGo->transform()->SetPosition({16, 0, -10});
        cam->orthographicSize = 6; // the size follows, the tiling was set once
        engine.RunFrames(1);
        EXPECT_NEAR(sr->transform()->localScale().y, 12 + m, 1e-4f);
        EXPECT_NEAR(sr->sharedMaterial->GetFloat("_TilingX"), s.x * 100 / 32, 1e-3f);
        // 16 units at speed 1 over a tile of 32 is half a repeat; without parallax the offset
        // stays 0.
        EXPECT_FLOAT_EQ(sr->sharedMaterial->GetFloat("_OffsetX"), parallax ? 0.5f : 0);
        // The camera is shared by both passes, so its size is restored here and its position at
        // the top of the loop.
        cam->orthographicSize = 5;
        engine.DestroyImmediate(sr->gameObject());
    }
}
