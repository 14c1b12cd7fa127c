#include <cmath>
#include <memory>

#include "physics/PhysicsFixture.h"
#include "platform/physics/HingeJoint2D.h"
#include "support/DisableProbe.h"

using namespace qx;

// A whole world going: what teardown has disabled is gone for what comes later, what it has not
// reached is still there, and a body changed by a late callback ends its contacts with colliders
// already gone. The world holds live collisions and triggers, joints, and a shared region doomed by
// a scene change that no step reaped; the sanitizer build checks nothing is read after it is freed
// and nothing leaks.
TEST_F(PhysicsTest, AWorldTornDownMidPlayLeavesNothingBehindForItsLastCallbacks) {
    std::vector<std::string> seen;
    bool ran = false;
    {
        auto own = std::make_unique<Engine>();
        Engine& e = *own;
        auto make = [&](const std::string& name, Vector2 at) {
            GameObject* go = e.CreateGameObject(name);
            go->transform()->SetPosition(at);
            return go;
        };
        auto box = [](GameObject* go, Vector2 size, bool trigger = false) {
            auto* b = go->AddComponent<BoxCollider2D>();
            b->SetSize(size);
            b->SetIsTrigger(trigger);
            return b;
        };
        // Tiles of the level that a scene change takes, on the region of the kept floor.
        for (int i = 0; i < 4; ++i)
            box(make(std::string("old").append(std::to_string(i)), {static_cast<float>(i) + 10.5f, -0.5f}),
                {1, 1});
        std::vector<GameObject*> kept;
        for (int i = 0; i < 8; ++i)
            kept.push_back(
                make(std::string("floor").append(std::to_string(i)), {static_cast<float>(i) + 0.5f, -0.5f}));
        for (GameObject* go : kept)
            box(go, {1, 1});
        GameObject* sensor = make("sensor", {2.5f, 0.5f});
        box(sensor, {2, 2}, true);
        kept.push_back(sensor);
        // A pendulum on a hinge and a pair on a rod.
        GameObject* bob = make("bob", {6.5f, 3.f});
        box(bob, {0.4f, 0.4f});
        bob->AddComponent<Rigidbody2D>();
        auto* hinge = bob->AddComponent<HingeJoint2D>();
        hinge->SetConnectedAnchor({6.5f, 5.f});
        GameObject* left = make("left", {4.f, 4.f});
        box(left, {0.4f, 0.4f});
        auto* leftBody = left->AddComponent<Rigidbody2D>();
        GameObject* right = make("right", {5.f, 4.f});
        box(right, {0.4f, 0.4f});
        right->AddComponent<Rigidbody2D>();
        right->AddComponent<DistanceJoint2D>()->SetConnectedBody(leftBody);
        kept.insert(kept.end(), {bob, left, right});
        // The crate rests on the floor inside the sensor; its probe sits between its collider and
        // its body, so it runs with the first gone and the second still there.
        GameObject* crate = make("crate", {2.5f, 0.45f});
        BoxCollider2D* crateBox = box(crate, {0.9f, 0.9f});
        auto* probe = crate->AddComponent<DisableProbe>();
        auto* crateBody = crate->AddComponent<Rigidbody2D>();
        kept.push_back(crate);
        // Created last, so torn down last.
        GameObject* lamp = make("lamp", {20.5f, 0.5f});
        BoxCollider2D* lampBox = box(lamp, {1, 1});
        kept.push_back(lamp);
        for (GameObject* go : kept)
            e.DontDestroyOnLoad(go);

        e.RunFrames(30);
        PhysicsWorld& physics = e.Module<PhysicsWorld>();
        ASSERT_NE(physics.OverlapPoint({2.5f, -0.5f}), nullptr);
        ASSERT_TRUE(crateBody->IsTouchingLayers());
        ASSERT_EQ(crateBody->AttachedColliders(), std::vector<Collider2D*>{crateBox});
        e.LoadSceneNow("Empty");
        ASSERT_EQ(physics.OverlapPoint({10.5f, -0.5f}), nullptr);

        probe->check = [&, crateBody, lampBox] {
            ran = true;
            PhysicsWorld& w = PhysicsWorld::Get();
            auto name = [](Collider2D* c) { return c ? c->gameObject()->name : std::string("-"); };
            seen.push_back(name(w.OverlapPoint({2.5f, -0.5f}))); // the floor, gone before
            seen.push_back(name(w.OverlapPoint({2.5f, 0.45f}))); // the crate's own box, just gone
            seen.push_back(name(w.OverlapPoint({20.5f, 0.5f}))); // the lamp, not reached yet
            seen.push_back(std::to_string(crateBody->AttachedColliders().size()));
            seen.push_back(crateBody->IsTouchingLayers() ? "touching" : "free");
            // Weighs and retypes the body: its contacts with the gone end unseen.
            crateBody->SetMass(3.f);
            crateBody->SetBodyType(RigidbodyType2D::Kinematic);
            seen.push_back(name(w.OverlapPoint({20.5f, 0.5f})) == name(lampBox) ? "lamp kept" : "lamp lost");
        };
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-", "lamp", "0", "free", "lamp kept"}));
}

// A body that goes first in a teardown takes its colliders, still enabled, out of every query and
// contact; the bodies not reached yet still count, sync and answer queries.
TEST_F(PhysicsTest, ABodyGoneFirstInATeardownHidesItsCollidersAndLeavesTheRestWorking) {
    std::vector<std::string> seen;
    {
        auto own = std::make_unique<Engine>();
        Engine& e = *own;
        // Its body comes before the probe, its collider after: the probe runs between the two.
        GameObject* crate = e.CreateGameObject("crate");
        crate->transform()->SetPosition({0.f, 0.5f});
        auto* crateBody = crate->AddComponent<Rigidbody2D>();
        auto* probe = crate->AddComponent<DisableProbe>();
        auto* crateBox = crate->AddComponent<BoxCollider2D>();
        crateBox->SetSize({0.9f, 0.9f});
        // The floor it rests on goes after it.
        GameObject* floor = e.CreateGameObject("floor");
        floor->transform()->SetPosition({0.f, -0.5f});
        floor->AddComponent<BoxCollider2D>()->SetSize({8, 1});
        GameObject* late = e.CreateGameObject("late");
        late->transform()->SetPosition({10.f, 0.f});
        auto* lateBody = late->AddComponent<Rigidbody2D>();
        lateBody->SetBodyType(RigidbodyType2D::Kinematic);
        late->AddComponent<BoxCollider2D>();
        // A static tile that the probe gives a body of its own.
        GameObject* lifted = e.CreateGameObject("lifted");
        lifted->transform()->SetPosition({40.5f, 0.5f});
        lifted->AddComponent<BoxCollider2D>();
        e.RunFrames(30);
        PhysicsWorld& physics = e.Module<PhysicsWorld>();
        ASSERT_EQ(physics.BodyCount(), 4);
        ASSERT_TRUE(crateBox->IsTouchingLayers());
        ASSERT_EQ(physics.OverlapPoint({0.f, 0.45f}), crateBox);

        probe->check = [&, crateBody, crateBox, late, lateBody, lifted] {
            PhysicsWorld& w = PhysicsWorld::Get();
            auto name = [](Collider2D* c) { return c ? c->gameObject()->name : std::string("-"); };
            seen.push_back(name(w.OverlapPoint({0.f, 0.45f})));
            seen.push_back(name(w.Raycast({-3.f, 0.45f}, {1, 0}, 6.f).collider));
            std::vector<Collider2D*> around;
            ContactFilter2D all;
            all.useTriggers = true;
            seen.push_back(std::to_string(crateBox->OverlapCollider(all, around)));
            seen.push_back(crateBox->IsTouchingLayers() ? "touching" : "free");
            seen.push_back(name(w.OverlapPoint({0.f, -0.5f})));
            seen.push_back(std::to_string(crateBody->AttachedColliders().size()));
            seen.push_back(std::to_string(w.BodyCount()));
            // The bodies after it in the world's lists still follow their transforms.
            late->transform()->SetPosition({12.f, 1.f});
            Physics2D::SyncTransforms();
            Vector2 at = lateBody->position();
            seen.push_back(std::to_string(static_cast<int>(std::lround(at.x))) + "," +
                           std::to_string(static_cast<int>(std::lround(at.y))));
            seen.push_back(name(w.OverlapPoint({12.f, 1.f})));
            // A body added now takes over the collider below it, which stays in the queries.
            lifted->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            seen.push_back(name(w.OverlapPoint({40.5f, 0.5f})));
        };
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "-", "0", "free", "floor", "0", "3", "12,1", "late", "lifted"}));
}
