// Scene camera zones and the backgrounds that follow the camera.
#include "CameraRig.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "presentation/AllMapBackground.h"
#include "presentation/BackgroundTrScr.h"
#include "presentation/ChangeCameraMinMaxScr.h"
#include "presentation/ChangeCameraScr.h"
#include "presentation/EdittorParalaxCamera.h"
#include "presentation/InfinityBackground.h"
#include "presentation/ParalaxScr.h"

using qx::Vector2;
using qx::Vector3;

namespace {

class BackgroundsTest : public CameraRig {
protected:
    // A background object made from content fields, so creation sees them as a scene would.
    template <class T>
    T* Layer(nlohmann::json fields, Vector3 at = {}, qx::Transform* parent = nullptr) {
        fields["type"] = qx::Registry::Find(typeid(T))->name;
        nlohmann::json node = {{"name", "layer"}, {"position", {at.x, at.y, at.z}}, {"components", {fields}}};
        return engine.InstantiateJson(node, "backgrounds test", parent)->template GetComponent<T>();
    }
    void MoveCamera(Vector3 p) {
        follow->setPlace(p.x, p.y, -1); // free: it stays there
        Steps(1);
    }
};

} // namespace

TEST_F(BackgroundsTest, ParallaxLayerMovesByItsShareOfTheCamerasTravel) {
    struct Case {
        const char* name;
        nlohmann::json fields;
        Vector3 camera;
        Vector3 expected;
    };
    const Case cases[] = {
        {"50 % of 10 to the right", {{"multip", 50}}, {10, 0, -10}, {7, 1, 3}},
        {"100 % moves with the camera", {{"multip", 100}}, {10, -4, -10}, {12, -3, 3}},
        {"0 % stays", {{"multip", 0}}, {10, -4, -10}, {2, 1, 3}},
        {"frozen x", {{"multip", 50}, {"freezX", true}}, {10, 8, -10}, {2, 5, 3}},
        {"frozen y", {{"multip", 50}, {"freezY", true}}, {10, 8, -10}, {7, 1, 3}},
        // The reference is the origin, not where the camera was: it jumps on the first frame.
        {"camera in zero at start", {{"multip", 50}, {"camInZeroAtStart", true}}, {0, 0, -10}, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{"firstLaunch", false}}, nlohmann::json::object(), {0, 0, -10});
        auto* layer = Layer<ParalaxScr>(c.fields, {2, 1, 3});
        Steps(1);
        MoveCamera(c.camera);
        EXPECT_TRUE(Near(layer->transform()->localPosition(), c.expected));
        EXPECT_FLOAT_EQ(layer->transform()->localPosition().z, 3);
        engine.DestroyImmediate(layer->gameObject());
        engine.DestroyImmediate(camGo);
    }
    // A camera away from the origin at the start makes the layer jump towards it.
    Build({{"firstLaunch", false}}, nlohmann::json::object(), {6, 0, -10});
    auto* layer = Layer<ParalaxScr>({{"multip", 50}, {"camInZeroAtStart", true}}, {2, 1, 3});
    Steps(1);
    EXPECT_TRUE(Near(layer->transform()->localPosition(), {5, 1}));
}

TEST_F(BackgroundsTest, InfinityBackgroundJumpsByWholeStepsHalvesToEven) {
    struct Case {
        Vector2 delta;
        Vector3 own, camera, expected;
    };
    const Case cases[] = {
        {{20, 20}, {0, 0, 5}, {30, 0, -10}, {40, 0, 5}},   // 1.5 goes to 2
        {{20, 20}, {0, 0, 5}, {50, 0, -10}, {40, 0, 5}},   // 2.5 goes to 2
        {{20, 20}, {0, 0, 5}, {19, 0, -10}, {0, 0, 5}},    // not more than a step away: stays
        {{20, 10}, {0, 0, 5}, {-31, 26, -10}, {-40, 30, 5}},
        {{20, 0}, {0, 0, 5}, {-31, 26, -10}, {-40, 0, 5}}, // no step on y: y never repeats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera.x);
        Build({{"firstLaunch", false}});
        auto* bg = Layer<InfinityBackground>({{"delta", {c.delta.x, c.delta.y}}}, c.own);
        MoveCamera(c.camera);
        Steps(1); // it runs with the ordinary updates, a frame late
        Vector3 p = bg->transform()->position();
        EXPECT_TRUE(Near(p, c.expected));
        EXPECT_FLOAT_EQ(p.z, 5);
        engine.DestroyImmediate(bg->gameObject());
        engine.DestroyImmediate(camGo);
    }
}

TEST_F(BackgroundsTest, SteppedBackgroundStandsOnEvenUnitsTowardsZero) {
    struct Case {
        Vector3 camera, expected;
    };
    const Case cases[] = {{{-3.7f, 5.2f, -10}, {-2, 4, 0}}, {{3.99f, -1.5f, -10}, {2, 0, 0}}, {{6, -6, -10}, {6, -6, 0}}};
    for (const Case& c : cases) {
        Build({{"firstLaunch", false}});
        auto* bg = Layer<BackgroundTrScr>(nlohmann::json::object(), {9, 9, 9});
        MoveCamera(c.camera);
        Vector3 p = bg->transform()->position();
        EXPECT_TRUE(Near(p, c.expected)) << c.camera.x;
        EXPECT_FLOAT_EQ(p.z, 0);
        engine.DestroyImmediate(bg->gameObject());
        engine.DestroyImmediate(camGo);
    }
    // Low quality switches it off.
    Build({{"firstLaunch", false}});
    MyConst::QUALITY_LEVEL = 2;
    auto* off = Layer<BackgroundTrScr>(nlohmann::json::object());
    MyConst::QUALITY_LEVEL = 0;
    EXPECT_FALSE(off->gameObject()->activeSelf());
}

TEST_F(BackgroundsTest, LevelWideBackgroundPansToTheEndsOfItsRange) {
    // 1920 x 1080 and a width of 15: the view's half-extents are 15 x 8.4375.
    Build({{"firstLaunch", false}});
    auto* bg = Layer<AllMapBackground>({{"min", {0, 5}}, {"max", {300, 5}}, {"size", {60, 40}}, {"fixSize", true},
                                        {"randomColor", false}});
    Steps(1);
    EXPECT_TRUE(Near(bg->bg_min, {0 - 15 + 30, 5 - 8.4375f + 20}));
    EXPECT_TRUE(Near(bg->bg_max, {300 + 15 - 30, 5 + 8.4375f - 20}));
    struct Case {
        Vector3 camera;
        Vector2 expected;
    };
    const Case cases[] = {
        {{-50, 4, -10}, {bg->bg_min.x, bg->bg_min.y}}, // below an empty range: its lower end
        {{150, 5, -10}, {(bg->bg_min.x + bg->bg_max.x) / 2, bg->bg_max.y}}, // at it: the upper end
        {{400, 9, -10}, {bg->bg_max.x, bg->bg_max.y}},
    };
    for (const Case& c : cases) {
        MoveCamera(c.camera);
        EXPECT_TRUE(Near(bg->transform()->position(), c.expected)) << c.camera.x;
    }
}

TEST_F(BackgroundsTest, LevelWideBackgroundTakesTheCameraBoundsSizeAndAColour) {
    Build({{"firstLaunch", false}, {"minXAndY", {-10, 0}}, {"maxXAndY", {400, 20}}});
    nlohmann::json sr = {{"type", "SpriteRenderer"}, {"sprite", "square"}, {"color", "#000000"}};
    nlohmann::json node = {{"name", "bg"},
                           {"scale", {50, 30, 1}},
                           {"components", {sr, {{"type", "AllMapBackground"}}}}};
    auto* bg = engine.InstantiateJson(node, "backgrounds test")->GetComponent<AllMapBackground>();
    Steps(1);
    Vector2 sprite = qx::Sprites::Get("square")->size();
    EXPECT_TRUE(Near(bg->size, {sprite.x * 50, sprite.y * 30}));
    EXPECT_TRUE(Near(bg->min, {-10, -100})); // a range narrower than 200 widens by 100 each way
    EXPECT_TRUE(Near(bg->max, {400, 120}));
    qx::Color c = bg->GetComponent<qx::SpriteRenderer>()->color;
    EXPECT_FLOAT_EQ(c.a, 1);
    EXPECT_GE(std::min({c.r, c.g, c.b}), 0.8f - 1e-4f); // value 1, saturation at most 0.2
    EXPECT_FLOAT_EQ(std::max({c.r, c.g, c.b}), 1);
}

TEST_F(BackgroundsTest, CameraZonesOfScenes) {
    Build({{"firstLaunch", false}, {"minXAndY", {-20, -20}}, {"maxXAndY", {20, 20}}});
    qx::GameObject* heroGo = engine.CreateGameObject("Hero");
    heroGo->tag = "Player";
    auto* heroCol = heroGo->AddComponent<qx::BoxCollider2D>();
    qx::GameObject* other = engine.CreateGameObject("Crate");
    auto* otherCol = other->AddComponent<qx::BoxCollider2D>();

    auto* zone = Layer<ChangeCameraScr>({{"speed", 1000}, {"newAddCords", {0, 2}}, {"newMaxXandY", {60, 30}}});
    zone->OnTriggerEnter2D(otherCol); // not the hero
    Steps(2);
    EXPECT_TRUE(Near(follow->addCords, {0, 0}));
    zone->OnTriggerEnter2D(heroCol);
    Steps(2);
    EXPECT_TRUE(Near(follow->addCords, {0, 2}));
    EXPECT_TRUE(Near(follow->maxXAndY, {60, 30}));
    EXPECT_TRUE(Near(follow->minXAndY, {-20, -20})); // zero: left alone
    EXPECT_FLOAT_EQ(view->needWidth, 15);

    auto* back = Layer<ChangeCameraScr>({{"isRefresh", true}, {"speed", 1000}});
    back->OnTriggerEnter2D(heroCol);
    Steps(2);
    EXPECT_TRUE(Near(follow->addCords, {0, 0}));
    EXPECT_TRUE(Near(follow->maxXAndY, {20, 20}));

    // The bounds zone needs the local player's own hero body.
    auto* bounds = Layer<ChangeCameraMinMaxScr>({{"minXAndY", {1, 2}}, {"maxXAndY", {3, 4}}});
    bounds->OnTriggerEnter2D(heroCol);
    EXPECT_TRUE(Near(follow->maxXAndY, {20, 20}));
}

TEST_F(BackgroundsTest, LayersPlacedForTheFirstCheckpointAndTheEditorPreview) {
    Build({{"firstLaunch", false}});
    qx::GameObject* list = engine.CreateGameObject("checkPointsList");
    engine.CreateGameObject("cp", list->transform())->transform()->SetPosition({2, 1, 0});
    // One child: the child is moved back by the layer's share of its distance from the checkpoint.
    auto* one = Layer<ParalaxScr>({{"multip", 50}}, {12, 5, 3});
    engine.CreateGameObject("art", one->transform())->transform()->SetLocalPosition({7, 7, 7});
    one->SetPosHere();
    EXPECT_TRUE(Near(one->transform()->GetChild(0)->localPosition(), {-5, -2}));
    // Several children: the layer itself moves; the first child goes to zero.
    auto* two = Layer<ParalaxScr>({{"multip", 50}, {"freezY", true}}, {12, 5, 3});
    engine.CreateGameObject("a", two->transform())->transform()->SetLocalPosition({1, 1, 0});
    engine.CreateGameObject("b", two->transform());
    two->SetPosHere();
    EXPECT_TRUE(Near(two->transform()->position(), {7, 5}));
    EXPECT_TRUE(Near(two->transform()->GetChild(0)->localPosition(), {0, 0}));

    // The preview waits switched off; enabled, it moves the layers as if the camera stood on it.
    qx::GameObject* holder = engine.CreateGameObject("layers");
    auto* layer = Layer<ParalaxScr>({{"multip", 50}}, {4, 0, 0}, holder->transform());
    nlohmann::json node = {{"name", "preview"},
                           {"components", {{{"type", "EdittorParalaxCamera"}, {"isWork", true}}}}};
    auto* preview = engine.InstantiateJson(node, "backgrounds test")->GetComponent<EdittorParalaxCamera>();
    EXPECT_FALSE(preview->enabled());
    preview->target = holder;
    preview->transform()->SetPosition({10, -2, 0});
    preview->SetEnabled(true);
    layer->SetEnabled(false); // in the editor nothing else moves the layer
    engine.RunFrames(1);
    ASSERT_EQ(preview->psMas.size(), 1u);
    EXPECT_TRUE(Near(preview->posMas[0], {4, 0}));
    EXPECT_TRUE(Near(layer->transform()->position(), {4 + 10 * 0.5f, 0 - 2 * 0.5f}));
    preview->isWork = false;
    preview->transform()->SetPosition({0, 0, 0});
    engine.RunFrames(1);
    EXPECT_TRUE(Near(layer->transform()->position(), {9, -1})); // not working: left where it was
}
