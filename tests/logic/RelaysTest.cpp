// Conditional and choice relays, and a wiring that loops back on itself.
#include "gameplay/HeroMoveScr.h"
#include "logic/ExpressionRefresher.h"
#include "logic/IFGroundChecker.h"
#include "logic/IFTrigger.h"
#include "logic/LogicFixture.h"
#include "logic/PulseTriggerBlock.h"
#include "logic/SetterFiring.h"
#include "logic/TriggerRandom.h"
#include "logic/TriggerToggle.h"

// Only a result of exactly 0 blocks. 0.5 is not cut to 0 and passes, a blank text counts as no
// condition, and a point of no object gives no number, which is not equal to 0 either.
TEST_F(LogicTest, AConditionRelayPassesOnUnlessItsConditionIsExactlyZeroAtTheMomentOfFiring) {
    struct Case {
        std::string condition;
        bool passes;
    } cases[] = {{"", true}, {"  ", true}, {"0", false}, {"2-2", false}, {"0.5", true}, {"xmp(-1,0)", true}};
    for (const Case& c : cases) {
        Logic({"84;30;30;30;1;1;;¶;" + c.condition + ";100;¶;", Decoration(100)});
        FireProbe* probe = Probe("100");
        Block<IFTrigger>("30")->DoIt();
        EXPECT_EQ(probe->fired, c.passes ? 1 : 0) << "'" << c.condition << "'";
    }
    // The positions as they are when it fires.
    Logic({"84;30;30;30;1;1;;¶;xof(100)>5;100;¶;", "1;100;3;30;1;1;;"});
    FireProbe* probe = Probe("100");
    auto* relay = Block<IFTrigger>("30");
    // Object 100 stands at x = 3, so 3 > 5 blocks this fire. After the move to 8 the same relay
    // passes, which makes one firing in all.
    relay->DoIt();
    Obj("100")->transform()->SetPosition({8, 30, 0});
    relay->DoIt();
    EXPECT_EQ(probe->fired, 1);
    // A condition the evaluator cannot read passes nothing and says so once.
    relay->expr = "xof(";
    relay->DoIt();
    relay->DoIt();
    EXPECT_EQ(probe->fired, 1);
    // The lines are counted because log.Contains could not tell one line from two.
    size_t lines = 0;
    for (const auto& l : log.Lines())
        lines += l.text.find("condition 'xof('") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // Switched off: nothing.
    relay->expr.clear();
    // The condition is empty by now and would pass, so only the switched-off object can hold the
    // firing back.
    relay->gameObject()->SetActive(false);
    relay->DoIt();
    EXPECT_EQ(probe->fired, 1);
}

TEST_F(LogicTest, TheGroundRelayPassesOnWhenTheHerosGroundContactMatchesItsFlag) {
    // Block 30 has flag 0 and wants the hero in the air, block 31 has flag 1 and wants him on the
    // ground.
    Logic({"82;30;30;30;1;1;;¶;0;100;¶;", "82;31;30;30;1;1;;¶;1;100;¶;", Decoration(100)});
    FireProbe* probe = Probe("100");
    auto* inAir = Block<IFGroundChecker>("30");
    auto* onGround = Block<IFGroundChecker>("31");
    HeroMoveScr& move = *Hero().hms;
    struct Case {
        bool grounded;
        int fromAir, fromGround;
    } cases[] = {{false, 1, 0}, {true, 0, 1}};
    for (const Case& c : cases) {
        // The flag is set by hand, and no frame runs before both relays have fired, so the physics
        // cannot change it in between.
        move.onGround = c.grounded;
        Fired().clear();
        inAir->DoIt();
        const int a = static_cast<int>(Fired().size());
        onGround->DoIt();
        // Both relays write to the same list, so the second one's share is the total less the
        // first one's.
        const int g = static_cast<int>(Fired().size()) - a;
        EXPECT_EQ(a, c.fromAir) << c.grounded;
        EXPECT_EQ(g, c.fromGround) << c.grounded;
    }
    EXPECT_EQ(probe->fired, 2);
    EXPECT_EQ(inAir->GetParameters(), (std::vector<std::string>{"0"}));
}

// The chance is a percentage for the first list. 0 and below never choose it, and 150 acts like
// 100.
TEST_F(LogicTest, TheRandomRelayFiresExactlyOneListByItsChanceFromTheSeededGenerator) {
    Logic({"74;30;30;30;1;1;;¶;50;100;§;101;§;¶;", Decoration(100), Decoration(101)});
    auto* relay = Block<TriggerRandom>("30");
    FireProbe* first = Probe("100");
    FireProbe* second = Probe("101");
    struct Case {
        float chance;
        int firstOf100;
    } cases[] = {{0, 0}, {150, 100}, {-5, 0}};
    for (const Case& c : cases) {
        relay->chance = c.chance;
        first->fired = second->fired = 0;
        for (int i = 0; i < 100; ++i)
            relay->DoIt();
        EXPECT_EQ(first->fired, c.firstOf100) << c.chance;
        // 100 firings from 100 calls: together with the counts above, each call fired one list and
        // never both or none.
        EXPECT_EQ(first->fired + second->fired, 100);
    }
    // The same seed gives the same sequence of cases.
    relay->chance = 50;
    // The lambda returns a copy of the list. A reference would be cleared and filled again by the
    // next run, and the comparison would always hold.
    auto run = [&] {
        qx::Random::Seed(7);
        Fired().clear();
        for (int i = 0; i < 40; ++i)
            relay->DoIt();
        return Fired();
    };
    const auto a = run();
    EXPECT_EQ(run(), a);
    const auto firsts = std::count(a.begin(), a.end(), "100");
    // About 20 of 40 are expected. The wide bounds only rule out a relay that leans almost fully
    // to one side.
    EXPECT_GT(firsts, 5);
    EXPECT_LT(firsts, 35);
    // A snapshot restore keeps the odds.
    relay->chance = 80;
    relay->SetParameters(relay->GetParameters(), 0);
    EXPECT_EQ(relay->chance, 80.f);
    // Restoring the parameters must leave the ids of the first list as they were.
    EXPECT_EQ(relay->paramFirstCase, (std::vector<std::string>{"100"}));
}

// Mode 0 alternates without end, and mode 1 fires each list once and then stays silent. Mode 2
// fires the first list once and the second from then on, and so does a negative mode.
TEST_F(LogicTest, TheToggleAlternatesTakesEachOnceOrSticksToTheSecondByMode) {
    struct Case {
        int mode;
        std::vector<std::string> order;
    } cases[] = {
        {0, {"100", "101", "100", "101", "100"}},
        {1, {"100", "101"}},
        {2, {"100", "101", "101", "101", "101"}},
        {-3, {"100", "101", "101", "101", "101"}},
    };
    for (const Case& c : cases) {
        Logic({"75;30;30;30;1;1;;¶;" + std::to_string(c.mode) + ";100;§;101;§;¶;", Decoration(100),
               Decoration(101)});
        Probe("100");
        Probe("101");
        Fired().clear();
        auto* toggle = Block<TriggerToggle>("30");
        for (int i = 0; i < 5; ++i)
            toggle->DoIt();
        EXPECT_EQ(Fired(), c.order) << c.mode;
        // A restart starts again with the first case; switched off it neither fires nor advances.
        Fired().clear();
        Gs().RespawnFromStage();
        toggle->gameObject()->SetActive(false);
        // If this fire advanced the toggle, the next one would give "101" and not "100".
        toggle->DoIt();
        toggle->gameObject()->SetActive(true);
        toggle->DoIt();
        EXPECT_EQ(Fired(), (std::vector<std::string>{"100"}));
        toggle->SetParameters(toggle->GetParameters(), 0);
        // An odd mode such as -3 is kept as given and not turned into the 2 it acts like.
        EXPECT_EQ(toggle->mode, c.mode);
    }
}

TEST_F(LogicTest, TheToggleModeFollowsItsExpressionAndANotANumberKeepsIt) {
    Logic({"75;30;30;30;1;1;;¶;0;100;§;101;§;¶;×;1.7;×;", Decoration(100), Decoration(101)});
    auto* toggle = Block<TriggerToggle>("30");
    toggle->DoIt();
    // 1.7 is cut to 1, where rounding would give 2.
    EXPECT_EQ(toggle->mode, 1);
    // The new expression gives no number, so the mode stays at the 1 from the fire before.
    toggle->SetExpressions({"xmp(-1,0)"});
    toggle->DoIt();
    EXPECT_EQ(toggle->mode, 1);
}

TEST_F(LogicTest, TheRefresherMakesAPulseTakeItsPeriodExpressionAgain) {
    // The pulse's period follows object 100's x, read when the refresher fires.
    Logic({"1;100;3;30;1;1;;", "38;20;30;30;1;1;;¶;1;¶;×;xof(100);×;", "42;40;30;30;1;1;;¶;20;99;¶;"});
    auto* pulse = Block<PulseTriggerBlock>("20");
    // Loading already evaluates the expression: the period is 3, the x of object 100, and not the
    // 1 of the record.
    EXPECT_EQ(pulse->cycleTime, 3.f);
    Obj("100")->transform()->SetPosition({4, 30, 0});
    // Moving the object alone changes nothing. The period is read again only when the refresher
    // fires, which also has to pass over id 99, as no such object exists.
    EXPECT_EQ(pulse->cycleTime, 3.f);
    Block<ExpressionRefresher>("40")->DoIt();
    EXPECT_EQ(pulse->cycleTime, 4.f);
}

// Relay 30 fires 31 and the probe, and 31 fires 30 again. With empty conditions nothing in the
// wiring ends this, so the depth limit has to. The pulse has period 0 and starts the loop anew at
// every step.
TEST_F(LogicTest, AZeroDelayLoopOfTwoRelaysIsCutWithOneLogLineAndTheLevelGoesOn) {
    // Two condition relays that fire each other, started by a pulse every step.
    Logic({"84;30;30;30;1;1;;¶;;31;100;¶;", "84;31;30;30;1;1;;¶;;30;¶;", "38;20;30;30;1;1;;¶;0;30;¶;",
           Decoration(100)});
    FireProbe* probe = Probe("100");
    const float x = Hero().hs->getPos().x;
    Hero().hms->SetGravityScale(1);
    engine.RunFrames(30);
    // Every pulse ran the loop to the cut and the relays still fired what they fire.
    EXPECT_GE(probe->fired, 29 * (SetterFiring::MAX_DEPTH / 2 - 1));
    size_t cuts = 0;
    for (const auto& l : log.Lines())
        cuts += l.text.find("is cut") != std::string::npos;
    // The loop is cut at every pulse, but the log names it once.
    EXPECT_EQ(cuts, 1u);
    // The depth must be back at 0 after a cut. Anything left over would shorten the chains of
    // later fires.
    EXPECT_EQ(engine.Module<SetterFiring>().Depth(), 0);
    // The level still steps: the hero falls.
    EXPECT_EQ(Hero().hs->getPos().x, x);
    EXPECT_LT(Hero().hs->getPos().y, -0.5f);
}
