#include <cmath>

#include "PhysicsFixture.h"

using namespace qx;

namespace {
struct Range {
    float lo = 1e9f, hi = -1e9f;
    void Add(float v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};
} // namespace

TEST_F(PhysicsTest, DistanceJointHoldsASwingingBodyAtItsLength) {
    struct Case {
        const char* name;
        bool rope;
        Vector2 kick; // velocity given at the start
        float minSeen, maxSeen;
    } cases[] = {
        {"rod", false, {0, 0}, 2.98f, 3.02f},
        {"rod thrown inwards", false, {-6, 0}, 2.98f, 3.02f},
        {"rope thrown inwards goes slack", true, {-6, 0}, 0.f, 3.02f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* bob = e.CreateGameObject("bob");
        bob->transform()->SetPosition({3, 5});
        bob->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        auto* rb = bob->AddComponent<Rigidbody2D>();
        auto* joint = bob->AddComponent<DistanceJoint2D>();
        joint->SetConnectedAnchor({0, 5});
        joint->SetMaxDistanceOnly(c.rope);
        EXPECT_NEAR(joint->distance(), 3.f, 1e-5f) << "taken from the start";
        rb->SetVelocity(c.kick);
        Range dist, x;
        for (int i = 0; i < 240; ++i) {
            e.Step();
            Vector2 p = bob->transform()->position();
            dist.Add(Vector2::Distance(p, {0, 5}));
            x.Add(p.x);
        }
        EXPECT_GE(dist.lo, c.minSeen);
        EXPECT_LE(dist.hi, c.maxSeen);
        if (c.rope) {
            EXPECT_LT(dist.lo, 2.5f);
        }
        EXPECT_LT(x.lo, -2.f) << "swung over to the other side";
        EXPECT_NEAR(Vector2::Distance(joint->WorldAnchor(), bob->transform()->position()), 0.f, 1e-4f);
        EXPECT_EQ(joint->WorldConnectedAnchor(), Vector2(0, 5));
    }
}

TEST_F(PhysicsTest, DistanceJointFollowsItsOwnerAndCanBeChanged) {
    // A hook-like holder without a body of its own, moved by code, with the hero hanging from it.
    GameObject* claw = Make("claw", {0, 10});
    GameObject* hero = Make("hero", {0, 7});
    Box(hero, {0.5f, 0.5f});
    auto* rb = Body(hero);
    auto* joint = claw->AddComponent<DistanceJoint2D>();
    joint->autoConfigureDistance = false;
    joint->SetConnectedBody(rb);
    joint->SetDistance(3);
    for (int i = 0; i < 60; ++i) {
        claw->transform()->Translate({0.05f, 0});
        Steps(1);
        ASSERT_NEAR(Vector2::Distance(claw->transform()->position(), hero->transform()->position()), 3.f,
                    0.03f);
    }
    joint->SetDistance(1.5f);
    Steps(120);
    EXPECT_NEAR(Vector2::Distance(claw->transform()->position(), hero->transform()->position()), 1.5f, 0.03f);
    joint->SetEnabled(false);
    float y = hero->transform()->position().y;
    Steps(30);
    EXPECT_LT(hero->transform()->position().y, y - 2.f) << "falls once the joint is off";
}

TEST_F(PhysicsTest, DistanceJointBetweenTwoBodiesAndLosingOne) {
    GameObject* hub = Make("hub", {0, 0});
    Box(hub, {0.5f, 0.5f});
    auto* hubBody = Body(hub, RigidbodyType2D::Kinematic);
    GameObject* bob = Make("bob", {2, 0});
    Box(bob, {0.3f, 0.3f});
    Body(bob);
    auto* joint = bob->AddComponent<DistanceJoint2D>();
    joint->SetConnectedBody(hubBody);
    hubBody->SetVelocity({4, 0});
    Steps(60);
    EXPECT_NEAR(Vector2::Distance(hub->transform()->position(), bob->transform()->position()), 2.f, 0.03f);
    // With the connected body gone, the far end stays where the body was when the joint was remade.
    Vector2 lastHub = hub->transform()->position();
    DestroyImmediate(hub);
    Steps(1);
    EXPECT_EQ(joint->connectedBody(), nullptr);
    Steps(60);
    EXPECT_NEAR(Vector2::Distance(lastHub, bob->transform()->position()), 2.f, 0.03f);
}

TEST_F(PhysicsTest, AreaEffectorPushesBodiesInsideOnItsMask) {
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {4, 4}, true);
    auto* effector = zone->AddComponent<AreaEffector2D>();
    effector->forceAngle = 90;
    effector->forceMagnitude = 60; // twice the weight of a body of mass 1
    effector->colliderMask = M({"Default"});
    struct Case {
        const char* name;
        Vector2 at;
        int layer;
        bool rises;
    } cases[] = {{"inside", {0, 0}, 0, true},
                 {"outside", {6, 0}, 0, false},
                 {"inside, other layer", {-1, 0}, L("Hero"), false}};
    std::vector<GameObject*> boxes;
    for (auto& c : cases) {
        GameObject* b = Make(c.name, c.at, nullptr, c.layer);
        Box(b, {0.5f, 0.5f});
        Body(b);
        boxes.push_back(b);
    }
    Steps(20);
    for (size_t i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->transform()->position().y > cases[i].at.y, cases[i].rises) << cases[i].name;
    EXPECT_NEAR(effector->ForceVector().y, 60.f, 1e-4f);
    zone->transform()->SetEulerAngles({0, 0, -90});
    EXPECT_NEAR(effector->ForceVector().x, 60.f, 1e-3f) << "the angle turns with the object";
}
