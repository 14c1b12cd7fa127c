/*
 * Checks a manager that keeps one queue of inactive copies per tag. Manager instantiates it from
 * JSON, so its pools are described as scene data, while CreatePool adds one from code. A spawn
 * takes the front copy of a tag's queue, places and activates it, and puts it at the back, so
 * results depend on the order of calls. A tag already in use keeps its first pool.
 */
#include "foundation/PoolManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FakeTargets.h"
#include "PoolContent.h"
#include "Printers.h"
#include "platform/Engine.h"
#include "platform/Log.h"

using nlohmann::json;
using qx::Vector3;

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    // Has to precede the engine so that the prefab folder stays overridden for the engine's whole
    // life.
    PoolContent content;
    qx::Engine engine;

    // Callers wrap the descriptions in json::array, which keeps the list an array even with one
    // entry or none.
    PoolManager* Manager(json pools) {
        json node = {{"name", "pools"}, {"components", {{{"type", "PoolManager"}, {"pools", pools}}}}};
        return engine.InstantiateJson(node, "test")->GetComponent<PoolManager>();
    }
};

} // namespace

TEST_F(PoolManagerTest, BuildsOnePoolPerTagUnderItself) {
    PoolManager* m = Manager(json::array({{{"tag", "boom_1"}, {"prefab", "pool/boom"}, {"size", 2}},
                                          {{"tag", "boom_1"}, {"prefab", "pool/bullet"}, {"size", 5}},
                                          {{"tag", "shot"}, {"prefab", "pool/bullet"}, {"size", 1}}}));
    EXPECT_EQ(PoolManager::instance.get(), m);
    ASSERT_EQ(m->poolDictionary.size(), 2u);
    ASSERT_EQ(m->poolDictionary["boom_1"].size(), 2u) << "the later description of a used tag is ignored";
    EXPECT_EQ(m->poolDictionary["boom_1"].front()->name, "boom");
    // Two copies for boom_1 and one for shot; the five bullets of the ignored description are not
    // created at all.
    EXPECT_EQ(m->transform()->childCount(), 3);
    for (auto* child : m->transform()->Children())
        EXPECT_FALSE(child->gameObject()->activeSelf());
}

TEST_F(PoolManagerTest, SpawnsRotateThroughTheQueue) {
    PoolManager* m = Manager(json::array({{{"tag", "boom_1"}, {"prefab", "pool/boom"}, {"size", 2}}}));
    qx::GameObject* a = m->SpawnFromPool("boom_1", {1, 2, 0}, 90.f);
    qx::GameObject* b = m->SpawnFromPool("boom_1", {3, 4, 0}, 0.f);
    // With two copies the third spawn wraps to the first, although that one is still active, and
    // gives it a new position and angle.
    qx::GameObject* c = m->SpawnFromPool("boom_1", {5, 6, 0}, 45.f);
    EXPECT_NE(a, b);
    EXPECT_EQ(c, a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(c->transform()->position(), (Vector3{5, 6, 0}));
    EXPECT_EQ(c->transform()->eulerAngles(), (Vector3{0, 0, 45}));
    EXPECT_EQ(a->GetComponent<PooledProbe>()->spawns, 2);
    // The queue goes from a, b to b, a, then a, b and after the third spawn b, a, so b is next.
    EXPECT_EQ(m->poolDictionary["boom_1"].front().get(), b);
}

TEST_F(PoolManagerTest, UnknownOrEmptyTagsLogAndGiveNothing) {
    PoolManager* m = Manager(json::array({{{"tag", "none"}, {"prefab", "pool/boom"}, {"size", 0}}}));
    // The first tag was not described at all; the second was, but with size 0, so its queue is
    // empty. Both must end in null.
    for (const char* tag : {"boom_2", "none"}) {
        // A new capture for each tag, so a message from the first cannot satisfy the check for the
        // second.
        qx::LogCapture log;
        EXPECT_EQ(m->SpawnFromPool(tag, {0, 0, 0}, 0.f), nullptr) << tag;
        EXPECT_TRUE(log.Contains("SpawnFromPool NULL")) << tag;
    }
}

TEST_F(PoolManagerTest, CreatePoolFromCodeKeepsAnExistingTag) {
    PoolManager* m = Manager(json::array());
    m->CreatePool("pool/bullet", "shot", 3);
    // The tag is taken, so neither the prefab nor the size of this call has an effect: three
    // bullets remain.
    m->CreatePool("pool/boom", "shot", 1);
    ASSERT_EQ(m->poolDictionary["shot"].size(), 3u);
    EXPECT_EQ(m->SpawnFromPool("shot", {0, 0, 0}, 0.f)->name, "bullet");
}
