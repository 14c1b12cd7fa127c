/*
 * Builds small scenes, runs them for a fixed number of steps and compares the contact callbacks
 * that components recorded with expected lists or counts. ContactLog writes entries such as
 * zone.TriggerEnter:body into a shared sink, or CollisionEnter:ground into its own events, so both
 * order and number can be checked. The table tests make a new Engine per case, so that switches
 * set in one case can't reach the next; the others use the engine and world of PhysicsTest. Where
 * a contact is changed while it lasts, the scene first runs until the contact exists.
 */
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorldImpl.h"

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
int CountOf(const Strings& s, const std::string& what) {
    return static_cast<int>(std::count(s.begin(), s.end(), what));
}

// How many Stay entries there are depends on how many steps a contact lasts. With those dropped
// and the order kept, the enters and exits left can be compared with an exact list.
Strings WithoutStays(const Strings& s) {
    Strings out;
    for (auto& e : s)
        if (e.find("Stay") == std::string::npos) out.push_back(e);
    return out;
}

class Thrower : public Component {
public:
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("thrown on contact"); }
};

class DestroyOtherOnEnter : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override { DestroyImmediate(other->gameObject()); }
};
} // namespace

TEST_F(PhysicsTest, TriggerEnterAndExitComeOnceHoweverTheOverlapEnds) {
    struct Case {
        const char* name;
        std::function<void(GameObject* zone, GameObject* body)> end; // null: the body flies through
        // Exits expected on each side. A side whose object was deactivated or destroyed hears
        // nothing more, while its partner still gets its exit; disabling just a collider or the
        // Rigidbody2D leaves both objects active, so both get one.
        int zoneExit, bodyExit;
    } cases[] = {
        {"flies through", nullptr, 1, 1},
        {"zone collider disabled",
         [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetEnabled(false); }, 1, 1},
        {"zone deactivated", [](GameObject* z, GameObject*) { z->SetActive(false); }, 0, 1},
        {"zone destroyed", [](GameObject* z, GameObject*) { Destroy(z); }, 0, 1},
        {"zone turned solid",
         [](GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetIsTrigger(false); }, 1, 1},
        {"body collider disabled",
         [](GameObject*, GameObject* b) { b->GetComponent<BoxCollider2D>()->SetEnabled(false); }, 1, 1},
        {"body body disabled",
         [](GameObject*, GameObject* b) { b->GetComponent<Rigidbody2D>()->SetEnabled(false); }, 1, 1},
        {"body destroyed", [](GameObject*, GameObject* b) { DestroyImmediate(b); }, 1, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the engine, so it is destroyed after it; the logs hold a pointer to this
        // list.
        Strings sink;
        Engine e;
        GameObject* zone = e.CreateGameObject("zone");
        zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        zone->AddComponent<ContactLog>()->sink = &sink;
        GameObject* body = e.CreateGameObject("body");
        body->transform()->SetPosition({c.end ? 0.2f : -3.f, 0});
        body->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* rb = body->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0);
        if (!c.end) rb->SetVelocity({6, 0});
        body->AddComponent<ContactLog>()->sink = &sink;
        e.RunFrames(c.end ? 5 : 60);
        if (c.end) {
            // Proves that the overlap was running before it is ended; otherwise an exit count of 0
            // could also mean that there was no contact.
            EXPECT_GT(CountOf(sink, "zone.TriggerStay:body"), 0);
            c.end(zone, body);
            e.RunFrames(5);
        }
        EXPECT_EQ(CountOf(sink, "zone.TriggerEnter:body"), 1);
        EXPECT_EQ(CountOf(sink, "body.TriggerEnter:zone"), 1);
        EXPECT_EQ(CountOf(sink, "zone.TriggerExit:body"), c.zoneExit);
        EXPECT_EQ(CountOf(sink, "body.TriggerExit:zone"), c.bodyExit);
        // Nothing about the trigger after its exit.
        size_t after = sink.size();
        e.RunFrames(10);
        // Looks at the entries added since the exit. The search is for Trigger alone, since a zone
        // turned solid may go on to report Collision entries for the same pair.
        for (size_t i = after; i < sink.size(); ++i)
            EXPECT_EQ(sink[i].find("Trigger"), std::string::npos) << sink[i];
    }
}

TEST_F(PhysicsTest, ContactKindSwitchReportsExitThenEnter) {
    Tile("ground", {0, -0.5f}, {10, 1});
    GameObject* box = Make("box", {0, 0.6f});
    Box(box, {1, 1});
    Body(box);
    auto* log = box->AddComponent<ContactLog>();
    Steps(30);
    // The collider stays the same and just its kind changes: the collision has to be closed with
    // an exit before the trigger enter of the same pair is reported.
    engine.Find("ground")->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Steps(60); // falls into the trigger ground and out below
    EXPECT_EQ(WithoutStays(log->events), (Strings{"CollisionEnter:ground", "CollisionExit:ground",
                                                  "TriggerEnter:ground", "TriggerExit:ground"}));
    EXPECT_LT(box->transform()->position().y, -1.f);
}

TEST_F(PhysicsTest, CallbacksReachBothObjectsAndTheBodysObjectButNotDisabledOnes) {
    GameObject* ground = Make("ground", {0, -0.5f});
    Box(ground, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    auto* mutedLog = ground->AddComponent<ContactLog>();
    mutedLog->SetEnabled(false);
    // Its place in the order matters: the thrower is added before lateLog, whose single enter
    // shows that the callbacks go on after the exception.
    ground->AddComponent<Thrower>();
    auto* lateLog = ground->AddComponent<ContactLog>();

    // The hero carries the body and its child feet the collider. One contact is thus reported to
    // both, but the ground sees feet as its partner, the object of the collider.
    GameObject* hero = Make("hero", {0, 2});
    Body(hero)->SetFreezeRotation(true);
    auto* heroLog = hero->AddComponent<ContactLog>();
    GameObject* feet = Make("feet", {0, 1.5f}, hero->transform());
    Box(feet, {1, 1});
    auto* feetLog = feet->AddComponent<ContactLog>();
    GameObject* idle = Make("idle", {0, 1.5f}, hero->transform());
    idle->SetActive(false);
    auto* idleLog = idle->AddComponent<ContactLog>();

    LogCapture capture;
    Steps(40);
    EXPECT_EQ(heroLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(feetLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(groundLog->events.front(), "CollisionEnter:feet");
    EXPECT_EQ(lateLog->Count("CollisionEnter"), 1) << "a throwing neighbour stops nobody";
    EXPECT_TRUE(mutedLog->events.empty());
    EXPECT_TRUE(idleLog->events.empty());
    EXPECT_TRUE(capture.Contains("thrown on contact"));
    EXPECT_TRUE(capture.Contains("OnCollisionEnter2D"));
    EXPECT_GT(heroLog->Count("CollisionStay"), 10);
}

TEST_F(PhysicsTest, CollisionCarriesTheOtherSideAndNormalsPointAtTheReceiver) {
    GameObject* ground = Make("ground", {0, -0.5f});
    auto* groundBox = Box(ground, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Lower edge at 3 - 0.5 = 2.5, ground top at 0: with a gravity of 30 the impact speed is the
    // root of 2 * 30 * 2.5 = 150, about 12.2.
    GameObject* box = Make("box", {0, 3});
    Box(box, {1, 1});
    auto* rb = Body(box);
    auto* boxLog = box->AddComponent<ContactLog>();
    // Keeps a copy of the collision beyond the callback, to show what can still be read
    // afterwards: the collider and body pointers can, the contact points can't.
    struct Probe : Component {
        Collision2D seen;
        void OnCollisionEnter2D(const Collision2D& c) override { seen = c; }
    };
    auto* probe = box->AddComponent<Probe>();
    Steps(40);
    ASSERT_FALSE(boxLog->enterNormals.empty());
    for (Vector2 n : boxLog->enterNormals)
        EXPECT_EQ(n, Vector2(0, 1));
    for (Vector2 n : groundLog->enterNormals)
        EXPECT_EQ(n, Vector2(0, -1));
    // Fell about 2.5 units: hit at some 12 units per second.
    EXPECT_GT(boxLog->enterVelocity.y, 10.f);
    // The velocity is that of the other side as seen by the receiver: the box falling at about -12
    // sees the ground coming at 0 - (-12) = 12, and the ground sees the box at -12.
    EXPECT_NEAR(groundLog->enterVelocity.y, -boxLog->enterVelocity.y, 1e-4f);
    EXPECT_EQ(probe->seen.collider, groundBox);
    EXPECT_EQ(probe->seen.otherCollider, box->GetComponent<BoxCollider2D>());
    EXPECT_EQ(probe->seen.rigidbody, nullptr);
    EXPECT_EQ(probe->seen.otherRigidbody, rb);
    EXPECT_EQ(probe->seen.gameObject, ground);
    EXPECT_EQ(probe->seen.contactCount(), 0) << "contact points only live inside the callback";
}

TEST_F(PhysicsTest, LayerAndPairSwitchesLetBodiesPass) {
    struct Case {
        const char* name;
        int boxLayer;
        // before runs when both colliders exist but no frame has run, so no contact has formed
        // yet; resting runs once the box lies on the ground and has to end a contact that exists.
        std::function<void(PhysicsWorld&, Collider2D*box, Collider2D*ground)> before, resting;
        bool passes;
    } cases[] = {
        {"layers collide", L("Hero"), nullptr, nullptr, false},
        {"content matrix", L("Ghost"), nullptr, nullptr, true},
        {"layer pair switched off", L("Hero"),
         [](PhysicsWorld& w, Collider2D*, Collider2D*) { w.IgnoreLayerCollision(L("Hero"), L("Default")); },
         nullptr, true},
        {"layer pair switched off while resting", L("Hero"), nullptr,
         [](PhysicsWorld& w, Collider2D*, Collider2D*) { w.IgnoreLayerCollision(L("Hero"), L("Default")); },
         true},
        {"layer pair off and on again", L("Hero"),
         [](PhysicsWorld& w, Collider2D*, Collider2D*) {
             w.IgnoreLayerCollision(L("Hero"), L("Default"));
             w.IgnoreLayerCollision(L("Hero"), L("Default"), false);
         },
         nullptr, false},
        {"pair ignored", L("Hero"),
         [](PhysicsWorld& w, Collider2D* b, Collider2D* g) { w.IgnoreCollision(b, g); }, nullptr, true},
        {"pair ignored while resting", L("Hero"), nullptr,
         [](PhysicsWorld& w, Collider2D* b, Collider2D* g) { w.IgnoreCollision(b, g); }, true},
        {"pair ignored and restored", L("Hero"),
         [](PhysicsWorld& w, Collider2D* b, Collider2D* g) {
             w.IgnoreCollision(b, g);
             w.IgnoreCollision(b, g, false);
         },
         nullptr, false},
        {"layer changed while resting", L("Hero"), nullptr,
         [](PhysicsWorld&, Collider2D* b, Collider2D*) { b->gameObject()->layer = L("Ghost"); }, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        PhysicsWorld& w = e.Module<PhysicsWorld>();
        GameObject* ground = e.CreateGameObject("ground");
        ground->transform()->SetPosition({0, -0.5f});
        auto* groundBox = ground->AddComponent<BoxCollider2D>();
        groundBox->SetSize({10, 1});
        GameObject* box = e.CreateGameObject("box");
        box->layer = c.boxLayer;
        // Ground top 0 plus half the box's height gives a rest height near 0.5. Starting at 0.51
        // lets the box settle within 20 frames, while 2 gives it a real fall onto the ground.
        box->transform()->SetPosition({0, c.resting ? 0.51f : 2.f});
        auto* boxCol = box->AddComponent<BoxCollider2D>();
        box->AddComponent<Rigidbody2D>();
        if (c.before) c.before(w, boxCol, groundBox);
        if (c.resting) {
            e.RunFrames(20);
            ASSERT_NEAR(box->transform()->position().y, 0.51f, 0.02f);
            c.resting(w, boxCol, groundBox);
        }
        e.RunFrames(60);
        // The ground reaches down to -0.5 - 0.5 = -1, so a centre below -1 means that the box went
        // through.
        EXPECT_EQ(box->transform()->position().y < -1.f, c.passes) << box->transform()->position().y;
    }
}

TEST_F(PhysicsTest, LayerSwitchesReadBack) {
    EXPECT_TRUE(world.GetIgnoreLayerCollision(L("Ghost"), L("Default")));
    EXPECT_FALSE(world.GetIgnoreLayerCollision(L("Hero"), L("Hero")));
    world.IgnoreLayerCollision(L("Hero"), L("Hero"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(L("Hero"), L("Hero")));
    EXPECT_EQ(world.GetLayerCollisionMask(L("Hero")) & M({"Hero"}), 0u);
    EXPECT_NE(world.GetLayerCollisionMask(L("Hero")) & M({"Default"}), 0u);
    auto* a = Tile("a", {0, 0});
    auto* b = Tile("b", {5, 0});
    world.IgnoreCollision(a, b);
    // Set as (a, b), read as (b, a), then cleared as (b, a): the order of the two colliders makes
    // no difference.
    EXPECT_TRUE(world.GetIgnoreCollision(b, a));
    world.IgnoreCollision(b, a, false);
    EXPECT_FALSE(world.GetIgnoreCollision(a, b));
}

// A collider going away takes its ignored pairs along and leaves the others' be, both when it is
// destroyed and when the pair is given back first.
TEST_F(PhysicsTest, IgnoredPairsGoWithTheirCollider) {
    auto* a = Tile("a", {0, 0});
    auto* b = Tile("b", {5, 0});
    auto* c = Tile("c", {10, 0});
    world.IgnoreCollision(a, b);
    world.IgnoreCollision(a, c);
    world.IgnoreCollision(b, c);
    world.IgnoreCollision(c, b); // already ignored
    // Four calls, three pairs: (c, b) is the same pair as (b, c). Giving back a-c leaves two,
    // destroying a takes a-b with it and leaves b-c, and destroying c empties both containers.
    EXPECT_EQ(world.Impl().ignoredPairs.size(), 3u);
    world.IgnoreCollision(a, c, false);
    engine.DestroyImmediate(a->gameObject());
    EXPECT_EQ(world.Impl().ignoredPairs.size(), 1u);
    EXPECT_TRUE(world.GetIgnoreCollision(b, c));
    engine.DestroyImmediate(c->gameObject());
    EXPECT_TRUE(world.Impl().ignoredPairs.empty());
    EXPECT_TRUE(world.Impl().ignoredWith.empty());
    // b ignores nothing now: a new partner collides as any other would.
    auto* d = Tile("d", {5, 0});
    EXPECT_FALSE(world.GetIgnoreCollision(b, d));
}

TEST_F(PhysicsTest, HeroesPassThroughEachOtherOnlyWhileTheRoomSaysSo) {
    for (bool intersect : {false, true}) {
        SCOPED_TRACE(intersect);
        Engine e;
        PhysicsWorld& w = e.Module<PhysicsWorld>();
        // With intersect true the layer keeps colliding with itself and the upper box comes to
        // rest on the kinematic lower one, near 1; with false the pair is ignored and the upper
        // box falls past it.
        w.IgnoreLayerCollision(L("Hero"), L("Hero"), !intersect);
        GameObject* lower = e.CreateGameObject("lower");
        lower->layer = L("Hero");
        lower->AddComponent<BoxCollider2D>();
        lower->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        GameObject* upper = e.CreateGameObject("upper");
        upper->layer = L("Hero");
        upper->transform()->SetPosition({0, 2});
        upper->AddComponent<BoxCollider2D>();
        upper->AddComponent<Rigidbody2D>();
        e.RunFrames(60);
        EXPECT_EQ(upper->transform()->position().y > 0.9f, intersect);
    }
}

TEST_F(PhysicsTest, DestroyingTheOtherInsideACallbackEndsThePairCleanly) {
    Strings sink;
    GameObject* zone = Make("zone", {0, 0});
    Box(zone, {1, 1}, true);
    zone->AddComponent<DestroyOtherOnEnter>();
    zone->AddComponent<ContactLog>()->sink = &sink;
    GameObject* body = Make("body", {0, 2});
    Box(body, {0.5f, 0.5f});
    Body(body);
    body->AddComponent<ContactLog>()->sink = &sink;
    Steps(60);
    EXPECT_EQ(engine.Find("body"), nullptr);
    // Both entries belong to the zone: its exit still names body although that object was
    // destroyed during the enter.
    EXPECT_EQ(WithoutStays(sink), (Strings{"zone.TriggerEnter:body", "zone.TriggerExit:body"}))
        << "the body heard of the zone before it went; it hears nothing after";
}

TEST_F(PhysicsTest, TearingTheEngineDownCallsNobodyBack) {
    Strings sink;
    {
        Engine e;
        GameObject* zone = e.CreateGameObject("zone");
        zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
        zone->AddComponent<ContactLog>()->sink = &sink;
        GameObject* body = e.CreateGameObject("body");
        body->AddComponent<BoxCollider2D>();
        body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        body->AddComponent<ContactLog>()->sink = &sink;
        e.RunFrames(3);
        // Drops the entries of the running overlap, so that whatever is in the list later came
        // from destroying the engine at the end of the block.
        sink.clear();
    }
    EXPECT_TRUE(sink.empty()) << sink.front();
}
