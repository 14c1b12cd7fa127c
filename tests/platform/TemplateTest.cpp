#include "EngineFixture.h"

using namespace qx;

TEST_F(EngineTest, TemplateReferencesPointInsideTheInstance) {
    GameObject* a = engine.Instantiate("test/pair");
    GameObject* b = engine.Instantiate("test/pair", Vector3{10, 0, 0});
    auto* ra = a->GetComponent<Recorder>();
    auto* rb = b->GetComponent<Recorder>();
    EXPECT_EQ(ra->other.get(), a->transform()->Find("child")->gameObject());
    EXPECT_EQ(rb->peer.get(), b->transform()->Find("child")->gameObject()->GetComponent<Recorder>());
    EXPECT_FLOAT_EQ(b->transform()->Find("child")->position().x, 11.f);
}

TEST_F(EngineTest, NestedTemplateReferencesResolveAgainstTheirOwnRoot) {
    GameObject* outer = engine.Instantiate("test/nested");
    Transform* inner = outer->transform()->Find("inner");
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
    const Case cases[] = {
        {"test/bad_field", "templates/test/bad_field.json: /kid: Recorder has no field 'nosuch'"},
        {"test/bad_type", "templates/test/bad_type.json: /: unknown component 'NoSuchComponent'"},
        {"test/bad_ref", "templates/test/bad_ref.json: /: Recorder.other: no object 'missing/child'"},
        {"test/none", "Template not found: test/none"},
    };
    for (auto& c : cases) {
        size_t before = engine.ObjectCount();
        try {
            engine.Instantiate(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(engine.ObjectCount(), before) << "partial tree left by " << c.path;
    }
    EXPECT_TRUE(trace().empty());
}

TEST_F(EngineTest, CountsTemplatesInAFolder) {
    EXPECT_EQ(Engine::CountTemplates("test/stuff"), 3);
    EXPECT_EQ(Engine::CountTemplates("nowhere"), 0);
}

TEST_F(EngineTest, CopyingATreeCopiesFieldsAndRedirectsInnerReferences) {
    GameObject* a = engine.Instantiate("test/pair");
    GameObject* outside = engine.CreateGameObject("outside");
    auto* child = a->transform()->Find("child")->gameObject()->GetComponent<Recorder>();
    child->other = outside;
    child->values = {1, 2, 3};
    child->speed = 2.5f;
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
    src->onFire.RemoveListener(id);
    src->onFire.Invoke(1);
    EXPECT_EQ(heard, 2);
    DestroyImmediate(dst->gameObject());
    src->onFire.Invoke(1);  // a destroyed target is skipped
}

TEST(StaticEvent, ListenersChangedDuringACallTakeEffectNextCall) {
    Event<> ev;
    int calls = 0;
    int second = -1;
    ev.AddListener([&] {
        ++calls;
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
    EXPECT_EQ(engine.ObjectCount(), 0u);
}
