/*
 * Checks that colliders are solid where their shapes say, first in the splitting of paths and then
 * in a running world. Area and Convex judge the pieces from ConvexPieces with no world involved.
 * The fixture tests build objects, advance them with Steps, and compare point queries, bounds,
 * contact lists and logged callbacks with coordinates worked out by hand. Many queries follow a
 * setter with no step between, so they also require shape changes to show at once, while callback
 * counts are read after a step.
 */
#include <cmath>

#include "PhysicsFixture.h"

using namespace qx;

namespace {
// Shoelace sum: half the cross products of neighbouring corners, the last wrapping round to the
// first. The sign gives the winding, positive for counter-clockwise, and an empty path yields 0
// without reaching the modulo.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}
// Each three corners in a row must turn left or run straight; the small tolerance lets rounding on
// straight runs pass. A clockwise polygon fails, so this also depends on the winding.
bool Convex(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}
} // namespace

TEST(ConvexPiecesTest, SplitsPathsIntoSmallConvexPiecesOfTheSameArea) {
    std::vector<Vector2> gon12;
    // Steps of about 30 degrees put twelve corners on the unit circle. The shape is already
    // convex, but too many corners for one piece of eight, hence at least two pieces.
    for (int i = 0; i < 12; ++i)
        gon12.push_back({std::cos(i * 0.5236f), std::sin(i * 0.5236f)});
    struct Case {
        const char* name;
        std::vector<Vector2> path;
        float area; // expected total; 0 for nothing
        // A lower bound, so the splitter may cut more finely than needed.
        size_t minPieces;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.f, 1},
        {"square clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.f, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.f, 2},
        {"U shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5.f, 3},
        {"twelve corners", gon12, std::fabs(Area(gon12)), 2},
        {"repeated corners", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.f, 1},
        {"all on a line", {{0, 0}, {1, 0}, {2, 0}}, 0.f, 0},
        {"two points", {{0, 0}, {1, 1}}, 0.f, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pieces = ConvexPieces(c.path);
        EXPECT_GE(pieces.size(), c.minPieces);
        if (c.area == 0.f) {
            EXPECT_TRUE(pieces.empty());
        }
        float total = 0;
        for (auto& p : pieces) {
            // Box2D polygons hold eight corners by default, so a larger piece could not become one
            // fixture.
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(Convex(p));
            // The clockwise square has area -1 as given, yet its piece must come out positive.
            EXPECT_GT(Area(p), 0.f) << "counter-clockwise";
            total += Area(p);
        }
        EXPECT_NEAR(total, c.area, 1e-4f);
    }
    // A path that crosses itself cannot be split; its hull stands in.
    auto bowtie = ConvexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    // The crossing path's own signed area cancels to 0, while its hull is the 2 x 2 square of area
    // 4. The assert guards the index below.
    ASSERT_EQ(bowtie.size(), 1u);
    EXPECT_NEAR(Area(bowtie[0]), 4.f, 1e-4f);
}

TEST_F(PhysicsTest, MirroredSensorsSwapSides) {
    // The walls' inner faces are at x 0.65 and -0.65. A sensor 0.2 wide centred at 0.6 spans 0.5
    // to 0.7, so it reaches one wall and, mirrored, only the other.
    Tile("rightWall", {0.9f, 0}, {0.5f, 2});
    Tile("leftWall", {-0.9f, 0}, {0.5f, 2});
    for (bool byOffset : {true, false}) {
        SCOPED_TRACE(byOffset ? "collider offset" : "child position");
        GameObject* hero = Make("hero", {0, 0});
        Body(hero, RigidbodyType2D::Dynamic, 0.f);
        GameObject* figure = Make("figure", {0, 0}, hero->transform());
        GameObject* front = Make("front", byOffset ? Vector2{0, 0} : Vector2{0.6f, 0}, figure->transform());
        auto* sensor = Box(front, {0.2f, 1}, true, byOffset ? Vector2{0.6f, 0} : Vector2{0, 0});
        Steps(1);
        EXPECT_TRUE(sensor->IsTouchingLayers());
        std::vector<Collider2D*> touching;
        sensor->GetContacts(touching);
        ASSERT_EQ(touching.size(), 1u);
        EXPECT_EQ(touching[0]->gameObject()->name, "rightWall");

        figure->transform()->SetLocalScale({-1, 1, 1});
        // Read before the step: the bounds must already follow the new scale, whichever of the two
        // ways placed the sensor.
        EXPECT_NEAR(sensor->bounds().center.x, -0.6f, 1e-4f);
        Steps(1);
        sensor->GetContacts(touching);
        ASSERT_EQ(touching.size(), 1u);
        EXPECT_EQ(touching[0]->gameObject()->name, "leftWall");
        // The sensor now covers -0.7 to -0.5 and the wall ends at -0.65, so at x -0.6 only the
        // sensor can answer.
        EXPECT_EQ(world.OverlapPoint({-0.6f, 0.3f}, M({"Default"})), sensor);
        // The next pass puts its sensor at the same places, so this hero has to be gone first.
        Destroy(hero);
        Steps(1);
    }
}

TEST_F(PhysicsTest, ResizingAColliderKeepsItsContactsAndReachesFurther) {
    Tile("ground", {0, -0.5f}, {10, 1});
    Tile("wall", {3, 1}, {1, 2});
    GameObject* hero = Make("hero", {0, 0.05f});
    Body(hero, RigidbodyType2D::Dynamic, 0.f);
    GameObject* feet = Make("feet", {0, 0}, hero->transform());
    auto* sensor = Box(feet, {0.5f, 0.2f}, true);
    auto* log = feet->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_TRUE(sensor->IsTouching(world.OverlapPoint({0, -0.5f})));
    sensor->SetSize({1.3f, 0.2f});
    EXPECT_TRUE(sensor->IsTouchingLayers()) << "no gap right after the change";
    Steps(1);
    EXPECT_EQ(log->Count("TriggerEnter"), 1) << "the change is not a new contact";
    EXPECT_EQ(log->Count("TriggerExit"), 0);
    EXPECT_NEAR(sensor->bounds().size.x, 1.3f, 1e-5f);
    // Half of 5.2 is 2.6, just past the wall's near face at 2.5; the earlier width of 1.3 reached
    // only 0.65.
    sensor->SetSize({5.2f, 0.2f});
    Steps(1);
    std::vector<Collider2D*> contacts;
    EXPECT_EQ(sensor->GetContacts(contacts), 2) << "reaches the wall now";
    // Lifts the sensor to about y 3, above the wall's top at 2, so it leaves ground and wall
    // together and logs two exits.
    sensor->SetOffset({0, 3});
    Steps(1);
    EXPECT_FALSE(sensor->IsTouchingLayers());
    EXPECT_EQ(log->Count("TriggerExit"), 2);
}

TEST_F(PhysicsTest, DegenerateShapesTakeNoSpaceUntilTheyGrow) {
    GameObject* go = Make("flat", {0, 0});
    auto* box = Box(go, {0, 1});
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(0);
    Steps(1);
    EXPECT_EQ(world.OverlapPoint({0, 0}), nullptr);
    box->SetSize({1, 1});
    EXPECT_EQ(world.OverlapPoint({0.2f, 0}), box);
    circle->SetRadius(2);
    // The box ends at y 0.5, so at 1.8 only the grown circle can be found.
    EXPECT_EQ(world.OverlapPoint({0, 1.8f}), circle);
}

TEST_F(PhysicsTest, PolygonPathsAreSolidWhereTheyAreAndRebuiltWhenChanged) {
    GameObject* go = Make("shape", {0, 0});
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->SetPathCount(2);
    poly->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}); // an L
    poly->SetPath(1, {{5, 0}, {6, 0}, {5.5f, 1}});
    Steps(1);
    // The false points are near misses: the notch of the L, a spot inside the triangle's bounding
    // box but beyond its slanted side, and the gap between the two paths.
    struct Case {
        Vector2 p;
        bool inside;
    } cases[] = {{{0.5f, 1.5f}, true}, {{1.5f, 0.5f}, true},  {{1.5f, 1.5f}, false},
                 {{5.5f, 0.5f}, true}, {{5.1f, 0.9f}, false}, {{3, 0.5f}, false}};
    for (auto c : cases) {
        EXPECT_EQ(world.OverlapPoint(c.p) == poly, c.inside) << c.p.x << "," << c.p.y;
        EXPECT_EQ(poly->OverlapPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // Replacing one path must drop its old triangle and add the new square without a step.
    poly->SetPath(1, {{10, 0}, {11, 0}, {11, 1}, {10, 1}});
    EXPECT_EQ(world.OverlapPoint({5.5f, 0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({10.5f, 0.5f}), poly);
    // A crate dropped into the L's corner rests on its lower arm.
    GameObject* crate = Make("crate", {1.5f, 3});
    Box(crate, {0.8f, 0.8f});
    // Kept level, the crate spans x 1.1 to 1.9, clear of the upright arm. Its centre rests 0.4
    // above the lower arm's top at 1, and the check accepts 1.40 to 1.44.
    Body(crate)->SetFreezeRotation(true);
    Steps(90);
    EXPECT_NEAR(crate->transform()->position().y, 1.42f, 0.02f);
}

TEST_F(PhysicsTest, BoundsFollowRotationScaleAndOffset) {
    GameObject* go = Make("thing", {2, 3});
    go->transform()->SetEulerAngles({0, 0, 90});
    go->transform()->SetLocalScale({2, 1, 1});
    auto* box = Box(go, {1, 0.5f}, false, {0.5f, 0});
    Bounds2D b = box->bounds();
    // Local box 1 x 0.5 around (0.5, 0), stretched to 2 x 0.5 around (1, 0), then turned upright.
    EXPECT_NEAR(b.center.x, 2.f, 1e-4f);
    EXPECT_NEAR(b.center.y, 4.f, 1e-4f);
    EXPECT_NEAR(b.size.x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.size.y, 2.f, 1e-4f);
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.5f);
    EXPECT_NEAR(circle->bounds().size.x, 2.f, 1e-4f) << "a circle takes the larger scale";
    // The circle, of radius 1 around (2, 3), ends at y 4, while the box reaches up to 5.
    EXPECT_EQ(world.OverlapPoint({2.f, 4.9f}), box);
}

// Colliders destroyed mid-play leave their records to the next ones made: each new collider,
// whether of one fixture or of several, answers at its own places only, and the world's end frees
// every record once (the sanitizer build checks nothing leaks or is freed twice).
TEST_F(PhysicsTest, CollidersMadeAfterOthersWereDestroyedTakeTheirPlaceCleanly) {
    auto square = [](float x) { return std::vector<Vector2>{{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}; };
    // Path i is a unit square starting at x + 2i, so a collider's pieces have empty gaps between
    // them and each can be probed separately.
    auto pieces = [&](const std::string& name, float x, int paths) {
        auto* poly = Make(name, {0, 0})->AddComponent<PolygonCollider2D>();
        poly->SetPathCount(paths);
        for (int i = 0; i < paths; ++i)
            poly->SetPath(i, square(x + 2.f * static_cast<float>(i)));
        return poly;
    };
    auto tile = [&](const std::string& name, float x) { return Box(Make(name, {x + 0.5f, 0.5f}), {1, 1}); };
    std::vector<Collider2D*> gone = {pieces("p1", 0, 3), tile("t1", 20), pieces("p2", 40, 2)};
    Collider2D* kept = pieces("p3", 60, 2);
    Steps(1);
    for (Collider2D* c : gone)
        engine.DestroyImmediate(c->gameObject());
    Steps(1);
    Collider2D* wide = pieces("p4", 80, 3);
    Collider2D* small = tile("t2", 100);
    Collider2D* pair = pieces("p5", 120, 2);
    Steps(1);
    // Counts colliders, not pieces: p3, p4, t2 and p5 have eight pieces between them.
    EXPECT_EQ(world.ColliderCount(), 4);
    // Probes the places of destroyed colliders, the pieces of living ones, and spots just past
    // them. At 124.5 a third piece would show if the two-piece p5 had kept one from an earlier
    // collider.
    struct Case {
        float x;
        Collider2D* expected;
    } cases[] = {{0.5f, nullptr}, {4.5f, nullptr}, {20.5f, nullptr}, {42.5f, nullptr}, {60.5f, kept},
                 {62.5f, kept},   {80.5f, wide},   {84.5f, wide},    {82.5f, wide},    {100.5f, small},
                 {120.5f, pair},  {122.5f, pair},  {101.5f, nullptr}, {124.5f, nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(world.OverlapPoint({c.x, 0.5f}), c.expected) << c.x;
    // Fewer pieces, then more again: the rest of the fixtures stay where they were.
    static_cast<PolygonCollider2D*>(wide)->SetPathCount(1);
    EXPECT_EQ(world.OverlapPoint({82.5f, 0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({80.5f, 0.5f}), wide);
    // Index 3 lies beyond the single path left, so setting it grows the list and leaves the paths
    // between empty.
    static_cast<PolygonCollider2D*>(wide)->SetPath(3, square(86));
    EXPECT_EQ(world.OverlapPoint({80.5f, 0.5f}), wide);
    EXPECT_EQ(world.OverlapPoint({86.5f, 0.5f}), wide);
    EXPECT_EQ(world.OverlapPoint({84.5f, 0.5f}), nullptr) << "paths 1 and 2 are empty";
}
