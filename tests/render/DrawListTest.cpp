/*
 * Checks which renderers RenderWorld lists and in what order, along with cameras, material
 * sharing, object copies and components configured from JSON templates. Most tests build objects
 * with the fixture's helpers, change a field and read the list again, so they also prove that the
 * list follows later changes. Objects are compared by name, which makes a failure print the whole
 * order. The last test runs a second engine inside a block, because what it checks happens while
 * that engine is destroyed.
 */
#include "RenderFixture.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/render/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/TextMesh.h"
#include "support/DisableProbe.h"

using namespace qx;

// The keys are compared in turn: layer id, then sortingOrder, then age. background9 has the
// highest order, yet comes first because its layer id is 0, and back-3 in layer 1 follows it in
// spite of its -3. In layer 2 the orders -1, 0, 0, 5 settle the rest, and the tie at 0 goes to
// defaultA, made before defaultB.
TEST_F(RenderTest, DrawListSortsByLayerThenOrderThenCreation) {
    // Made in an order that differs from the drawing order.
    MakeSprite("front0", "square", 3, 0);
    MakeSprite("default5", "square", 2, 5);
    MakeSprite("defaultA", "square", 2, 0);
    MakeSprite("background9", "square", 0, 9);
    MakeSprite("back-3", "square", 1, -3);
    MakeSprite("defaultB", "square", 2, 0);
    MakeSprite("default-1", "square", 2, -1);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"background9", "back-3", "default-1", "defaultA", "defaultB",
                                                     "default5", "front0"}));
}

TEST_F(RenderTest, DrawListFollowsEnablingActivityOrderChangesAndCullingMask) {
    auto* a = MakeSprite("a");
    auto* b = MakeSprite("b");
    auto* c = MakeSprite("c");
    // This is the game object's layer, which the mask of a draw list tests; it is separate from
    // the sorting layer.
    c->gameObject()->layer = 5;
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c"}));
    a->SetEnabled(true);
    b->gameObject()->SetActive(true);
    // Coming back doesn't make a renderer count as newer: a and b return ahead of c, in order of
    // creation.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"a", "b", "c"}));
    a->sortingOrder = 10;
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"b", "c", "a"}));
    // ~(1u << 5) has all bits set but bit 5, so c, on object layer 5, drops out and the other two
    // keep their order.
    EXPECT_EQ(DrawOrder(~(1u << 5)), (std::vector<std::string>{"b", "a"}));
    engine.DestroyImmediate(b->gameObject());
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"c", "a"}));
    // Other kinds of renderer sort with sprites.
    auto* text = engine.CreateGameObject("text")->AddComponent<TextMesh>();
    text->sortingOrder = 5;
    auto* line = engine.CreateGameObject("line")->AddComponent<LineRenderer>();
    // The line moves to layer 0 and so precedes sprites made before it, while the text's 5 falls
    // between c at 0 and a at 10.
    line->SetSortingLayerName("Background");
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"line", "c", "text", "a"}));
}

TEST_F(RenderTest, SortingLayerNamesAndTemplateFields) {
    struct Case {
        const char* name;
        int id;
    };
    for (auto c : {Case{"Background", 0}, Case{"Back", 1}, Case{"Default", 2}, Case{"Front", 3}, Case{"Nope", -1}})
        EXPECT_EQ(SortingLayer::NameToID(c.name), c.id) << c.name;
    auto* sr = MakeSprite("x");
    sr->SetSortingLayerName("Front");
    EXPECT_EQ(sr->sortingLayerName(), "Front");
    // At run time an unknown name puts the renderer in Default; it neither throws nor stays in
    // Front. A template is treated more strictly, as the loop below shows.
    sr->SetSortingLayerName("Nope");
    EXPECT_EQ(sr->sortingLayerName(), "Default");

    GameObject* go = engine.InstantiateJson(nlohmann::json::parse(R"({"name": "t", "components": [
        {"type": "SpriteRenderer", "sprite": "coin", "color": "#FF000080", "sortingLayer": "Back",
         "sortingOrder": 7, "drawMode": "tiled", "size": [3, 2], "flipX": true}]})"), "test");
    auto* t = go->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->sprite, Sprites::Get("coin"));
    // The last two hex digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(t->color.a, 128 / 255.f, 1e-6);
    EXPECT_EQ(t->sortingLayerName(), "Back");
    EXPECT_EQ(t->sortingOrder, 7);
    EXPECT_EQ(t->drawMode, SpriteDrawMode::Tiled);
    EXPECT_EQ(t->size, (Vector2{3, 2}));
    EXPECT_TRUE(t->flipX);
    // Each template has one bad value, and an unknown layer, sprite or draw mode has to throw
    // instead of falling back to a default.
    for (const char* bad : {R"({"type": "SpriteRenderer", "sortingLayer": "Middle"})",
                            R"({"type": "SpriteRenderer", "sprite": "no_such_sprite"})",
                            R"({"type": "SpriteRenderer", "drawMode": "stretched"})"}) {
        nlohmann::json node{{"name", "bad"}, {"components", {nlohmann::json::parse(bad)}}};
        EXPECT_THROW(engine.InstantiateJson(node, "test"), ContentError) << bad;
    }
}

TEST_F(RenderTest, MaterialCopiesOnFirstWriteAndKeepsPropertiesByName) {
    auto shared = std::make_shared<Material>();
    shared->SetFloat("Disolve_Value", 0.25f);
    auto* a = MakeSprite("a");
    auto* b = MakeSprite("b");
    a->sharedMaterial = b->sharedMaterial = shared;
    // material() gives a its own copy before the write, so the shared object that b still holds
    // keeps 0.25.
    a->material().SetFloat("Disolve_Value", 1.f);
    EXPECT_EQ(a->material().GetFloat("Disolve_Value"), 1.f);
    EXPECT_EQ(b->sharedMaterial->GetFloat("Disolve_Value"), 0.25f);
    // Equal addresses show that later calls return the same copy and don't make another.
    EXPECT_EQ(&a->material(), &a->material());
    EXPECT_FALSE(a->material().HasProperty("Pixel_Size"));
    // A property that was not set reads as 0, so HasProperty is the way to tell it from a stored
    // 0.
    EXPECT_EQ(a->material().GetFloat("Pixel_Size"), 0.f);
}

TEST_F(RenderTest, CamerasDrawByDepthAndOnlyWhileEnabled) {
    Camera* a = MakeCamera();
    Camera* b = MakeCamera();
    Camera* c = MakeCamera();
    a->depth = 2;
    b->depth = -1;
    auto& world = engine.Module<RenderWorld>();
    // c keeps its default depth, which falls between b's -1 and a's 2.
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{b, c, a}));
    c->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{a}));
    engine.DestroyImmediate(a->gameObject());
    c->SetEnabled(true);
    EXPECT_EQ(world.Cameras(), (std::vector<Camera*>{c}));
}

TEST_F(RenderTest, CopiesKeepRunTimeSpritesAndContentOnesByName) {
    // This sprite is built here and not fetched from Sprites by name, so the copy can match it
    // only by holding the very same object.
    auto made = Sprite::Create(Texture2D::Create(8, 8, Color::white()), {0, 0, 8, 8});
    auto* a = MakeSprite("made");
    a->sprite = made;
    auto* b = MakeSprite("content", "coin");
    auto* copyA = engine.Instantiate(a->gameObject())->GetComponent<SpriteRenderer>();
    auto* copyB = engine.Instantiate(b->gameObject())->GetComponent<SpriteRenderer>();
    EXPECT_EQ(copyA->sprite, made);
    EXPECT_EQ(copyB->sprite, Sprites::Get("coin"));
    EXPECT_EQ(b->sprite->name, "coin");
}

TEST_F(RenderTest, EveryRendererIsConfiguredFromTemplateFields) {
    GameObject* go = engine.InstantiateJson(nlohmann::json::parse(R"({"name": "all", "children": [
        {"name": "text", "components": [{"type": "TextMesh", "text": "Hi", "characterSize": 0.5, "fontSize": 20,
                                          "anchor": "LowerLeft", "alignment": "Right", "richText": false,
                                          "color": "#00FF00", "sortingLayer": "Front", "sortingOrder": 3}]},
        {"name": "line", "components": [{"type": "LineRenderer", "positions": [[0, 0], [1, 2, 0]], "startWidth": 0.3,
                                          "endColor": [1, 0, 0, 1], "useWorldSpace": false, "loop": true}]},
        {"name": "mask", "components": [{"type": "SpriteMask", "sprite": "circle", "alphaCutoff": 0.5,
                                          "isCustomRangeActive": true, "frontSortingLayer": "Front",
                                          "frontSortingOrder": 4, "backSortingLayer": "Back"}]},
        {"name": "fx", "components": [{"type": "ParticleSystem", "main": {"startColor": "#FF0000", "loop": false,
                                                                           "maxParticles": 5},
                                        "emission": {"rateOverTime": 3, "bursts": [{"time": 0.5, "count": 2}]},
                                        "shape": {"shapeType": "box", "scale": [2, 1, 1]},
                                        "velocityOverLifetime": {"enabled": true, "velocity": [0, 1]}}]},
        {"name": "anim", "components": [{"type": "Animator", "controller": "coin", "speed": 2}]}
    ]})"), "test");
    auto* tm = go->transform()->Find("text")->gameObject()->GetComponent<TextMesh>();
    EXPECT_EQ(tm->text, "Hi");
    EXPECT_EQ(tm->fontSize, 20);
    EXPECT_EQ(tm->anchor, TextAnchor::LowerLeft);
    EXPECT_EQ(tm->alignment, TextAlignment::Right);
    EXPECT_FALSE(tm->richText);
    EXPECT_EQ(tm->sortingLayerName(), "Front");
    auto* lr = go->transform()->Find("line")->gameObject()->GetComponent<LineRenderer>();
    // The first point has two numbers in the template and gets z = 0.
    EXPECT_EQ(lr->positions, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 0}}));
    EXPECT_FALSE(lr->useWorldSpace);
    EXPECT_TRUE(lr->loop);
    auto* m = go->transform()->Find("mask")->gameObject()->GetComponent<SpriteMask>();
    EXPECT_EQ(m->sprite, Sprites::Get("circle"));
    EXPECT_EQ(m->frontSortingLayer.name(), "Front");
    EXPECT_EQ(m->backSortingLayer.name(), "Back");
    auto* ps = go->transform()->Find("fx")->gameObject()->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->main.startColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(ps->main.loop);
    EXPECT_EQ(ps->main.startSpeed, 5.f);  // unset values keep their defaults
    EXPECT_EQ(ps->emission.bursts.size(), 1u);
    EXPECT_EQ(ps->shape.shapeType, ParticleSystem::ShapeModule::Type::Box);
    EXPECT_TRUE(ps->velocityOverLifetime.enabled);
    auto* an = go->transform()->Find("anim")->gameObject()->GetComponent<Animator>();
    ASSERT_TRUE(an->runtimeController());
    EXPECT_TRUE(an->GetCurrentAnimatorStateInfo().IsName("bob"));
    EXPECT_EQ(an->speed, 2.f);
    // A controller that is not there is a fault reported with the object, not a crash.
    LogCapture log;
    // The extra braces matter: a list of pairs that start with strings becomes a JSON object, and
    // the braces around it make that object the one element of the components array.
    nlohmann::json bad{{"name", "x"}, {"components", {{{"type", "Animator"}, {"controller", "no_such_controller"}}}}};
    // The log capture is already in place, so a message written during this call is caught. Unlike
    // an unknown sprite, an unknown controller must not throw.
    engine.InstantiateJson(bad, "test");
    EXPECT_TRUE(log.Contains("no_such_controller"));
}

// A teardown's late callbacks see the renderers it has not reached yet, in order, and no others.
TEST_F(RenderTest, TeardownLeavesTheDrawListToWhatItHasNotReached) {
    // These live outside the block because the callback writes to them while the engine is
    // destroyed at its closing brace.
    std::vector<std::string> seen;
    size_t count = 0;
    {
        qx::Engine own;
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            auto* sr = own.CreateGameObject(name)->AddComponent<qx::SpriteRenderer>();
            sr->sprite = qx::Sprites::Get("square");
            // c goes to the end of the order, so a list in plain order of creation would read c,
            // d, e and fail.
            sr->sortingOrder = name[0] == 'c' ? 5 : 0;
        }
        own.RunFrames(1);
        // b is the second object, and its probe was added after its renderer. When the check runs,
        // a and b have left the list, which leaves c, d and e: the count of 3 expected below.
        auto* probe = qx::GameObject::Find("b")->AddComponent<DisableProbe>();
        probe->check = [&] {
            auto& world = qx::Engine::Current()->Module<qx::RenderWorld>();
            count = world.RendererCount();
            for (auto* r : world.DrawList())
                seen.push_back(r->gameObject()->name);
        };
    }
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(seen, (std::vector<std::string>{"d", "e", "c"}));
}
