/*
 * Steps small scenes through the engine and compares positions, velocities and contacts with
 * numbers worked out by hand. The first test builds an engine for each case and measures a fall;
 * the others use the fixture's world and its helpers to make objects, colliders and bodies. The
 * expected figures rest on a gravity of 30 units/s² downwards and steps of 1/60 s. Changes to a
 * scene are followed by at least one step before their physical outcome is read.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace qx;

namespace {
// Steps of semi-implicit Euler (Box2D's integrator) until a body falling from rest covered `drop`.
int StepsToFall(float drop, float gravity) {
    // Velocity is updated before position, so n steps from rest cover g * dt² * n(n + 1) / 2. With
    // g = 30 and dt = 1/60 a drop of 9.98 needs n(n + 1) >= 2395.2: 48 * 49 = 2352 is too little,
    // 49 * 50 = 2450 is enough, so 49. Gravity must be positive, or a positive drop is never
    // reached.
    float dt = Time::fixedDeltaTime;
    for (int n = 1;; ++n)
        if (gravity * dt * dt * static_cast<float>(n * (n + 1)) * 0.5f >= drop) return n;
}
} // namespace

TEST_F(PhysicsTest, FallingBoxLandsWhenFreeFallSaysAndComesToRest) {
    struct Case {
        float drop;
        float gravityScale;
    } cases[] = {{10.f, 1.f}, {3.f, 1.f}, {4.f, 2.5f}, {6.f, -1.f}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "drop " << c.drop << " scale " << c.gravityScale);
        Engine e;
        PhysicsWorld& w = e.Module<PhysicsWorld>();
        // The side the box falls from. Multiplying by it mirrors the scene, so the same checks
        // serve the case with negative gravity scale.
        float up = c.gravityScale > 0 ? 1.f : -1.f;
        // Ground below (or a ceiling above, for inverted gravity) with its surface at y = 0.
        GameObject* ground = e.CreateGameObject("ground");
        ground->transform()->SetPosition({0, -0.5f * up});
        ground->AddComponent<BoxCollider2D>()->SetSize({20, 1});
        GameObject* box = e.CreateGameObject("box");
        // Half a unit is added for the box itself: a drop of 10 puts its centre at 10.5 and its
        // lower face at 10.
        box->transform()->SetPosition({0, up * (c.drop + 0.5f)});
        box->AddComponent<BoxCollider2D>();
        auto* rb = box->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(c.gravityScale);
        auto* log = box->AddComponent<ContactLog>();

        // The two shapes' skins meet 0.02 before the boxes do.
        int expected = StepsToFall(c.drop - 0.02f, 30.f * std::fabs(c.gravityScale));
        int landed = 0;
        // Stops at the first contact. Without one in 400 steps landed stays 0 and the comparison
        // below fails.
        for (int i = 1; i <= 400 && !landed; ++i) {
            e.Step();
            if (log->Count("CollisionEnter")) landed = i;
        }
        EXPECT_NEAR(landed, expected, 1);
        // Checked against the textbook time as well: a drop of 10 takes sqrt(20 / 30) = 0.816 s,
        // and 49 steps are 0.817 s.
        EXPECT_NEAR(landed * Time::fixedDeltaTime,
                    std::sqrt(2.f * c.drop / (30.f * std::fabs(c.gravityScale))), 2 * Time::fixedDeltaTime);
        e.RunFrames(60);
        // Distance between box and surface, positive on the side the box came from. Resting under
        // the ceiling at y = -0.5 also gives 0.
        float gap = up * (box->transform()->position().y - up * 0.5f);
        EXPECT_GE(gap, -0.01f);
        EXPECT_LE(gap, 0.03f);
        EXPECT_NEAR(rb->velocity().y, 0.f, 0.05f);
        // The scale belongs to the body and must leave the world's gravity alone.
        EXPECT_EQ(w.gravity(), Vector2(0, -30));
    }
}

TEST_F(PhysicsTest, WorldGravityCanBeChangedAtRunTime) {
    GameObject* box = Make("box", {0, 0});
    Box(box, {1, 1});
    auto* rb = Body(box);
    Steps(1);
    EXPECT_NEAR(rb->velocity().y, -30.f / 60.f, 1e-4f);
    world.SetGravity({10, 0});
    EXPECT_EQ(Physics2D::gravity(), Vector2(10, 0));
    Steps(1);
    EXPECT_NEAR(rb->velocity().x, 10.f / 60.f, 1e-4f);
    // The new gravity has no vertical part, so the 0.5 units/s gained in the first step stay as
    // they are.
    EXPECT_NEAR(rb->velocity().y, -30.f / 60.f, 1e-4f);
}

TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    GameObject* box = Make("box", {0, 0});
    Box(box, {1, 1});
    auto* rb = Body(box, RigidbodyType2D::Dynamic, 0.f);
    rb->SetVelocity({6, 0});
    Steps(10);
    // Ten steps at 6 units/s cover 10 * 6 / 60 = 1.
    EXPECT_NEAR(box->transform()->position().x, 1.f, 1e-4f);
    box->transform()->SetPosition({-5, 3});
    Steps(1);
    // The new place is taken over before the step moves the body, so one step of travel, 6 / 60 =
    // 0.1, is already added.
    EXPECT_NEAR(box->transform()->position().x, -5.f + 0.1f, 1e-4f);
    EXPECT_NEAR(box->transform()->position().y, 3.f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 6.f, 1e-4f);
    EXPECT_NEAR(rb->position().x, box->transform()->position().x, 1e-5f);
}

TEST_F(PhysicsTest, AngularVelocityTurnsTheTransformInDegreesPerSecond) {
    GameObject* wheel = Make("wheel", {0, 0});
    wheel->AddComponent<CircleCollider2D>();
    auto* rb = Body(wheel, RigidbodyType2D::Dynamic, 0.f);
    // Drag would slow the spin, and the wheel would fall short of 90 * 0.5 = 45 degrees after 30
    // steps.
    rb->SetAngularDrag(0);
    rb->SetAngularVelocity(90);
    Steps(30);
    EXPECT_NEAR(rb->angularVelocity(), 90.f, 1e-3f);
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 45.f, 0.01f);
    EXPECT_NEAR(rb->rotation(), 45.f, 0.01f);
    rb->SetFreezeRotation(true);
    Steps(30);
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 45.f, 0.01f) << "frozen";
}

TEST_F(PhysicsTest, BodyTypeSwitchesAtRunTime) {
    GameObject* box = Make("box", {0, 0});
    Box(box, {1, 1});
    auto* rb = Body(box);
    Steps(10);
    float vy = rb->velocity().y;
    // Ten steps of gravity give about -5; the looser limit only makes sure that there is a clear
    // speed to carry over.
    EXPECT_LT(vy, -4.f);

    rb->SetBodyType(RigidbodyType2D::Kinematic);
    float y0 = box->transform()->position().y;
    Steps(6);
    EXPECT_NEAR(rb->velocity().y, vy, 1e-4f) << "no gravity on a kinematic body";
    // The kinematic body keeps the speed it had while falling; six steps are 0.1 s.
    EXPECT_NEAR(box->transform()->position().y, y0 + vy * 0.1f, 1e-3f);

    rb->SetBodyType(RigidbodyType2D::Static);
    float y1 = box->transform()->position().y;
    Steps(6);
    EXPECT_FLOAT_EQ(box->transform()->position().y, y1);

    // Box2D clears the velocity of a body made static, so the fall starts again from rest: six
    // steps cover 30 / 3600 * 21 = 0.175, well over the limit below.
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    Steps(6);
    EXPECT_LT(box->transform()->position().y, y1 - 0.05f);
}

TEST_F(PhysicsTest, ImpulsesAndForcesActOnTheGivenMassWhateverTheSize) {
    struct Case {
        ForceMode2D mode;
        float size;
    } cases[] = {{ForceMode2D::Impulse, 1.f},
                 {ForceMode2D::Impulse, 3.f},
                 {ForceMode2D::Force, 1.f},
                 {ForceMode2D::Force, 3.f}};
    int i = 0;
    for (auto c : cases) {
        SCOPED_TRACE(i);
        // Ten units apart, so that even the boxes of size 3 do not touch one another.
        GameObject* box = Make("box" + std::to_string(i), {10.f * static_cast<float>(i), 50});
        ++i;
        Box(box, {c.size, c.size});
        auto* rb = Body(box, RigidbodyType2D::Dynamic, 0.f);
        // The mass is the same for both sizes, so a result that changed with the size would mean
        // that the collider's area had replaced it.
        rb->SetMass(2.f);
        EXPECT_FLOAT_EQ(rb->mass(), 2.f);
        // Impulse 4 on mass 2: 2 units/s at once. Force 120 on mass 2 for one step of 1/60 s: 1 unit/s.
        rb->AddForce({c.mode == ForceMode2D::Impulse ? 4.f : 120.f, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.mode == ForceMode2D::Impulse ? 2.f : 1.f, 1e-4f);
        // The force was given for one step only. Had it stayed, the second step would bring the
        // speed from 1 to 2.
        Steps(1);
        EXPECT_NEAR(rb->velocity().x, c.mode == ForceMode2D::Impulse ? 2.f : 1.f, 1e-4f)
            << "forces last one step";
    }
}

TEST_F(PhysicsTest, ConstraintsHoldPositionAndRotation) {
    struct Case {
        int constraints;
        bool xMoves, yMoves, turns;
    } cases[] = {{RigidbodyConstraints2D::None, true, true, true},
                 {RigidbodyConstraints2D::FreezePositionX, false, true, true},
                 {RigidbodyConstraints2D::FreezeRotation, true, true, false},
                 {RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation, false,
                  true, false},
                 {RigidbodyConstraints2D::FreezeAll, false, false, false}};
    int i = 0;
    for (auto c : cases) {
        SCOPED_TRACE(c.constraints);
        float x = 10.f * static_cast<float>(i++);
        GameObject* box = Make("box", {x, 0});
        Box(box, {1, 1});
        auto* rb = Body(box, RigidbodyType2D::Dynamic, 0.2f);
        rb->SetConstraints(c.constraints);
        for (int s = 0; s < 30; ++s) {
            // The push acts above the centre, so it both moves the box to the right and turns it,
            // while the weak gravity pulls it down. One setup thus tries the three freedoms at
            // once.
            rb->AddForceAtPosition({20, 0}, {x, 0.4f});
            Steps(1);
        }
        Vector3 p = box->transform()->position();
        // Comparing "did it move" with the expected answer fails in both directions: for a frozen
        // axis that moves and for a free one that stands still.
        EXPECT_EQ(std::fabs(p.x - x) > 0.05f, c.xMoves) << p.x;
        EXPECT_EQ(std::fabs(p.y) > 0.05f, c.yMoves) << p.y;
        // Folds the angle to its distance from zero, so that 359 degrees count as 1.
        float angle = std::fabs(Mathf::DeltaAngle(0.f, box->transform()->eulerAngles().z));
        EXPECT_EQ(angle > 1.f, c.turns) << angle;
    }
}

TEST_F(PhysicsTest, FrozenXIsNotPushedAside) {
    Tile("ground", {0, -0.5f}, {40, 1});
    GameObject* wall = Make("wall", {0, 0.5f});
    Box(wall, {1, 1});
    auto* wallBody = Body(wall);
    wallBody->SetConstraints(RigidbodyConstraints2D::FreezePositionX |
                             RigidbodyConstraints2D::FreezeRotation);
    GameObject* pusher = Make("pusher", {-2, 0.5f});
    Box(pusher, {1, 1});
    auto* rb = Body(pusher);
    rb->SetFreezeRotation(true);
    for (int s = 0; s < 90; ++s) {
        // The horizontal speed is renewed before each step so that contact and friction cannot
        // wear it down; the vertical part is kept for gravity.
        rb->SetVelocity({5, rb->velocity().y});
        Steps(1);
    }
    EXPECT_NEAR(wall->transform()->position().x, 0.f, 0.02f);
    // Two boxes of side 1 touch with their centres 1 apart, so the pusher stops near x = -1.
    // Unhindered, 90 steps at 5 units/s would take it to 5.5.
    EXPECT_LT(pusher->transform()->position().x, -0.95f);
}

TEST_F(PhysicsTest, KinematicPlatformCarriesItsColliderChildAndWhatRidesOnIt) {
    GameObject* platform = Make("platform", {0, 0});
    auto* rb = Body(platform, RigidbodyType2D::Kinematic);
    GameObject* deck = Make("deck", {0, 0.25f}, platform->transform());
    auto* deckBox = Box(deck, {6, 0.5f});
    // The deck's top is at 0.5 and half the crate is 0.5, so the crate starts 0.02 above it.
    GameObject* crate = Make("crate", {0, 1.02f});
    Box(crate, {1, 1});
    Body(crate);
    Steps(10);
    EXPECT_EQ(deckBox->attachedRigidbody(), rb);
    rb->SetVelocity({3, 0});
    Steps(60);
    EXPECT_NEAR(platform->transform()->position().x, 3.f, 1e-3f);
    EXPECT_NEAR(deck->transform()->position().x, 3.f, 1e-3f);
    EXPECT_EQ(world.OverlapPoint({3.f, 0.25f}), deckBox);
    // This point was on the deck at the start, when it reached from -3 to 3. After moving 3 units
    // it reaches from 0 to 6.
    EXPECT_EQ(world.OverlapPoint({-2.5f, 0.25f}), nullptr);
    // Friction takes the crate along.
    EXPECT_GT(crate->transform()->position().x, 2.f);
    EXPECT_NEAR(crate->transform()->position().y, 1.02f, 0.03f);
}

TEST_F(PhysicsTest, CollidersOfAMovedObjectWithoutBodyFollowIt) {
    GameObject* mover = Make("mover", {0, 0});
    GameObject* tile = Make("tile", {2, 0}, mover->transform());
    auto* box = Box(tile, {1, 1});
    GameObject* crate = Make("crate", {2, 1.02f});
    Box(crate, {1, 1});
    auto* crateBody = Body(crate);
    // One and a half seconds: Box2D puts a body to sleep after half a second of rest.
    Steps(90);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_FALSE(crateBody->IsAwake()) << "resting long enough to sleep";
    mover->transform()->SetPosition({0, 0.3f});
    Steps(1);
    // The tile now reaches from -0.2 to 0.8. The first point is only in the new place, the second
    // only in the old one.
    EXPECT_EQ(world.OverlapPoint({2, 0.7f}), box);
    EXPECT_EQ(world.OverlapPoint({2, -0.4f}), nullptr);
    // The tile rising into the sleeping crate wakes it and lifts it.
    Steps(30);
    // The crate rises by as much as the tile: 1.02 + 0.3.
    EXPECT_NEAR(crate->transform()->position().y, 1.32f, 0.03f);
}

TEST_F(PhysicsTest, ReparentingMovesAColliderOntoTheNewBody) {
    GameObject* loose = Make("loose", {0, 5});
    auto* box = Box(loose, {1, 1});
    GameObject* carrier = Make("carrier", {3, 5});
    Box(carrier, {1, 1});
    auto* rb = Body(carrier, RigidbodyType2D::Dynamic, 0.f);
    Steps(1);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // The object keeps its place in the world when it gets the new parent, so its collider is 3
    // units left of the carrier and is found there below.
    loose->transform()->SetParent(carrier->transform());
    rb->SetVelocity({0, -6});
    Steps(10);
    EXPECT_EQ(box->attachedRigidbody(), rb);
    // Ten steps at -6 units/s lower it by 1, from 5 to 4, together with the carrier.
    EXPECT_NEAR(loose->transform()->position().y, 4.f, 1e-3f);
    EXPECT_EQ(world.OverlapPoint({0, 4}), box);
    EXPECT_EQ(rb->AttachedColliders().size(), 2u);
}

TEST_F(PhysicsTest, DisabledBodyLeavesItsCollidersStaticAndComesBack) {
    GameObject* box = Make("box", {0, 5});
    auto* col = Box(box, {1, 1});
    auto* rb = Body(box);
    Steps(10);
    rb->SetEnabled(false);
    float y = box->transform()->position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(box->transform()->position().y, y);
    EXPECT_EQ(col->attachedRigidbody(), rb) << "still the body it would join";
    // With its body disabled the collider still answers queries; it only stops moving.
    EXPECT_NE(world.OverlapPoint({0, y}), nullptr);
    rb->SetEnabled(true);
    Steps(10);
    // From rest ten steps would cover only 30 / 3600 * 55 = 0.458. A fall of more than 0.5
    // therefore shows that the body came back with the speed it had before.
    EXPECT_LT(box->transform()->position().y, y - 0.5f);
}

TEST_F(PhysicsTest, InactiveObjectsTakeNoPartUntilActivated) {
    GameObject* holder = Make("holder", {0, 0});
    GameObject* box = Make("box", {0, 5}, holder->transform());
    Box(box, {1, 1});
    Body(box);
    // Switching off the parent is enough: the child has no body in the world and queries do not
    // find it.
    holder->SetActive(false);
    Steps(10);
    EXPECT_FLOAT_EQ(box->transform()->position().y, 5.f);
    EXPECT_EQ(world.OverlapPoint({0, 5}), nullptr);
    EXPECT_EQ(world.BodyCount(), 0);
    holder->SetActive(true);
    Steps(10);
    // The fall starts from rest on activation: 55 is 1 + 2 + ... + 10, which gives 0.458 units in
    // ten steps.
    EXPECT_NEAR(box->transform()->position().y, 5.f - 30.f / 3600.f * 55.f, 1e-3f);
}
