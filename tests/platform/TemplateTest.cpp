/*
 * Checks how content templates and scenes become object trees: references, fault messages, number
 * ranges, event wiring and copies of live trees. A test usually builds a tree through Instantiate,
 * InstantiateJson or LoadSceneNow, then reads the Recorder components in it. Recorder's registered
 * field names are the keys the content uses, so content, registration and these tests must change
 * together. The trace log is shared between trees, so a test that compares wake-ups clears it
 * before each build. Tests of refused content also compare object counts, since a fault must leave
 * no objects behind.
 */
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "EngineFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"

using namespace qx;

// Two instances live side by side, so a reference bound to the template or to the other instance
// would fail the pointer comparison. One instance checks an object reference, the other a
// component reference.
TEST_F(EngineTest, TemplateReferencesPointInsideTheInstance) {
    GameObject* a = engine.Instantiate("test/pair");
    GameObject* b = engine.Instantiate("test/pair", Vector3{10, 0, 0});
    auto* ra = a->GetComponent<Recorder>();
    auto* rb = b->GetComponent<Recorder>();
    EXPECT_EQ(ra->other.get(), a->transform()->Find("child")->gameObject());
    EXPECT_EQ(rb->peer.get(), b->transform()->Find("child")->gameObject()->GetComponent<Recorder>());
    // The position argument moves the root to 10 and the child keeps its own offset of 1 below it,
    // giving 11 in world space.
    EXPECT_FLOAT_EQ(b->transform()->Find("child")->position().x, 11.f);
}

// The outer reference reaches through the nested template, while the inner one was written
// relative to the inner root. Both must end at the same child object.
TEST_F(EngineTest, NestedTemplateReferencesResolveAgainstTheirOwnRoot) {
    GameObject* outer = engine.Instantiate("test/nested");
    Transform* inner = outer->transform()->Find("inner");
    // Asserted rather than expected, because the lines below dereference it.
    ASSERT_NE(inner, nullptr);
    EXPECT_FLOAT_EQ(inner->position().x, 5.f);
    EXPECT_EQ(outer->GetComponent<Recorder>()->other.get(), inner->Find("child")->gameObject());
    EXPECT_EQ(inner->gameObject()->GetComponent<Recorder>()->other.get(), inner->Find("child")->gameObject());
}

TEST_F(EngineTest, ContentFaultsNameTheFileAndThePath) {
    struct Case {
        const char* path;
        const char* message;
    };
    // A message carries the file, the path inside the tree ("/" is the root, "/kid" a child) and
    // the fault. A template that is not found has no file or path to name, so its message has only
    // the template name.
    const Case cases[] = {
        {"test/bad_field", "templates/test/bad_field.json: /kid: Recorder has no field 'nosuch'"},
        {"test/bad_type", "templates/test/bad_type.json: /: unknown component 'NoSuchComponent'"},
        {"test/bad_ref", "templates/test/bad_ref.json: /: Recorder.other: no object 'missing/child'"},
        {"test/none", "Template not found: test/none"},
        {"test/loop", "templates/test/loop.json: /again: template 'test/loop' contains itself"},
        {"test/bad_value", "templates/test/bad_value.json: /kid: Recorder.counter: expected a whole number"},
    };
    // Twice: what a template resolves is kept for its next copies, and a fault must stay one.
    for (int attempt = 0; attempt < 2; ++attempt)
        for (auto& c : cases) {
            // Counted anew for every load, so the comparison below measures this load alone.
            size_t before = engine.ObjectCount();
            try {
                engine.Instantiate(c.path);
                // ADD_FAILURE records the miss without leaving the test, so the remaining cases
                // still run.
                ADD_FAILURE() << c.path << " loaded on attempt " << attempt;
            } catch (const ContentError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
            EXPECT_EQ(engine.ObjectCount(), before) << "partial tree left by " << c.path;
        }
    // Nothing was traced, so the faults came before any traced call ran in a tree that was then
    // dropped.
    EXPECT_TRUE(trace().empty());
}

// A template's values are read once for all its copies; each copy still starts from the content.
TEST_F(EngineTest, EachCopyOfATemplateStartsFromItsContent) {
    GameObject* a = engine.Instantiate("test/pair");
    auto* ra = a->GetComponent<Recorder>();
    // The later checks mean something only if the content really sets this label, so the test
    // stops here otherwise.
    ASSERT_EQ(ra->label, "root");
    ra->label = "changed";
    ra->traceSteps = true;
    auto* rb = engine.Instantiate("test/pair")->GetComponent<Recorder>();
    EXPECT_EQ(rb->label, "root");
    EXPECT_FALSE(rb->traceSteps);
    // The other direction: making a second copy must not write the content's values back into the
    // first.
    EXPECT_EQ(ra->label, "changed");
}

TEST_F(EngineTest, CountsTemplatesInAFolder) {
    EXPECT_EQ(Engine::CountTemplates("test/stuff"), 3);
    // An unknown folder counts as empty; it is not an error.
    EXPECT_EQ(Engine::CountTemplates("nowhere"), 0);
}

TEST_F(EngineTest, CopyingATreeCopiesFieldsAndRedirectsInnerReferences) {
    GameObject* a = engine.Instantiate("test/pair");
    GameObject* outside = engine.CreateGameObject("outside");
    auto* child = a->transform()->Find("child")->gameObject()->GetComponent<Recorder>();
    // This target lies outside the copied tree, so the copy must keep pointing at the same object.
    // The root's own reference to the child lies inside and must be redirected.
    child->other = outside;
    child->values = {1, 2, 3};
    child->speed = 2.5f;
    // Inactivity must be copied too, and Find has to reach the inactive child in the copy below.
    a->transform()->Find("child")->gameObject()->SetActive(false);
    GameObject* copy = engine.Instantiate(a);
    Transform* copyChild = copy->transform()->Find("child");
    ASSERT_NE(copyChild, nullptr);
    auto* cc = copyChild->gameObject()->GetComponent<Recorder>();
    EXPECT_EQ(copy->GetComponent<Recorder>()->other.get(), copyChild->gameObject());
    EXPECT_EQ(cc->other.get(), outside);
    EXPECT_EQ(cc->values, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(cc->speed, 2.5f);
    EXPECT_FALSE(copyChild->gameObject()->activeSelf());
}

TEST_F(EngineTest, SceneEventsCallContentBoundMethodsThenCodeListeners) {
    GameObject* w = engine.Instantiate("test/wired");
    auto* src = w->GetComponent<Recorder>();
    auto* dst = w->transform()->Find("dst")->gameObject()->GetComponent<Recorder>();
    int heard = 0;
    int id = src->onFire.AddListener([&](int v) { heard += v; });
    src->onFire.Invoke(2);
    EXPECT_EQ(dst->counter, 7);  // fixed argument 5, then the event's own 2
    EXPECT_EQ(heard, 2);
    // The id removes just this code listener, so the next Invoke(1) leaves heard at 2.
    src->onFire.RemoveListener(id);
    src->onFire.Invoke(1);
    EXPECT_EQ(heard, 2);
    // Destroyed at once, because the next Invoke follows without a frame in between.
    DestroyImmediate(dst->gameObject());
    src->onFire.Invoke(1);  // a destroyed target is skipped
}

// The first call counts 1 and adds the second listener, which must wait. The second call runs
// both, 1 + 2 = 3. With the second removed, the third call adds one more, 4.
TEST(StaticEvent, ListenersChangedDuringACallTakeEffectNextCall) {
    Event<> ev;
    int calls = 0;
    int second = -1;
    ev.AddListener([&] {
        ++calls;
        // The guard adds the listener once only. It relies on AddListener returning ids that are
        // not negative, since -1 stands for "not added yet".
        if (second < 0) second = ev.AddListener([&] { ++calls; });
    });
    ev.Invoke();
    EXPECT_EQ(calls, 1);
    ev.Invoke();
    EXPECT_EQ(calls, 3);
    ev.RemoveListener(second);
    ev.Invoke();
    EXPECT_EQ(calls, 4);
    ev.RemoveAllListeners();
    EXPECT_EQ(ev.ListenerCount(), 0u);
}

TEST_F(EngineTest, AFaultySceneLeavesNothingHalfBuilt) {
    try {
        engine.LoadSceneNow("Broken");
        ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/Broken.json: /half/k: unknown component 'Nope'"), std::string::npos)
            << e.what();
    }
    // The fixture's engine held no objects before the load, so zero means that the parts built
    // ahead of the faulty component are gone as well.
    EXPECT_EQ(engine.ObjectCount(), 0u);
}

TEST_F(EngineTest, NumbersThatDoNotFitTheirFieldAreRefusedWithThePlace) {
    using nlohmann::json;
    // Builds a root "x" with a child "kid" whose Recorder has the one field, so a fault is
    // reported at /kid. Given a key, it builds a bare root with that key instead, and the fault
    // belongs to "/". json::array keeps the one-element lists arrays.
    auto build = [&](const char* field, const json& value, const char* key = nullptr) {
        json comp{{"type", "Recorder"}, {field, value}};
        json node{{"name", "x"}, {"children", json::array({json{{"name", "kid"}, {"components", json::array({comp})}}})}};
        if (key) node = json{{"name", "x"}, {key, value}};
        return engine.InstantiateJson(node, "nums.json");
    };
    struct Refused {
        const char* field;
        json value;
        const char* message;
    };
    // Whole-number fields take the 32-bit range: 2147483648 and -2147483649 are each one step
    // outside it. 1e30 is whole but far too large, 2.5 has a fraction, and NaN is no number at
    // all. The string "5" is not converted and has its own message. 1e300 fits a double but not
    // the float behind speed.
    const Refused refused[] = {
        {"counter", 1e30, "nums.json: /kid: Recorder.counter: expected a whole number"},
        {"counter", -1e30, "Recorder.counter: expected a whole number"},
        {"counter", 2.5, "Recorder.counter: expected a whole number"},
        {"counter", std::nan(""), "Recorder.counter: expected a whole number"},
        {"counter", 2147483648u, "Recorder.counter: expected a whole number"},
        {"counter", int64_t{-2147483649}, "Recorder.counter: expected a whole number"},
        {"counter", "5", "Recorder.counter: expected a number"},
        {"values", json::array({1, 1e20}), "Recorder.values: expected a whole number"},
        {"speed", 1e300, "Recorder.speed: number out of range"},
    };
    for (auto& r : refused) {
        try {
            build(r.field, r.value);
            ADD_FAILURE() << r.value.dump() << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(r.message), std::string::npos) << e.what();
        }
    }
    // Every build above failed, so even the root and the kid made around the refused value must be
    // gone.
    EXPECT_EQ(engine.ObjectCount(), 0u);
    for (const char* key : {"layer", "position"}) {
        try {
            // Comparing with a std::string compares the text, not the pointers. Both branches are
            // json so that the conditional has a single type.
            build(key, key == std::string("layer") ? json(1e30) : json::array({1e300, 0}), key);
            ADD_FAILURE() << key << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("nums.json: /: "), std::string::npos) << e.what();
        }
    }

    struct Taken {
        json value;
        int counter;
    };
    // Both ends of the 32-bit range are accepted, and so is a floating value without a fraction:
    // 7.0 gives 7 and -0.0 gives 0.
    const Taken taken[] = {{2147483647, 2147483647}, {-2147483648, INT32_MIN}, {7.0, 7}, {-0.0, 0}};
    for (auto& t : taken) {
        GameObject* x = build("counter", t.value);
        // The Recorder sits on the kid, not on the returned root, hence the search through
        // children.
        EXPECT_EQ(x->GetComponentInChildren<Recorder>()->counter, t.counter) << t.value.dump();
    }
    EXPECT_FLOAT_EQ(build("speed", 1.5)->GetComponentInChildren<Recorder>()->speed, 1.5f);

    // Named calls take their arguments from content and peers the same way.
    Recorder* r = build("counter", 0)->GetComponentInChildren<Recorder>();
    // A refused argument throws std::out_of_range here, not ContentError, as there is no content
    // file to name. It must throw before Add runs, so the counter stays 0.
    EXPECT_THROW(r->CallMethod("Add", {json(1e30)}), std::out_of_range);
    EXPECT_EQ(r->counter, 0);
    r->CallMethod("Add", {json(4)});
    EXPECT_EQ(r->counter, 4);
}

TEST_F(EngineTest, ASceneFileChangedOnDiskIsReadAnew) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("qx-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "scenes");
    Content::OverrideRoot(root);
    // The same scene name is loaded three times with changed text. Going back to "first" also
    // shows that the result follows the file and not an earlier load.
    for (const char* name : {"first", "second", "first"}) {
        ASSERT_TRUE(Storage::WriteFileAtomic(root / "scenes" / "Swap.json",
                                             std::string(R"({"objects": [{"name": ")") + name + "\"}]}"));
        engine.LoadSceneNow("Swap");
        // Exactly one root also proves that the previous load's objects were removed. The index
        // below depends on it.
        ASSERT_EQ(engine.Roots().size(), 1u) << name;
        EXPECT_EQ(engine.Roots()[0]->gameObject()->name, name);
    }
    std::filesystem::remove_all(root);
}

// A copy is made object by object; it must come out as a copy through the tree's content form
// would: same objects, fields, inner references and wake-up order.
TEST_F(EngineTest, ACopyMatchesACopyThroughContent) {
    for (const char* path : {"test/pair", "test/wired", "test/nested"}) {
        SCOPED_TRACE(path);
        GameObject* a = engine.Instantiate(path);
        GameObject* outside = engine.CreateGameObject("outside");
        auto* rec = a->GetComponent<Recorder>();
        rec->values = {4, 5};
        rec->speed = 0.1f;
        rec->label = "copied";
        rec->counter = -3;
        if (Transform* kid = a->transform()->GetChild(0)) {
            if (auto* r = kid->gameObject()->GetComponent<Recorder>()) r->other = outside;
            kid->gameObject()->tag = "Player";
            kid->gameObject()->layer = 5;
            kid->SetLocalEulerAngles({0, 0, 30});
        }
        // Drops the wake-ups of the source, so that directWake holds only those of the direct
        // copy.
        trace().clear();
        GameObject* direct = engine.Instantiate(a);
        const std::vector<std::string> directWake = trace();
        trace().clear();
        // The content route: the source is written out and built again from that form. Only its
        // wake-up trace is compared.
        engine.InstantiateJson(engine.Serialize(a), "copy");
        EXPECT_EQ(trace(), directWake);
        // Two empty traces would compare equal and prove nothing.
        EXPECT_FALSE(directWake.empty());
        EXPECT_EQ(engine.Serialize(direct), engine.Serialize(a));
        if (Transform* kid = direct->transform()->GetChild(0)) {
            if (auto* r = kid->gameObject()->GetComponent<Recorder>()) {
                // The outside target is compared by pointer, because the copy must refer to that
                // very object.
                EXPECT_EQ(r->other.get(), outside);
            }
        }
    }
    // A wide tree, its children pointing at each other: inner references stay inner however many.
    GameObject* wide = engine.CreateGameObject("wide");
    std::vector<Recorder*> kids;
    for (int i = 0; i < 40; ++i) {
        GameObject* k = engine.CreateGameObject(std::string("k").append(std::to_string(i)), wide->transform());
        kids.push_back(k->AddComponent<Recorder>());
        kids.back()->counter = i;
    }
    // A second pass, since kids point at later ones that must exist first. The indexes wrap: kid
    // 33's other is (33 + 7) % 40 = 0. References thus run both forward and backward in the child
    // order.
    for (size_t i = 0; i < kids.size(); ++i) {
        kids[i]->other = kids[(i + 7) % kids.size()]->gameObject();
        kids[i]->peer = kids[(i + 1) % kids.size()];
    }
    GameObject* copy = engine.Instantiate(wide);
    EXPECT_EQ(engine.Serialize(copy), engine.Serialize(wide));
    auto* last = copy->transform()->GetChild(39)->gameObject()->GetComponent<Recorder>();
    // Kid 39's peer wraps to (39 + 1) % 40 = 0, so it must be the copy's first child, not the
    // source's.
    EXPECT_EQ(last->peer.get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>());
}

TEST_F(EngineTest, ACopyIsIndependentOfItsSource) {
    GameObject* a = engine.Instantiate("test/wired");
    auto* sr = a->AddComponent<SpriteRenderer>();
    auto sprite = Sprite::Create(Texture2D::Create(2, 2, Color::white()), {0, 0, 2, 2});
    Sprites::Register("copy-test", sprite);
    sr->sprite = sprite;
    sr->sharedMaterial = std::make_shared<Material>();
    sr->sharedMaterial->mainTextureScale = {2, 3};
    // Copied under the source itself: the source is read before the copy joins it.
    GameObject* copy = engine.Instantiate(a, a->transform());
    // The source now holds "dst" and the copy, while the copy holds only its own "dst". A source
    // read after the copy joined it would show up in these counts.
    ASSERT_EQ(a->transform()->childCount(), 2);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    auto* copySr = copy->GetComponent<SpriteRenderer>();
    ASSERT_NE(copySr, nullptr);
    EXPECT_EQ(copySr->sprite, sprite);  // sprites are shared
    ASSERT_NE(copySr->sharedMaterial, nullptr);
    EXPECT_NE(copySr->sharedMaterial, sr->sharedMaterial);  // a material is the renderer's own
    EXPECT_EQ(copySr->sharedMaterial->mainTextureScale, (Vector2{2, 3}));
    // The copy's event calls the copy's child, not the source's.
    auto* dst = a->transform()->Find("dst")->gameObject()->GetComponent<Recorder>();
    auto* copyDst = copy->transform()->Find("dst")->gameObject()->GetComponent<Recorder>();
    copy->GetComponent<Recorder>()->onFire.Invoke(1);
    // The content's fixed argument 5 plus the event's 1. The source's counter stays 0 because its
    // child was not called.
    EXPECT_EQ(copyDst->counter, 6);
    EXPECT_EQ(dst->counter, 0);
    copy->GetComponent<Recorder>()->values.push_back(9);
    EXPECT_TRUE(a->GetComponent<Recorder>()->values.empty());
    // Undoes the registration made above through the same static interface, so later tests do not
    // find it.
    Sprites::Reset();
}

// References to the destroyed child must come out as null in the copy, neither dangling nor bound
// to something else.
TEST_F(EngineTest, ACopyOfATreeLosingAChildPointsNowhereForIt) {
    GameObject* a = engine.Instantiate("test/pair");
    engine.DestroyImmediate(a->transform()->Find("child")->gameObject());
    GameObject* copy = engine.Instantiate(a);
    EXPECT_EQ(copy->transform()->childCount(), 0);
    EXPECT_EQ(copy->GetComponent<Recorder>()->other.get(), nullptr);
    EXPECT_EQ(copy->GetComponent<Recorder>()->peer.get(), nullptr);

    // An event whose target is gone copies as a call to nothing.
    GameObject* w = engine.Instantiate("test/wired");
    engine.DestroyImmediate(w->transform()->Find("dst")->gameObject());
    GameObject* wc = engine.Instantiate(w);
    EXPECT_EQ(wc->transform()->childCount(), 0);
    // The call must pass without a fault, and must not fall back to the root's own Recorder, whose
    // counter stays 0.
    wc->GetComponent<Recorder>()->onFire.Invoke(1);
    EXPECT_EQ(wc->GetComponent<Recorder>()->counter, 0);
}
