// Decoration and ambience: fog, wind, emote answers, background blocks, particle copies, quad
// sorting and the sound path holder.
#include "gameplay/GameUIScr.h"
#include <nlohmann/json.hpp>

#include "gameplay/LevelFixture.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/BackgroundBlockScr.h"
#include "presentation/FogMoveScr.h"
#include "presentation/FogParalaxScr.h"
#include "presentation/MyParticleScr.h"
#include "presentation/MyProperties.h"
#include "presentation/PSWindScr.h"
#include "presentation/QuadCtrl.h"
#include "presentation/ShowEmotionScr.h"

#include "CameraRig.h"

using qx::Vector2;
using qx::Vector3;

namespace {

// The base fixture is fully constructed first, so Build can use its engine here and every test
// starts with a camera in place.
class DecorationTest : public CameraRig {
protected:
    DecorationTest() { Build({{"firstLaunch", false}}); }
    // Component fields can refer to a child by its name, as the wind and emote nodes do, so such
    // children must be passed in the same call.
    qx::GameObject* Make(nlohmann::json components, Vector3 at = {}, nlohmann::json children = nlohmann::json::array()) {
        nlohmann::json node = {{"name", "deco"}, {"position", {at.x, at.y, at.z}}, {"components", components},
                               {"children", children}};
        return engine.InstantiateJson(node, "decoration test");
    }
};

// The tolerance is a thousandth of a step, not of a unit. With step 0.0625, 0.1875 gives k = 3 and
// passes, while 0.1 gives 1.6 and fails.
bool OnGrid(float v, float step) {
    float k = v / step;
    return std::fabs(k - std::nearbyint(k)) < 1e-3f;
}

} // namespace

TEST_F(DecorationTest, FogPieceTurnsBackAtAnEdgeKeepsItsSpeedAndStaysOnTheGrid) {
    qx::GameObject* parent = engine.CreateGameObject("fog");
    parent->transform()->SetPosition({50, 50, 0});
    nlohmann::json fog = {{"type", "FogMoveScr"}, {"moveSquare", {2, 1}}, {"speed", 3}};
    auto* piece = Make({fog}, {}, nlohmann::json::array())->GetComponent<FogMoveScr>();
    piece->transform()->SetParent(parent->transform(), false);
    EXPECT_NEAR(piece->del.magnitude(), 3, 1e-4f);
    // The piece starts 0.01 inside the right edge. One frame at speed 3 moves it 3 / 60 = 0.05, to
    // 2.04, past the limit of 2, so it has to turn at once.
    piece->psevdoPos = {1.99f, 0, 0.5f};
    piece->del = {3, 0, 0};
    Steps(1);
    EXPECT_LT(piece->del.x, 0); // leftwards, any slant
    EXPECT_NEAR(piece->del.magnitude(), 3, 1e-4f);
    for (int i = 0; i < 600; ++i) {
        Steps(1);
        Vector3 p = piece->transform()->localPosition();
        // The limit allows one frame of travel beyond the edge, because the piece may cross it
        // before it turns.
        ASSERT_LE(std::fabs(piece->psevdoPos.x), 2 + 3 / 60.f) << i;
        ASSERT_LE(std::fabs(piece->psevdoPos.y), 1 + 3 / 60.f) << i;
        // Only the transform is snapped. psevdoPos keeps the exact value, such as 1.99, which is
        // 31.84 steps; snapping that too would lose the small moves of each frame.
        ASSERT_TRUE(OnGrid(p.x, 0.0625f) && OnGrid(p.y, 0.0625f)) << p.x << " " << p.y;
        ASSERT_FLOAT_EQ(p.z, 0.5f);
        ASSERT_NEAR(piece->del.magnitude(), 3, 1e-4f);
    }
}

TEST_F(DecorationTest, FogLayerMovesAgainstTheCameraAndWraps) {
    struct Case {
        const char* name;
        Vector2 delta;
        Vector3 camera;
        Vector2 expected;
    };
    // With paralax 1 the raw offset is the negated camera position. Camera (47, -33) gives (-47,
    // 33), and taking out whole tens leaves (-7, 3). Camera (7, 5) gives (-7, -5), and adding the
    // period (10, 8) leaves (3, 3).
    const Case cases[] = {
        {"against the camera", {0, 0}, {3, -2, -10}, {-3, 2}},
        {"no wrap by a zero period, remainder by the jump", {0, 0}, {47, -33, -10}, {-7, 3}},
        {"one wrap by the period first", {10, 8}, {7, 5, -10}, {3, 3}},
        {"the other way", {10, 8}, {-7, -5, -10}, {-3, -3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The starting x and y of 9 must be overwritten by the computed offset, while the depth of
        // 4 must survive.
        auto* fog = Make({{{"type", "FogParalaxScr"}, {"paralax", 1}, {"delta", {c.delta.x, c.delta.y}}}}, {9, 9, 4})
                        ->GetComponent<FogParalaxScr>();
        follow->setPlace(c.camera.x, c.camera.y, -1);
        Steps(1);
        Vector3 p = fog->transform()->localPosition();
        EXPECT_TRUE(Near(p, c.expected));
        EXPECT_FLOAT_EQ(p.z, 4);
        // All cases share one camera, so it goes back to the origin before the next layer is
        // created.
        follow->setPlace(0, 0, -1);
        engine.DestroyImmediate(fog->gameObject());
    }
}

TEST_F(DecorationTest, WindCoversThreeViewsAndSetsItsVelocity) {
    nlohmann::json ps = {{"type", "ParticleSystem"}};
    qx::GameObject* go = Make({{{"type", "PSWindScr"}, {"goPs", "wind"}, {"psWind", "wind"}}}, {},
                              {{{"name", "wind"}, {"components", {ps}}}});
    auto* wind = go->GetComponent<PSWindScr>();
    auto* system = wind->psWind.get();
    ASSERT_NE(system, nullptr);
    // The view is 15 wide, and at 1920x1080 its height is 15 * 1080 / 1920 = 8.4375. Three views
    // make 45 by 25.3125, already set before Set is called or a frame runs.
    EXPECT_TRUE(Near(system->shape.scale, {45, 3 * 8.4375f}));
    wind->Set(4, -1, 1);
    EXPECT_TRUE(wind->goPs->activeSelf());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(system->velocityOverLifetime.enabled);
    EXPECT_TRUE(Near(system->velocityOverLifetime.velocity, {4, -1}));
    // With no wind at all the whole particle object is switched off.
    wind->Set(0, 0, 0);
    EXPECT_FALSE(wind->goPs->activeSelf());
}

TEST_F(DecorationTest, BackgroundBlocksPickSpriteAndColourFromTheirLists) {
    for (const char* type : {"BackgroundBlockScr", "BgStringMaster"}) {
        SCOPED_TRACE(type);
        nlohmann::json sr = {{"type", "SpriteRenderer"}};
        nlohmann::json block = {{"type", type},
                                {"sprites", {"square", "circle", "star"}},
                                {"colors", {"#FF0000", "#00FF00"}}};
        qx::GameObject* go = Make({sr, block}, {2.5f, -1.5f, 3});
        // Looked up by the base type, so both component types have to be found as a
        // BackgroundBlockScr.
        auto* b = go->GetComponent<BackgroundBlockScr>();
        auto* r = go->GetComponent<qx::SpriteRenderer>();
        b->SetTile(1);
        EXPECT_EQ(r->sprite, b->sprites[1]);
        EXPECT_EQ(r->color, (qx::Color{0, 1, 0, 1}));
        // The step to index 2 reaches a sprite but no colour, as there are three sprites and two
        // colours. The fallback is white, not the last colour.
        b->id = 1;
        b->Plus();
        EXPECT_EQ(b->id, 2);
        EXPECT_EQ(r->color, qx::Color::white()); // no colour for the third sprite
        b->Plus();
        EXPECT_EQ(b->id, 2); // stays at the last
        b->id = 0;
        b->Minus();
        EXPECT_EQ(b->id, 0);
        EXPECT_EQ(r->color, (qx::Color{1, 0, 0, 1}));
        // A list of exactly one colour is a special case: index 2 now gives red, where the list of
        // two gave white.
        b->colors.resize(1);
        b->SetTile(2);
        EXPECT_EQ(r->color, (qx::Color{1, 0, 0, 1})); // one colour serves them all
        // With this flag SetTile still changes the sprite but leaves the renderer's colour alone,
        // so the blue set by hand stays.
        b->castomColor = true;
        r->color = {0, 0, 1, 1};
        b->SetTile(1);
        EXPECT_EQ(r->color, (qx::Color{0, 0, 1, 1}));
        b->SetTile(7); // past the list: nothing changes
        EXPECT_EQ(r->sprite, b->sprites[1]);
        // The block starts at (2.5, -1.5, 3). Rounding halves away from zero would give x = 3, so
        // the expected 2 tells the two rules apart.
        b->ChangeCords(); // halves to even, depth 0
        EXPECT_TRUE(Near(go->transform()->position(), {2, -2}));
        EXPECT_FLOAT_EQ(go->transform()->position().z, 0);
    }
}

TEST_F(DecorationTest, ParticleCopiesAndQuadSorting) {
    nlohmann::json copies = {{"type", "MyParticleScr"}, {"psGo", "template"}, {"Count", 3}};
    qx::GameObject* go = Make({copies}, {}, {{{"name", "template"}, {"active", false}}});
    // The template stays as child 0 and the three copies follow it, which is why the loop starts
    // at 1. The copies must be active although the template is not.
    ASSERT_EQ(go->transform()->childCount(), 4);
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(go->transform()->GetChild(i)->gameObject()->activeSelf());

    // The renderer starts at order 3 on the default layer, so the first quad shows that QuadCtrl
    // overwrites both values and the second that skipAwake leaves both alone.
    nlohmann::json sr = {{"type", "SpriteRenderer"}, {"sortingOrder", 3}};
    auto* quad = Make({sr, {{"type", "QuadCtrl"}, {"sortId", -4}, {"layerName", "Back"}}})->GetComponent<qx::SpriteRenderer>();
    EXPECT_EQ(quad->sortingLayerName(), "Back");
    EXPECT_EQ(quad->sortingOrder, -4);
    auto* kept = Make({sr, {{"type", "QuadCtrl"}, {"sortId", -4}, {"skipAwake", true}}})->GetComponent<qx::SpriteRenderer>();
    EXPECT_EQ(kept->sortingLayerName(), "Default");
    EXPECT_EQ(kept->sortingOrder, 3);
}

TEST_F(DecorationTest, SoundPathsAreListedByKindRelativeToTheDataFolder) {
    TempDataFolder data;
    auto put = [&](const char* rel) {
        auto p = data.path / rel;
        // Some files lie in nested folders, which have to exist before the write.
        std::filesystem::create_directories(p.parent_path());
        qx::Storage::WriteFileAtomic(p, "x");
    };
    // Two entries must be left out: notes.txt has no sound extension, and other.wav lies outside
    // the Sound folder.
    for (const char* f : {"Assets/Sound/b.ogg", "Assets/Sound/fx/a.wav", "Assets/Sound/c.mp3", "Assets/Sound/z.wav",
                          "Assets/Sound/notes.txt", "Assets/other.wav"})
        put(f);
    auto* props = Make({{{"type", "MyProperties"}}})->GetComponent<MyProperties>();
    EXPECT_EQ(MyProperties::instance.get(), props);
    props->FillSounds();
    // Kinds come in the order wav, mp3, ogg, and subfolders are searched too. The order does not
    // follow creation: b.ogg was written first and is listed last.
    EXPECT_EQ(props->soundsPaths, (std::vector<std::string>{"Assets/Sound/fx/a.wav", "Assets/Sound/z.wav",
                                                           "Assets/Sound/c.mp3", "Assets/Sound/b.ogg"}));
    engine.DestroyImmediate(props->gameObject());
}

namespace {

class EmoteTest : public LevelTest {
protected:
    // The trigger is 4 by 4 around (10, 0), so a hero moved to (10, 0) is inside it and one at (0,
    // 0) is well outside. The answer object starts hidden, so seeing it active means that the
    // character replied.
    ShowEmotionScr& Character() {
        nlohmann::json col = {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {4, 4}}};
        nlohmann::json show = {{"type", "ShowEmotionScr"}, {"emotion", "answer"}, {"sr", "face"},
                               {"emotMas", {"circle", "star"}}, {"showId", 1}};
        nlohmann::json node = {{"name", "character"},
                               {"position", {10, 0, 0}},
                               {"components", {col, show}},
                               {"children",
                                {{{"name", "answer"}, {"active", false}},
                                 {{"name", "face"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}};
        return *engine.InstantiateJson(node, "emote test")->GetComponent<ShowEmotionScr>();
    }
    void Emote(int n) { GameUIScr::instance->OnEmot.Invoke(n); }
    // Adding 0.5 rounds to the nearest frame, as the cast alone would drop one when the product
    // falls just below a whole number. For example, 0.7 s is 42 frames.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};

} // namespace

TEST_F(EmoteTest, ACharacterAnswersOnceInThreeSecondsAndOnlyWhileTheHeroIsNear) {
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;90;0;1;1;;", "0;3;40;-1.5;200;1;;"});
    // Emote dereferences this instance, so the test stops here if the level did not create it.
    ASSERT_TRUE(GameUIScr::instance);
    ShowEmotionScr& c = Character();
    EXPECT_EQ(c.sr->sprite, c.emotMas[1]);
    Emote(0); // the hero is away
    Seconds(1);
    EXPECT_FALSE(c.emotion->activeSelf());
    MoveHero(10, 0);
    EXPECT_TRUE(c.heroHere);
    // Time zero for the first round. The checks at 0.5 s and 0.7 s lie on either side of the 0.6 s
    // delay.
    Emote(0);
    Seconds(0.5f);
    EXPECT_FALSE(c.emotion->activeSelf()); // the answer comes after 0.6 s
    Seconds(0.2f);
    EXPECT_TRUE(c.emotion->activeSelf());
    // Hidden by hand, so that a second answer would be noticed.
    c.emotion->SetActive(false);
    Seconds(0.3f);
    Emote(1); // a second later: still blocked
    // This leads to 2.5 s. An answer to the second emote would have come at 1.6 s, so a hidden
    // object here means the emote was ignored and not just late.
    Seconds(1.5f);
    EXPECT_FALSE(c.emotion->activeSelf());
    EXPECT_TRUE(c.block);
    // Now at 3.1 s. The blocked emote at 1 s did not restart the wait, or the block would last
    // until 4 s.
    Seconds(0.6f); // past 3 s from the first
    EXPECT_FALSE(c.block);
    Emote(2);
    Seconds(0.7f);
    EXPECT_TRUE(c.emotion->activeSelf());
    c.emotion->SetActive(false);
    MoveHero(0, 0);
    EXPECT_FALSE(c.heroHere);
    // Together with the 0.7 s above, this outlasts the block from the last answer, so the silence
    // that follows comes from the hero's distance alone.
    Seconds(3);
    Emote(3); // gone: not heard
    Seconds(1);
    EXPECT_FALSE(c.emotion->activeSelf());
}
