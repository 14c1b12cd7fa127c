/*
 * Hangs bodies from joints or puts them into an area effector, steps the world and checks
 * distances, positions and angles against narrow ranges. Swings are sampled after each step
 * through Range, as a joint that gave way for a moment would not show in the final pose. Some
 * tests also change a joint while the world runs, with a new length, a destroyed partner or the
 * joint disabled, and then step on, since the effect is read from how the bodies move.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint2D.h"

using namespace qx;

namespace {
// Starts inverted, so the first Add sets both ends; a range that took no values keeps lo above hi.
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
        // A rod has to keep its length of 3 within 0.02 either way. A rope has just the upper
        // limit, so its lower one is 0, and a separate check below 2.5 shows that it did go slack.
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
    // With the automatic length off, SetDistance decides: first 3, the gap at the start (10 - 7),
    // later 1.5.
    joint->autoConfigureDistance = false;
    joint->SetConnectedBody(rb);
    joint->SetDistance(3);
    // Moves the claw 60 * 0.05 = 3 to the right in small steps; the hero has to keep its distance
    // after each one, not just at the end.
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
    // Kinematic, so the pull of the bob does not slow the hub, which carries the joint's far end
    // along at its own velocity.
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
    // lastHub had to be read first: after this call the hub's transform is gone.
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
    // 90 degrees points up. A body of mass 1 weighs 30, so a force of 60 leaves a net 30 upwards:
    // the body it acts on rises, and those it misses fall.
    effector->forceAngle = 90;
    effector->forceMagnitude = 60; // twice the weight of a body of mass 1
    effector->colliderMask = M({"Default"});
    // The zone covers -2 to 2 on both axes, so x = 6 is outside and x = -1 inside. The half-unit
    // boxes at 0 and -1 leave a gap of 0.5, so neither pushes the other.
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
    // 90 - 90 = 0 degrees turns the force along +x with its magnitude kept.
    zone->transform()->SetEulerAngles({0, 0, -90});
    EXPECT_NEAR(effector->ForceVector().x, 60.f, 1e-3f) << "the angle turns with the object";
}

// A bob pinned 3 to the right of a point swings down and over to the other side, turning about the
// pin, and never leaves it.
TEST_F(PhysicsTest, HingeHoldsASwingingBodyAtItsPin) {
    struct Case {
        const char* name;
        bool pinnedToBody; // a kinematic holder instead of the world
    } cases[] = {{"pinned to the world", false}, {"pinned to a kinematic body", true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        Rigidbody2D* holder = nullptr;
        if (c.pinnedToBody) {
            GameObject* top = e.CreateGameObject("top");
            top->transform()->SetPosition({0, 5});
            holder = top->AddComponent<Rigidbody2D>();
            holder->SetBodyType(RigidbodyType2D::Kinematic);
        }
        GameObject* bob = e.CreateGameObject("bob");
        bob->transform()->SetPosition({3, 5});
        bob->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        bob->AddComponent<Rigidbody2D>();
        auto* hinge = bob->AddComponent<HingeJoint2D>();
        // Seen from the bob at (3, 5) the anchor (-3, 0) is the point (0, 5), where the kinematic
        // holder also stands; a null holder pins the bob to the world.
        hinge->SetAnchor({-3, 0});
        hinge->SetConnectedBody(holder);
        EXPECT_TRUE(hinge->autoConfigureConnectedAnchor());
        EXPECT_NEAR(Vector2::Distance(hinge->WorldConnectedAnchor(), {0, 5}), 0.f, 1e-4f) << "taken from the pin";
        Range dist, x;
        float turned = 0;
        for (int i = 0; i < 240; ++i) {
            e.Step();
            Vector2 p = bob->transform()->position();
            dist.Add(Vector2::Distance(p, {0, 5}));
            x.Add(p.x);
            turned = std::max(turned, std::fabs(bob->transform()->eulerAngles().z));
        }
        EXPECT_GE(dist.lo, 2.97f);
        EXPECT_LE(dist.hi, 3.03f);
        EXPECT_LT(x.lo, -2.f) << "swung over to the other side";
        EXPECT_GT(turned, 90.f) << "the body turns with the swing";
        EXPECT_NEAR(Vector2::Distance(hinge->WorldAnchor(), {0, 5}), 0.f, 0.03f);
    }
}

// Two links: the upper pinned to the world, the lower hung from the upper by its own hinge, as a rope
// is built. Pushed sideways, the chain swings and keeps its links together.
TEST_F(PhysicsTest, HingedChainSwingsAndStaysJoined) {
    GameObject* upper = Make("upper", {0, 4});
    Box(upper, {0.1f, 1});
    Body(upper);
    GameObject* lower = Make("lower", {0, 3});
    Box(lower, {0.1f, 1});
    auto* lowerRb = Body(lower);
    // The upper link's hinge holds the lower link; the lower's point (0, 1) is the upper's centre.
    auto* link = upper->AddComponent<HingeJoint2D>();
    link->SetConnectedBody(lowerRb);
    // Setting the connected anchor by hand also switches its automatic choice off, which the next
    // check confirms.
    link->SetConnectedAnchor({0, 1});
    EXPECT_FALSE(link->autoConfigureConnectedAnchor());
    auto* pin = upper->AddComponent<HingeJoint2D>();
    // Upper end of the link: 4 + 0.5 = 4.5. No connected body is set, so this hinge holds the link
    // to the world.
    pin->SetAnchor({0, 0.5f});
    lowerRb->SetVelocity({4, 0});
    // gap is the distance between the two centres, 4 - 3 = 1 at the start, and has to stay within
    // 0.05 of it; lowX shows that the push to the right is followed by a swing back.
    Range gap, lowX;
    for (int i = 0; i < 180; ++i) {
        Steps(1);
        gap.Add(Vector2::Distance(upper->transform()->position(), lower->transform()->position()));
        lowX.Add(lower->transform()->position().x);
        ASSERT_NEAR(Vector2::Distance(pin->WorldAnchor(), {0, 4.5f}), 0.f, 0.05f) << "step " << i;
    }
    EXPECT_GE(gap.lo, 0.95f);
    EXPECT_LE(gap.hi, 1.05f);
    EXPECT_GT(lowX.hi, 0.5f) << "swung right";
    EXPECT_LT(lowX.lo, -0.2f) << "and back";
    // Cut loose, the chain falls.
    pin->SetEnabled(false);
    float y = upper->transform()->position().y;
    Steps(30);
    EXPECT_LT(upper->transform()->position().y, y - 1.f);
}
