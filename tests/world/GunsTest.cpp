/*
 * Tests guns and what they shoot, from choosing a direction to the bullet's end. Aim turns a
 * target, the local hero, a random range or the gun's own up into a velocity; Fire takes the next
 * copy from the gun's pool, launches it and schedules the following shot. Most firing tests
 * therefore cancel the pending call first and fire by hand, so they know which copy is in the air.
 * Plain bullets, bouncing balls, ricochets and laser shards are then stepped through physics until
 * they hit, explode or stick, and reused copies are checked for leftover state. Blasts come from a
 * separate shared pool, looked up by tag.
 */
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/MyPool.h"
#include "foundation/PoolManager.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "gameplay/HeroScr.h"
#include "platform/Storage.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AreaRig.h"
#include "world/BoomPool.h"
#include "world/BulletBall.h"
#include "world/BulletLaser.h"
#include "world/BulletRandomRec.h"
#include "world/BulletScr.h"
#include "world/GunScr.h"
#include "world/SceneMarkers.h"

// A bot body that only records the damage it takes.
class DamagedBody : public qx::Component, public IBody {
public:
    std::vector<int> damage;
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2, float) override {}
    // The body survives and just appends the argument, so the list's length is the number of hits.
    // The other setters do nothing, which leaves its movement to physics.
    void Kill(int kill_type_f) override { damage.push_back(kill_type_f); }
    void SetPosition(qx::Vector3) override {}
    void SetMinYSpeed(float) override {}
};
QX_COMPONENT(DamagedBody) {}

namespace {
class GunsTest : public AreaRig {
protected:
    // The rotation is in degrees, counterclockwise, with 0 shooting up: 90 shoots left and 180
    // down.
    GunScr* Gun(const char* path, float x, float y, float rotation = 0) {
        qx::GameObject* go = engine.Instantiate(path, qx::Vector3{x, y, 0});
        EXPECT_NE(go, nullptr);
        go->transform()->SetLocalEulerAngles({0, 0, rotation});
        auto* g = go->GetComponent<GunScr>();
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    // A bare gun with no pool, for its aiming alone.
    GunScr* BareGun(float x, float y, float rotation = 0) {
        qx::GameObject* go = engine.CreateGameObject("gun");
        go->transform()->SetPosition({x, y, 0});
        go->transform()->SetLocalEulerAngles({0, 0, rotation});
        return go->AddComponent<GunScr>();
    }
    // Publishes the spawned hero as the static PlayerGOscr instance, which is where guns find it.
    // A failed ASSERT leaves just this helper, not the calling test.
    void LocalHero(float x, float y) {
        Spawn(x, y);
        PlayerGOscr::instance = hero->gameObject()->GetComponentInParent<PlayerGOscr>();
        ASSERT_TRUE(PlayerGOscr::instance);
    }
    PoolManager* Booms(int size) { return BoomPool(engine, size); }
    // Returns the first blast in use, or null when none is showing. Entries are checked for null
    // first, as a pooled object may have been destroyed.
    static qx::GameObject* ActiveBoom(PoolManager* m) {
        for (auto& b : m->poolDictionary["boom_1"])
            if (b && b->activeSelf()) return b.get();
        return nullptr;
    }
};

// The tolerance absorbs rounding in blended colours, and EXPECT lets all four channels be reported
// together.
void ExpectColor(qx::Color got, qx::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-5) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}
} // namespace

TEST_F(GunsTest, WithNothingToAimAtAGunShootsAlongItsOwnUp) {
    struct Case {
        float rotation;
        qx::Vector2 shot;
    };
    // Up turned by r degrees is (-sin r, cos r). At 30 degrees and speed 4 that gives (-2,
    // 3.4641).
    const Case cases[] = {{0, {0, 4}}, {90, {-4, 0}}, {180, {0, -4}}, {-90, {4, 0}}, {30, {-2, 3.4641016f}}};
    for (const Case& c : cases) {
        GunScr* g = BareGun(3, 2, c.rotation);
        g->speed = 4;
        const qx::Vector2 v = g->Aim();
        EXPECT_NEAR(v.x, c.shot.x, 1e-4) << c.rotation;
        EXPECT_NEAR(v.y, c.shot.y, 1e-4) << c.rotation;
        // Falling back on its own direction must not leave a target behind, or later shots would
        // follow that instead.
        EXPECT_FALSE(g->target) << c.rotation;
    }
}

TEST_F(GunsTest, AnAimedGunPicksTheLocalHeroAndShootsAtItWithItsSpeed) {
    LocalHero(6, 10);
    GunScr* g = BareGun(3, 6, 90); // the gun's own rotation plays no part once it has a target
    g->speed = 2.5f;
    const qx::Vector2 v = g->Aim();
    EXPECT_NEAR(v.x, 1.5f, 1e-4); // (3, 4) scaled to length 2.5
    EXPECT_NEAR(v.y, 2.f, 1e-4);
    EXPECT_EQ(g->target.get(), hero->transform()) << "the hero is remembered";

    // A set target wins over the hero; a target on the gun itself gives no speed rather than NaN.
    qx::GameObject* mark = engine.CreateGameObject("mark");
    // Straight below the gun: the difference (0, -4) is scaled to (0, -2.5).
    mark->transform()->SetPosition({3, 2, 0});
    g->target = mark->transform();
    EXPECT_NEAR(g->Aim().x, 0.f, 1e-4);
    EXPECT_NEAR(g->Aim().y, -2.5f, 1e-4);
    // Exactly on the gun the difference has no length, so dividing by it has to be avoided. The
    // result is compared exactly with zero.
    mark->transform()->SetPosition({3, 6, 0});
    const qx::Vector2 none = g->Aim();
    EXPECT_EQ(none.x, 0.f);
    EXPECT_EQ(none.y, 0.f);
}

TEST_F(GunsTest, TheAxisGunShootsTowardItsAimPointEvenWithTheHeroAround) {
    LocalHero(-5, -5);
    // Turned by 90 the gun's own up points to -x, and the hero stands below and to the left. The
    // shot still goes along +y, so neither of them decides it.
    GunScr* g = Gun("guns/axis", 1, 1, 90);
    ASSERT_TRUE(g->target);
    const qx::Vector2 v = g->Aim();
    EXPECT_NEAR(v.x, 0.f, 1e-4);
    EXPECT_NEAR(v.y, g->speed, 1e-4);
}

TEST_F(GunsTest, ARandomGunShootsWithinItsRangesAtExactlyItsSpeed) {
    LocalHero(0, 10); // a random gun ignores the hero
    qx::Random::Seed(7);
    GunScr* g = BareGun(0, 0);
    g->gunMode = 1;
    g->speed = 3;
    // With y fixed at 0 the draw can only point left or right, and its size must not matter: a
    // draw of 0.2 still becomes a shot of (3, 0).
    g->RandomX = {-1, 1};
    g->RandomY = {0, 0};
    bool left = false, right = false;
    // Forty draws make it very unlikely that one side is missing, and the fixed seed makes the
    // outcome the same in each run.
    for (int i = 0; i < 40; ++i) {
        const qx::Vector2 v = g->Aim();
        EXPECT_NEAR(std::fabs(v.x), 3.f, 1e-4);
        EXPECT_EQ(v.y, 0.f);
        (v.x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left && right) << "both ways come up";
    EXPECT_FALSE(g->target);
}

TEST_F(GunsTest, FiringTakesPoolBulletsInTurnLaunchesThemAndKeepsFiring) {
    GunScr* g = Gun("guns/aimed", 0, 0);
    g->fireRate = 0.5f;
    g->speed = 4;
    // Drops the shot scheduled when the gun was enabled, so the one fired by hand is the first and
    // uses the pool's first copy.
    g->CancelInvoke();
    g->Fire();
    ASSERT_TRUE(g->bullet);
    qx::GameObject* first = g->bullet.get();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->position().x, 0.f);
    EXPECT_NEAR(first->GetComponent<qx::Rigidbody2D>()->velocity().y, 4.f, 1e-4);
    auto* gunCollider = g->GetComponent<qx::Collider2D>();
    // The pair is ignored because the bullet starts inside the gun's collider and would otherwise
    // hit it at once.
    EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(gunCollider, first->GetComponent<qx::Collider2D>()));
    // Fire schedules its own successor, which is why one call is enough to keep the gun going.
    EXPECT_TRUE(g->IsInvoking("Fire"));

    // The next delayed shot comes after fireRate and takes the next copy of the pool.
    Steps(static_cast<int>(std::ceil(0.5f / qx::Time::fixedDeltaTime)) + 1);
    ASSERT_TRUE(g->bullet);
    EXPECT_NE(g->bullet.get(), first);
    EXPECT_EQ(g->pool->GetPool()[1].get(), g->bullet.get());
    // The gun's own body does not stop its bullets; it flew on.
    EXPECT_TRUE(first->activeSelf());
    // Half a second at speed 4 is about 2 units, so 1.5 leaves room for a step or two.
    EXPECT_GT(first->transform()->position().y, 1.5f);
}

TEST_F(GunsTest, APlainBulletEndsInTheFirstSolidUnlessItGoesThrough) {
    qx::GameObject* wall = engine.CreateGameObject("wall");
    // The wall spans y from 3.5 to 4.5, straight above the gun, which has nothing to aim at and so
    // shoots up.
    wall->transform()->SetPosition({0, 4, 0});
    wall->AddComponent<qx::BoxCollider2D>()->SetSize({6, 1});
    for (bool penetrate : {false, true}) {
        GunScr* g = Gun("guns/aimed", 0, 0);
        g->CancelInvoke();
        g->speed = 10;
        // A fresh gun fires the pool's first copy, so the flag is set on that one before it is
        // launched.
        g->pool->GetPool()[0]->GetComponent<BulletScr>()->penetrate = penetrate;
        g->Fire();
        qx::GameObject* b = g->bullet.get();
        Steps(2);
        EXPECT_TRUE(b->activeSelf()) << "it leaves its own gun";
        Steps(40);
        EXPECT_EQ(b->activeSelf(), penetrate) << penetrate;
        // The next pass puts its gun in the same place, so this one must be gone first. Destroy is
        // carried out in the step below.
        engine.Destroy(g->gameObject());
        Steps(1);
    }
}

TEST_F(GunsTest, ThePlayersOwnAreasDoNotEndABullet) {
    qx::GameObject* area = engine.CreateGameObject("player area");
    // The box is built like the wall that stops a plain bullet in the test above; the tag is what
    // lets the bullet through.
    area->tag = "Player";
    area->transform()->SetPosition({0, 3, 0});
    area->AddComponent<qx::BoxCollider2D>()->SetSize({6, 1});
    GunScr* g = Gun("guns/aimed", 0, 0);
    g->CancelInvoke();
    g->speed = 10;
    g->Fire();
    qx::GameObject* b = g->bullet.get();
    Steps(30);
    EXPECT_TRUE(b->activeSelf());
    // The box ends at y = 3.5, so this shows that the bullet came out on the far side and was not
    // merely held inside it.
    EXPECT_GT(b->transform()->position().y, 4.f);
}

TEST_F(GunsTest, ABallDrawsTowardItsBlastColourAndExplodesOnItsLastBounce) {
    PoolManager* booms = Booms(2);
    GunScr* g = Gun("guns/ball", 2, 1);
    g->CancelInvoke();
    g->Fire();
    auto* ball = g->bullet->GetComponent<BulletBall>();
    ASSERT_NE(ball, nullptr);
    // The blend fractions and the loop of four harmless bounces below are written for exactly
    // five, so another value stops the test here.
    ASSERT_EQ(ball->maxJump, 5);
    const qx::Color start = ball->startColor, boom = ball->boomColor;
    ExpectColor(ball->sr->color, start, "fresh");
    for (int bounce = 1; bounce <= 4; ++bounce) {
        // The handler is called directly with an empty collision, which counts bounces without
        // physics. The second bounce, for example, gives a colour 2/5 of the way to the blast's.
        ball->OnCollisionEnter2D(qx::Collision2D{});
        ExpectColor(ball->sr->color, qx::Color::Lerp(start, boom, bounce / 5.f), "bounce");
        EXPECT_TRUE(ball->gameObject()->activeSelf()) << bounce;
        EXPECT_EQ(ActiveBoom(booms), nullptr) << bounce;
    }
    // Moved away from the gun at (2, 1), so the blast's position can only have come from the ball.
    ball->transform()->SetPosition({5, 7, 0});
    ball->OnCollisionEnter2D(qx::Collision2D{});
    ExpectColor(ball->sr->color, boom, "fifth bounce");
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    qx::GameObject* blast = ActiveBoom(booms);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->transform()->position().x, 5.f);
    EXPECT_EQ(blast->transform()->position().y, 7.f);

    // Reused, the ball starts over; the blast puts itself away.
    ball->gameObject()->SetActive(true);
    EXPECT_EQ(ball->counter, 0);
    ExpectColor(ball->sr->color, start, "reused");
    // A blast shows for 0.3 seconds; the two extra steps cover rounding the time down and the step
    // in which it goes.
    Steps(static_cast<int>(0.3f / qx::Time::fixedDeltaTime) + 2);
    EXPECT_EQ(ActiveBoom(booms), nullptr);
}

TEST_F(GunsTest, ABallBouncesOnRealGroundUntilItExplodes) {
    Booms(1);
    qx::GameObject* floor = engine.CreateGameObject("floor");
    floor->transform()->SetPosition({0, -2, 0});
    floor->AddComponent<qx::BoxCollider2D>()->SetSize({20, 1});
    // Turned by 180 the gun shoots down at the floor, whose top is at y = -1.5.
    GunScr* g = Gun("guns/ball", 0, 0, 180);
    g->CancelInvoke();
    g->Fire();
    auto* ball = g->bullet->GetComponent<BulletBall>();
    Steps(60);
    EXPECT_GE(ball->counter, 1);
    // A generous limit, as the time between bounces is up to physics. Steps taken after the
    // explosion change nothing, because the ball is inactive.
    Steps(60 * 20);
    EXPECT_FALSE(ball->gameObject()->activeSelf());
    // Equality also shows that no contact is counted after the last bounce.
    EXPECT_EQ(ball->counter, ball->maxJump);
}

TEST_F(GunsTest, ARicochetBouncesAwayFromWhatItHitsAtItsLaunchSpeedThenExplodes) {
    // Its bounces are random: a fixed seed makes every run take the same path.
    qx::Random::Seed(11);
    PoolManager* booms = Booms(1);
    struct Case {
        float rotation;      // the shot's direction
        qx::Vector2 wall;    // where the wall stands
        qx::Vector2 away;    // the axis it must come back along
    };
    // The wall stands where the shot goes, and the away axis points from it back to the gun: a
    // shot at 180 degrees meets a wall below and must return upward.
    const Case cases[] = {{180, {0, -3}, {0, 1}}, {0, {0, 3}, {0, -1}}, {90, {-3, 0}, {1, 0}}, {-90, {3, 0}, {-1, 0}}};
    for (const Case& c : cases) {
        qx::GameObject* wall = engine.CreateGameObject("wall");
        wall->transform()->SetPosition({c.wall.x, c.wall.y, 0});
        // The wall is long across the shot and thin along it, whichever way the gun faces.
        wall->AddComponent<qx::BoxCollider2D>()->SetSize(c.away.x != 0 ? qx::Vector2{1, 20} : qx::Vector2{20, 1});
        GunScr* g = Gun("guns/ricochet", 0, 0, c.rotation);
        g->CancelInvoke();
        g->speed = 6;
        g->Fire();
        auto* rec = g->bullet->GetComponent<BulletRandomRec>();
        ASSERT_NE(rec, nullptr);
        auto* rb = rec->GetComponent<qx::Rigidbody2D>();
        for (int i = 0; i < 120 && rec->counter == 0; ++i) Steps(1);
        ASSERT_EQ(rec->counter, 1) << c.rotation;
        // One more step, so that the velocity read is the one the bullet really flies with after
        // its bounce.
        Steps(1);
        const qx::Vector2 v = rb->velocity();
        EXPECT_NEAR(v.magnitude(), 6.f, 1e-3) << c.rotation;
        const float along = v.x * c.away.x + v.y * c.away.y;
        // Splits the velocity into a part along the away axis and a part across it. For away (0,
        // 1) and a velocity of (3, 5.2), along is 5.2 and across is 3.
        const float across = v.x * c.away.y - v.y * c.away.x;
        EXPECT_GT(along, 0.f) << c.rotation;
        // Across no greater than along means the bounce stays within 45 degrees of straight back
        // from the wall.
        EXPECT_LE(std::fabs(across), along + 1e-4f) << c.rotation;
        EXPECT_TRUE(rec->gameObject()->activeSelf());
        engine.Destroy(wall);
        engine.Destroy(g->gameObject());
        Steps(1);
    }
    // Caught between two walls it bounces once, and the next hit blows it up.
    for (float y : {-2.f, 2.f}) {
        // The inner faces are 3 apart and a bounce strays at most 45 degrees, so it drifts no more
        // than about 3 sideways. A width of 40 cannot be missed.
        qx::GameObject* wall = engine.CreateGameObject("wall");
        wall->transform()->SetPosition({0, y, 0});
        wall->AddComponent<qx::BoxCollider2D>()->SetSize({40, 1});
    }
    GunScr* g = Gun("guns/ricochet", 0, 0, 180);
    g->CancelInvoke();
    g->speed = 6;
    g->Fire();
    qx::GameObject* b = g->bullet.get();
    for (int i = 0; i < 120 && b->activeSelf(); ++i) Steps(1);
    EXPECT_FALSE(b->activeSelf());
    // The second hit is counted as well before the bullet goes away.
    EXPECT_EQ(b->GetComponent<BulletRandomRec>()->counter, 2);
    EXPECT_NE(ActiveBoom(booms), nullptr);
    // Reused, it starts over in its own colour.
    g->Fire();
    auto* again = g->bullet->GetComponent<BulletRandomRec>();
    EXPECT_EQ(again->counter, 0);
    ExpectColor(again->sprite->GetComponent<qx::SpriteRenderer>()->color, again->startColor, "reused");
}

TEST_F(GunsTest, ALaserShardBlinksWhereItLandsThenSticksAndGoes) {
    qx::GameObject* floor = engine.CreateGameObject("floor");
    floor->transform()->SetPosition({0, -2, 0});
    floor->AddComponent<qx::BoxCollider2D>()->SetSize({20, 1});
    GunScr* g = Gun("guns/laser", 0, 0, 180);
    g->CancelInvoke();
    g->fireRate = 100; // every shot of this test is fired by hand
    g->Fire();
    auto* shard = g->bullet->GetComponent<BulletLaser>();
    ASSERT_NE(shard, nullptr);
    // The time comes from three whole values, so an exact comparison is fine. The blink below is
    // measured from it and not from a fixed length.
    EXPECT_TRUE(shard->time == 1 || shard->time == 2 || shard->time == 3) << shard->time;
    const qx::Color start = shard->startColor;
    // Landing sets active. The limit ends the wait if the shard never touches the floor, and the
    // assertion after it reports that.
    for (int i = 0; i < 120 && !shard->active; ++i) Steps(1);
    ASSERT_TRUE(shard->active) << "it landed";
    EXPECT_TRUE(shard->IsInvoking("StartAnim"));
    bool white = false;
    // The blink in whole steps. The loop stops two short, so rounding cannot let the shard stick
    // while it is still checked to be dynamic; the four steps after it then cross the end.
    const int blink = static_cast<int>(shard->time / qx::Time::fixedDeltaTime);
    for (int i = 0; i < blink - 2; ++i) {
        Steps(1);
        if (shard->sr->color == qx::Color{1, 1, 1, 1}) white = true;
        ASSERT_EQ(shard->rb->bodyType(), qx::RigidbodyType2D::Dynamic) << i;
    }
    EXPECT_TRUE(white) << "it blinks";
    Steps(4);
    // A static body is no longer moved by gravity or pushes, which is what holds the shard where
    // it landed.
    EXPECT_EQ(shard->rb->bodyType(), qx::RigidbodyType2D::Static);
    EXPECT_TRUE(shard->anim->GetCurrentAnimatorStateInfo().IsName("bulletStick"));
    EXPECT_TRUE(shard->animGo->activeSelf());
    for (int i = 0; i < 60 && shard->gameObject()->activeSelf(); ++i) Steps(1);
    EXPECT_FALSE(shard->gameObject()->activeSelf()) << "its animation ends it";

    // Handed out again it flies as new, and a shard reused mid-blink does not stick in flight.
    g->Fire();
    EXPECT_EQ(g->bullet.get(), g->pool->GetPool()[1].get());
    auto* second = g->bullet->GetComponent<BulletLaser>();
    // Starts the landing blink by hand, so the shard has a pending StartAnim when the pool comes
    // round to it.
    second->Boom();
    const size_t copies = g->pool->GetPool().size();
    // The copies are used in turn, so as many shots as there are copies end on the same one: with
    // three, after index 1 come 2, 0 and 1.
    for (size_t i = 0; i < copies; ++i) g->Fire(); // round the pool back to the blinking shard
    EXPECT_EQ(g->bullet.get(), second->gameObject());
    EXPECT_FALSE(second->active);
    // The pending call has to be cancelled on reuse, or it would turn the shard static in the
    // middle of its new flight.
    EXPECT_FALSE(second->IsInvoking("StartAnim"));
    ExpectColor(second->sr->color, start, "reused");
    Steps(1);
    EXPECT_EQ(second->rb->bodyType(), qx::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(second->animGo->activeSelf());
}

TEST_F(GunsTest, TheShippedBulletHitsTheHeroThroughItsHitRulesAndBotsThroughTheirBodies) {
    float x = 0;
    for (const char* path : {"guns/aimed"}) {
        // With one armour the hit must not set forgetInv, with none it must. The armoured hero
        // comes first and is watched for the full sixty steps.
        for (int armor : {1, 0}) {
            x += 10; // a fresh hero for each shot, clear of the last: a hit one is dying
            LocalHero(x, 4);
            HeroScr* hs = PlayerGOscr::instance->hs.get();
            ASSERT_NE(hs, nullptr);
            hs->SetArmor(armor);
            GunScr* g = Gun(path, x, 0);
            g->CancelInvoke();
            g->fireRate = 100;
            g->speed = 8;
            g->Fire();
            qx::GameObject* b = g->bullet.get();
            for (int i = 0; i < 60 && !hs->forgetInv; ++i) Steps(1);
            EXPECT_EQ(hs->forgetInv, armor == 0) << path << " armour " << armor;
            // Gun and hero are both replaced for the next round. The bullet belongs to a pool and
            // is put away by hand, so that it cannot fly on into later checks.
            engine.Destroy(g->gameObject());
            engine.Destroy(PlayerGOscr::instance->gameObject());
            b->SetActive(false);
            Steps(1);
        }
    }
    qx::GameObject* bot = engine.CreateGameObject("bot");
    bot->transform()->SetPosition({4, 0, 0});
    // Without gravity the bot stays level with the gun and cannot drop out of the bullet's path.
    bot->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    bot->AddComponent<qx::BoxCollider2D>()->SetSize({1, 1});
    auto* body = bot->AddComponent<DamagedBody>();
    GunScr* g = Gun("guns/aimed", 0, 0);
    g->CancelInvoke();
    // Set explicitly, because a target wins over both the hero and the gun's own direction.
    g->target = bot->transform();
    g->speed = 8;
    g->Fire();
    for (int i = 0; i < 60 && body->damage.empty(); ++i) Steps(1);
    // The wait ends at the first record, so a size of 1 means that a single contact did not report
    // damage twice within a step.
    ASSERT_EQ(body->damage.size(), 1u);
    EXPECT_EQ(body->damage[0], 1);
}

TEST_F(GunsTest, ABulletReachesTheHeroPastItsSensorsAndTheAreasItStandsIn) {
    // The hero's side and ground sensors stand out of its body: a slow bullet meets them a step
    // before the body. A checkpoint's area round the hero is met before both.
    struct Row {
        qx::Vector2 side;
        bool inArea;
    };
    // The gun's place relative to the hero: left, right, below, diagonal, and left again with the
    // area switched on.
    const Row rows[] = {{{-3, 0}, false}, {{3, 0}, false}, {{0, -3}, false}, {{-2, -2}, false}, {{-3, 0}, true}};
    float x = 0;
    for (const Row& row : rows) {
        const qx::Vector2 side = row.side;
        SCOPED_TRACE(::testing::Message() << side.x << "," << side.y << (row.inArea ? " in an area" : ""));
        x += 20;
        LocalHero(x, 4);
        HeroScr* hs = PlayerGOscr::instance->hs.get();
        qx::GameObject* area = engine.CreateGameObject("area");
        area->transform()->SetPosition({x, 4, 0});
        // The area is created in all rows but active only in the last, so the other rows meet
        // nothing but the hero.
        area->SetActive(row.inArea);
        area->AddComponent<qx::BoxCollider2D>()->SetSize({3, 3});
        // A trigger 3 wide around the hero reaches 1.5 to each side, so a gun 3 away fires from
        // outside and its bullet has to enter.
        area->GetComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        GunScr* g = Gun("guns/aimed", x + side.x, 4 + side.y);
        g->CancelInvoke();
        g->speed = 4;
        // No target is set here: the gun finds the hero through the instance published by
        // LocalHero, which is why its unturned template can shoot sideways.
        g->Fire();
        for (int i = 0; i < 90 && !hs->forgetInv; ++i) Steps(1);
        EXPECT_TRUE(hs->forgetInv) << "the hit reached the hero";
        engine.Destroy(area);
        engine.Destroy(g->gameObject());
        engine.Destroy(PlayerGOscr::instance->gameObject());
        Steps(1);
    }
}

TEST_F(GunsTest, ARestartPutsTheBulletsAwayAndFiresAgainOnlyWhenItWasActive) {
    GunScr* g = Gun("guns/aimed", 0, 0);
    ASSERT_TRUE(g->OnAwake);
    EXPECT_TRUE(g->IsInvoking("Fire")) << "a self-firing gun starts when enabled";
    // Check comes before Refresh, while the gun is still firing, so the restart that follows finds
    // it as an active one.
    g->Check();
    g->Fire();
    qx::GameObject* b = g->bullet.get();
    // Puts away the bullet in flight and starts the firing again, both in one call.
    g->Refresh();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(g->IsInvoking("Fire"));

    // Refresh goes by this flag: once it is false the gun stays quiet. IsInvoking without a name
    // covers all scheduled calls, not just Fire.
    g->startEnable = false;
    g->Refresh();
    EXPECT_FALSE(g->IsInvoking());
}

TEST_F(GunsTest, TheLevelSceneHoldsTheBlastPool) {
    // Reads the scene as plain JSON without loading the level. A missing or broken file makes
    // parse throw, which fails the test.
    std::ifstream in(qx::Content::Root() / "scenes" / "LoadMap.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    int found = 0;
    // Objects without components are read as having an empty list, so they are passed over.
    for (const auto& o : scene["objects"])
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c["type"] == "PoolManager")
                for (const auto& p : c["pools"])
                    if (p["tag"] == "boom_1") {
                        ++found;
                        EXPECT_GT(p["size"].get<int>(), 0);
                        // The prefab is instantiated as well, since a right tag with a wrong path
                        // would still leave the level without blasts.
                        qx::GameObject* copy = engine.Instantiate(p["prefab"].get<std::string>(), qx::Vector3{});
                        EXPECT_NE(copy, nullptr);
                    }
    // Exactly one: with none a lookup by this tag has nothing to hand out, and a second pool would
    // claim the same tag.
    EXPECT_EQ(found, 1);
}

TEST_F(GunsTest, BulletTemplatesMayCarryTheTwoMarkerComponents) {
    // The JSON library reads a braced list of string and value pairs as an object and other lists
    // as arrays. The extra braces around each type pair make it an object of its own, so
    // components becomes an array of three.
    const nlohmann::json node = {
        {"name", "marked bullet"},
        {"components", {{{"type", "BulletScr"}}, {{"type", "BigBullerScr"}}, {{"type", "BulletTeleportScr"}}}}};
    qx::GameObject* go = engine.InstantiateJson(node, "test");
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<BulletScr>(), nullptr);
    EXPECT_NE(go->GetComponent<BigBullerScr>(), nullptr);
    EXPECT_NE(go->GetComponent<BulletTeleportScr>(), nullptr);
}
