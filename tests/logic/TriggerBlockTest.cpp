// The area trigger: who counts, from which side, and which list fires.
#include "logic/TriggerBlock.h"
#include "logic/LogicFixture.h"
#include "logic/TriggerSide.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// A 2 x 2 trigger at (5, 0): on enter fires 100, on exit 101.
const std::string kTrigger = "37;10;5;0;2;2;;¶;1;1;100;§;101;§;¶;";
} // namespace

TEST_F(LogicTest, TheHeroIsCountedOnceWhateverItsCollidersAndTheFirstToLeaveFiresTheExitList) {
    // The area spans x from 4 to 6 and y from -1 to 1, so (5, 0.3) is a move inside it and (20, 0)
    // is well outside.
    Logic({kTrigger, Decoration(100), Decoration(101)});
    auto* block = Block<TriggerBlock>("10");
    FireProbe* in = Probe("100");
    FireProbe* out = Probe("101");
    MoveHero(5, 0);
    // A move within the area is no new entry: the count and the enter list stay at one.
    MoveHero(5, 0.3f);
    EXPECT_EQ(in->fired, 1);
    EXPECT_EQ(out->fired, 0);
    EXPECT_EQ(block->heroHere, 1);
    EXPECT_EQ(block->GetCount(), 1);
    MoveHero(20, 0);
    EXPECT_EQ(out->fired, 1);
    EXPECT_EQ(block->heroHere, 0);
    MoveHero(5, 0);
    EXPECT_EQ(in->fired, 2);
}

// One trigger and one body serve all the cases, so each round has to end with the body outside and
// uncounted.
TEST_F(LogicTest, TheSideBitsDecideWhetherABodyCountsWithStrictComparisonsAtTheCentre) {
    using S = TriggerSide;
    // The sides are bits of an int, so the enum values are converted before they are joined with
    // |.
    auto bit = [](S s) { return static_cast<int>(s); };
    struct Case {
        // The mask, the place the body is put, and whether it should then count. The trigger's
        // centre is (5, 0), so x is compared with 5 and y with 0.
        int sides;
        float x, y;
        bool counts;
    } cases[] = {
        {0, 5, 0, false},
        {TriggerSides::ALL, 5, 0, true}, // no position test at all
        {bit(S::up), 5, 0.5f, true},
        {bit(S::up), 4.5f, 0, false}, // level with the centre
        {bit(S::down), 5, -0.5f, true},
        {bit(S::down), 5, 0.5f, false},
        {bit(S::left), 4.5f, 0, true},
        {bit(S::right), 4.5f, 0, false},
        {bit(S::right) | bit(S::up), 5.5f, -0.5f, true}, // one agreeing bit is enough
        {bit(S::left) | bit(S::down), 5.5f, 0.5f, false},
    };
    Logic({kTrigger, Decoration(100), Decoration(101)});
    auto* block = Block<TriggerBlock>("10");
    FireProbe* in = Probe("100");
    ProbeBody* body = Body(20, 20);
    engine.RunFrames(2);
    for (const Case& c : cases) {
        // The mask must be in place before the body arrives, since the side is judged when it
        // comes in.
        block->activeSide = c.sides;
        in->fired = 0;
        Place(body, c.x, c.y);
        EXPECT_EQ(block->count, c.counts ? 1 : 0) << c.sides << " at " << c.x << "," << c.y;
        EXPECT_EQ(in->fired, c.counts ? 1 : 0);
        // Leaving is judged by side too, so the mask is opened before the body goes. With only
        // "down" set, a body going to (20, 20) would be above the centre, could stay counted and
        // would spoil the next case.
        block->activeSide = TriggerSides::ALL;
        Place(body, 20, 20);
        EXPECT_EQ(block->count, 0);
    }
}

TEST_F(LogicTest, AnUpOnlyTriggerCountsAHeroFromAboveAndNotOneWalkingInAtTheCentresHeight) {
    Logic({kTrigger, Decoration(100), Decoration(101)});
    auto* block = Block<TriggerBlock>("10");
    block->activeSide = static_cast<int>(TriggerSide::up);
    FireProbe* in = Probe("100");
    FireProbe* out = Probe("101");
    // Starts outside on the left at y = 0. The next move is inside the area, but 0 is not above 0,
    // so the hero is not counted.
    MoveHero(1, 0);
    MoveHero(4.2f, 0);
    EXPECT_EQ(in->fired, 0);
    // Out over the top edge at y = 1, then back in at 0.9, which is above the centre and counts.
    MoveHero(5, 3);
    MoveHero(5, 0.9f);
    EXPECT_EQ(in->fired, 1);
    // Leaving sideways at the centre's height is no exit through "up": the hero still counts.
    MoveHero(20, 0);
    EXPECT_EQ(out->fired, 0);
    EXPECT_EQ(block->heroHere, 1);
}

TEST_F(LogicTest, ABodyWithTwoCollidersCountsOnceAndEveryBodyFiresTheLists) {
    Logic({kTrigger, Decoration(100), Decoration(101)});
    auto* block = Block<TriggerBlock>("10");
    FireProbe* in = Probe("100");
    FireProbe* out = Probe("101");
    // The third argument gives this body two colliders; both enter at once below and still make
    // one entry.
    ProbeBody* twin = Body(20, 20, 2);
    ProbeBody* other = Body(25, 20);
    engine.RunFrames(2);
    Place(twin, 5, 0);
    EXPECT_EQ(block->count, 1);
    EXPECT_EQ(in->fired, 1);
    Place(other, 5.2f, 0.2f);
    EXPECT_EQ(block->count, 2);
    EXPECT_EQ(in->fired, 2);
    MoveHero(5, 0);
    // GetCount adds the hero to the bodies: 2 in count and 1 in heroHere make 3.
    EXPECT_EQ(block->GetCount(), 3);
    EXPECT_EQ(in->fired, 3);
    Place(twin, 20, 20);
    EXPECT_EQ(block->count, 1);
    EXPECT_EQ(out->fired, 1);
    // A body that is destroyed inside no longer counts once something comes or goes.
    engine.DestroyImmediate(other->gameObject());
    // The hero's leaving is the change that also drops the destroyed body: the total goes from 2,
    // one body and the hero, straight to 0.
    MoveHero(20, 0);
    EXPECT_EQ(block->GetCount(), 0);
}

TEST_F(LogicTest, BodiesOfTypeZeroAndBotsOrBodiesSwitchedOffAreNotCounted) {
    // The flags read 1 for the hero and 0 for bodies. The 0 switches off bots as well, as the two
    // checks below show.
    Logic({"37;10;5;0;2;2;;¶;1;0;100;§;§;¶;", Decoration(100)});
    auto* block = Block<TriggerBlock>("10");
    ProbeBody* crate = Body(20, 20);
    ProbeBody* bot = Body(22, 20, 1, "bot");
    engine.RunFrames(2);
    EXPECT_FALSE(block->forBody);
    EXPECT_FALSE(block->forBots);
    Place(crate, 5, 0);
    EXPECT_EQ(block->count, 0);
    // Only the bot flag is turned on, so the bot counts although forBody is still false.
    block->forBots = true;
    Place(bot, 5, 0.2f);
    EXPECT_EQ(block->count, 1);
    Place(bot, 22, 20);
    // Changed while the bot is outside. With forBots still on, the type of 0 alone keeps it from
    // counting.
    bot->bodyType = 0;
    Place(bot, 5, 0.2f);
    EXPECT_EQ(block->count, 0);
}

TEST_F(LogicTest, VersionOneMapsCarryOnlyIdsAndVersionTwoMapsTheTwoFlagsFirst) {
    struct Case {
        // The first field of the header decides how the same record "0;1;100" is read. With 1 or 0
        // there, all three are target ids and both flags default to true; with kHeader the 0 and
        // the 1 are the hero and body flags and only 100 is a target.
        std::string header;
        std::vector<std::string> onEnter, onExit;
        bool forHero, forBody;
    } cases[] = {
        {"1;1;1;808080FF;15;;;;;1;0;", {"0", "1", "100"}, {}, true, true},
        {"0;1;1;808080FF;15;;;;;1;0;", {"0", "1", "100"}, {}, true, true},
        {kHeader, {"100"}, {}, false, true},
    };
    for (const Case& c : cases) {
        Logic({"37;10;5;0;2;2;;¶;0;1;100;§;§;¶;", Decoration(100)}, c.header);
        auto* block = Block<TriggerBlock>("10");
        EXPECT_EQ(block->paramOnEnter, c.onEnter) << c.header;
        EXPECT_EQ(block->paramOnExit, c.onExit);
        EXPECT_EQ(block->forHero, c.forHero);
        EXPECT_EQ(block->forBody, c.forBody);
        EXPECT_EQ(block->forBots, c.forBody);
    }
    // With both lists filled, the first § ends the enter list, so 5 fires on enter and 7 on exit.
    Logic({"37;10;5;0;2;2;;¶;0;1;5;§;7;§;¶;"});
    auto* block = Block<TriggerBlock>("10");
    EXPECT_EQ(block->paramOnEnter, (std::vector<std::string>{"5"}));
    EXPECT_EQ(block->paramOnExit, (std::vector<std::string>{"7"}));
    // What a parameter setter snapshots gives the flags back when restored.
    block->SetParameters(block->GetParameters(), 0);
    // If the snapshot lacked the flags, or they were read back as ids, forHero would be true or
    // the list would hold more than one entry.
    EXPECT_FALSE(block->forHero);
    EXPECT_EQ(block->paramOnEnter.size(), 1u);
}

TEST_F(LogicTest, ExpressionsSetTheHeroAndBodyFlagsAtInitButNotTheBotFlag) {
    // The record sets both flags to 1; the expressions 1-1 and 0 then turn both off. The bot flag
    // took its 1 from the record's body flag and has no expression, so it stays on.
    Logic({"37;10;5;0;2;2;;¶;1;1;100;§;§;¶;×;1-1;0;×;", Decoration(100)});
    auto* block = Block<TriggerBlock>("10");
    EXPECT_FALSE(block->forHero);
    EXPECT_FALSE(block->forBody);
    EXPECT_TRUE(block->forBots);
}

TEST_F(LogicTest, AVisibleTriggerFlashesOnlyWhileReactionsAreLeftAndOnlyForAListThatFires) {
    Logic({"37;10;5;0;2;2;;¶;1;1;100;§;§;¶;", Decoration(100)});
    auto* block = Block<TriggerBlock>("10");
    auto* sr = block->GetComponent<qx::SpriteRenderer>();
    block->showType = 1;
    // Both are set, the running number and the one kept aside, so that the respawn at the end has
    // 3 to go back to.
    block->howMuchCanActivate = block->howMuchCanActivate_shelf = 3;
    FireProbe* in = Probe("100");
    std::vector<bool> flashed;
    for (int i = 0; i < 3; ++i) {
        // Painted black first, so a green channel above 0.9 can only come from a flash during the
        // move. It is painted again before the exit for the same reason.
        sr->color = qx::Color{0, 0, 0, 1};
        MoveHero(5, 0);
        flashed.push_back(sr->color.g > 0.9f);
        sr->color = qx::Color{0, 0, 0, 1};
        MoveHero(20, 0); // the exit list is empty: never a flash
        EXPECT_EQ(sr->color.g, 0.f);
    }
    // The first entry flashes; the exit after it spends a reaction without a flash, and the second
    // entry brings what is left to 0.
    EXPECT_EQ(flashed, (std::vector<bool>{true, false, false}));
    // Running out of reactions stops the flash, not the firing: the enter list fired on all three
    // entries.
    EXPECT_EQ(in->fired, 3);
    Gs().RespawnFromStage();
    EXPECT_EQ(block->howMuchCanActivate, 3);
}
