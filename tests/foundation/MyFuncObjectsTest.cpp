/*
 * Runs the MyFunc helpers that deal with engine objects against a small live object tree. The
 * fixture builds a new engine and tree for each test, so a test may destroy or move objects
 * freely. The camera hooks and MyConst::isSound are shared beyond the fixture and have to be put
 * back.
 */
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

using qx::GameObject;
using qx::Transform;

namespace {

class Probe : public qx::Component {};

// root ── a ── target (inactive)
//      ├─ b
//      └─ target
class ObjectTree : public ::testing::Test {
protected:
    // The engine must stay the first member: members are initialised in declaration order, and
    // those below create their objects through it and use earlier ones as parents.
    qx::Engine engine;
    GameObject* root = engine.CreateGameObject("root");
    GameObject* a = engine.CreateGameObject("a", root->transform());
    GameObject* deep = engine.CreateGameObject("target", a->transform());
    GameObject* b = engine.CreateGameObject("b", root->transform());
    GameObject* direct = engine.CreateGameObject("target", root->transform());

    ObjectTree() { deep->SetActive(false); }
    void TearDown() override {
        MyFunc::cameraPosition = nullptr;
        MyFunc::cameraSize = nullptr;
    }
};

} // namespace

TEST_F(ObjectTree, FindsNamedObjects) {
    struct Case {
        const char* what;
        GameObject* parent;
        const char* name;
        bool goIn;
        GameObject* expected;
    };
    // Both objects named "target" matter: the search through the subtree enters a before it
    // reaches the direct child, so it returns the deeper one.
    const Case cases[] = {
        {"direct children only", root, "target", false, direct},
        {"subtree depth first, inactive included", root, "target", true, deep},
        {"the parent itself first", root, "root", true, root},
        {"the parent is no child of itself", root, "root", false, nullptr},
        {"a grandchild is no direct child", a, "target", false, deep},
        {"no children, no result even for its own name", b, "b", true, nullptr},
        {"no match", root, "missing", true, nullptr},
        {"no parent", nullptr, "a", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* found = MyFunc::FindTr(c.parent ? c.parent->transform() : nullptr, c.name, c.goIn);
        EXPECT_EQ(found, c.expected ? c.expected->transform() : nullptr);
    }
}

TEST_F(ObjectTree, DestroyedObjectsReadAsMissing) {
    Probe* probe = b->AddComponent<Probe>();
    qx::Ref<Probe> probeRef(probe);
    qx::Ref<GameObject> aRef(a);
    EXPECT_FALSE(MyFunc::IsReallyNull(probeRef));
    EXPECT_FALSE(MyFunc::IsReallyNull(a));

    engine.DestroyImmediate(a);
    EXPECT_TRUE(MyFunc::IsReallyNull(a)); // memory still there until the frame ends
    EXPECT_TRUE(MyFunc::IsReallyNull(aRef));

    qx::Destroy(probe);
    engine.Step();
    // Without this check an empty reference would also satisfy the next line, and the test would
    // no longer show that the death of the target is noticed.
    ASSERT_FALSE(probeRef.LifeHandle() == nullptr); // the handle itself is not empty
    EXPECT_TRUE(MyFunc::IsReallyNull(probeRef));
    int calls = 0;
    EXPECT_EQ(MyFunc::IfNotNull(
                  probeRef, [&](const qx::Ref<Probe>&) { return ++calls; }, -1),
              -1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(MyFunc::ReplaceOnNull(aRef, qx::Ref<GameObject>(b)).get(), b);
}

TEST_F(ObjectTree, SoundPlaysForObjectsOnScreen) {
    MyFunc::cameraPosition = [] { return qx::Vector3(0, 0, -10); };
    MyFunc::cameraSize = [] { return qx::Vector2(15, 8); };
    // The view spans 15 units either way in x and 8 in y around the origin, so (3, 2) is visible
    // and (20, 0) is not.
    b->transform()->SetPosition({3, 2, 0});
    direct->transform()->SetPosition({20, 0, 0});
    EXPECT_TRUE(MyFunc::IsPlaySound(b->transform()));
    EXPECT_FALSE(MyFunc::IsPlaySound(direct->transform()));
    // The cast gives the null a type and so selects the Transform overload.
    EXPECT_FALSE(MyFunc::IsPlaySound(static_cast<Transform*>(nullptr)));
    MyConst::isSound = false;
    EXPECT_FALSE(MyFunc::IsPlaySound(b->transform()));
    // TearDown resets only the camera hooks, so the test restores the sound flag itself.
    MyConst::isSound = true;
}
