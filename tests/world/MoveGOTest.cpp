/*
 * Checks the path mover together with the reporter that tells riders how far a collider will move.
 * A mover publishes the displacement of its coming step and carries it out at the start of the
 * next one, and the reporter passes that on, adding the motion of enclosing movers. The tests
 * therefore compare a value read after one step with the position after the following step. Others
 * cover point lists that shrink or vanish, restarts, which colliders receive a reporter, and the
 * body a mover moves on.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/MoveGO.h"
#include "world/SimpleMove.h"
#include "world/TransformDeltaScr.h"

using qx::Vector3;

namespace {
// Length of one engine frame in seconds. A speed of 6 thus covers 0.1 units a step.
constexpr float kStep = 1.f / 60.f;

// Gives each test a fresh engine. Time is kept in statics, so it is reset before and after to stop
// one test's clock from reaching the next.
class MoveGOTest : public ::testing::Test {
protected:
    MoveGOTest() { qx::Time::Reset(); }
    ~MoveGOTest() override { qx::Time::Reset(); }
    qx::Engine engine;

    // A mover at `at` over the points, with a solid box so riders could stand on it.
    MoveGO* Mover(Vector3 at, std::vector<Vector3> points, int mode, float speed, qx::Transform* parent = nullptr) {
        qx::GameObject* go = engine.CreateGameObject("mover", parent);
        // Sets the world position even when there is a parent, while the path is followed in local
        // coordinates.
        go->transform()->SetPosition(at);
        go->AddComponent<qx::BoxCollider2D>();
        auto* m = go->AddComponent<MoveGO>();
        m->posQueue = std::move(points);
        m->mode = mode;
        m->speed = speed;
        reached.clear();
        m->onPointReach.AddListener([this](int i) { reached.push_back(i); });
        return m;
    }
    void Steps(int n) { engine.RunFrames(n); }
    static Vector3 Local(const MoveGO* m) { return m->transform()->localPosition(); }
    std::vector<int> reached;
};

// Compares x and y only; a difference in z goes unnoticed.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}
} // namespace

TEST_F(MoveGOTest, TheJumpBackIsPublishedWholeSoRidersJumpWithThePlatform) {
    // Mode 3 jumps from the last point back to point 0. The two units to point 2 take about 20
    // steps at 0.1 each, so 40 steps are enough to see the jump.
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 3, 6);
    bool jumped = false;
    for (int i = 0; i < 40 && !jumped; ++i) {
        Steps(1);
        const Vector3 published = m->GetNowDelta();
        // An ordinary step publishes 0.1 at most, so only the jump can go below -1.
        if (published.x > -1) continue;
        jumped = true;
        // All the way back from point 2 to point 0, plus the first step toward point 1, which
        // the mover carries out at the start of its next step.
        EXPECT_NEAR(published.x, -2 + 6 * kStep, 1e-4);
        // The published -1.9 is now carried out: from x = 2 the mover lands at 0.1, not at 0.
        Steps(1);
        ExpectNear(Local(m), {6 * kStep, 0, 0});
    }
    EXPECT_TRUE(jumped);
}

TEST_F(MoveGOTest, PointListsThatShrinkOrAreMissingNeverReadOutOfRange) {
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 2, 6);
    // The index is put on the last of four points so that shrinking the list to two leaves it past
    // the end.
    m->Index = 3;
    Steps(2);
    m->posQueue->resize(2); // a point setter removed points under the index
    Steps(20);
    EXPECT_GE(m->Index, 0);
    EXPECT_LT(m->Index, 2);
    // With two points left the path runs from x = 0 to 1, so a mover still heading for a removed
    // point would overshoot this.
    EXPECT_LE(Local(m).x, 1.0001f);
    m->posQueue->clear();
    Steps(3);
    EXPECT_EQ(m->GetNowDelta(), Vector3{});
    // A missing point is reported as null, so callers have to check the result before using it.
    EXPECT_EQ(m->Point(0), nullptr);
    // On an empty list these calls have nothing to work with and must simply return, also for
    // indexes such as 5 and 7 that no list here ever had.
    m->TrySetStartIndex();
    m->TeleportToTheEnd();
    EXPECT_FALSE(m->isHere(5, true));
    m->RevertMovePointToNewLocalsCords(7);

    // A circle without the points it needs stays where it is.
    MoveGO* c = Mover({5, 5, 0}, {}, 5, 1);
    c->Index = 2;
    Steps(10);
    ExpectNear(Local(c), {5, 5, 0});
    // Taking the list away altogether is a different state from an empty list, and the circle has
    // to stand still in both.
    c->posQueue.reset();
    Steps(2);
    ExpectNear(Local(c), {5, 5, 0});
}

TEST_F(MoveGOTest, ARestartPutsItBackAndKeepsTheWalkingDirection) {
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2, 6);
    // At 0.1 a step the mover needs about 20 steps to reach x = 2, so after 35 it is roughly at
    // 0.5 and walking back.
    Steps(35); // on its way back
    EXPECT_EQ(m->index_dir, -1);
    m->Refresh();
    ExpectNear(Local(m), {0, 0, 0});
    EXPECT_EQ(m->Index, 0);
    // Position and index go back to the start, but the direction does not: anyone relying on a
    // restart to walk forwards has to set it separately.
    EXPECT_EQ(m->index_dir, -1);
    // A mover given its points after it started restarts at its own speed, not at rest.
    MoveGO* late = Mover({10, 0, 0}, {}, 1, 3);
    late->posQueue.reset();
    // This step lets the mover start while it has no list, so its speed must be remembered even
    // then. Otherwise the restart below would begin at 0 instead of 3.
    Steps(1);
    late->posQueue = std::vector<Vector3>{{10, 0, 0}, {12, 0, 0}};
    late->Refresh();
    EXPECT_FLOAT_EQ(late->speed, 3);
}

TEST_F(MoveGOTest, CollidersGetTheirDisplacementReporterByTheNestingRules) {
    MoveGO* outer = Mover({0, 0, 0}, {{0, 0, 0}, {4, 0, 0}}, 2, 2);
    qx::Transform* root = outer->transform();
    // Makes a child with a box collider. The active flag is set before the collider is added, so a
    // sleeping child is never awake with one.
    auto child = [&](const char* name, qx::Transform* parent, bool trigger, bool active = true) {
        qx::GameObject* go = engine.CreateGameObject(name, parent);
        go->SetActive(active);
        go->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(trigger);
        return go;
    };
    qx::GameObject* solid = child("solid", root, false);
    qx::GameObject* zone = child("zone", root, true);
    qx::GameObject* asleep = child("asleep", root, false, false);
    qx::GameObject* grand = child("grand", solid->transform(), false);
    MoveGO* inner = Mover({1, 0, 0}, {{0, 0, 0}, {0, 2, 0}}, 2, 3, root);
    // Gives the movers time to start and hand out reporters before anything is looked up.
    Steps(2);
    EXPECT_EQ(zone->GetComponent<TransformDeltaScr>(), nullptr);
    EXPECT_EQ(asleep->GetComponent<TransformDeltaScr>(), nullptr);
    ASSERT_NE(solid->GetComponent<TransformDeltaScr>(), nullptr);
    EXPECT_EQ(solid->GetComponent<TransformDeltaScr>()->bms.get(), outer);
    // The search goes below direct children: `grand` hangs under `solid` and still reports for the
    // outer mover, while a nested mover reports for itself.
    EXPECT_EQ(grand->GetComponent<TransformDeltaScr>()->bms.get(), outer);
    EXPECT_EQ(inner->GetComponent<TransformDeltaScr>()->bms.get(), inner);

    // The nested mover's riders get both motions: exactly how far its collider moves.
    auto* tds = inner->GetComponent<TransformDeltaScr>();
    // The outer mover needs 120 steps for a leg of 4 units at speed 2 and the inner one 40 for 2
    // units at speed 3, so 200 steps include turns of both.
    for (int i = 0; i < 200; ++i) {
        // World position is used because it contains the parent's motion as well as the mover's
        // own.
        const Vector3 before = inner->transform()->position();
        Steps(1);
        SCOPED_TRACE(i);
        // The reporter runs first in a step: it tells the motion the movers then carry out.
        ExpectNear(tds->nowDelta, inner->transform()->position() - before, 1e-4f);
    }
}

TEST_F(MoveGOTest, AStoppedMoverAndAMarkerPublishNothingAndOwnMotionIsMeasured) {
    MoveGO* m = Mover({0, 0, 0}, {{0, 0, 0}, {4, 0, 0}}, 1, 2);
    Steps(5);
    m->stop();
    // Two steps pass so that a displacement published before the stop is used up.
    Steps(2);
    EXPECT_EQ(m->GetNowDelta(), Vector3{});
    EXPECT_EQ(m->GetComponent<TransformDeltaScr>()->nowDelta, Vector3{});

    qx::GameObject* marker = engine.CreateGameObject("marker");
    marker->AddComponent<qx::BoxCollider2D>();
    auto* simple = marker->AddComponent<SimpleMove>();
    // The test adds no reporter itself, yet reads one below, so SimpleMove has to bring it along.
    simple->GiveDeltaMove();
    Steps(2);
    EXPECT_EQ(marker->GetComponent<TransformDeltaScr>()->nowDelta, Vector3{});

    // A reporter with no mover measures its object's motion.
    qx::GameObject* cargo = engine.CreateGameObject("cargo");
    cargo->AddComponent<qx::BoxCollider2D>();
    auto* own = cargo->AddComponent<TransformDeltaScr>();
    // The first step gives the reporter a place to measure from; moving the cargo earlier would
    // leave nothing to compare.
    Steps(1);
    cargo->transform()->SetPosition({0.25f, 0, 0});
    Steps(1);
    ExpectNear(own->nowDelta, {0.25f, 0, 0});
    // 0.25 units in one step of 1/60 s is 15 units per second.
    EXPECT_NEAR(own->speed, 15, 1e-3);

    // One on an object without a collider goes away.
    auto* stray = engine.CreateGameObject("stray")->AddComponent<TransformDeltaScr>();
    qx::Ref<TransformDeltaScr> handle(stray);
    Steps(2);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(MoveGOTest, AMoverWithoutABodyMovesOnAKinematicOneAndKeepsABodyItWasGiven) {
    MoveGO* bare = Mover({0, 0, 0}, {{0, 0, 0}, {3, 0, 0}}, 0, 6);
    MoveGO* given = Mover({0, 5, 0}, {{0, 0, 0}, {3, 0, 0}}, 0, 6);
    // The body is added before the first step, so the mover finds it when it starts and must
    // neither replace it nor change its type.
    auto* own = given->gameObject()->AddComponent<qx::Rigidbody2D>();
    own->SetBodyType(qx::RigidbodyType2D::Dynamic);
    own->SetGravityScale(0);
    Steps(10);
    const auto bodies = bare->gameObject()->GetComponents<qx::Rigidbody2D>();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->bodyType(), qx::RigidbodyType2D::Kinematic);
    // Ten steps at 0.1 make about one unit; half of that leaves room for the starting step.
    EXPECT_GT(Local(bare).x, 0.5f) << "the path moves it";
    const auto kept = given->gameObject()->GetComponents<qx::Rigidbody2D>();
    ASSERT_EQ(kept.size(), 1u) << "no second body";
    EXPECT_EQ(kept[0], own);
    EXPECT_EQ(own->bodyType(), qx::RigidbodyType2D::Dynamic);
}
