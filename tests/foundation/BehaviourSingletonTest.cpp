/*
 * Checks when a component built on BehaviourSingleton appears in its static Instance and when it
 * leaves it. The test components are created through a real engine, and Switcher records what
 * Instance holds whenever its OnAwake runs. The statics outlive a single test, so the fixture
 * clears them before each one.
 */
#include "foundation/BehaviourSingleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/Registry.h"

namespace {

class Switcher : public BehaviourSingleton<Switcher> {
public:
    static inline std::vector<Switcher*> seenAtOnAwake;
    void OnAwake() override { seenAtOnAwake.push_back(Instance.get()); }
};

class OtherSingleton : public BehaviourSingleton<OtherSingleton> {};

// Names the wrong type: must not publish itself as a Switcher.
class Impostor : public BehaviourSingleton<Switcher> {};

} // namespace

QX_COMPONENT(Switcher) {
    r.base<AwakeOverride>();
}
QX_COMPONENT(OtherSingleton) {
    r.base<AwakeOverride>();
}
QX_COMPONENT(Impostor) {}

class BehaviourSingletonTest : public ::testing::Test {
protected:
    BehaviourSingletonTest() {
        Switcher::Instance.reset();
        OtherSingleton::Instance.reset();
        Switcher::seenAtOnAwake.clear();
    }
    qx::Engine engine;
};

TEST_F(BehaviourSingletonTest, TheLastCreatedIsTheInstanceAndSeesItselfPublished) {
    EXPECT_EQ(Switcher::Instance.get(), nullptr);
    auto* first = engine.CreateGameObject("a")->AddComponent<Switcher>();
    auto* second = engine.CreateGameObject("b")->AddComponent<Switcher>();
    auto* other = engine.CreateGameObject("c")->AddComponent<OtherSingleton>();
    EXPECT_EQ(Switcher::Instance.get(), second);
    EXPECT_EQ(OtherSingleton::Instance.get(), other);
    // Each entry is the component that was waking up, not the one before it, so publishing comes
    // before OnAwake.
    EXPECT_EQ(Switcher::seenAtOnAwake, (std::vector<Switcher*>{first, second}));
}

TEST_F(BehaviourSingletonTest, PublishedWhenItsObjectFirstBecomesActive) {
    auto* go = engine.CreateGameObject("hidden");
    // The object is switched off before the component is added; on an active object, publishing
    // would happen at once.
    go->SetActive(false);
    auto* s = go->AddComponent<Switcher>();
    EXPECT_EQ(Switcher::Instance.get(), nullptr);
    go->SetActive(true);
    EXPECT_EQ(Switcher::Instance.get(), s);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Switcher::seenAtOnAwake.size(), 1u) << "OnAwake runs once";
}

TEST_F(BehaviourSingletonTest, ADestroyedInstanceReadsEmptyAndAWrongTypeNeverPublishes) {
    auto* go = engine.CreateGameObject("a");
    go->AddComponent<Switcher>();
    engine.DestroyImmediate(go);
    // Nothing resets Instance here: the reference itself has to read as empty once its component
    // is destroyed.
    EXPECT_EQ(Switcher::Instance.get(), nullptr);

    engine.CreateGameObject("x")->AddComponent<Impostor>();
    EXPECT_EQ(Switcher::Instance.get(), nullptr);
}
