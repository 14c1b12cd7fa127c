// Static tiles share bodies by region, attached once their parenting has settled, yet each keeps its
// own collider for callbacks, triggers and enabling.
#include "PhysicsFixture.h"
#include "platform/Log.h"

using namespace qx;

TEST_F(PhysicsTest, TilesShareBodiesAndKeepTheirOwnContacts) {
    std::vector<BoxCollider2D*> floor;
    for (int i = 0; i < 64; ++i)
        floor.push_back(Tile(std::string("t").append(std::to_string(i)), {static_cast<float>(i) + 0.5f, -0.5f}));
    EXPECT_LE(world.BodyCount(), 3); // two regions of 32 tiles, and at most one more at a border
    GameObject* box = Make("box", {10.5f, 0.45f});
    Box(box, {0.9f, 0.9f});
    Body(box);
    auto* seen = floor[10]->gameObject()->AddComponent<ContactLog>();
    auto* other = floor[40]->gameObject()->AddComponent<ContactLog>();
    Steps(10);
    EXPECT_EQ(seen->Count("CollisionEnter"), 1);
    EXPECT_EQ(other->Count("CollisionEnter"), 0);
    EXPECT_TRUE(floor[10]->IsTouching(box->GetComponent<BoxCollider2D>()));
    EXPECT_FALSE(floor[12]->IsTouching(box->GetComponent<BoxCollider2D>()));

    // Switched off at run time: the box falls through that tile alone.
    floor[10]->SetEnabled(false);
    Steps(30);
    EXPECT_EQ(seen->Count("CollisionExit"), 1);
    EXPECT_LT(box->transform()->position().y, -0.5f);
    EXPECT_NE(world.OverlapPoint({11.5f, -0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({10.5f, -0.5f}), nullptr);

    // A tile made a trigger reports as one.
    floor[30]->SetIsTrigger(true);
    GameObject* ball = Make("ball", {30.5f, 1});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Body(ball);
    auto* zone = floor[30]->gameObject()->AddComponent<ContactLog>();
    Steps(20);
    EXPECT_EQ(zone->Count("TriggerEnter"), 1);
    EXPECT_EQ(zone->Count("CollisionEnter"), 0);
}

TEST_F(PhysicsTest, AMovedTileMovesAloneAndCarriesWhatStandsOnIt) {
    std::vector<BoxCollider2D*> floor;
    for (int i = 0; i < 8; ++i)
        floor.push_back(Tile(std::string("t").append(std::to_string(i)), {static_cast<float>(i) + 0.5f, -0.5f}));
    GameObject* box = Make("box", {3.5f, 0.45f});
    Box(box, {0.9f, 0.9f});
    Body(box);
    Steps(5);
    Transform* lift = floor[3]->transform();
    for (int i = 0; i < 30; ++i) {
        lift->SetPosition({3.5f, -0.5f + 0.05f * static_cast<float>(i + 1)});
        Steps(1);
    }
    EXPECT_NEAR(box->transform()->position().y, 0.45f + 1.5f, 0.1f);
    EXPECT_NE(world.OverlapPoint({3.5f, 1.f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({3.5f, -0.5f}), nullptr);
    EXPECT_NE(world.OverlapPoint({4.5f, -0.5f}), nullptr); // its neighbours stayed
}

// A level is built at the root and then placed and parented; the colliders join where they end up.
TEST_F(PhysicsTest, CollidersJoinTheBodyTheirSettledParentHas) {
    GameObject* crate = Make("crate", {0, 5});
    Rigidbody2D* rb = Body(crate);
    std::vector<Collider2D*> parts;
    for (int i = 0; i < 3; ++i) {
        GameObject* part = Make("part" + std::to_string(i), {50, 50});
        parts.push_back(Box(part, {0.5f, 0.5f}));
        part->transform()->SetParent(crate->transform());
        part->transform()->SetLocalPosition({static_cast<float>(i) * 0.5f, 0, 0});
    }
    Steps(1);
    EXPECT_EQ(rb->AttachedColliders().size(), 3u);
    for (Collider2D* c : parts)
        EXPECT_EQ(c->attachedRigidbody(), rb);
    EXPECT_EQ(world.OverlapPoint({50, 50}), nullptr);
}

// A parent chain thousands deep: each ancestor is looked at once for the whole chain.
TEST_F(PhysicsTest, DeepParentChainsAttachAndStep) {
    constexpr int kDepth = 4000;
    Transform* parent = nullptr;
    GameObject* top = nullptr;
    for (int i = 0; i < kDepth; ++i) {
        GameObject* go = Make("link", {static_cast<float>(i) * 0.01f, 0}, parent);
        Box(go, {0.1f, 0.1f});
        if (!top) top = go;
        parent = go->transform();
    }
    Body(top, RigidbodyType2D::Kinematic);
    Steps(2);
    EXPECT_EQ(top->GetComponent<Rigidbody2D>()->AttachedColliders().size(), static_cast<size_t>(kDepth));
    EXPECT_EQ(world.BodyCount(), 1);
}

// Thousands of blocks at one spot: Box2D would pair each with all the others.
TEST_F(PhysicsTest, AStackAtOneSpotIsCappedAndStillStopsWhatFalls) {
    LogCapture log;
    for (int i = 0; i < 3000; ++i)
        Tile("block", {0, 0});
    GameObject* ball = Make("ball", {0, 3});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Body(ball);
    Steps(60);
    EXPECT_NEAR(ball->transform()->position().y, 0.8f, 0.05f);
    int crowded = 0;
    for (const auto& l : log.Lines())
        crowded += l.text.find("colliders at one spot") != std::string::npos;
    EXPECT_EQ(crowded, 1);
}

// A scene going whole lets its tiles' shared bodies go at once; what is kept across the load, on the
// same region, stays solid, and nothing of the gone tiles is left to hit or to call back.
TEST_F(PhysicsTest, ASceneUnloadKeepsWhatStaysOnASharedRegion) {
    std::vector<BoxCollider2D*> floor;
    for (int i = 0; i < 16; ++i)
        floor.push_back(Tile(std::string("t").append(std::to_string(i)), {static_cast<float>(i) + 0.5f, -0.5f}));
    BoxCollider2D* kept = Tile("kept", {20.5f, -0.5f});
    DontDestroyOnLoad(kept->gameObject());
    GameObject* crate = Make("crate", {8.5f, 0.45f});
    Box(crate, {0.9f, 0.9f});
    Body(crate);
    GameObject* rider = Make("rider", {20.5f, 0.45f});
    Box(rider, {0.9f, 0.9f});
    Body(rider);
    DontDestroyOnLoad(rider);
    auto* log = rider->AddComponent<ContactLog>();
    Steps(10);
    ASSERT_NE(world.OverlapPoint({2.5f, -0.5f}), nullptr);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);

    engine.LoadSceneNow("Empty");
    EXPECT_EQ(world.OverlapPoint({2.5f, -0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({8.5f, 0.45f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({20.5f, -0.5f}), kept);
    Steps(30);
    EXPECT_NEAR(rider->transform()->position().y, 0.45f, 0.05f); // still standing on the kept tile
    EXPECT_EQ(log->Count("CollisionExit"), 0);

    // New tiles on the same region build a body of their own and collide as before.
    Tile("new", {2.5f, -0.5f});
    GameObject* ball = Make("ball", {2.5f, 1.f});
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    Body(ball);
    Steps(40);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.05f);
}

// Only what moved is looked at each step: a parent moved carries its child tiles, and a tile moved
// and destroyed before the step leaves nothing behind.
TEST_F(PhysicsTest, MovedTransformsAreSyncedOnceAndDestroyedOnesForgotten) {
    GameObject* group = Make("group", {0, 0});
    for (int i = 0; i < 4; ++i)
        Tile(std::string("g").append(std::to_string(i)), {static_cast<float>(i) + 0.5f, -0.5f})
            ->transform()->SetParent(group->transform());
    BoxCollider2D* gone = Tile("gone", {10.5f, -0.5f});
    Steps(2);
    group->transform()->SetPosition({0, 5});
    gone->transform()->SetPosition({11.5f, -0.5f});
    DestroyImmediate(gone->gameObject());
    Steps(1);
    EXPECT_NE(world.OverlapPoint({2.5f, 4.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({2.5f, -0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({11.5f, -0.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({10.5f, -0.5f}), nullptr);
    // Moved again later, after steps in which nothing moved.
    Steps(5);
    group->transform()->SetPosition({0, 8});
    Steps(1);
    EXPECT_NE(world.OverlapPoint({2.5f, 7.5f}), nullptr);
    EXPECT_EQ(world.OverlapPoint({2.5f, 4.5f}), nullptr);
}
