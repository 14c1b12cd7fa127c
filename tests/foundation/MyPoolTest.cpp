/*
 * Checks a pool that hands out a fixed set of copies in turn. Pool builds a gun whose copies exist
 * as soon as it is activated, and the tests then spawn by position and angle or by activity and
 * inspect the slots through GetPool. Slots are issued in order and wrap round, so the expected
 * object depends on how many spawns came before.
 */
#include "foundation/MyPool.h"

#include <gtest/gtest.h>

#include "FakeTargets.h"
#include "PoolContent.h"
#include "Printers.h"
#include "platform/Engine.h"

using qx::Vector3;

namespace {

class MyPoolTest : public ::testing::Test {
protected:
    // Declared before the engine, so the content override is in place when the engine is built and
    // lasts until after it is destroyed.
    PoolContent content;
    qx::Engine engine;

    MyPool* Pool(int size, const char* path = "pool/bullet") {
        auto* gun = engine.CreateGameObject("gun");
        // Path and size must be set before activation, since the pool is filled by the time Pool
        // returns.
        gun->SetActive(false);
        auto* p = gun->AddComponent<MyPool>();
        p->objectToPool = path;
        p->size = size;
        gun->SetActive(true);
        return p;
    }
};

} // namespace

TEST_F(MyPoolTest, CopiesWaitInactiveAtTheSceneRoot) {
    MyPool* p = Pool(3);
    ASSERT_EQ(p->GetPool().size(), 3u);
    for (auto& copy : p->GetPool()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), nullptr);
    }
}

TEST_F(MyPoolTest, FourSpawnsFromThreeReissueTheFirstWhereverItIs) {
    MyPool* p = Pool(3);
    std::vector<qx::GameObject*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(p->SpawnFromPool(Vector3{float(i), 1, 0}, 10.f * i));
    EXPECT_EQ(got[0], p->GetPool()[0].get());
    EXPECT_EQ(got[1], p->GetPool()[1].get());
    EXPECT_EQ(got[2], p->GetPool()[2].get());
    EXPECT_EQ(got[3], got[0]) << "reissued though still active";
    // The fourth spawn has i = 3, hence position (3, 1, 0) and angle 10 * 3 = 30; the values from
    // the first spawn are overwritten.
    EXPECT_EQ(got[0]->transform()->position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(got[0]->transform()->eulerAngles(), (Vector3{0, 0, 30}));
    EXPECT_TRUE(got[0]->activeSelf());
    EXPECT_EQ(got[0]->GetComponent<PooledProbe>()->spawns, 2);
    EXPECT_EQ(got[1]->GetComponent<PooledProbe>()->spawns, 1);
    // The index of the next slot: four spawns over three slots leave it at 4 mod 3 = 1.
    EXPECT_EQ(p->queue, 1);
}

TEST_F(MyPoolTest, SpawningByActivityDoesNotMoveAndDisableAllSwitchesEveryCopyOff) {
    MyPool* p = Pool(2);
    p->GetPool()[0]->transform()->SetPosition({5, 5, 0});
    qx::GameObject* a = p->SpawnFromPool(true);
    qx::GameObject* b = p->SpawnFromPool(false);
    EXPECT_EQ(a->transform()->position(), (Vector3{5, 5, 0}));
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->GetComponent<PooledProbe>()->spawns, 1) << "reset even when handed out inactive";
    p->DisabelAll();
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(MyPoolTest, EmptyPoolsHandOutNothingWithoutFailing) {
    // With size 0 there is no slot to index, so both ways of spawning must return null and
    // DisabelAll must cope with an empty list.
    for (MyPool* p : {Pool(0), Pool(3, "")}) {
        EXPECT_EQ(p->SpawnFromPool(Vector3{1, 1, 0}, 0.f), nullptr);
        EXPECT_EQ(p->SpawnFromPool(true), nullptr);
        p->DisabelAll();
    }
}

TEST_F(MyPoolTest, ACopyDestroyedElsewhereIsMadeAgainInItsSlot) {
    MyPool* p = Pool(2);
    // Nothing has been spawned yet, so slot 0 is the next to be issued and the spawn below meets
    // the destroyed copy.
    engine.DestroyImmediate(p->GetPool()[0].get());
    qx::GameObject* again = p->SpawnFromPool(Vector3{2, 0, 0}, 0.f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(p->GetPool()[0].get(), again);
    EXPECT_EQ(again->transform()->position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(p->GetPool().size(), 2u);
}
