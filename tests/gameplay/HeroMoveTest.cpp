#include <cmath>

#include "HeroRig.h"
#include "foundation/MyConst.h"
#include "platform/Registry.h"

QX_COMPONENT(BreakableTile) {
    r.method("callDestroy", &BreakableTile::callDestroy);
}

void BreakableTile::callDestroy() {
    ++breaks;
    gameObject()->SetActive(false);
}

namespace {
constexpr float kStep = 1.f / 60.f;
} // namespace

TEST_F(HeroRig, ARunPressMovesAtOnceSkipsOneStepAndRunsAtSevenAcrossTileSeams) {
    Floor(0, 60);
    Spawn(2, 0);
    ASSERT_TRUE(hero->onGround);
    const float y0 = Pos().y;

    hero->downRight();
    EXPECT_FLOAT_EQ(Vel().x, 7); // before any step
    // The step after the press does nothing: this extra speed shows only from the step after.
    hero->addingSpeed.x = 3;
    Steps(1);
    EXPECT_NEAR(Vel().x, 7, 1e-4);
    Steps(1);
    EXPECT_NEAR(Vel().x, 10, 1e-4);
    hero->addingSpeed.x = 0;
    Steps(1);

    // Every step covers the same ground at the same height over 40 separate tiles.
    float x = Pos().x;
    for (int i = 0; i < 600 && Pos().x < 55; ++i) {
        Steps(1);
        SCOPED_TRACE(i);
        EXPECT_NEAR(Pos().x - x, 7 * kStep, 1e-3);
        EXPECT_NEAR(Pos().y, y0, 2e-3);
        x = Pos().x;
    }
    EXPECT_GT(Pos().x, 50);

    hero->upRight();
    EXPECT_FLOAT_EQ(Vel().x, 0);
}

TEST_F(HeroRig, PressingBothWaysFollowsTheLastPressAndAReleaseWaitsForTheOther) {
    Floor(-20, 20);
    Spawn(0, 0);
    hero->downRight();
    hero->downLeft();
    EXPECT_FLOAT_EQ(hero->mySpeed, -7);
    EXPECT_LT(hero->GetTurn().x, 0);
    hero->upLeft(); // right still held: nothing changes
    EXPECT_FLOAT_EQ(hero->mySpeed, -7);
    hero->upRight();
    EXPECT_FLOAT_EQ(hero->mySpeed, 0);
    Steps(3);
    EXPECT_NEAR(Vel().x, 0, 1e-4);
}

TEST_F(HeroRig, AGroundJumpPeaksNearItsHeightAndLeavesNoAirJump) {
    Floor(-5, 5);
    Spawn(0, 0);
    const float y0 = Pos().y;
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
    float top = y0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        top = std::max(top, Pos().y);
    }
    // v² / 2g = 14.3² / 60 = 3.41, less the half step the integration loses.
    EXPECT_NEAR(top - y0, 3.41f, 0.15f);
    EXPECT_EQ(hero->jumpCount, 0);
    // Landed again: a jump, then in mid-air a second press finds no air jump left.
    ASSERT_TRUE(Land());
    hero->downUp();
    Steps(15);
    const float vy = Vel().y;
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, vy);
    // An air jump granted by a pickup is used once.
    hero->SetMaxJump();
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
    EXPECT_EQ(hero->jumpCount, 0);
}

TEST_F(HeroRig, FallingSettlesAtTheSpeedLimitForEitherGravity) {
    for (float g : {1.f, -1.f}) {
        SCOPED_TRACE(g);
        Spawn(0, 100 * g, false);
        hero->SetGravityScale(g);
        Steps(120);
        // The step's own gravity comes after the limit is written and does not carry past it.
        EXPECT_NEAR(Vel().y, -20 * g, 1e-3f);
        const float y = Pos().y;
        Steps(1);
        EXPECT_NEAR((Pos().y - y) / kStep, -20 * g, 1e-3f);
        EXPECT_NEAR(Vel().y, -20 * g, 1e-3f);
        engine.DestroyImmediate(hero->transform()->parent()->gameObject());
    }
}

TEST_F(HeroRig, InvulnerableHeroJumpsFromMidAir) {
    Spawn(0, 10, false);
    hero->hs->isInvulnerability = true;
    Steps(10);
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
    Steps(3);
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
}

TEST_F(HeroRig, WallsClingAndJumpByTheirLayer) {
    struct Case {
        const char* layer;
        bool clings;
        float jumpY;
    } cases[] = {{"Default", true, 12.5f}, {"Ice", false, 2.f}, {"OnlyJump", false, 12.5f}};
    float ox = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layer);
        ox += 100;
        Tile(ox + 5.5f, 5, 1, 12, c.layer);
        Spawn(ox + 4.55f, 6, false);
        hero->dashCount = 0;
        hero->downRight();
        Steps(10);
        EXPECT_EQ(hero->isCrawling, c.clings);
        if (c.clings) {
            EXPECT_EQ(hero->dashCount, 1);
            // The slide down the wall, the step's gravity included, is 0.05 units a second at most.
            const float y = Pos().y;
            Steps(1);
            EXPECT_TRUE(hero->isCrawling);
            EXPECT_GE(Vel().y, MyConst::CRAWLING_SPEED - 1e-4f);
            EXPECT_GE((Pos().y - y) / kStep, MyConst::CRAWLING_SPEED - 1e-4f);
            EXPECT_LE(Pos().y, y);
        } else {
            EXPECT_LT(Vel().y, -2);
            EXPECT_EQ(hero->dashCount, 0);
        }
        hero->downUp();
        EXPECT_FLOAT_EQ(hero->addingSpeed.x, -14.5f);
        EXPECT_FLOAT_EQ(Vel().y, c.jumpY);
        for (int i = 1; i <= 3; ++i) {
            Steps(1);
            EXPECT_NEAR(hero->addingSpeed.x, -14.5f + 14.5f / 15.f * static_cast<float>(i), 1e-4);
        }
        // Pressing toward the wall still: the extra speed carries the hero away from it.
        EXPECT_LT(Pos().x, ox + 4.5f);
    }
}

TEST_F(HeroRig, AWallBehindGivesAJumpInTheFacingDirection) {
    Tile(5.5f, 5, 1, 12);
    Spawn(4.55f, 6, false);
    hero->SetTurn(-1.f); // facing left, the wall at the back
    Steps(2);
    hero->downUp();
    EXPECT_FLOAT_EQ(hero->addingSpeed.x, -14.5f);
    EXPECT_FLOAT_EQ(Vel().y, 12.5f);
}

TEST_F(HeroRig, IceKeepsTheSlideOfTheLandingUntilAWall) {
    Floor(0, 30, 0, "Ice");
    Tile(25.5f, 1, 1, 2); // an ordinary wall at the end
    Spawn(2, 0.3f, false);
    ASSERT_TRUE(Land());
    EXPECT_EQ(hero->moveMode, HeroMoveScr::MOVE_ON_ICE);
    Steps(2);
    EXPECT_NEAR(Vel().x, 7, 1e-3); // facing right when it landed
    // A press the other way on the ground turns the figure and keeps the slide.
    hero->downLeft();
    EXPECT_LT(hero->GetTurn().x, 0);
    Steps(3);
    EXPECT_NEAR(Vel().x, 7, 1e-3);
    hero->upLeft(); // a release stops the body for the one step until the ice rule runs again
    Steps(1);
    EXPECT_NEAR(Vel().x, 7, 1e-3);
    for (int i = 0; i < 240 && Vel().x > 0; ++i) Steps(1);
    // The wall ended the slide: the hero rests against it.
    const float atWall = Pos().x;
    Steps(10);
    EXPECT_NEAR(Vel().x, 0, 1e-3);
    EXPECT_NEAR(Pos().x, atWall, 1e-3);
    EXPECT_LT(atWall, 24.6f);
    // Running away from it, once clear of the wall the ice takes over the way it faces.
    hero->downLeft();
    Steps(20);
    hero->upLeft();
    Steps(2);
    EXPECT_EQ(hero->moveMode, HeroMoveScr::MOVE_ON_ICE);
    EXPECT_NEAR(Vel().x, -7, 1e-3);
}

TEST_F(HeroRig, OneWayPlatformsAreGroundToStandAndJumpFrom) {
    Floor(-3, 3, 0, "OnlyJump");
    Spawn(0, 0);
    EXPECT_TRUE(hero->onGround);
    hero->downUp();
    EXPECT_FLOAT_EQ(Vel().y, MyConst::JUMP_SPEED);
}
