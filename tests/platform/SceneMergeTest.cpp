// A scene built on another may add to one of the base scene's roots instead of adding a root.
#include "EngineFixture.h"

#include "platform/GameObject.h"

using namespace qx;

TEST_F(EngineTest, AMergedRootAddsComponentsAndChildrenToTheBaseScenesRoot) {
    engine.LoadSceneNow("Merged");
    int keepers = 0;
    for (Transform* r : engine.Roots())
        keepers += r->gameObject()->name == "keeper";
    EXPECT_EQ(keepers, 1) << "merged, not added beside it";
    GameObject* keeper = GameObject::Find("keeper");
    ASSERT_NE(keeper, nullptr);
    std::vector<Recorder*> recorders = keeper->GetComponents<Recorder>();
    ASSERT_EQ(recorders.size(), 2u);
    // The base's own component keeps its fields and takes the given ones.
    EXPECT_EQ(recorders[0]->label, "keeper");
    EXPECT_EQ(recorders[0]->counter, 7);
    ASSERT_TRUE(recorders[0]->other);
    EXPECT_EQ(recorders[0]->other->name, "kid");
    EXPECT_EQ(recorders[1]->label, "added");
    EXPECT_NE(keeper->transform()->Find("extra"), nullptr);
    EXPECT_NE(GameObject::Find("own"), nullptr);
}

TEST_F(EngineTest, MergingIntoARootTheBaseSceneLacksIsALoadError) {
    try {
        engine.LoadSceneNow("MergeMissing");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/MergeMissing.json: no root \"nobody\""),
                  std::string::npos)
            << e.what();
    }
}
