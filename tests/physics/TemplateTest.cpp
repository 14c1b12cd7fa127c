/*
 * Builds one crate tree from JSON, copies it, and checks that both trees hold the configured
 * values and that references stay within each tree. A second test damages a single field and
 * expects a ContentError instead of an object.
 */
#include "PhysicsFixture.h"

#include <nlohmann/json.hpp>

using namespace qx;
using nlohmann::json;

namespace {
// Parsed during static initialisation, so malformed JSON here would throw before any test runs.
// Constraints 5 must read back as FreezePositionX and FreezeRotation combined.
const json kCrate = json::parse(R"({
  "name": "crate", "layer": "Ice", "position": [0, 4],
  "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": -2, "constraints": 5, "mass": 3},
    {"type": "BoxCollider2D", "size": [2, 0.5], "offset": [0, 0.25], "isTrigger": true, "friction": 0}
  ],
  "children": [
    {"name": "wheel", "position": [1, 0], "components": [{"type": "CircleCollider2D", "radius": 0.3}]},
    {"name": "wedge", "components": [{"type": "PolygonCollider2D", "paths": [[[0, 0], [1, 0], [0, 1]]]}]},
    {"name": "rope", "components": [
      {"type": "DistanceJoint2D", "connectedBody": "", "distance": 2.5, "maxDistanceOnly": true,
       "autoConfigureDistance": false}]},
    {"name": "fan", "components": [
      {"type": "BoxCollider2D", "isTrigger": true},
      {"type": "AreaEffector2D", "forceAngle": 45, "forceMagnitude": 12, "colliderMask": 3}]}
  ]
})");
} // namespace

TEST_F(PhysicsTest, TemplatesConfigureEveryPhysicsComponent) {
    GameObject* original = engine.InstantiateJson(kCrate, "crate");
    GameObject* copy = engine.Instantiate(original);
    // The copy passes through the same checks as the original, so a field that Instantiate failed
    // to carry over would show on the second pass.
    for (GameObject* crate : {original, copy}) {
        auto* rb = crate->GetComponent<Rigidbody2D>();
        ASSERT_NE(rb, nullptr);
        EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
        EXPECT_EQ(rb->gravityScale(), -2.f);
        EXPECT_TRUE(rb->freezeRotation());
        EXPECT_EQ(rb->constraints(),
                  RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
        EXPECT_EQ(rb->mass(), 3.f);
        auto* box = crate->GetComponent<BoxCollider2D>();
        EXPECT_EQ(box->size(), Vector2(2, 0.5f));
        EXPECT_EQ(box->offset(), Vector2(0, 0.25f));
        EXPECT_TRUE(box->isTrigger());
        EXPECT_EQ(box->friction(), 0.f);
        EXPECT_EQ(box->attachedRigidbody(), rb);
        // The wheel has no body of its own and belongs to the root's. Its centre is at (1, 4) with
        // radius 0.3, so the point (1.2, 3.9) queried after the loop, about 0.22 away, hits it
        // while lying below the crate's box and wedge.
        auto* wheel = crate->transform()->Find("wheel")->gameObject()->GetComponent<CircleCollider2D>();
        EXPECT_EQ(wheel->radius(), 0.3f);
        EXPECT_EQ(wheel->attachedRigidbody(), rb);
        auto* wedge = crate->transform()->Find("wedge")->gameObject()->GetComponent<PolygonCollider2D>();
        EXPECT_EQ(wedge->points().size(), 3u);
        auto* joint = crate->transform()->Find("rope")->gameObject()->GetComponent<DistanceJoint2D>();
        // Compared with this tree's own body: a copy still joined to the original's body would
        // fail.
        EXPECT_EQ(joint->connectedBody(), rb) << "the reference points into its own tree";
        EXPECT_EQ(joint->distance(), 2.5f);
        EXPECT_TRUE(joint->maxDistanceOnly());
        auto* fan = crate->transform()->Find("fan")->gameObject()->GetComponent<AreaEffector2D>();
        EXPECT_EQ(fan->colliderMask, 3u);
        EXPECT_EQ(fan->forceMagnitude, 12.f);
        EXPECT_EQ(crate->GetComponentByName("Collider2D"), box) << "the base class is known by name";
    }
    // Both copies are in the world: the wheel of each is found there.
    EXPECT_EQ(world.OverlapPointAll({1.2f, 3.9f}).size(), 2u);
}

TEST_F(PhysicsTest, FaultyPhysicsContentNamesTheField) {
    json bad = kCrate;
    bad["components"][0]["bodyType"] = "Floaty";
    try {
        engine.InstantiateJson(bad, "bad crate");
        // Reached only if nothing was thrown; it also ends the test there.
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("bodyType"), std::string::npos) << e.what();
    }
    // A number where a name belongs, so the wrong type must be refused as well as an unknown name.
    // Only the exception type is checked here, not its text.
    bad["components"][0]["bodyType"] = 7;
    EXPECT_THROW(engine.InstantiateJson(bad, "bad crate"), ContentError);
}
