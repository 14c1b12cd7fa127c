// The small scripts of chapters 3 to 7: the arrival cut-scene, the machine's power-up, the armour
// for the right colours, the hint finger, the finale, the lift, the counter, the fading wall and
// the bot that jumps with the player.
#include <gtest/gtest.h>

#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "story/ST3_1Scr.h"
#include "story/Story6Events.h"
#include "story/Story6FinishAnim.h"
#include "story/Story7Events.h"
#include "story/StoryRig.h"
#include "world/ElevatorScr.h"
#include "world/MoveGO.h"
#include "world/PowerUpScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/GroundChecker.h"
#include "world/stuff/StuffColor.h"

namespace {
// Each test builds a few bare objects through the rig, adds the script to be tested and wires its
// fields by hand, then drives it with direct calls or by running frames and reads the result from
// the objects it acts on. Handlers such as OnTriggerEnter2D are called directly, so no physics
// contact is needed. Several tests first put the watched object in the opposite state, so that a
// passing check can only come from the script. Only the bot test loads a prefab and lets it land
// on a floor.
class ChapterScriptsTest : public StoryRig {
protected:
    qx::Collider2D* Body(const char* tag) {
        qx::GameObject* go = Object("body");
        go->tag = tag;
        return go->AddComponent<qx::BoxCollider2D>();
    }
};
} // namespace

TEST_F(ChapterScriptsTest, ArrivalStartsTheCutSceneOnceAndOnlyForTheHero) {
    qx::GameObject* lift = Object("lift");
    auto* mover = lift->AddComponent<MoveGO>();
    // With onAwake off the lift rests until told to move, so isActive can serve as the sign that
    // the cut-scene has begun.
    mover->onAwake = false;
    mover->posQueue = std::vector<qx::Vector3>{{0, 0, 0}, {0, 5, 0}};
    auto* arrival = Object("arrival")->AddComponent<ST3_1Scr>();
    arrival->bms = mover;
    engine.RunFrames(1);

    arrival->OnTriggerEnter2D(Body("bot"));
    EXPECT_FALSE(mover->isActive) << "only the hero starts it";
    arrival->OnTriggerEnter2D(Body("Player"));
    EXPECT_TRUE(mover->isActive);
    // The lift is stopped by hand so that a second start would show as isActive turning true
    // again.
    mover->stop();
    arrival->OnTriggerEnter2D(Body("Player"));
    EXPECT_FALSE(mover->isActive) << "a second arrival starts nothing";
}

TEST_F(ChapterScriptsTest, MachineMakesItsPowerUpAppearGrowingFromNothing) {
    qx::GameObject* go = Object("power");
    go->AddComponent<qx::SpriteRenderer>();
    go->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
    auto* power = go->AddComponent<PowerUpScr>();
    // The power-up is hidden and marked not ready beforehand, so both must be changed by Activ().
    go->SetActive(false);
    power->ready = false;
    auto* machine = Object("machine")->AddComponent<ST3_machine>();
    machine->power = power;
    machine->Activ();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(power->ready);
    EXPECT_NEAR(go->transform()->localScale().x, 0.1f, 1e-5) << "the first tenth at once";
    // The scale grows by a tenth a frame: 0.1 within Activ() itself, then four frames more make
    // 0.5.
    engine.RunFrames(4);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-5);
    // Ten more tenths would reach 1.5, so an exact 1 shows that the growth stops at full size.
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1);
}

TEST_F(ChapterScriptsTest, ArmourOnlyForBothColoursAndItStays) {
    const qx::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        qx::Color body, pants;
        bool armed;
    };
    // The body is matched with clr1 (red) and the trousers with clr2 (blue). A green of 0.000001
    // still passes as red and 0.001 does not, so the tolerance must lie between the two.
    const Case cases[] = {
        {red, blue, true},
        {blue, blue, false},  // trousers right, body wrong
        {red, red, false},    // body right, trousers wrong
        {qx::Color{1, 0.000001f, 0, 1}, blue, true},  // within rounding
        {qx::Color{1, 0.001f, 0, 1}, blue, false},
    };
    HeroScr* hero = Hero()->hs.get();
    auto* paint1 = Object("paint1")->AddComponent<StuffColor>();
    paint1->clr = red;
    auto* paint2 = Object("paint2")->AddComponent<StuffColor>();
    paint2->clr = blue;
    auto* watch = Object("watch")->AddComponent<Story6Events>();
    watch->clr1 = paint1;
    watch->clr2 = paint2;
    for (const Case& c : cases) {
        // Armour stays once given, so it is taken off before each row; otherwise the first row's
        // armour would carry over into the rows that expect none.
        hero->SetArmor(0);
        hero->SetColors(c.body, c.pants);
        engine.RunFrames(1);
        EXPECT_EQ(hero->armor == 1, c.armed) << c.body.g << " " << c.pants.r;
    }
    // The right colours arm the hero for one frame, then both are swapped to wrong ones: the
    // watcher may give armour but must not take it back.
    hero->SetColors(red, blue);
    engine.RunFrames(1);
    hero->SetColors(blue, red);
    engine.RunFrames(1);
    EXPECT_EQ(hero->armor, 1) << "changing clothes later keeps the armour";
}

TEST_F(ChapterScriptsTest, FingerShowsOnceTheBigRobotIsLeftOfTheMark) {
    qx::GameObject* robot = Object("bigHist", {10, 0, 0});
    qx::GameObject* finger = Object("finger");
    finger->SetActive(false);
    auto* hint = Object("hint")->AddComponent<Story6ShowFinger>();
    hint->bigHist = robot->transform();
    hint->finger = finger;
    // The state goes from 0 (not asked) to 1 (asked, waiting for the robot) to 2 (shown). The
    // robot's x is compared with this mark.
    hint->histX = 5;
    engine.RunFrames(3);
    EXPECT_FALSE(finger->activeSelf()) << "not asked for yet";

    hint->ShowFinger();
    EXPECT_EQ(hint->state, 1);
    // The last step stands exactly on the mark, which does not count as left of it; 4.9 below is
    // the first position that does.
    const float steps[] = {8, 6, 5};
    for (float x : steps) {
        robot->transform()->SetPosition({x, 0, 0});
        engine.RunFrames(1);
        EXPECT_FALSE(finger->activeSelf()) << x;
    }
    robot->transform()->SetPosition({4.9f, 0, 0});
    engine.RunFrames(1);
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_EQ(hint->state, 2);

    // Asked for when the robot already passed: at once.
    finger->SetActive(false);
    // The robot still stands at 4.9 and no frame runs after the call, so ShowFinger() has to test
    // the position itself instead of leaving it to the next update.
    hint->state = 0;
    hint->ShowFinger();
    EXPECT_TRUE(finger->activeSelf());
    EXPECT_EQ(hint->state, 2);
}

TEST_F(ChapterScriptsTest, FinaleLeavesTheGradientInPlaceAndEndsTheChapterLater) {
    qx::GameObject* tower = Object("tower", {3, 4, 0});
    qx::GameObject* grad = Object("grad");
    grad->transform()->SetParent(tower->transform(), false);
    // The tower at (3, 4) and this offset of (1, 1) put the gradient at (4, 5) in the world, the
    // place it must keep when it is detached.
    grad->transform()->SetLocalPosition({1, 1, 0});
    qx::GameObject* lift = Object("lift");
    auto* mover = lift->AddComponent<MoveGO>();
    mover->onAwake = false;
    mover->posQueue = std::vector<qx::Vector3>{{0, 0, 0}, {0, 50, 0}};
    auto* finale = Object("finale")->AddComponent<Story6FinishAnim>();
    finale->trGrad = grad->transform();
    finale->lift = mover;
    int started = 0;
    finale->startEvents.AddListener([&] { ++started; });
    engine.RunFrames(1);

    finale->PlayAnim();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(grad->transform()->parent(), nullptr);
    EXPECT_EQ(grad->transform()->position(), (qx::Vector3{4, 5, 0}));
    // Moving the former parent proves the detachment: a gradient still attached would follow to
    // (1, 1).
    tower->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(grad->transform()->position(), (qx::Vector3{4, 5, 0}));
    // Only the pending call is checked. No frame runs after PlayAnim(), so the next scene is not
    // loaded inside the test.
    EXPECT_TRUE(finale->IsInvoking("GoNextScene"));
    finale->StartMove();
    EXPECT_TRUE(mover->isActive);
}

TEST_F(ChapterScriptsTest, CalledLiftOpensASecondAfterItComes) {
    qx::GameObject* liftGo = Object("lift");
    auto* lift = liftGo->AddComponent<ElevatorScr>();
    qx::GameObject* parts[6];
    const char* names[6] = {"ldOn", "ldOff", "rdOn", "rdOff", "engOn", "engOff"};
    // The names alternate between On and Off, so even indexes are the On parts and odd ones the
    // Off parts. The last check relies on this order through i % 2 == 1.
    for (int i = 0; i < 6; ++i) parts[i] = Object(names[i]);
    lift->ldOn = parts[0], lift->ldOff = parts[1], lift->rdOn = parts[2], lift->rdOff = parts[3];
    lift->engOn = parts[4], lift->engOff = parts[5];
    lift->SetLeftDoor(true), lift->SetRightDoor(true), lift->SetElevator(true);
    auto* events = Object("events")->AddComponent<Story7Events>();
    events->elevator = lift;
    events->ElevatorIsComing();
    // The checks at 0.9 and 1.1 seconds bracket the one-second delay. By the second one the doors
    // and the engine must all have switched to their Off parts.
    Seconds(0.9f);
    EXPECT_TRUE(parts[0]->activeSelf()) << "still closed";
    Seconds(0.2f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(parts[i]->activeSelf(), i % 2 == 1) << names[i];
}

TEST_F(ChapterScriptsTest, CounterClimbsByOneToNineEachTickFromItsLabel) {
    auto* label = Object("counter")->AddComponent<qx::TextMesh>();
    label->text = "1000";
    auto* counter = label->gameObject()->AddComponent<Story7Text>();
    // No frame has run yet, so the number is taken from the label as the component is added; the
    // text has to be set before that.
    EXPECT_EQ(counter->N, 1000);
    int64_t last = 1000;
    for (int tick = 0; tick < 20; ++tick) {
        // Every wait of 0.7 seconds must hold a climb, and the whole climb must stay within 1 to
        // 9. Twenty rounds therefore end between 1020 and 1180.
        Seconds(0.7f);
        const int64_t now = std::stoll(label->text);
        EXPECT_EQ(now, counter->N);
        EXPECT_GE(now - last, 1);
        EXPECT_LE(now - last, 9);
        last = now;
    }

    // The capture has to exist before the counter is added, because the label is read, and the
    // complaint logged, at that moment.
    qx::LogCapture log;
    auto* bad = Object("bad")->AddComponent<qx::TextMesh>();
    bad->text = "twelve";
    auto* badCounter = bad->gameObject()->AddComponent<Story7Text>();
    EXPECT_TRUE(log.Contains("holds no whole number"));
    Seconds(0.75f);
    // A value of 1 to 9 after the first tick means that an unreadable label counts from 0.
    EXPECT_GE(badCounter->N, 1);
    EXPECT_LE(badCounter->N, 9);
}

TEST_F(ChapterScriptsTest, WallFadesAndOpensOnceTheTargetPasses) {
    qx::GameObject* target = Object("target", {0, 0, 0});
    qx::GameObject* wall = Object("wall");
    auto* sr = Object("wallLook")->AddComponent<qx::SpriteRenderer>();
    auto* start = Object("start")->AddComponent<Story7WallStart>();
    start->target = target->transform();
    start->wall = wall;
    start->sr = sr;
    start->xx = 10;
    target->transform()->SetPosition({10, 0, 0});
    engine.RunFrames(2);
    EXPECT_TRUE(wall->activeSelf()) << "at the mark is not past it";
    target->transform()->SetPosition({10.1f, 0, 0});
    engine.RunFrames(1);
    EXPECT_FALSE(wall->activeSelf());
    EXPECT_TRUE(start->flag);
    // The wall object goes in the very frame the target passes, while its sprite fades over about
    // 60 frames: near half after these 30, and exactly 0 after 32 more.
    engine.RunFrames(30);
    EXPECT_NEAR(sr->color.a, 0.5f, 0.04f);
    engine.RunFrames(32);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
    // The target is still past the mark, so only the memory of having fired keeps the wall from
    // being switched off again.
    wall->SetActive(true);
    engine.RunFrames(2);
    EXPECT_TRUE(wall->activeSelf()) << "it acts once";
}

TEST_F(ChapterScriptsTest, BotJumpsWithTheUpControlButNotAgainOnItsRelease) {
    // The floor's centre is at -0.5 and it is 1 high, so its top lies at y 0, just below the bot.
    qx::GameObject* floor = Object("floor", {0, -0.5f, 0});
    floor->AddComponent<qx::BoxCollider2D>()->SetSize({40, 1});
    qx::GameObject* root = engine.Instantiate("bots/bot", qx::Vector3{0, 0.4f, 0});
    BotMove* bm = root->GetComponentInChildren<BotMove>(true);
    ASSERT_NE(bm, nullptr);
    auto* jumper = bm->gameObject()->AddComponent<Story7BotJump>();
    // The bot needs some frames to fall and be seen as grounded before the jump is tried.
    engine.RunFrames(20);
    ASSERT_TRUE(bm->groundChecker && bm->groundChecker->isGround);
    jumper->bm = bm;
    GameUIScr::OnUp.Invoke(true);
    EXPECT_GT(bm->GetRb()->velocity().y, 1);
    engine.RunFrames(6);
    // No frame runs between this reading and the release, so gravity cannot change the speed and
    // the two values must be equal.
    const float rising = bm->GetRb()->velocity().y;
    GameUIScr::OnUp.Invoke(false);
    EXPECT_FLOAT_EQ(bm->GetRb()->velocity().y, rising) << "a release in the air is no second jump";
    // OnUp is static and outlives the bot. A listener left behind would be called for a destroyed
    // object, hence the extra press and the count of 0.
    engine.DestroyImmediate(root);
    GameUIScr::OnUp.Invoke(true);  // a destroyed bot has let go of the control
    EXPECT_EQ(GameUIScr::OnUp.ListenerCount(), 0u);
}
