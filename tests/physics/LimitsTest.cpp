// Shapes, poses and numbers that Box2D would assert on (it keeps its assertions): each is clamped or
// refused before it gets there, with one log line naming the object, and the world steps on.
#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "platform/Log.h"

using namespace qx;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
int Mentions(const LogCapture& log, const std::string& name) {
    int n = 0;
    for (const auto& l : log.Lines())
        n += l.text.find("physics: ") != std::string::npos && l.text.find("'" + name + "'") != std::string::npos;
    return n;
}
} // namespace

class LimitsTest : public PhysicsTest {
protected:
    LogCapture log;
    GameObject* Crate(const std::string& name, Vector2 at, Vector2 size, float angle = 0) {
        GameObject* go = Make(name, at);
        go->transform()->SetEulerAngles({0, 0, angle});
        Box(go, size);
        Body(go);
        return go;
    }
    GameObject* Ball(const std::string& name, Vector2 at, float radius) {
        GameObject* go = Make(name, at);
        go->AddComponent<CircleCollider2D>()->SetRadius(radius);
        Body(go);
        return go;
    }
};

TEST_F(LimitsTest, HugeShapesAreCutToSizeAndTheWorldStepsOn) {
    Tile("floor", {0, -1}, {20, 1});
    GameObject* ball = Ball("ball", {0, 5}, 1e38f);
    GameObject* block = Crate("block", {0, 10}, {1e38f, 1e38f}, 1);
    GameObject* ground = Make("ground", {3, 0});
    ground->transform()->SetEulerAngles({0, 0, 1});
    Box(ground, {kInf, 1e38f});
    // A crate of that size and two balls at one spot: they are pushed out, never to a non-finite place.
    GameObject* crate = Crate("crate", {50, 0}, {1e38f, 1e38f});
    GameObject* b1 = Ball("b1", {50, 0}, 0.5f);
    GameObject* b2 = Ball("b2", {50, 0}, 0.5f);
    Steps(30);
    for (GameObject* go : {ball, block, crate, b1, b2})
        EXPECT_TRUE(Finite(go->transform()->position())) << go->name;
    // A body made where they ended up is fine too.
    Ball("late", {b1->transform()->position().x, b1->transform()->position().y}, 0.5f);
    Steps(2);
    for (const char* name : {"ball", "block", "ground", "crate"})
        EXPECT_EQ(Mentions(log, name), 1) << name;
    EXPECT_EQ(Mentions(log, "b1"), 0);
    // Cut, not dropped: the huge ball is still there to be hit.
    EXPECT_NE(world.OverlapPoint({0, 1000}), nullptr);
}

TEST_F(LimitsTest, ShapesWithNoAreaOrNoNumbersAreRefused) {
    struct Case {
        const char* name;
        std::vector<Vector2> path;
    } cases[] = {
        {"coincident", {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"sliver", {{0, 0}, {1, 0}, {0.5f, 1e-7f}}},
        {"nan", {{0, 0}, {1, 0}, {kNaN, 1}}},
        {"infinite", {{0, 0}, {kInf, 0}, {0, 1}}},
        {"two", {{0, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        GameObject* go = Make(c.name, {0, 0});
        go->AddComponent<PolygonCollider2D>()->SetPoints(c.path);
        Body(go);
    }
    // Many corners on a circle: split into pieces of at most eight.
    GameObject* round = Make("round", {40, 0});
    round->AddComponent<PolygonCollider2D>()->CreatePrimitive(5000, {2, 2});
    Body(round);
    Steps(5);
    EXPECT_EQ(world.OverlapPoint({0.3f, 0.3f}), nullptr);
    EXPECT_NE(world.OverlapPoint({round->transform()->position().x, round->transform()->position().y}),
              nullptr);
    EXPECT_TRUE(Finite(round->transform()->position()));
}

TEST_F(LimitsTest, PosesBeyondTheWorldStayAtItsEdge) {
    const struct {
        const char* name;
        float x, angle;
    } cases[] = {{"far", 1e30f, 0}, {"nanx", kNaN, 0}, {"infx", -kInf, 0}, {"nanangle", 0, kNaN}};
    for (const auto& c : cases) {
        GameObject* go = Crate(c.name, {c.x, 0}, {1, 1});
        go->transform()->SetEulerAngles({0, 0, c.angle});
        Tile(std::string("tile-") + c.name, {c.x, 3});
    }
    Steps(3);
    // Moved there later, at run time.
    GameObject* mover = Crate("mover", {0, 0}, {1, 1});
    Steps(1);
    mover->transform()->SetPosition({kInf, kNaN});
    Steps(3);
    for (const auto& c : cases) {
        EXPECT_EQ(Mentions(log, c.name), 1) << c.name;
        EXPECT_EQ(Mentions(log, std::string("tile-") + c.name), c.x == 0 ? 0 : 1) << c.name;
    }
    EXPECT_EQ(Mentions(log, "mover"), 1);
    EXPECT_TRUE(Finite(engine.Find("far")->transform()->position()));
}

// A small collider far from its body's origin: Box2D's float inertia about the centre comes out zero.
TEST_F(LimitsTest, SmallCollidersFarFromTheirBodyAddAndLeaveSafely) {
    GameObject* holder = Make("holder", {0, 0});
    Rigidbody2D* rb = Body(holder, RigidbodyType2D::Dynamic, 0);
    rb->SetUseAutoMass(true);
    std::vector<GameObject*> parts;
    for (int i = 0; i < 4; ++i) {
        GameObject* part = Make("part" + std::to_string(i), {9000.f + static_cast<float>(i) * 0.05f, 0},
                                holder->transform());
        Box(part, {0.02f, 0.02f});
        parts.push_back(part);
    }
    Steps(2);
    EXPECT_GT(rb->mass(), 0.f);
    engine.DestroyImmediate(parts[0]);
    Steps(1);
    rb->SetEnabled(false); // the colliders go static, one by one
    rb->SetEnabled(true);
    Steps(1);
    rb->SetUseAutoMass(false);
    rb->SetMass(3);
    Steps(1);
    EXPECT_FLOAT_EQ(rb->mass(), 3.f);
    EXPECT_TRUE(Finite(holder->transform()->position()));
    engine.DestroyImmediate(holder);
    Steps(1);
    EXPECT_EQ(world.BodyCount(), 0);
}

TEST_F(LimitsTest, BadNumbersFromGameCodeAreTamed) {
    Tile("floor", {0, -1}, {20, 1});
    GameObject* go = Crate("box", {0, 1}, {1, 1});
    auto* rb = go->GetComponent<Rigidbody2D>();
    go->GetComponent<BoxCollider2D>()->SetDensity(kInf);
    go->GetComponent<BoxCollider2D>()->SetFriction(kNaN);
    rb->SetUseAutoMass(true);
    rb->SetDrag(-5);
    rb->SetAngularDrag(kNaN);
    rb->SetGravityScale(kNaN);
    rb->SetVelocity({kNaN, kInf});
    rb->SetAngularVelocity(kInf);
    rb->AddForce({kInf, 0});
    rb->AddForceAtPosition({1, 1}, {kNaN, 0});
    rb->AddTorque(kNaN);
    world.SetGravity({kNaN, -30});
    Steps(5);
    EXPECT_TRUE(Finite(go->transform()->position()));
    EXPECT_TRUE(std::isfinite(rb->velocity().x) && std::isfinite(rb->velocity().y));
    GameObject* k = Make("kinematic", {0, 5});
    Box(k, {1, 1});
    Body(k, RigidbodyType2D::Kinematic)->MovePosition({kNaN, kInf});
    Steps(2);
    EXPECT_TRUE(Finite(k->transform()->position()));
    // Queries with no numbers find nothing and do not reach Box2D.
    EXPECT_FALSE(world.Raycast({kNaN, 0}, {1, 0}).collider);
    EXPECT_FALSE(world.Raycast({0, 0}, {kNaN, 0}).collider);
    EXPECT_EQ(world.OverlapCircle({0, 0}, kNaN), nullptr);
    EXPECT_EQ(world.OverlapBox({kInf, 0}, {1, 1}, 0), nullptr);
    EXPECT_EQ(world.OverlapPoint({kNaN, kNaN}), nullptr);
    EXPECT_NE(world.Raycast({0, 10}, {0, -1}, kInf).collider, nullptr);
}
