/*
 * Loads small levels written as text rows and checks what kills the hero or another body, and what
 * a death costs. The tests put the hero on an object with MoveHero and, where the respawn matters,
 * let 0.6 seconds pass before they look at the result. Hazards() is the level that the first three
 * tests share; the last one writes its own rows.
 */
#include "gameplay/LevelFixture.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "world/CoinScr.h"
#include "world/FlyBonusScr.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/IBody.h"

namespace {
std::vector<std::string> Hazards() {
    // Checkpoints at 0, 10 and 40; a solid kill block at 5 and an acid pool at 15.
    return {kHeader, "2;1;0;0;1;1;;", "2;2;10;0;1;1;;", "2;3;40;0;1;1;;", "8;10;5;0;1;1;;", "9;11;15;0;1;1;;"};
}

// A movable body with a defence, as bots and crates have.
class ArmouredBody : public qx::Component, public IBody {
public:
    int defence = 1;
    bool dead = false;
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2, float) override {}
    // Death latches: once set, no later call clears it. A negative kill type ignores the defence,
    // and one equal to the defence is survived, so with defence 1 a type of 1 does nothing and 2
    // kills.
    void Kill(int kill_type) override { dead = dead || kill_type < 0 || kill_type > defence; }
    void SetPosition(qx::Vector3 p) override { transform()->SetPosition(p); }
    void SetMinYSpeed(float) override {}
};
} // namespace

QX_COMPONENT(ArmouredBody) {}

TEST_F(LevelTest, KillZonesKillTheHeroUnlessArmourOrInvulnerabilityHolds) {
    struct Case {
        int armor;
        bool invulnerable;
        float zoneX;
        bool dies;
    };
    // Armour is tried on both sides of its limit, 99 and 100. The last row has no armour, so only
    // invulnerability can save the hero there.
    const Case cases[] = {
        {0, false, 5, true}, {0, false, 15, true}, {99, false, 15, true}, {100, false, 5, false},
        {0, true, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "armor " << c.armor << " invulnerable " << c.invulnerable << " at "
                                        << c.zoneX);
        // The level is loaded again for each case, so the death count below is 1 or 0, not a
        // running total.
        Level(Hazards());
        Hero().hs->armor = c.armor;
        Hero().hs->isInvulnerability = c.invulnerable;
        MoveHero(c.zoneX, 0);
        EXPECT_EQ(Hero().isDead, c.dies);
        EXPECT_EQ(Gs().GetDeathCount(), c.dies ? 1 : 0);
    }
}

TEST_F(LevelTest, KillZonesKillBodiesWhoseDefenceIsBelowTheirDamage) {
    Level(Hazards());
    for (int defence : {1, 200}) {
        qx::GameObject* go = engine.CreateGameObject("body");
        // Without gravity the body stays on the pool for both frames instead of falling away from
        // it.
        go->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        auto* body = go->AddComponent<ArmouredBody>();
        body->defence = defence;
        go->transform()->SetPosition({15, 0, 0});
        engine.RunFrames(2);
        EXPECT_EQ(body->dead, defence < 100) << defence;
    }
}

TEST_F(LevelTest, ASoloDeathRespawnsAtTheStageWhileTheTokenLastsThenAtTheStart) {
    Level(Hazards());
    MoveHero(10, 0);
    ASSERT_EQ(Hero().getStage(), 1);
    ASSERT_EQ(Gs().GetTeamLive(), 1);

    MoveHero(15, 0);
    EXPECT_TRUE(Hero().isDead);
    Seconds(0.6f);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_EQ(Hero().getStage(), 1);
    EXPECT_FLOAT_EQ(Hero().GetPos().x, 10);
    EXPECT_EQ(Gs().GetTeamLive(), 0); // the token is spent

    // With no token left, the second death at the same spot costs the stage: back to 0, at x = 0,
    // with only the first lamp lit.
    MoveHero(15, 0);
    Seconds(0.6f);
    EXPECT_EQ(Hero().getStage(), 0);
    EXPECT_FLOAT_EQ(Hero().GetPos().x, 0);
    EXPECT_EQ(Gs().GetDeathCount(), 2);
    EXPECT_EQ(Lamps(), (std::vector<bool>{true, false, false}));
}

TEST_F(LevelTest, ARespawnRestoresTheLevelButNotTheCoinOrTheOneTimePowerUp) {
    // The second field of a row is the name that Obj() looks up below, and the third is its x
    // position.
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "6;10;3;0;1;1;;", "32;11;6;0;1;1;;¶;0;3;¶;",
           "109;12;9;0;1;1;;¶;0;4;¶;", "33;13;12;0;1;1;;", "9;14;15;0;1;1;;"});
    // Each object is touched before the acid pool at 15 ends the run, so the respawn has used
    // objects to deal with.
    for (float x : {3.f, 6.f, 9.f, 12.f})
        MoveHero(x, 0);
    EXPECT_FALSE(Gs().isRight);
    EXPECT_FALSE(Gs().isUp);
    MoveHero(15, 0);
    Seconds(0.6f);
    EXPECT_FALSE(Hero().isDead);
    EXPECT_TRUE(Obj("12")->activeSelf()); // the returning power-up
    EXPECT_FALSE(Obj("11")->activeSelf());
    EXPECT_TRUE(Obj("10")->GetComponent<CoinScr>()->IsWaste());
    EXPECT_TRUE(Obj("13")->GetComponent<FlyBonusScr>()->isReady);
}
