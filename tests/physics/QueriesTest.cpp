/*
 * Checks the world's point, circle, box and ray queries, then a collider's own overlap and touch
 * tests. QueryTest lays out a fixed row of colliders along the x axis, and results are compared by
 * object name. Its tests query without running a step, so colliders must be found as soon as they
 * are made or moved; only the sensor test steps the engine.
 */
#include <functional>

#include "PhysicsFixture.h"

using namespace qx;
using Names = std::vector<std::string>;

namespace {
// Keeps the order of the results, so the comparisons check order as well as content.
Names NamesOf(const std::vector<Collider2D*>& v) {
    Names out;
    for (auto* c : v)
        out.push_back(c->gameObject()->name);
    return out;
}
// Turns a miss into an empty list, so single and multiple queries can share one type of expected
// value.
Names NameOf(Collider2D* c) {
    return c ? Names{c->gameObject()->name} : Names{};
}
} // namespace

class QueryTest : public PhysicsTest {
protected:
    // The spans along x are wall -0.5 to 0.5, ghost -0.25 to 0.25 inside it, ice 2.5 to 3.5, zone
    // 5 to 7 and ball 8.5 to 9.5. The expected values below depend on these edges and on the gaps
    // between them.
    QueryTest() {
        Tile("wall", {0, 0});
        Tile("ghost", {0, 0}, {0.5f, 0.5f}, L("Ghost"));
        Tile("ice", {3, 0}, {1, 1}, L("Ice"));
        Box(Make("zone", {6, 0}), {2, 2}, true);
        Make("ball", {9, 0}, nullptr, L("Hero"))->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    }
};

TEST_F(QueryTest, PointCircleAndBoxQueriesHonourMasksAndTriggers) {
    uint32_t all = kAllLayers;
    struct Case {
        const char* name;
        std::function<Names(PhysicsWorld&)> query;
        Names expected;
    } cases[] = {
        {"point, all",
         [=](PhysicsWorld& w) {
             return NamesOf(w.OverlapPointAll({0, 0}, all));
         },
         {"wall", "ghost"}},
        {"point, Default",
         [](PhysicsWorld& w) {
             return NamesOf(w.OverlapPointAll({0, 0}, M({"Default"})));
         },
         {"wall"}},
        {"point, first",
         [=](PhysicsWorld& w) {
             // The point lies in both wall and ghost; the single query must give the one that
             // heads the full list.
             return NameOf(w.OverlapPoint({0.1f, 0.1f}, all));
         },
         {"wall"}},
        {"point, wrong layer",
         [](PhysicsWorld& w) {
             return NameOf(w.OverlapPoint({3, 0}, M({"Default"})));
         },
         {}},
        {"point, right layer",
         [](PhysicsWorld& w) {
             return NameOf(w.OverlapPoint({3, 0}, M({"Ice"})));
         },
         {"ice"}},
        {"point in a trigger",
         [=](PhysicsWorld& w) {
             // Just inside the zone's corner at (7, 1).
             return NameOf(w.OverlapPoint({6.9f, 0.9f}, all));
         },
         {"zone"}},
        {"point in empty space",
         [=](PhysicsWorld& w) {
             return NameOf(w.OverlapPoint({1.5f, 0}, all));
         },
         {}},
        {"point in a circle",
         [=](PhysicsWorld& w) {
             // The point is about 0.42 from the centre, within the radius of 0.5.
             return NameOf(w.OverlapPoint({9.3f, 0.3f}, all));
         },
         {"ball"}},
        {"point past a circle",
         [=](PhysicsWorld& w) {
             // About 0.57 from the centre: outside the circle, though still inside the square
             // around it.
             return NameOf(w.OverlapPoint({9.4f, 0.4f}, all));
         },
         {}},
        {"circle reaching both",
         [=](PhysicsWorld& w) {
             // The faces of wall and ice are each 1 away from x 1.5, so a radius of 1.1 reaches
             // both and 0.9 neither. The ghost's face is 1.25 away.
             return NamesOf(w.OverlapCircleAll({1.5f, 0}, 1.1f, all));
         },
         {"wall", "ice"}},
        {"circle in the gap",
         [=](PhysicsWorld& w) {
             return NamesOf(w.OverlapCircleAll({1.5f, 0}, 0.9f, all));
         },
         {}},
        {"circle, Ice",
         [](PhysicsWorld& w) {
             return NameOf(w.OverlapCircle({1.5f, 0}, 1.1f, M({"Ice"})));
         },
         {"ice"}},
        {"long box",
         [=](PhysicsWorld& w) {
             // Covers x 2 to 7, which ends before the ball at 8.5.
             return NamesOf(w.OverlapBoxAll({4.5f, 0}, {5, 0.2f}, 0, all));
         },
         {"ice", "zone"}},
        {"long box, Default and Hero",
         [](PhysicsWorld& w) {
             return NamesOf(w.OverlapBoxAll({4.5f, 0}, {5, 0.2f}, 0, M({"Default", "Hero"})));
         },
         {"zone"}},
        {"box turned upright",
         [=](PhysicsWorld& w) {
             // The angle is in degrees. Upright, the box spans y -0.5 to 4.5 and meets the ice,
             // whose top is at 0.5; lying flat it spans only 1.9 to 2.1 and meets nothing.
             return NamesOf(w.OverlapBoxAll({3, 2}, {5, 0.2f}, 90, all));
         },
         {"ice"}},
        {"box lying flat above",
         [=](PhysicsWorld& w) {
             return NamesOf(w.OverlapBoxAll({3, 2}, {5, 0.2f}, 0, all));
         },
         {}},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.query(world), c.expected) << c.name;

    // The switch stays set on the world, so this part comes after the table, which expects the
    // zone to be found.
    world.queriesHitTriggers = false;
    EXPECT_EQ(world.OverlapPoint({6.9f, 0.9f}), nullptr);
    EXPECT_EQ(NamesOf(world.OverlapBoxAll({4.5f, 0}, {5, 0.2f}, 0)), Names{"ice"});
}

TEST_F(QueryTest, RaycastReturnsTheFirstHitOnTheMask) {
    struct Case {
        const char* name;
        Vector2 origin, direction;
        // Measured from the origin of the ray: 4 from x -5 ends at -1, short of the wall's face at
        // -0.5.
        float distance;
        uint32_t mask;
        // Null means that the ray must hit nothing; point and normal are then not compared.
        const char* hit;
        // For the ball, a ray at y 0.2 meets the circle at x 9 - sqrt(0.25 - 0.04), about 8.54.
        // The normal is the offset from the centre divided by the radius, about (-0.92, 0.4).
        Vector2 point, normal;
    } cases[] = {
        {"first along x", {-5, 0}, {1, 0}, 100, kAllLayers, "wall", {-0.5f, 0}, {-1, 0}},
        {"skips other layers", {-5, 0}, {1, 0}, 100, M({"Ice"}), "ice", {2.5f, 0}, {-1, 0}},
        {"stops short", {-5, 0}, {1, 0}, 4, kAllLayers, nullptr, {}, {}},
        {"unlimited reach",
         {-50, 0.2f},
         {2, 0},
         std::numeric_limits<float>::infinity(),
         M({"Hero"}),
         "ball",
         {9.f - std::sqrt(0.25f - 0.04f), 0.2f},
         {-std::sqrt(0.25f - 0.04f) / 0.5f, 0.4f}},
        {"hits a trigger from above", {6, 5}, {0, -1}, 10, kAllLayers, "zone", {6, 1}, {0, 1}},
        {"no direction", {-5, 0}, {0, 0}, 10, kAllLayers, nullptr, {}, {}},
        {"starting inside", {0, 0}, {-1, 0}, 10, M({"Default"}), nullptr, {}, {}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit2D hit = world.Raycast(c.origin, c.direction, c.distance, c.mask);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        // Must stop the test on a miss, because the next line goes through the collider.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->gameObject()->name, c.hit);
        EXPECT_EQ(hit.transform(), hit.collider->transform());
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
        // The distance is in world units even when the direction is not of unit length, as in the
        // row with direction (2, 0).
        EXPECT_NEAR(hit.distance, Vector2::Distance(c.origin, hit.point), 1e-3f);
    }
    world.queriesHitTriggers = false;
    EXPECT_FALSE(world.Raycast({6, 5}, {0, -1}, 10));
}

TEST_F(QueryTest, ColliderOverlapUsesItsPoseNowAndTheFilter) {
    GameObject* probe = Make("probe", {0.5f, 0});
    // The probe spans x -0.1 to 1.1, so it overlaps both wall and ghost but stays clear of the
    // ice.
    auto* shape = Box(probe, {1.2f, 0.5f}, true);
    std::vector<Collider2D*> found;
    // The ghost is found although its layer does not collide with the probe's: the filter decides
    // here. The probe itself is not listed.
    EXPECT_EQ(shape->OverlapCollider(ContactFilter2D(), found), 2);
    EXPECT_EQ(NamesOf(found), (Names{"wall", "ghost"}));
    // The vector is refilled by each call, so the two names found before must not remain.
    shape->OverlapCollider(ContactFilter2D(M({"Default"}), true), found);
    EXPECT_EQ(NamesOf(found), Names{"wall"});

    // Moved by code in the same step: the probe is tested where it is now.
    probe->transform()->SetPosition({5.5f, 0});
    shape->OverlapCollider(ContactFilter2D(), found);
    EXPECT_EQ(NamesOf(found), Names{"zone"});
    // With false as the second argument the filter leaves out triggers, and the zone is the only
    // thing under the probe.
    shape->OverlapCollider(ContactFilter2D(kAllLayers, false), found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Physics2D::OverlapCollider(shape, ContactFilter2D(), found), 1);
}

TEST_F(QueryTest, ColliderOverlapLeavesOutItsOwnBody) {
    GameObject* crate = Make("crate", {20, 0});
    auto* first = Box(crate, {1, 1});
    // The lid has no body of its own and belongs to the crate's. It reaches down to y 0.2, into
    // the crate's box that ends at 0.5, so it would be listed if shapes of the same body counted.
    GameObject* lid = Make("lid", {20, 0.4f}, crate->transform());
    Box(lid, {1, 0.4f});
    Body(crate, RigidbodyType2D::Kinematic);
    GameObject* near = Make("near", {20.8f, 0});
    Box(near, {1, 1});
    std::vector<Collider2D*> found;
    first->OverlapCollider(ContactFilter2D(), found);
    EXPECT_EQ(NamesOf(found), Names{"near"});
}

TEST_F(PhysicsTest, SensorTellsWhichLayersItTouches) {
    Tile("iceTile", {-1, 0}, {1, 1}, L("Ice"));
    Tile("rock", {1, 0}, {1, 1}, L("Default"));
    // Named water but placed on the Default layer, inside the rock; this is why the "Water" mask
    // below finds nothing.
    Box(Make("water", {1, 0.2f}, nullptr, L("Default")), {0.3f, 0.3f}, true);
    GameObject* hero = Make("hero", {0, 0});
    Body(hero, RigidbodyType2D::Dynamic, 0.f);
    GameObject* sensorObj = Make("sensor", {0, 0}, hero->transform());
    // Reaches 0.7 to each side of the hero. At x 0 it meets the ice tile and the rock, whose faces
    // are at -0.5 and 0.5, but not the small trigger that begins at 0.85.
    auto* sensor = Box(sensorObj, {1.4f, 0.6f}, true);

    struct Case {
        Vector2 at;
        // The rock flag counts triggers on Default too, while solidDefault is asked with a filter
        // that leaves them out.
        bool ice, rock, solidDefault;
        int contacts;
    } cases[] = {
        {{-1.5f, 0}, true, false, false, 1},
        {{1.6f, 0}, false, true, true, 2}, // the rock and the small trigger in it
        {{0, 0}, true, true, true, 2},
        {{0, 5}, false, false, false, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        hero->transform()->SetPosition(c.at);
        // The touch checks follow a step taken at the new place, unlike the overlap tests above,
        // which ask right after the move.
        Steps(1);
        EXPECT_EQ(sensor->IsTouchingLayers(M({"Ice"})), c.ice);
        EXPECT_EQ(sensor->IsTouchingLayers(M({"Default"})), c.rock);
        EXPECT_EQ(sensor->IsTouching(ContactFilter2D(M({"Default"}), false)), c.solidDefault);
        EXPECT_EQ(sensor->IsTouchingLayers(M({"Hero", "Water"})), false);
        std::vector<Collider2D*> contacts;
        EXPECT_EQ(sensor->GetContacts(contacts), c.contacts);
        // The hero has no collider itself, so its body must answer through the sensor on its
        // child.
        EXPECT_EQ(hero->GetComponent<Rigidbody2D>()->IsTouchingLayers(M({"Ice"})), c.ice);
    }
}
