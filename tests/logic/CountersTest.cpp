// Counting and comparing blocks, set up in the scene rather than by a map record.
#include "logic/GetterCount.h"
#include "logic/IGetter.h"
#include "logic/LogicFixture.h"
#include "logic/TriggerBlock.h"
#include "logic/TriggerCounter.h"
#include "logic/TriggerIF.h"
#include "logic/TriggerTile.h"
#include "world/MoveGO.h"

namespace {
// A value source that reports a fixed text.
class TextSource : public qx::Component, public IGetter {
public:
    std::string text;
    std::string GetInfo() override { return text; }
};
} // namespace

QX_COMPONENT(TextSource) {}

// Areas and sources are built straight in the engine and wired by setting fields, so a test calls
// Logic first for the scene and adds them after. The counter or tile under test then reacts to
// bodies that Place and MoveHero carry in and out.
class CountersTest : public LogicTest {
protected:
    // A 2 x 2 trigger area at (x, y) carrying T.
    template <class T> T* Area(float x, float y) {
        // The box is sized and made a trigger before T is added, so T finds its area ready
        // whatever it does on being added. Centred on (x, y), an area at (5, 5) reaches from 4 to
        // 6 on both axes.
        qx::GameObject* go = engine.CreateGameObject("area");
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::BoxCollider2D>()->SetSize({2, 2});
        go->GetComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        return go->AddComponent<T>();
    }
    qx::GameObject* Source(const std::string& text) {
        qx::GameObject* go = engine.CreateGameObject("source");
        go->AddComponent<TextSource>()->text = text;
        return go;
    }
};

TEST_F(CountersTest, ACounterOfModeZeroCountsOnlyOrdinaryBodiesAndARestartShowsZero) {
    Logic({});
    auto* counter = Area<TriggerCounter>(5, 5);
    counter->mode = 0;
    ProbeBody* crate = Body(20, 20);
    // Body type 2 is what mode 0 leaves out: with the crate inside the count stays 0, while the
    // bot alone brings it to 1.
    crate->bodyType = 2;
    ProbeBody* bot = Body(22, 20, 2);
    engine.RunFrames(2);
    Place(crate, 5, 5);
    EXPECT_EQ(counter->count, 0);
    Place(crate, 20, 20);
    EXPECT_EQ(counter->count, 0);
    Place(bot, 5, 5);
    EXPECT_EQ(counter->GetParameters(), (std::vector<std::string>{"1"}));
    counter->mode = 1;
    // The bot already stands at (5, 5), so the crate goes 0.3 to its side, still within the area.
    // The result is 2 and not 1: the change counts the bodies inside afresh under the new mode,
    // the bot included.
    Place(crate, 5.3f, 5);
    EXPECT_EQ(counter->count, 2);
    counter->Refresh();
    EXPECT_EQ(counter->count, 0);
    // The bodies that stayed inside are still listed: the next change counts them again.
    Place(crate, 20, 20);
    EXPECT_EQ(counter->count, 1);
    counter->mode = 7;
    // Both bodies are inside again, yet the count stays 1. Mode 7 must not act like mode 1, which
    // would give 2 here.
    Place(crate, 5.3f, 5);
    EXPECT_EQ(counter->count, 1);
}

TEST_F(CountersTest, TheGetterReportsBodiesPlusTheHeroAndTheComparisonFiresAtThreeOrMore) {
    Logic({"37;10;5;0;2;2;;¶;1;1;§;§;¶;", Decoration(100)});
    FireProbe* probe = Probe("100");
    auto* getter = engine.CreateGameObject("getter")->AddComponent<GetterCount>();
    // The getter has no area of its own: it reads the trigger block with id 10, built from the map
    // record at (5, 0).
    getter->target = Block<TriggerBlock>("10");
    auto* compare = engine.CreateGameObject("if")->AddComponent<TriggerIF>();
    compare->sign = InequalitySign::More_or_equal;
    // arg1 is the object a value is read from, arg_1 the number compared. The right side has no
    // source here, so its constant 3 stands.
    compare->arg1 = getter->gameObject();
    compare->arg_2 = 3;
    compare->goList = {Obj("100")};
    ProbeBody* one = Body(20, 20);
    ProbeBody* two = Body(23, 20);
    engine.RunFrames(2);
    Place(one, 5, 0);
    Place(two, 5.3f, 0);
    EXPECT_EQ(getter->GetInfo(), "2");
    compare->DoIt();
    EXPECT_EQ(probe->fired, 0);
    // Two bodies give 2 >= 3, which does not fire. The hero entering the same block adds one, and
    // 3 >= 3 does.
    MoveHero(5, 0);
    EXPECT_EQ(getter->GetParameters(), (std::vector<std::string>{"3"}));
    compare->DoIt();
    EXPECT_EQ(probe->fired, 1);
    // The value read from the source is written into arg_1 and stays there after the comparison.
    EXPECT_EQ(compare->arg_1, 3.f);
}

TEST_F(CountersTest, EverySignComparesExactlyAndASideWithoutASourceKeepsItsValue) {
    Logic({Decoration(100)});
    FireProbe* probe = Probe("100");
    auto* compare = engine.CreateGameObject("if")->AddComponent<TriggerIF>();
    compare->goList = {Obj("100")};
    using S = InequalitySign;
    // Equality has no tolerance, so 2 and 2.0001 differ. The last row casts 9, which is no sign:
    // such a comparison never holds, not even for 2 and 2.
    struct Case {
        S sign;
        float a, b;
        bool holds;
    } cases[] = {
        {S::Equal, 2, 2, true},         {S::Equal, 2, 2.0001f, false},   {S::Not_equal, 1, 2, true},
        {S::Not_equal, 2, 2, false},    {S::Less, 1, 2, true},           {S::Less, 2, 2, false},
        {S::Less_or_equal, 2, 2, true}, {S::More, 2, 2, false},          {S::More, 3, 2, true},
        {S::More_or_equal, 2, 2, true}, {S::More_or_equal, 1, 2, false}, {static_cast<S>(9), 2, 2, false},
    };
    for (const Case& c : cases) {
        compare->sign = c.sign;
        compare->arg_1 = c.a;
        compare->arg_2 = c.b;
        // The probe adds up its firings, so it is set back before each case to show that case
        // alone.
        probe->fired = 0;
        compare->DoIt();
        EXPECT_EQ(probe->fired, c.holds ? 1 : 0) << static_cast<int>(c.sign) << " " << c.a << " " << c.b;
    }
    // "2" and "2.0" from two sources are equal; a source without a value keeps the constant.
    compare->sign = S::Equal;
    compare->arg1 = Source("2");
    compare->arg2 = Source("2.0");
    EXPECT_TRUE(compare->Holds());
    compare->arg2 = engine.CreateGameObject("no value");
    // The constant must differ from 2 here, since the last case left a 2 in arg_2. The left source
    // still says "2", so 2 = 5 fails, where a leftover 2 would have held.
    compare->arg_2 = 5;
    EXPECT_FALSE(compare->Holds());
    EXPECT_EQ(compare->arg_2, 5.f);
}

TEST_F(CountersTest, AComparisonThatHoldsFiresItsTargetsThenItsEvent) {
    Logic({Decoration(100)});
    Probe("100");
    auto* compare = engine.CreateGameObject("if")->AddComponent<TriggerIF>();
    compare->goList = {Obj("100")};
    compare->conditionEvent.AddListener([] { Fired().push_back("event"); });
    compare->DoIt(); // 0 = 0
    compare->arg_1 = 1;
    compare->DoIt();
    // arg_1 is still 1 and arg_2 still 0, so DoIt would stay silent at this point; the second
    // "100", "event" pair can only come from this call.
    compare->DoItNow(); // no comparison
    EXPECT_EQ(Fired(), (std::vector<std::string>{"100", "event", "100", "event"}));
}

TEST_F(CountersTest, TheHeroEnteringATriggerTileStartsItsMoversAndLeavingChangesNothing) {
    Logic({Decoration(100)});
    auto* tile = Area<TriggerTile>(5, 0);
    auto* mover = Obj("100")->AddComponent<MoveGO>();
    tile->bmsMas = {mover};
    ProbeBody* crate = Body(20, 20);
    engine.RunFrames(2);
    // Switched off after the first frames, so that whatever the mover did at its start cannot pass
    // for the tile's work.
    mover->isActive = false;
    Place(crate, 5, 0);
    EXPECT_FALSE(mover->isActive);
    // The crate is still on the tile when the hero arrives, and the mover starts all the same: an
    // earlier body does not use up the entry.
    MoveHero(5, 0);
    EXPECT_TRUE(mover->isActive);
    MoveHero(20, 0);
    EXPECT_TRUE(mover->isActive);
}
