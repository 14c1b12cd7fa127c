// The text label, the ability blocks and the force blocks.
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "logic/AbilityActivator.h"
#include "logic/AbilityController.h"
#include "foundation/MyPool.h"
#include "logic/GetterCount.h"
#include "logic/GunControl.h"
#include "logic/Impulse.h"
#include "logic/LogicFixture.h"
#include "logic/Magnet.h"
#include "logic/TextObj.h"
#include "logic/TriggerBlock.h"
#include "platform/render/TextMesh.h"
#include "world/GunScr.h"
#include "world/bots/BotMove.h"

// Loads short map records, fetches the finished block by its id and fires it with DoIt, then reads
// the outcome from the block itself, the hero, a bot or a probe body. A record holds the type, id,
// position and size, then the block's own fields after the first "¶", and sometimes expressions
// after "×" that replace those fields. Labels are the exception to firing: they redraw when the
// occupancy they show changes.
TEST_F(LogicTest, ALabelShowsItsBracedExpressionsAtLoadAndEscapedBracesAsText) {
    struct Case {
        std::string stored, shown;
    } cases[] = {
        {"Score {1+2}", "Score 3"},
        {"\\{1+2} stays", "{1+2} stays"},
        {"<b>plain</b>", "<b>plain</b>"},
    };
    for (const Case& c : cases) {
        Logic({"94;60;30;30;1;1;;¶;" + c.stored + ";¶;"});
        auto* label = Block<TextObj>("60");
        EXPECT_EQ(label->Shown(), c.shown) << c.stored;
        // With rich text off, the tags of the third case are drawn as plain characters.
        EXPECT_FALSE(label->GetComponent<qx::TextMesh>()->richText);
        label->DoIt(); // a map label is not linked: firing changes nothing
        EXPECT_EQ(label->GetParameters(), (std::vector<std::string>{c.shown}));
    }
}

TEST_F(LogicTest, ALabelLinkedToATriggersCountShowsTheOccupancyInFrontOfItsCaption) {
    Logic({"37;10;5;0;2;2;;¶;1;1;§;§;¶;"});
    auto* getter = engine.CreateGameObject("count")->AddComponent<GetterCount>();
    getter->target = Block<TriggerBlock>("10");
    qx::GameObject* go = engine.CreateGameObject("label");
    // The caption is put into the mesh before the label is added, and a frame is run before
    // reading, so the label finds " inside" there and sets the count in front of it.
    go->AddComponent<qx::TextMesh>()->text = " inside";
    auto* label = go->AddComponent<TextObj>();
    label->obj = getter->gameObject();
    engine.RunFrames(1);
    EXPECT_EQ(label->Shown(), "0 inside");
    MoveHero(5, 0);
    EXPECT_EQ(label->Shown(), "1 inside");
    MoveHero(20, 0);
    EXPECT_EQ(label->Shown(), "0 inside");
}

TEST_F(LogicTest, AMapLabelCountsTheTriggerBlocksItsListNames) {
    // Ids after the text: two pads, an id of no object and one of an object that is no pad.
    Logic({"37;10;5;0;2;2;;¶;1;1;§;§;¶;", "37;11;12;0;2;2;;¶;1;1;§;§;¶;", "0;12;30;-5;1;1;;",
           "94;60;30;30;1;1;;¶; in the pads {2*2};10;99;12;11;¶;"});
    // The ids 99 and 12 are passed over without spoiling the rest of the list: pads 10 and 11
    // still count. The braces are worked out to 4, apart from the count in front.
    auto* label = Block<TextObj>("60");
    engine.RunFrames(1);
    EXPECT_EQ(label->Shown(), "0 in the pads 4");
    MoveHero(5, 0);
    EXPECT_EQ(label->Shown(), "1 in the pads 4") << "an entry redraws it";
    // The label shows the sum over its pads, so leaving pad 10 at x = 5 for pad 11 at x = 12 takes
    // one off and adds one.
    MoveHero(12, 0);
    EXPECT_EQ(label->Shown(), "1 in the pads 4") << "out of one pad, into the other";
    MoveHero(20, 0);
    EXPECT_EQ(label->Shown(), "0 in the pads 4");
    // A value copier hands the text alone: the pads stay counted.
    label->SetParameters({" left"}, 0);
    MoveHero(5, 0);
    EXPECT_EQ(label->Shown(), "1 left");
    // A restart that empties the pad after the label redrew still ends with the label at 0.
    label->Refresh();
    Block<TriggerBlock>("10")->Refresh();
    engine.RunFrames(1);
    EXPECT_EQ(label->Shown(), "0 left");
}

TEST_F(LogicTest, TheAbilityControllerSetsTheLevelsFlagAndItsControlByClampedId) {
    struct Case {
        std::string record;
        // A pointer to member lets one table check different flags. The second field works in
        // reverse: 1 switches the flag off and 0 switches it on.
        bool GameScr::*flag;
        bool on;
    } cases[] = {
        {"88;70;30;30;1;1;;¶;3;1;1;¶;", &GameScr::isDash, false},
        {"88;70;30;30;1;1;;¶;3;0;1;¶;", &GameScr::isDash, true},
        {"88;70;30;30;1;1;;¶;9;1;0;¶;", &GameScr::isZoomOut, false},         // clamped to 5
        {"88;70;30;30;1;1;;¶;0;1;0;¶;×;7.9;×;", &GameScr::isZoomOut, false}, // floor, then clamp
    };
    for (const Case& c : cases) {
        Logic({c.record});
        // The flag starts at the opposite of what is expected, so a block that did nothing would
        // fail.
        Gs().*c.flag = !c.on;
        Block<AbilityController>("70")->DoIt();
        EXPECT_EQ(Gs().*c.flag, c.on) << c.record;
    }
}

TEST_F(LogicTest, TheAbilityActivatorSignalsItsBotsAndThenTheHeroWithAClampedSignal) {
    Logic({"48;80;10;30;1;1;;", "87;71;30;30;1;1;;¶;0;1;80;99;¶;", "87;72;30;30;1;1;;¶;14;0;¶;"});
    auto* activator = Block<AbilityActivator>("71");
    ASSERT_EQ(activator->objects.size(), 1u); // no object 99
    BotMove* bot = activator->objects[0].get();
    ASSERT_NE(bot, nullptr);
    activator->DoIt();
    EXPECT_EQ(bot->arrowPress.x, 1.f);
    EXPECT_EQ(Hero().hms->arrowPress.x, 1.f);
    // The stored signal 14 is brought down to 10, the highest one allowed.
    EXPECT_EQ(Block<AbilityActivator>("72")->type, 10);
}

TEST_F(LogicTest, AnImpulseSetsTheHerosSpeedAlongItsDirectionOrTowardsItsPoint) {
    Logic({"89;73;30;30;1;1;;¶;3;4;0;10;1;¶;", "89;74;30;30;1;1;;¶;10;0;1;2;0;100;¶;", "1;100;0;0;1;1;;"});
    auto* along = Block<Impulse>("73");
    // The direction (3, 4) has length 5 and is scaled to the strength 10, giving (6, 8). The
    // position passed in plays no part in this mode.
    EXPECT_EQ(along->PushAt({50, 50, 0}), (qx::Vector2{6, 8}));
    auto* towards = Block<Impulse>("74");
    // The third field, 1, turns the first two into a point, here (10, 0). From the origin the way
    // there is (1, 0), times the strength 2.
    EXPECT_EQ(towards->PushAt({0, 0, 0}), (qx::Vector2{2, 0}));
    EXPECT_EQ(towards->PushAt({10, 0, 0}), (qx::Vector2{0, 0})); // at the point: no push
    MoveHero(0, 5);
    // Without gravity the hero's upward speed is the impulse's 8 alone.
    Hero().hms->SetGravityScale(0);
    along->DoIt();
    EXPECT_NEAR(Hero().hms->body()->velocity().y, 8.f, 1e-4f);
    // Another object with a body gets its speed through the body contract.
    ProbeBody* body = Body(0, 0);
    // The list from the record is replaced, so this firing reaches the probe body only; it stands
    // at the origin and gets the same (2, 0) as above.
    towards->objects = {body->gameObject()};
    towards->DoIt();
    ASSERT_EQ(body->speeds.size(), 1u);
    EXPECT_EQ(body->speeds[0], (qx::Vector2{2, 0}));
}

TEST_F(LogicTest, TheForceImpulseAddsItsForceToTheHeroOnce) {
    Logic({"101;75;30;30;1;1;;¶;0;1;0;60;1;¶;"});
    auto* force = Block<Impulse>("75");
    // The record has no field for this: type 101 builds the same Impulse class as type 89, but in
    // the mode that adds a force instead of setting the speed.
    ASSERT_TRUE(force->sumUpOtherImpulses);
    MoveHero(0, 5);
    qx::Rigidbody2D* rb = Hero().hs->rb.get();
    // Starting from rest makes the speed after the frame equal to the change in speed.
    rb->SetVelocity({0, 0});
    force->DoIt();
    engine.RunFrames(1);
    // One step of a force of 60: mass times the speed change is 60 / 60 s.
    EXPECT_NEAR(rb->velocity().y * rb->mass(), 1.f, 0.05f);
}

TEST_F(LogicTest, AMagnetPullsEachBodyInItsRadiusByItsDistance) {
    Logic({"68;76;0;20;1;1;;¶;5;2;¶;"});
    auto* magnet = Block<Magnet>("76");
    EXPECT_EQ(magnet->GetParameters(), (std::vector<std::string>{"5", "2"}));
    // The magnet sits at (0, 20) with radius 5, so a body 4 away is inside and one 7 away is
    // outside. The pull towards x = 0 shows as a negative speed.
    ProbeBody* near = Body(4, 20);
    ProbeBody* far = Body(7, 20);
    auto* nearRb = near->GetComponent<qx::Rigidbody2D>();
    engine.RunFrames(1);
    EXPECT_LT(nearRb->velocity().x, 0.f);
    EXPECT_EQ(far->GetComponent<qx::Rigidbody2D>()->velocity().x, 0.f);
    // Switched off it pulls nothing.
    nearRb->SetVelocity({0, 0});
    magnet->gameObject()->SetActive(false);
    engine.RunFrames(1);
    EXPECT_EQ(nearRb->velocity().x, 0.f);
}

TEST_F(LogicTest, AGunTakesItsSettingsBoundedAndShootsOnceEachTimeItIsFired) {
    // A period of 0 is raised to the minimum, while a negative speed such as -3 is kept. An
    // infinite speed becomes 0 and not the nearest bound, unlike 1e9, which is cut to the maximum.
    struct Case {
        std::string stored;
        bool byItself;
        float period, speed;
    } cases[] = {
        {"", true, 1.5f, 6},                   // no list: the template's
        {"¶;0;0.5;9;¶;", false, 0.5f, 9},
        {"¶;1;0;-3;¶;", true, GunControl::MIN_PERIOD, -3},
        // what is no finite number reads as 0; "x" is on, as any text but 0
        {"¶;0;inf;1e9;¶;", false, GunControl::MIN_PERIOD, GunControl::MAX_SPEED},
        {"¶;x;nan;-inf;¶;", true, GunControl::MIN_PERIOD, 0},
        {"¶;0;1;2;¶;×;1;;3*4;×;", true, 1, 12}, // formulas in place of the first and third
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Logic({"53;20;10;5;1;1;;" + c.stored});
        auto* gun = Block<GunScr>("20");
        EXPECT_EQ(gun->OnAwake, c.byItself);
        // In the formula case the empty second slot keeps the stored period of 1, while 3*4
        // replaces the stored speed 2 with 12.
        EXPECT_FLOAT_EQ(gun->fireRate, c.period);
        EXPECT_FLOAT_EQ(gun->speed, c.speed);
        // The repeating shot is scheduled only for a gun that fires by itself.
        EXPECT_EQ(gun->IsInvoking("Fire"), c.byItself);
    }
    Logic({"53;20;10;5;1;1;;¶;0;1;6;¶;"});
    auto* gun = Block<GunScr>("20");
    // The gun and its control sit on the same object, so both are found under id 20.
    auto* control = Block<GunControl>("20");
    // The pool's queue moves on by one for each shot, so its difference counts the shots fired.
    const int before = gun->pool->queue;
    control->DoIt();
    control->DoIt();
    EXPECT_EQ(gun->pool->queue, before + 2);
    EXPECT_FALSE(gun->IsInvoking("Fire")) << "a fired gun that does not fire by itself keeps quiet after";
    gun->gameObject()->SetActive(false);
    control->DoIt();
    EXPECT_EQ(gun->pool->queue, before + 2) << "a hidden gun does not shoot";
    EXPECT_EQ(control->GetParameters(), (std::vector<std::string>{"0", "1", "6"}));
}
