/*
 * Exercises the object tree: component casts and searches, world and local poses, parenting,
 * sibling order, lookups by name, and what outlives a scene change. Each test builds a small tree
 * through the fixture's engine or loads a named scene, then compares results with hand-worked
 * values or with a second way of getting the same answer. Raw pointers serve while an object is
 * known to live; a Ref is used where the test must see it go, since a Ref to a destroyed object
 * reads as null. Scene loads by LoadScene and deletions by Destroy take effect only as the engine
 * steps.
 */
#include <cmath>

#include "EngineFixture.h"
#include "platform/ComponentCast.h"

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
// Compares x and y only; z is not looked at. The tolerance absorbs the rounding that rotation
// brings.
void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}
// An interface that sits at a different place inside each class that has it.
struct Tagged {
    virtual ~Tagged() = default;
    virtual int Tag() const = 0;
};
class Plain : public Component {};
// Tagged is a second base here, so a Tagged pointer has another address than the Component
// pointer. A remembered cast must therefore shift the address and not merely recall that the cast
// succeeds.
class TaggedPlain final : public Plain, public Tagged {
public:
    int Tag() const override { return 1; }
};
class TaggedOther : public Component, public Tagged {
public:
    double padding[3] = {};
    int Tag() const override { return 2; }
};
} // namespace

TEST_F(EngineTest, RememberedCastsAnswerLikeTheLanguagesOwn) {
    // Casts are remembered per pair of classes: alternate the classes so each answer comes both
    // fresh and remembered, and check it against dynamic_cast and the object's own lookups.
    GameObject* top = engine.CreateGameObject("top");
    std::vector<GameObject*> objects;
    // The kinds repeat every three objects: 0 and 3 are TaggedPlain, 1 and 4 TaggedOther, 2 and 5
    // Plain.
    for (int i = 0; i < 6; ++i) {
        GameObject* go = engine.CreateGameObject("o", top->transform());
        if (i % 3 == 0) go->AddComponent<TaggedPlain>();
        else if (i % 3 == 1) go->AddComponent<TaggedOther>();
        else go->AddComponent<Plain>();
        objects.push_back(go);
    }
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < objects.size(); ++i) {
            GameObject* go = objects[i];
            // The last component is the one added above, as the transform comes first in the list.
            Component* c = go->Components().back().get();
            SCOPED_TRACE(i);
            EXPECT_EQ(ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
            EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
            EXPECT_EQ(ComponentCast<TaggedPlain>(c), dynamic_cast<TaggedPlain*>(c));
            EXPECT_EQ(ComponentCast<Transform>(go->transform()), go->transform());
            // A failed cast must be remembered as a failure too, so this one is asked again for
            // every object.
            EXPECT_EQ(ComponentCast<TaggedPlain>(go->transform()), nullptr);
            // Calling through the cast pointer shows that it really points at the Tagged part,
            // which comparing addresses alone would not exercise.
            if (Tagged* t = ComponentCast<Tagged>(c)) {
                EXPECT_EQ(t->Tag(), dynamic_cast<TaggedPlain*>(c) ? 1 : 2);
            }
            EXPECT_EQ(GetComponentQuick<Tagged>(go), go->GetComponent<Tagged>());
            EXPECT_EQ(GetComponentQuick<Plain>(go), go->GetComponent<Plain>());
        }
    // Fixed answers, so that two lookups wrong in the same way would still be caught.
    EXPECT_EQ(GetComponentQuick<Plain>(objects[1]), nullptr);
    EXPECT_NE(GetComponentQuick<Tagged>(objects[1]), nullptr);
    EXPECT_EQ(GetComponentQuick<Tagged>(objects[2]), nullptr);
    // With one TaggedPlain inactive, the searches with and without inactive objects must differ:
    // four Tagged components against three.
    objects[3]->SetActive(false);
    for (bool inactive : {false, true}) {
        EXPECT_EQ(GetComponentsInChildrenQuick<Tagged>(top, inactive),
                  top->GetComponentsInChildren<Tagged>(inactive));
        EXPECT_EQ(GetComponentsInChildrenQuick<Plain>(top, inactive),
                  top->GetComponentsInChildren<Plain>(inactive));
    }
    // Objects 0, 1 and 4 remain; the default leaves out the inactive object 3.
    EXPECT_EQ(GetComponentsInChildrenQuick<Tagged>(top).size(), 3u);
}

TEST_F(EngineTest, WalksOverWideTreesFindTheSameComponentsInTheSameOrder) {
    // Wider than a walk keeps inline: the open objects spill over and come back in stack order.
    GameObject* top = engine.CreateGameObject("top");
    top->AddComponent<Plain>();
    for (int i = 0; i < 45; ++i) {
        GameObject* go = engine.CreateGameObject("o", top->transform());
        if (i % 2 == 0) go->AddComponent<Plain>();
        // Every fifth child gets 40 leaves and the others 2, so the walk meets wide and narrow
        // levels in turn.
        for (int j = 0; j < (i % 5 == 0 ? 40 : 2); ++j) {
            GameObject* leaf = engine.CreateGameObject("leaf", go->transform());
            if (j % 3 != 1) leaf->AddComponent<Plain>();
        }
    }
    const std::vector<Plain*> expected = top->GetComponentsInChildren<Plain>();
    EXPECT_EQ(GetComponentsInChildrenQuick<Plain>(top), expected);
    // One on top, 23 on the even children of 45, then the leaves: 9 wide children keep 27 of 40
    // (13 have j % 3 == 1), and 36 narrow ones keep 1 of 2. That makes 303.
    EXPECT_EQ(expected.size(), 1u + 23u + 9u * 27u + 36u * 1u);
}

TEST_F(EngineTest, WorldPoseComposesPositionRotationAndMirroredScale) {
    GameObject* p = engine.CreateGameObject("p");
    GameObject* c = engine.CreateGameObject("c", p->transform());
    p->transform()->SetLocalPosition({10, 0, 0});
    p->transform()->SetLocalEulerAngles({0, 0, 90});
    c->transform()->SetLocalPosition({1, 0, 0});
    // A quarter turn takes the child's (1, 0) to (0, 1), and the parent's offset of 10 is added
    // after it.
    ExpectNear(c->transform()->position(), {10, 1, 0}, "rotated parent");
    EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-4);

    p->transform()->SetLocalEulerAngles({0, 0, 0});
    p->transform()->SetLocalScale({-1, 1, 1});
    // Mirrored, the child's x of 1 counts as -1, hence 10 - 1 = 9.
    ExpectNear(c->transform()->position(), {9, 0, 0}, "mirrored parent");
    EXPECT_EQ(c->transform()->lossyScale().x, -1);

    // Setting a world position has to undo the parent's pose: (3 - 10) / -1 = 7 for x, while y
    // passes unchanged.
    c->transform()->SetPosition({3, 4, 0});
    ExpectNear(c->transform()->localPosition(), {7, 4, 0}, "world set under mirror");
    ExpectNear(c->transform()->position(), {3, 4, 0}, "world set under mirror");
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject* a = engine.CreateGameObject("a");
    GameObject* b = engine.CreateGameObject("b");
    GameObject* c = engine.CreateGameObject("c");
    a->transform()->SetLocalPosition({5, 5, 0});
    a->transform()->SetLocalScale({2, 2, 1});
    c->transform()->SetLocalPosition({1, 1, 0});
    // By default the world pose stays and the local one is worked out anew: (1 - 5) / 2 = -2. The
    // local scale must halve as well for the world scale to remain 1.
    c->transform()->SetParent(a->transform());
    ExpectNear(c->transform()->position(), {1, 1, 0}, "kept");
    ExpectNear(c->transform()->localPosition(), {-2, -2, 0}, "local under scaled parent");
    EXPECT_NEAR(c->transform()->lossyScale().x, 1, 1e-5);
    // With false the local values stay, and as b sits at the origin the world position becomes the
    // local (-2, -2).
    c->transform()->SetParent(b->transform(), false);
    ExpectNear(c->transform()->position(), {-2, -2, 0}, "local kept");
    // No cycles.
    b->transform()->SetParent(c->transform());
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(EngineTest, SiblingOrderAndLookups) {
    GameObject* p = engine.CreateGameObject("p");
    GameObject* x = engine.CreateGameObject("x", p->transform());
    GameObject* y = engine.CreateGameObject("y", p->transform());
    GameObject* z = engine.CreateGameObject("z", y->transform());
    z->AddComponent<Speaker>();
    y->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), y->transform());
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(p->transform()->Find("y/z"), z->transform());
    // A plain name matches direct children only; z is a grandchild and needs the path "y/z" or the
    // subtree search.
    EXPECT_EQ(p->transform()->Find("z"), nullptr);
    y->SetActive(false);
    // Path and subtree searches see inactive objects; scene-wide name search does not.
    EXPECT_EQ(p->transform()->Find("y/z"), z->transform());
    EXPECT_EQ(p->transform()->FindInSubtree("z"), z->transform());
    EXPECT_EQ(p->transform()->FindInSubtree("p"), p->transform());
    // z was never switched off itself, but an inactive parent is enough to hide it.
    EXPECT_EQ(GameObject::Find("z"), nullptr);
    EXPECT_EQ(p->GetComponentInChildren<ISpeaker>(), nullptr);
    EXPECT_NE(p->GetComponentInChildren<ISpeaker>(true), nullptr);
    y->SetActive(true);
    EXPECT_EQ(GameObject::Find("z"), z);
    EXPECT_EQ(engine.FindObjectOfType<Speaker>(), z->GetComponent<Speaker>());
    EXPECT_EQ(z->GetComponentInParent<Speaker>(), z->GetComponent<Speaker>());
    // A Ref can be held through an interface and still follows the life of the component behind
    // it, as the check after DestroyImmediate shows.
    Ref<ISpeaker> speaker = z->GetComponent<ISpeaker>();
    ASSERT_TRUE(speaker);
    EXPECT_EQ(speaker->Say(), "hi");
    DestroyImmediate(z);
    EXPECT_FALSE(speaker);
}

TEST_F(EngineTest, ComponentsByNameAndAtRunTime) {
    GameObject* go = engine.CreateGameObject("g");
    Component* c = go->AddComponent("EarlyRecorder");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ClassName(), "EarlyRecorder");
    EXPECT_EQ(go->GetComponentByName("Recorder"), c);  // by base class name too
    // An unknown class name gives null and no component, so callers that take names from data must
    // check the result.
    EXPECT_EQ(go->AddComponent("NoSuch"), nullptr);
    EXPECT_TRUE(c->CallMethod("Add", {2}));  // method registered on the base class
}

TEST_F(EngineTest, DontDestroyOnLoadKeepsObjectsAcrossScenes) {
    engine.LoadSceneNow("One");
    GameObject* keeper = GameObject::Find("keeper");
    ASSERT_NE(keeper, nullptr);
    auto* rec = keeper->GetComponent<Recorder>();
    ASSERT_TRUE(rec->other);
    EXPECT_EQ(rec->other->name, "kid");
    DontDestroyOnLoad(keeper);
    // Held as a Ref because the scene change destroys this object, and the handle is read again
    // afterwards.
    Ref<GameObject> plain = GameObject::Find("plain");
    engine.LoadScene("Two");
    EXPECT_TRUE(plain);  // the load happens at the end of the frame
    engine.Step();
    EXPECT_FALSE(plain);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_NE(GameObject::Find("second"), nullptr);
    EXPECT_EQ(engine.ActiveSceneName(), "Two");
    EXPECT_EQ(engine.ActiveSceneIndex(), 1);
    // Scenes can be asked for by index as well; 0 is "One", just as 1 was "Two" above.
    engine.LoadScene(0);
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "One");
}

// The "a second copy destroys itself" singleton pattern that persistent objects use.
class Persistent : public Component {
public:
    // Being static, this outlasts any one engine or test, so a test must reset it before it makes
    // its first copy.
    static inline Ref<Persistent> instance;
    void Awake() override {
        // Once the holder is destroyed the Ref reads null, so a later copy can take its place.
        if (instance && instance.get() != this) {
            // Destroy only marks the object for the frame's end and this method runs on, so
            // without the return the doomed copy would replace the instance.
            Destroy(gameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(gameObject());
    }
};
QX_COMPONENT(Persistent) {}

TEST_F(EngineTest, SecondCopyOfAPersistentSingletonDestroysItself) {
    Persistent::instance.reset();
    engine.CreateGameObject("first")->AddComponent<Persistent>();
    Ref<Persistent> first = Persistent::instance;
    GameObject* second = engine.CreateGameObject("second");
    second->AddComponent<Persistent>();
    // The first copy must survive this change of scene, which it does only because its Awake asked
    // for that.
    engine.LoadSceneNow("Two");
    engine.Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(Persistent::instance, first);
    EXPECT_EQ(GameObject::Find("second"), engine.Find("second"));  // the scene's own "second"
    EXPECT_EQ(engine.FindObjectsOfType<Persistent>().size(), 1u);
}
