// Bots and their controllers as a map places them, with the local hero beside them.
#include "LevelFixture.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/SRsprite.h"
#include "platform/render/SpriteRenderer.h"
#include "world/bots/BotControllerToHero.h"
#include "world/bots/BotControllet.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"
#include "world/bots/GroundChecker.h"

namespace {
// The first field is the kind of object and the second the id that Obj looks up; then come centre
// and size. Here 20 ± 30 gives the two ends and -1 + 1 the top.
const std::string kGround = "4;2;20;-1;60;2;;"; // the floor's top at y = 0 from x = -10 to 50
const std::string kFinish = "2;3;48;0.5;1;1;;"; // the last checkpoint is the finish: far away

// A missing object gives null instead of a crash, so the caller's ASSERT reports it. ControllerOf
// does the same.
BotMove* BotOf(qx::GameObject* root) {
    return root ? root->GetComponentInChildren<BotMove>(true) : nullptr;
}
BotControllet* ControllerOf(qx::GameObject* go) {
    return go ? go->GetComponent<BotControllet>() : nullptr;
}
} // namespace

TEST_F(LevelTest, APlacedBotTakesItsSpeedAndJumpFromTheRecordAndAnExpressionOverridesOnlyItsSlot) {
    // The part between ¶ marks holds the constants, here speed 7 and jump 12. The part between ×
    // marks holds one expression per slot, and an empty slot keeps its constant. Bot 21 leaves the
    // speed empty and gets 10+4 = 14 for the jump; bot 22 asks for 1/0 as its speed, which is not
    // finite, and stays at 7.
    Level({kHeader, "2;1;0;0.5;1;1;;", kGround, kFinish, "48;20;10;0.4;1;1;;¶;7;12;¶;",
           "48;21;14;0.4;1;1;;×;;10+4;×;¶;7;12;¶;", "48;22;18;0.4;1;1;;×;1/0;;×;¶;7;12;¶;"});
    BotMove* plain = BotOf(Obj("20"));
    BotMove* scripted = BotOf(Obj("21"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(scripted, nullptr);
    BotType* root = plain->bt.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetParameters(), (std::vector<std::string>{"7", "12"}));
    EXPECT_FLOAT_EQ(scripted->speed, 7);
    EXPECT_FLOAT_EQ(scripted->jumpPower, 14);
    EXPECT_FLOAT_EQ(root->timer, BotType::NEVER) << "a placed bot never expires";
    BotMove* infinite = BotOf(Obj("22"));
    ASSERT_NE(infinite, nullptr);
    EXPECT_FLOAT_EQ(infinite->speed, 7) << "an infinite speed keeps the constant";
}

TEST_F(LevelTest, ControllerParametersAreClampedAndColouredByAudience) {
    // The parameters are the type, then whether heroes and bots obey; without the flags both do.
    // Types are held to 0 to 10: 12 becomes 10, -1 becomes 0, and the expression 2.7 becomes 2 in
    // place of the constant 0.
    Level({kHeader, "2;1;0;0.5;1;1;;", kGround, kFinish, "49;30;10;3;1;1;;¶;12;¶;", "49;31;12;3;1;1;;¶;-1;0;¶;",
           "49;32;14;3;1;1;;¶;3;1;0;¶;", "49;33;16;3;1;1;;×;2.7;×;¶;0;¶;"});
    BotControllet* high = ControllerOf(Obj("30"));
    BotControllet* botsOnly = ControllerOf(Obj("31"));
    BotControllet* heroOnly = ControllerOf(Obj("32"));
    BotControllet* scripted = ControllerOf(Obj("33"));
    ASSERT_TRUE(high && botsOnly && heroOnly && scripted);
    EXPECT_EQ(high->type, 10);
    // Flags that the record left out are not written back, so the list holds the clamped type
    // alone.
    EXPECT_EQ(high->GetParameters(), (std::vector<std::string>{"10"}));
    EXPECT_EQ(botsOnly->type, 0);
    EXPECT_FALSE(botsOnly->forHero);
    EXPECT_TRUE(botsOnly->forBot);
    EXPECT_EQ(scripted->type, 2) << "an expression is floored";

    // The colour tells who obeys the controller (both, bots or heroes), and the angle depends on
    // its type.
    struct Look {
        BotControllet* c;
        qx::Color colour;
        float angle;
    };
    for (const Look& l : {Look{high, high->clr_hb, 180}, Look{botsOnly, botsOnly->clr_b, 0},
                          Look{heroOnly, heroOnly->clr_h, 0}, Look{scripted, scripted->clr_hb, -90}}) {
        SCOPED_TRACE(l.c->type);
        ASSERT_NE(l.c->spriteCtrl, nullptr);
        EXPECT_EQ(l.c->spriteCtrl->GetSR()->color, l.colour);
        // Compared modulo a full turn, since the engine may report -90 as 270: 270 - (-90) = 360,
        // whose remainder is 0.
        EXPECT_NEAR(std::remainder(l.c->spriteCtrl->transform()->eulerAngles().z - l.angle, 360.f), 0, 1e-3);
    }
    EXPECT_EQ(heroOnly->spriteCtrl->GetSR()->sprite, heroOnly->spriteCtrl->sprite[1]) << "the stop sign";
    EXPECT_FLOAT_EQ(heroOnly->GetComponent<qx::CircleCollider2D>()->radius(), 0.125f);
}

TEST_F(LevelTest, ABotInAJumpControllerJumpsAgainAtEachLandingAndTheArrowFlashesWhileItStays) {
    Level({kHeader, "2;1;-8;0.5;1;1;;", kGround, kFinish, "48;20;10;0.4;1;1;;¶;5;8;¶;", "49;30;10;0.4;1;1;;¶;2;0;1;¶;"});
    BotMove* bm = BotOf(Obj("20"));
    BotControllet* jump = ControllerOf(Obj("30"));
    ASSERT_TRUE(bm && jump);
    int jumps = 0;
    bool wasUp = false;
    bool flashed = false;
    for (int i = 0; i < 240; ++i) {
        engine.RunFrames(1);
        // The bot's jump power is 8, so a speed above 7 is seen only just after take-off. Counting
        // the change from below to above makes each jump count once, however many frames it stays
        // above.
        const bool up = bm->GetRb()->velocity().y > 7;
        if (up && !wasUp) ++jumps;
        wasUp = up;
        // Looked at in every frame, because the flash may be over by the time the loop ends.
        flashed = flashed || jump->spriteCtrl->GetSR()->color == jump->clr_1;
    }
    EXPECT_GE(jumps, 3) << "the signal repeats every step";
    EXPECT_TRUE(flashed);

    // Moved away from the arrow, the bot stops jumping and the arrow's colour returns.
    bm->SetPosition({30, 0.4f, 0});
    // Time for a jump already under way and the last flash to end before counting starts again.
    Seconds(1.5f);
    jumps = 0;
    wasUp = false;
    for (int i = 0; i < 120; ++i) {
        engine.RunFrames(1);
        const bool up = bm->GetRb()->velocity().y > 7;
        if (up && !wasUp) ++jumps;
        wasUp = up;
    }
    EXPECT_EQ(jumps, 0);
    EXPECT_EQ(jump->spriteCtrl->GetSR()->color, jump->clr_0);
}

TEST_F(LevelTest, AHeroWithoutTheAbilityIgnoresAnArrowThatAsksForItButABotObeys) {
    Level({kHeader, "2;1;0;0.5;1;1;;", kGround, kFinish, "49;30;6;0.4;1;1;;¶;1;¶;", "48;20;12;0.4;1;1;;¶;5;11;¶;",
           "49;31;12;0.4;1;1;;¶;1;¶;"});
    BotControllet* right = ControllerOf(Obj("30"));
    BotControllet* botArrow = ControllerOf(Obj("31"));
    BotMove* bm = BotOf(Obj("20"));
    ASSERT_TRUE(right && botArrow && bm);
    // Both arrows ask for the ability, so the only difference left is who stands on them: the hero
    // at x = 6, the bot at x = 12.
    right->ifHeroHave = botArrow->ifHeroHave = true;
    Gs().isRight = false;
    HeroMoveScr* hero = Hero().hms.get();
    ASSERT_NE(hero, nullptr);
    MoveHero(6, 0.4f);
    EXPECT_FLOAT_EQ(hero->arrowPress.y, 0) << "the hero may not go right";
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5) << "bots are not asked for abilities";

    // The hero has not left the arrow in between. The ability is asked for again while he stays on
    // it, not only when he enters.
    Gs().isRight = true;
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(hero->arrowPress.y, 1);
    EXPECT_GT(hero->mySpeed, 0);
}

TEST_F(LevelTest, ABotOnAControllerOfItsOwnIgnoresArrowsButObeysSignals) {
    Level({kHeader, "2;1;-8;0.5;1;1;;", kGround, kFinish, "48;20;10;0.4;1;1;;¶;5;11;¶;", "49;30;10;0.4;1;1;;¶;1;0;1;¶;"});
    BotMove* bm = BotOf(Obj("20"));
    ASSERT_NE(bm, nullptr);
    // Any controller number marks the bot as having its own, and 0 is one. It is set before the
    // first frames run here, so the arrow under the bot gets no chance to move it.
    bm->iHaveContoller = 0;
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 0);
    // A direct signal still works, although its 42 is not the number set above; the speed becomes
    // the record's 5.
    bm->TakeSignal(1, 42);
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5);
}

TEST_F(LevelTest, TheFollowSensorHasADeadZoneAndStopsOnceWhenTheHeroIsNotLevel) {
    Level({kHeader, "2;1;0;0.5;1;1;;", kGround, kFinish, "48;20;10;0.4;1;1;;¶;5;11;¶;"});
    BotMove* bm = BotOf(Obj("20"));
    ASSERT_NE(bm, nullptr);
    MoveHero(4, 2);
    qx::GameObject* eyes = engine.CreateGameObject("eyes", bm->transform());
    // The sensor is added while its object is inactive, so it goes live only when it is complete
    // and in place under the bot.
    eyes->SetActive(false);
    auto* follow = eyes->AddComponent<BotControllerToHero>();
    eyes->SetActive(true);
    const qx::Vector3 hero = Hero().GetPos();
    struct Row {
        qx::Vector2 offset; // of the hero from the sensor
        float speed;
    };
    // The rows put the dead zone's edge between 0.05 and 0.2 sideways, and the height limit
    // between 0.3 and 0.85. Order matters: the row at 0.9 follows one that left the bot at -5, so
    // its 0 shows a real stop.
    for (const Row& row : {Row{{0.05f, 0}, 0}, Row{{0.2f, 0}, 5}, Row{{-0.5f, 0.3f}, -5}, Row{{-0.5f, 0.9f}, 0},
                           Row{{0.5f, -0.85f}, 0}}) {
        SCOPED_TRACE(testing::Message() << row.offset.x << "," << row.offset.y);
        // The sensor moves, not the hero: hero minus offset puts the hero exactly at the offset
        // from it. Update is called by hand and no frame runs in between, so the hero position
        // read above stays true.
        eyes->transform()->SetPosition(hero - qx::Vector3(row.offset));
        follow->Update();
        EXPECT_FLOAT_EQ(bm->nowSpeed, row.speed);
    }
    // A stop is sent once: a press by someone else in between is left alone.
    bm->TakeSignal(1, 0);
    // The sensor is still where the last row left it, with its stop already sent, so this update
    // must send nothing.
    follow->Update();
    EXPECT_FLOAT_EQ(bm->nowSpeed, 5);
}

TEST_F(LevelTest, ARespawnBringsAKilledPlacedBotBackToItsStart) {
    Level({kHeader, "2;1;0;0.5;1;1;;", kGround, kFinish, "48;20;10;0.4;1;1;;¶;5;11;¶;"});
    BotMove* bm = BotOf(Obj("20"));
    ASSERT_NE(bm, nullptr);
    engine.RunFrames(20);
    // Read after 20 frames, when the bot has had time to settle, and before it is told to walk.
    // The 60 frames that follow take it away from here, so coming back cannot be mistaken for
    // never having left.
    const qx::Vector3 start = bm->GetPos();
    bm->TakeSignal(1, 0);
    engine.RunFrames(60);
    bm->Kill(-1);
    Seconds(7);
    EXPECT_FALSE(Obj("20")->activeSelf());
    Gs().RespawnFromStage();
    engine.RunFrames(2);
    EXPECT_TRUE(Obj("20")->activeSelf());
    EXPECT_FALSE(bm->isDead);
    EXPECT_NEAR(bm->GetPos().x, start.x, 0.05);
}
