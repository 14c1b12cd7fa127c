/*
 * Runs the scripts of chapters 14 and 15 with real bots, colliders and physics steps, and checks
 * what they leave behind. The GateRig fixture supplies the engine and builds floor, bots and gates
 * on request, so each test sets up its own small scene. Bots do not walk to their places: a test
 * teleports them and then lets frames run, so that the trigger areas notice them. Objects removed
 * with Destroy inside a loop are followed by a step where the next case reuses the same spot.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "story/Story14Scr.h"
#include "story/Story15RobotControll.h"
#include "story/Story15Scr.h"
#include "support/TempDataFolder.h"
#include "world/LightTileScr.h"
#include "world/MyPositionMovingScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/ThrowForBots.h"

using namespace qx;

namespace {

// Shipped bots on a floor, passing through a gate area from x 0 to 4 (4 high) whose line stands at x 2,
// 1.2 up.
struct GateRig : ::testing::Test {
    // The clock is static and outlives the engine, so it is reset on both sides of a test.
    GateRig() { Time::Reset(); }
    ~GateRig() override { Time::Reset(); }

    TempDataFolder data;
    Engine engine;

    // The box is 1 high and centred at -0.5, which puts its upper face at y 0; it reaches from x
    // -20 to 20, so the parking places at -3 and -6 are on it too.
    void Floor() {
        GameObject* f = engine.CreateGameObject("floor");
        f->transform()->SetPosition({0, -0.5f, 0});
        f->AddComponent<BoxCollider2D>()->SetSize({40, 1});
    }
    // Gives null when the prefab cannot be made or holds no BotMove, so callers check before use.
    // The component sits on a child of the prefab's root, which is why clean-up destroys the
    // parent of the returned bot.
    BotMove* Bot(float x, const char* path = "bots/bot") {
        GameObject* root = engine.Instantiate(path, Vector3{x, 0.4f, 0});
        return root ? root->GetComponentInChildren<BotMove>(true) : nullptr;
    }
    // The id chooses the rule: 0 asks the passer to wait, 1 to jump above the line, 2 to turn left
    // inside. State 0 is yellow, 1 green and 2 red.
    Story15RobotControll* Gate(int id) {
        GameObject* g = engine.CreateGameObject("gate" + std::to_string(id));
        g->transform()->SetPosition({2, 2, 0});
        auto* area = g->AddComponent<BoxCollider2D>();
        area->SetSize({4, 4});
        area->SetIsTrigger(true);
        auto* gate = g->AddComponent<Story15RobotControll>();
        gate->id = id;
        GameObject* line = engine.CreateGameObject("border");
        line->transform()->SetPosition({2, 1.2f, 0});
        gate->border = line->transform();
        GameObject* lamp = engine.CreateGameObject("lamp");
        gate->light = {lamp->AddComponent<LightTileScr>()};
        return gate;
    }
    // Cuts the division down to whole frames and adds one, so the run is not shorter than asked
    // through rounding and even a tiny time gives one frame. A wait of 2.1 s thus surely passes a
    // two-second limit.
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s / Time::fixedDeltaTime) + 1); }
};

// One step of a passer's way: put it at x (feet on the floor unless y is given), facing as told,
// then let the time run.
struct Way {
    float x;
    bool faceRight;
    float seconds;
    float y = 0.4f;
};

} // namespace

TEST_F(GateRig, EachGateJudgesItsPasserByItsRule) {
    struct Case {
        const char* what;
        int gate;
        std::vector<Way> way;
        int expect;  // the state the gate shows at the end
        std::vector<int> seen;  // every state shown on the way, in order
    };
    // Positions are read against the area from x 0 to 4 and the line at x 2. In the first row the
    // bot stands at 1 for 0.2 s, too short to earn green, and then appears at 3, so the light goes
    // from 0 to 2. Moving on to 6 leaves the area, and within a second the light falls back to 0.
    // In the last row the left turn happens at -2, outside, so it does not count and crossing
    // gives red.
    const Case cases[] = {
        {"wait: crossing at once", 0, {{1, true, 0.2f}, {3, true, 0.1f}}, 2, {0, 2}},
        {"wait: two seconds before the line", 0, {{1, true, 2.1f}}, 1, {0, 1}},
        {"wait: too short, then across", 0, {{1, true, 1.f}, {3, true, 0.1f}}, 2, {0, 2}},
        {"wait: red goes back to yellow", 0, {{1, true, 0.1f}, {3, true, 0.1f}, {6, true, 1.f}}, 0, {0, 2, 0}},
        {"jump: across on the ground", 1, {{1, true, 0.2f}, {3, true, 0.1f}}, 2, {0, 2}},
        {"jump: above the line first", 1, {{1, true, 0.2f}, {1.2f, true, 0.02f, 2.5f}}, 1, {0, 1}},
        {"jump: green lasts 1.8 s", 1, {{1, true, 0.2f}, {1.2f, true, 0.02f, 2.5f}, {6, true, 2.f}}, 0, {0, 1, 0}},
        {"backwards: across facing right", 2, {{1, true, 0.2f}, {3, true, 0.1f}}, 2, {0, 2}},
        {"backwards: turned left inside first", 2, {{1, true, 0.2f}, {1, false, 0.1f}, {3, true, 0.1f}}, 1, {0, 1}},
        {"backwards: turned left outside", 2, {{-2, false, 0.2f}, {1, true, 0.2f}, {3, true, 0.1f}}, 2, {0, 2}},
    };
    Floor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Story15RobotControll* gate = Gate(c.gate);
        BotMove* bot = Bot(-3);
        ASSERT_NE(bot, nullptr);
        Seconds(0.3f);
        // Starts with the resting state and grows only when the state changes. A list of {0, 2}
        // therefore also says that green was not shown in between.
        std::vector<int> seen{gate->state};
        for (const Way& w : c.way) {
            bot->TurnToRight(w.faceRight);
            bot->SetPosition({w.x, w.y, 0});
            // Same frame count as Seconds, but stepped one by one so that a state lasting a single
            // frame is still recorded.
            for (int f = 0; f < static_cast<int>(w.seconds / Time::fixedDeltaTime) + 1; ++f) {
                engine.Step();
                if (gate->state != seen.back()) seen.push_back(gate->state);
            }
        }
        EXPECT_EQ(gate->state, c.expect);
        EXPECT_EQ(seen, c.seen);
        const Color lamp = gate->light[0]->color;
        // The lamp has to agree with the state, since the colour is what a player sees of it.
        EXPECT_EQ(lamp, c.expect == 0   ? MyConst::LIGHT_COLOR_YELLOW
                        : c.expect == 1 ? MyConst::LIGHT_COLOR_GREEN
                                        : MyConst::LIGHT_COLOR_RED);
        // The parent is destroyed because the BotMove is on a child of the bot's root.
        Destroy(bot->transform()->parent()->gameObject());
        Destroy(gate->gameObject());
        // Lets the removal take effect before the next case puts its gate and bot in the same
        // places; an old bot left in the area would count as a second passer.
        engine.Step();
    }
}

// The first bot stays at x 1, before the line, from its entry to the end. Only the second one
// comes, goes and comes again, so each turn to red is caused by its arrival.
TEST_F(GateRig, ASecondPasserOrAnyoneOnGreenTurnsTheLightRed) {
    Floor();
    Story15RobotControll* gate = Gate(0);
    BotMove* a = Bot(-3);
    BotMove* b = Bot(-6);
    ASSERT_TRUE(a && b);
    Seconds(0.3f);
    a->SetPosition({1, 0.4f, 0});
    Seconds(0.2f);
    EXPECT_EQ(gate->state, 0);
    b->SetPosition({3.5f, 0.4f, 0});
    Seconds(0.05f);
    EXPECT_EQ(gate->state, 2) << "two passers at once";

    // With the intruder gone the red runs out within the second, although the first bot is still
    // inside.
    b->SetPosition({-6, 0.4f, 0});
    Seconds(1.f);
    ASSERT_EQ(gate->state, 0);
    // Restarts the gate's wait by hand, so the two seconds are measured from here and not from
    // whatever was counted while the light was red.
    gate->timer = 0;
    Seconds(2.1f);
    ASSERT_EQ(gate->state, 1);
    b->SetPosition({3.5f, 0.4f, 0});
    Seconds(0.05f);
    EXPECT_EQ(gate->state, 2) << "coming in on green";
}

// Covers the pure choice first, with given values of u, and then the drawing through Do, where
// only the proportions can be checked.
TEST_F(GateRig, MoveSetsAreDrawnByWeight) {
    struct Case {
        std::vector<float> weights;
        float u;
        size_t pick;
    };
    // The pick is the first set whose running total exceeds u times the sum. For {1, 1, 2} the sum
    // is 4: 0.24 gives 0.96, below the first total 1, so set 0; 0.26 gives 1.04, so set 1; 0.5
    // gives exactly 2, which the second total does not exceed, so set 2. A weight of 0 is skipped
    // even at u 0. When no total exceeds the target, or the list is empty, the answer is 0.
    const Case cases[] = {
        {{1, 1, 2}, 0.f, 0},  {{1, 1, 2}, 0.24f, 0}, {{1, 1, 2}, 0.26f, 1}, {{1, 1, 2}, 0.5f, 2},
        {{1, 1, 2}, 0.99f, 2}, {{1, 1, 2}, 1.f, 0},  // nothing exceeds the whole sum: the first set
        {{0, 3}, 0.f, 1},      {{0, 0}, 0.5f, 0},     {{}, 0.5f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Story15RandomBot::Pick(c.weights, c.u), c.pick) << c.u;

    Floor();
    BotMove* bot = Bot(0);
    ASSERT_NE(bot, nullptr);
    auto* rb = bot->gameObject()->AddComponent<Story15RandomBot>();
    rb->bm = bot;
    // The two sets differ in z, so the z found on the bot after Do tells which set was drawn.
    rb->vecs = {{1, 0, 0}, {0, 1, 1}};
    rb->chance = {1, 3};
    Random::Seed(11);
    std::map<float, int> jumpers;
    for (int i = 0; i < 2000; ++i) {
        rb->Do();
        ++jumpers[bot->movesIHave.z];
    }
    // Weights 1 and 3 give the second set a share of 3/4. Over 2000 draws the spread is about
    // 0.01, so 0.04 leaves ample room.
    EXPECT_NEAR(jumpers[1.f] / 2000.f, 0.75f, 0.04f);
    // Both values together account for all draws, so no other z was ever written.
    EXPECT_EQ(jumpers[0.f] + jumpers[1.f], 2000);
}

// The last entry of goMass is left out of the draw. With box, barrel and never, 300 draws split
// over the first two, about 150 each, which is why more than 100 of each is expected.
TEST_F(GateRig, CargoGoesOnlyIntoEmptyHoldersAndNeverFromTheLastPrototype) {
    Floor();
    std::vector<Ref<GameObject>> protos;
    for (const char* n : {"box", "barrel", "never"}) {
        GameObject* p = engine.CreateGameObject(n);
        // The prototypes are hidden, yet a made copy has to be active; the check in the loop below
        // relies on this difference.
        p->SetActive(false);
        protos.emplace_back(p);
    }
    GameObject* loader = engine.CreateGameObject("loader");
    loader->transform()->SetPosition({2, 1, 0});
    auto* area = loader->AddComponent<BoxCollider2D>();
    area->SetSize({2, 2});
    area->SetIsTrigger(true);
    auto* trig = loader->AddComponent<StoryOnly::Story14Trigger>();
    trig->goMass = protos;

    Random::Seed(3);
    std::map<std::string, int> made;
    for (int i = 0; i < 300; ++i) {
        GameObject* s = trig->CreateStuff();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->activeSelf());
        ++made[s->name];
        Destroy(s);
    }
    // Uses count because it does not insert a missing key, as the square brackets would.
    EXPECT_EQ(made.count("never"), 0u);
    EXPECT_GT(made["box"], 100);
    EXPECT_GT(made["barrel"], 100);

    BotMove* carrier = Bot(-3, "bots/carrier_bot");
    ASSERT_NE(carrier, nullptr);
    ThrowForBots* holder = carrier->GetComponent<ThrowForBots>();
    ASSERT_NE(holder, nullptr);
    Seconds(0.3f);
    // The first pass fills the empty holder; the second comes back with it full and must leave the
    // count at 1. Going out to -3 between the two makes the second visit a new entry into the
    // area, which spans x 1 to 3.
    for (int pass = 0; pass < 2; ++pass) {
        carrier->SetPosition({2, 0.4f, 0});
        Seconds(0.2f);
        carrier->SetPosition({-3, 0.4f, 0});
        Seconds(0.2f);
        EXPECT_EQ(holder->GetStuffCount(), 1) << "pass " << pass;
    }

    // Leaves only the box, which was drawn before but is now the last entry and so excluded:
    // nothing is left to choose and the result is null.
    trig->goMass.resize(1);
    EXPECT_EQ(trig->CreateStuff(), nullptr) << "with one prototype, that one is the last";
}

TEST_F(GateRig, AnEyeFollowsWithinItsRangeToOneDecimal) {
    GameObject* eyeGo = engine.CreateGameObject("eye");
    eyeGo->transform()->SetPosition({10, 5, 0});
    GameObject* pupil = engine.CreateGameObject("pupil");
    pupil->transform()->SetParent(eyeGo->transform());
    auto* eye = eyeGo->AddComponent<StoryOnly::Story15RobotEye>();
    eye->pupil = pupil->transform();
    eye->minMaxX = {-0.2f, 0.2f};
    GameObject* who = engine.CreateGameObject("who");
    struct Case {
        Vector3 at;
        Vector3 pupil;
    };
    // The eye stands at (10, 5), and the pupil takes the offset to the target, rounded to one
    // decimal. For the first row that is 3 across, held to 0.2, and -0.26 up, rounded to -0.3. In
    // the second, -0.04 becomes 0 and 0.12 becomes 0.1. The third is held to -0.2 across, while
    // its 4 up passes unchanged, as only the x range is set here.
    const Case cases[] = {
        {{13, 4.74f, 0}, {0.2f, -0.3f, 0}},
        {{9.96f, 5.12f, 0}, {0.f, 0.1f, 0}},
        {{2, 9, 0}, {-0.2f, 4.f, 0}},
    };
    for (const Case& c : cases) {
        who->transform()->SetPosition(c.at);
        eye->target = who->transform();
        engine.Step();
        EXPECT_NEAR(pupil->transform()->localPosition().x, c.pupil.x, 1e-5f);
        EXPECT_NEAR(pupil->transform()->localPosition().y, c.pupil.y, 1e-5f);
    }
    // Without a target the pupil returns to the centre of the eye and does not keep its last
    // offset.
    eye->target.reset();
    engine.Step();
    EXPECT_EQ(pupil->transform()->localPosition(), (Vector3{0, 0, 0}));
}

TEST_F(GateRig, ASwitchBlinksAwayWhenABotRunsIntoIt) {
    Floor();
    struct Case {
        int id;
        float hiddenAfter, backAfter;
        bool showsGo1;
    };
    // Times count from the bot's arrival: gone by hiddenAfter, back by backAfter. Id 0 vanishes
    // sooner, stays away longer and shows go1; id 1 leaves go1 hidden.
    const Case cases[] = {{0, 0.2f, 3.f, true}, {1, 0.5f, 1.f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameObject* sw = engine.CreateGameObject("switch");
        sw->transform()->SetPosition({2, 0.5f, 0});
        auto* area = sw->AddComponent<BoxCollider2D>();
        area->SetSize({1, 1});
        area->SetIsTrigger(true);
        auto* ctrl = sw->AddComponent<StoryOnly::Story15OnCtrlScr>();
        ctrl->id = c.id;
        GameObject* go1 = engine.CreateGameObject("go1");
        go1->SetActive(false);
        ctrl->go1 = go1;
        BotMove* bot = Bot(-3);
        ASSERT_NE(bot, nullptr);
        Seconds(0.2f);
        bot->SetPosition({2, 0.4f, 0});
        // Two steps let the trigger report the bot. The switch is still visible then, so hiding
        // comes with a delay, while go1 reacts at once.
        engine.Step();
        engine.Step();
        EXPECT_EQ(go1->activeSelf(), c.showsGo1);
        EXPECT_TRUE(sw->activeSelf());
        Seconds(c.hiddenAfter);
        EXPECT_FALSE(sw->activeSelf());
        // Waits only for the remainder, so the total matches backAfter. Nothing touches the switch
        // in the meantime; it returns by itself although it is inactive.
        Seconds(c.backAfter - c.hiddenAfter);
        EXPECT_TRUE(sw->activeSelf());
        Destroy(bot->transform()->parent()->gameObject());
        Destroy(sw);
        engine.Step();
    }
}

// Act1 and Act2 each clear their own list and start their own mover, and a missing mover must not
// keep the list from being cleared. The loop object climbs in steps of dy after its target and
// does not come down again.
TEST_F(GateRig, ChapterFourteensCuesClearTheWayAndStartTheirMoversAndTheLoopClimbs) {
    auto* script = engine.CreateGameObject("chapter14")->AddComponent<Story14Scr>();
    GameObject* block1 = engine.CreateGameObject("block1");
    GameObject* block2 = engine.CreateGameObject("block2");
    script->toDisab1 = {block1};
    script->toDisab2 = {block2};
    GameObject* lift = engine.CreateGameObject("lift");
    auto* mover = lift->AddComponent<MyPositionMovingScr>();
    mover->posQueue = {{0, 3, 0}};
    script->moveGO = mover;
    script->Act1();
    EXPECT_FALSE(block1->activeSelf());
    EXPECT_TRUE(block2->activeSelf()) << "each cue clears its own list";
    EXPECT_TRUE(mover->isActive);
    script->Act2();  // no second mover given: the list still goes
    EXPECT_FALSE(block2->activeSelf());

    GameObject* step = engine.CreateGameObject("loop");
    auto* loop = step->AddComponent<Story14Loop>();
    GameObject* who = engine.CreateGameObject("who");
    loop->target = who->transform();
    loop->dy = 1.5f;
    who->transform()->SetPosition({0, 4, 0});
    // From 0 the object goes to 1.5 and then 3. A further step would put it at 4.5, above the
    // target at 4, so it rests there although frames remain for more.
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_NEAR(step->transform()->position().y, 3.f, 1e-4f) << "whole steps up to within dy below";
    who->transform()->SetPosition({0, 3.5f, 0});
    engine.Step();
    EXPECT_NEAR(step->transform()->position().y, 3.f, 1e-4f);
    who->transform()->SetPosition({0, -20, 0});
    for (int i = 0; i < 5; ++i) engine.Step();
    EXPECT_NEAR(step->transform()->position().y, 3.f, 1e-4f) << "a target far below does not send it up";
}
