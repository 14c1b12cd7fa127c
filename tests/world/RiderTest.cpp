// The hero on the movers of this folder: carried by a belt, lifted by a piston, let through a
// one-way platform from below.
#include <cmath>

#include "gameplay/HeroRig.h"
#include "platform/physics/Physics2D.h"
#include "world/MoveAndBack.h"
#include "world/MoveAndBackTile.h"
#include "world/OneSidePlatformScr.h"
#include "world/OneSideTriggerScr.h"
#include "world/TravelatorScr.h"

class RiderTest : public HeroRig {};

TEST_F(RiderTest, ABeltCarriesItsRiderSpeedOver60PerStepAlongItsOwnX) {
    qx::GameObject* belt = Tile(0, -0.5f, 12, 1);
    auto* t = belt->AddComponent<TravelatorScr>();
    t->SetSpeed(0);
    Spawn(0, 0);
    ASSERT_TRUE(hero->onGround);
    struct Row {
        float speed, turn; // belt speed and its rotation in degrees
        float dx;          // expected x per step for the rider
    };
    // Turned half round the belt runs the other way.
    const Row rows[] = {{0, 0, 0}, {3, 0, 3.f / 60}, {-6, 0, -6.f / 60}, {3, 180, -3.f / 60}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        belt->transform()->SetLocalEulerAngles({0, 0, row.turn});
        t->SetSpeed(row.speed);
        Steps(2);
        const float x0 = Pos().x;
        Steps(30);
        EXPECT_NEAR((Pos().x - x0) / 30, row.dx, 2e-4);
        EXPECT_NEAR(t->speed, row.speed, 1e-6);
        EXPECT_TRUE(hero->onGround);
        belt->transform()->SetLocalEulerAngles({0, 0, 0});
        hero->transform()->SetPosition({0, 0.4f, 0});
        Steps(5);
    }
    // Speed over 60 per step, and the speed riders read is the belt's.
    t->SetSpeed(6);
    EXPECT_NEAR(t->nowDelta.x, 0.1f, 1e-6);
}

TEST_F(RiderTest, APistonLiftsItsRiderExactly) {
    Floor(-6, 6, -2);
    qx::GameObject* piston = engine.Instantiate("objects/piston", qx::Vector3{0, -1, 0});
    auto* tile = piston->GetComponentInChildren<MoveAndBackTile>();
    ASSERT_NE(tile, nullptr);
    // A wide top to stand on.
    tile->GetComponent<qx::BoxCollider2D>()->SetSize({3, 1});
    Spawn(0, -0.5f);
    ASSERT_TRUE(hero->onGround);
    piston->GetComponent<MoveAndBack>()->Activate(nullptr);
    const float offset = Pos().y - tile->transform()->position().y;
    float worst = 0, top = 0;
    for (int i = 0; i < 60 * 5; ++i) {
        Steps(1);
        worst = std::max(worst, std::fabs(Pos().y - tile->transform()->position().y - offset));
        top = std::max(top, tile->transform()->localPosition().y);
    }
    EXPECT_FLOAT_EQ(top, 2);
    EXPECT_LT(worst, 2e-3f);
    EXPECT_TRUE(hero->onGround);
}

TEST_F(RiderTest, AOneWayPlatformLetsTheHeroThroughFromBelowAndCountsItsColliders) {
    Floor(-5, 5);
    qx::GameObject* platform = Tile(0, 2, 6, 0.2f); // top at 2.1
    auto* onps = platform->AddComponent<OneSidePlatformScr>();
    qx::GameObject* area = engine.CreateGameObject("area", platform->transform());
    area->transform()->SetLocalPosition({0, -0.5f, 0});
    area->AddComponent<qx::BoxCollider2D>()->SetSize({6, 0.8f});
    area->GetComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    auto* side = area->AddComponent<OneSideTriggerScr>();
    Spawn(0, 0);
    ASSERT_EQ(side->onps.get(), onps);
    ASSERT_TRUE(hero->onGround);

    hero->downUp();
    bool passedThrough = false;
    for (int i = 0; i < 120; ++i) {
        Steps(1);
        if (side->countHero > 0) {
            for (qx::Collider2D* c : hero->GetCollider()) {
                EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), c));
            }
        }
        if (Pos().y > 2.5f) passedThrough = true;
    }
    EXPECT_TRUE(passedThrough);
    EXPECT_EQ(side->countHero, 0);
    for (qx::Collider2D* c : hero->GetCollider())
        EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), c));
    // It lands on the platform and stands there.
    EXPECT_TRUE(hero->onGround);
    EXPECT_NEAR(Pos().y, 2.1f + 0.4f, 0.05f);

    // The hero's colliders one after the other: off once, on again only after the last one left.
    std::vector<qx::Collider2D*> own;
    for (qx::Collider2D* c : hero->GetCollider())
        if (c->gameObject()->CompareTag("Player")) own.push_back(c);
    ASSERT_FALSE(own.empty());
    for (int i = 0; i < 2; ++i) { // more parts of the local player
        qx::GameObject* part = engine.CreateGameObject("part", hero->transform());
        part->tag = "Player";
        own.push_back(part->AddComponent<qx::BoxCollider2D>());
        own.back()->SetIsTrigger(true);
    }
    qx::Collider2D* body = own.front();
    for (qx::Collider2D* c : own) side->OnTriggerEnter2D(c);
    EXPECT_EQ(side->countHero, static_cast<int>(own.size()));
    for (size_t i = 0; i + 1 < own.size(); ++i) {
        side->OnTriggerExit2D(own[i]);
        EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), body)) << i;
    }
    side->OnTriggerExit2D(own.back());
    EXPECT_EQ(side->countHero, 0);
    EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), body));

    // Another body is switched collider by collider, without counting.
    qx::GameObject* crate = engine.CreateGameObject("crate");
    crate->transform()->SetPosition({-2, 1.5f, 0});
    crate->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    auto* box = crate->AddComponent<qx::BoxCollider2D>();
    box->SetSize({0.4f, 0.4f});
    Steps(2);
    EXPECT_TRUE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), box));
    EXPECT_EQ(side->countHero, 0);
    crate->transform()->SetPosition({-2, -3, 0});
    Steps(2);
    EXPECT_FALSE(qx::Physics2D::GetIgnoreCollision(onps->bc.get(), box));
}
