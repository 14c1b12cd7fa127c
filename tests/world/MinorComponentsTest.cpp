/*
 * Exercises small world components one at a time: a test puts a component on an object made by the
 * engine, sets its public fields, drives it by stepping the simulation or calling it directly, and
 * reads back the objects it acted on. The fixture adds helpers for a group of plain objects and
 * for placing the hero. Much of the timing rests on sixty steps to a second. Because components
 * may remove themselves or their object while stepping, checks of survival go through a handle or
 * a fresh lookup, not an old pointer.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/AreaRig.h"
#include "world/DisappearAfterTouch.h"
#include "world/GlitchWall.h"
#include "world/MoveGO.h"
#include "world/MyAddingSpeedScr.h"
#include "world/OnTriggerScr.h"
#include "world/OptimizationTrigger.h"
#include "world/PUNtrScr.h"
#include "world/ScuffedScr.h"
#include "world/WindAddScr.h"
#include "world/WriteVelocity.h"

namespace {
// Shares the rig's engine and hero with the tests below and adds the cleanup of the one static
// they touch.
class MinorComponentsTest : public AreaRig {
protected:
    // The recorder test leaves its component in a static that would outlive the engine. This
    // destructor runs before the base class's, so the static is cleared while the engine still
    // exists.
    ~MinorComponentsTest() override { WriteVelocity::instance.reset(); }
    std::vector<qx::GameObject*> Group(int n) {
        std::vector<qx::GameObject*> out;
        for (int i = 0; i < n; ++i) out.push_back(engine.CreateGameObject(std::string("member").append(std::to_string(i))));
        return out;
    }
    // The step after the move is what lets triggers and per-step components see the new place;
    // without it the checks that follow would read the state from before the move.
    void PutHero(float x, float y) {
        hero->transform()->SetPosition({x, y, 0});
        Steps(1);
    }
};
} // namespace

TEST_F(MinorComponentsTest, AnOptimizationTriggerKeepsItsGroupOnlyWhileTheHeroIsOnItsSide) {
    Spawn(-5, 0);
    struct Case {
        int side;
        // The trigger stays where it was created, so `on` and `off` are mirrored points around it:
        // for `left`, x = -3 should keep the group active and x = 3 should switch it off.
        qx::Vector2 on, off;
    };
    const Case cases[] = {{OptimizationTrigger::left, {-3, 0}, {3, 0}},
                          {OptimizationTrigger::right, {3, 0}, {-3, 0}},
                          {OptimizationTrigger::top, {0, 3}, {0, -3}},
                          {OptimizationTrigger::bottom, {0, -3}, {0, 3}}};
    for (const Case& c : cases) {
        qx::GameObject* holder = engine.CreateGameObject("trigger");
        auto* trig = holder->AddComponent<OptimizationTrigger>();
        trig->ifHero = c.side;
        std::vector<qx::GameObject*> group = Group(2);
        for (auto* g : group) trig->objects.emplace_back(g);
        // Starting from an inactive group makes the first check prove that the trigger switched it
        // on, not that it merely left it alone.
        group[0]->SetActive(false);
        group[1]->SetActive(false);
        PutHero(c.on.x, c.on.y);
        EXPECT_TRUE(group[0]->activeSelf() && group[1]->activeSelf()) << c.side;
        PutHero(c.off.x, c.off.y);
        EXPECT_FALSE(group[0]->activeSelf() || group[1]->activeSelf()) << c.side;
        // The first member speaks for the group.
        group[1]->SetActive(true);
        Steps(1);
        EXPECT_TRUE(group[1]->activeSelf()) << c.side;
        engine.DestroyImmediate(holder);
    }
}

TEST_F(MinorComponentsTest, EveryTouchSetsOffACountdownAndTheFirstToEndHidesThePlatform) {
    Spawn(-5, 0);
    qx::GameObject* platform = engine.CreateGameObject("platform");
    platform->AddComponent<qx::BoxCollider2D>();
    auto* gone = platform->AddComponent<DisappearAfterTouch>();
    gone->t = 1;
    // With no random part the delay is exactly `t`, so the frame of hiding can be predicted.
    gone->random = 0;
    qx::Collision2D touch;
    // The collision is made by hand and carries only the collider, which is enough to tell the
    // hero from other things.
    touch.collider = HeroCollider();
    // Stays -1 if the platform is never hidden, which then fails the check against 70.
    int firstHidden = -1;
    for (int frame = 0; frame < 200 && firstHidden < 0; ++frame) {
        // Touches at frames 10, 20 and 30 each start a one-second countdown of 60 steps, so the
        // first ends near frame 70. If a later touch restarted the countdown, the platform would
        // go near frame 90 instead.
        if (frame == 10 || frame == 20 || frame == 30) gone->OnCollisionEnter2D(touch);
        Steps(1);
        if (!platform->activeSelf()) firstHidden = frame;
    }
    EXPECT_NEAR(firstHidden, 70, 2) << "a second after the first touch";
    // The later countdowns still run out; the platform stays hidden and nothing breaks.
    Steps(60);
    EXPECT_FALSE(platform->activeSelf());

    // Something else touching it does nothing.
    qx::GameObject* other = engine.CreateGameObject("crate");
    touch.collider = other->AddComponent<qx::BoxCollider2D>();
    // It has to be visible again, or the check at the end could not tell whether the crate hid it.
    // The 120 steps are twice the delay.
    platform->SetActive(true);
    gone->OnCollisionEnter2D(touch);
    Steps(120);
    EXPECT_TRUE(platform->activeSelf());
}

TEST_F(MinorComponentsTest, ATriggerShowsAndHidesForTheHeroOrAnyBodyWhenAsked) {
    Spawn(-10, 0);
    // The first pass expects a plain body to be ignored, the second expects it to count. The hero
    // must work in both.
    for (bool anyRb : {false, true}) {
        qx::GameObject* area = engine.CreateGameObject("area");
        area->transform()->SetPosition({5, 0, 0});
        area->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        auto* trig = area->AddComponent<OnTriggerScr>();
        trig->AnyRb = anyRb;
        std::vector<qx::GameObject*> group = Group(2);
        // The member to enable starts off and the one to disable starts on, so a firing trigger
        // flips both and an idle one leaves both as they are.
        group[0]->SetActive(false);
        trig->toEnable.emplace_back(group[0]);
        trig->toDisable.emplace_back(group[1]);
        RecordingBody* body = Body(5, 0);
        Steps(2);
        EXPECT_EQ(group[0]->activeSelf(), anyRb);
        EXPECT_EQ(group[1]->activeSelf(), !anyRb);
        // The body goes and both members return to their starting states, so the next change can
        // only come from the hero's entry.
        engine.DestroyImmediate(body->gameObject());
        group[0]->SetActive(false);
        group[1]->SetActive(true);
        PutHero(5, 0);
        Steps(1);
        EXPECT_TRUE(group[0]->activeSelf()) << "the hero always counts";
        EXPECT_FALSE(group[1]->activeSelf());
        // The hero leaves before the area is destroyed, so the next pass begins with nobody inside
        // the new area.
        PutHero(-10, 0);
        engine.DestroyImmediate(area);
        Steps(1);
    }
}

TEST_F(MinorComponentsTest, DecorationSkipsTheCellAfterEachPieceAndStopsAtAPartCell) {
    struct Case {
        qx::Vector2 surface;
        float chance;
        std::vector<qx::Vector2> pieces;
    };
    // Cells are one unit wide, counted from the left edge. A width of 3 has centres at -1, 0 and
    // 1, and the middle one is skipped after the piece at -1. A width of 3.5 starts at -1.75,
    // giving centres -1.25, -0.25 and 0.75; the half cell left at the right gets nothing. Rows run
    // from the bottom up, and their order matters to the comparison. Chances of 1 and 0 keep luck
    // out of it.
    const Case cases[] = {
        {{3, 2}, 1, {{-1, -0.5f}, {1, -0.5f}, {-1, 0.5f}, {1, 0.5f}}},
        {{3.5f, 2}, 1, {{-1.25f, -0.5f}, {0.75f, -0.5f}, {-1.25f, 0.5f}, {0.75f, 0.5f}}},
        {{3, 2}, 0, {}},
    };
    for (const Case& c : cases) {
        qx::GameObject* surface = engine.CreateGameObject("surface");
        surface->AddComponent<qx::SpriteRenderer>()->size = c.surface;
        auto* scuffed = surface->AddComponent<ScuffedScr>();
        scuffed->scuff = "objects/decoration";
        scuffed->ch_create = c.chance;
        scuffed->Decorate();
        std::vector<qx::Vector2> got;
        for (qx::Transform* t : surface->transform()->Children())
            got.push_back({t->localPosition().x, t->localPosition().y});
        EXPECT_EQ(got, c.pieces) << c.surface.x;
        // The component takes its size from the sprite renderer; the test never sets it.
        EXPECT_EQ(scuffed->size, c.surface);
        engine.DestroyImmediate(surface);
    }
}

TEST_F(MinorComponentsTest, AGlitchBlockSitsWhereItIsPutAtItsSizeAndGoes) {
    qx::GameObject* go = engine.CreateGameObject("glitch");
    go->AddComponent<qx::SpriteRenderer>();
    auto* col = go->AddComponent<qx::BoxCollider2D>();
    auto* glitch = go->AddComponent<GlitchWall>();
    // The block destroys its own object later, so its life is watched through a handle that turns
    // false instead of a pointer that would dangle.
    qx::Ref<qx::GameObject> alive(go);
    glitch->Set({2, 3, 0}, {6, 1.5f}, 0.5f, false, false);
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{2, 3, 0}));
    // The scale is a third of the requested size: 6 by 1.5 becomes 2 by 0.5, with z left at 1.
    EXPECT_EQ(go->transform()->localScale(), (qx::Vector3{2, 0.5f, 1}));
    EXPECT_FALSE(col->enabled());
    glitch->StartPosRevert({1, 1, 0}, 0.5f, true);
    EXPECT_TRUE(col->enabled());
    EXPECT_TRUE(go->GetComponent<qx::SpriteRenderer>()->flipX);
    EXPECT_TRUE(go->GetComponent<qx::SpriteRenderer>()->flipY);
    // The life of 0.5 s is 30 steps: after 20 the block must still be there, after 40 it must be
    // gone.
    Steps(20);
    EXPECT_TRUE(alive);
    Steps(20);
    EXPECT_FALSE(alive);
}

TEST_F(MinorComponentsTest, AnAddedSpeedShovesSidewaysAndFadesThenGoes) {
    RecordingBody* b = Body(0, 0);
    auto* rb = b->GetComponent<qx::Rigidbody2D>();
    auto* shove = b->gameObject()->AddComponent<MyAddingSpeedScr>();
    shove->dx = 1;
    shove->Set({3, 2}, 0);
    // The vertical part is applied at once, while the sideways part waits for the steps.
    EXPECT_EQ(rb->velocity(), (qx::Vector2{0, 2}));
    std::vector<float> vx;
    for (int i = 0; i < 5; ++i) {
        Steps(1);
        vx.push_back(rb->velocity().x);
    }
    // The push shrinks by `dx` each step, so it adds 3, then 2, then 1: 3, 5, 6. After that the
    // speed gained stays and the component has removed itself.
    EXPECT_EQ(vx, (std::vector<float>{3, 5, 6, 6, 6}));
    EXPECT_EQ(b->gameObject()->GetComponent<MyAddingSpeedScr>(), nullptr);
}

TEST_F(MinorComponentsTest, AVelocityRecordingDropsNoiseAndPrintsAsScript) {
    RecordingBody* b = Body(0, 0);
    auto* rb = b->GetComponent<qx::Rigidbody2D>();
    auto* rec = b->gameObject()->AddComponent<WriteVelocity>();
    EXPECT_EQ(WriteVelocity::instance.get(), rec);
    rb->SetVelocity({0.004f, 2.5f});
    Steps(1);
    // One step gives one sample. The 0.004 is written as 0, while 2.5 is kept as it is.
    EXPECT_EQ(rec->str, "vec.Set(0, 2.5);\nspdList.Add(vec);\n");
    // Capturing starts only here, so the single Info line counted is the one from printIt.
    qx::LogCapture log;
    rec->printIt();
    EXPECT_EQ(log.Count(qx::LogLevel::Info), 1u);
}

TEST_F(MinorComponentsTest, AWindRecorderLogsTheBodysSpeedAndLeavesOnceItsSpeedsCancel) {
    RecordingBody* b = Body(0, 0);
    auto* rb = b->GetComponent<qx::Rigidbody2D>();
    auto* wind = b->gameObject()->AddComponent<WindAddScr>();
    EXPECT_EQ(wind->rb.get(), rb);
    rb->SetVelocity({1.5f, -2});
    {
        qx::LogCapture log;
        // No speed has been added yet, so the sum is zero, but the component must stay through all
        // three steps: a zero sum does not end it before anything was added.
        Steps(3);
        size_t said = 0;
        for (const auto& line : log.Lines()) said += line.text == "1.5";
        EXPECT_EQ(said, 3u) << "one line a step, the horizontal speed";
    }
    EXPECT_EQ(rb->velocity(), (qx::Vector2{1.5f, -2})) << "it moves nothing";
    // Both axes add up separately: x is 2 - 2 = 0 and y is 1 + 0.5 = 1.5. One axis at zero is not
    // enough to make it leave.
    wind->AddSpeed(2, 1);
    wind->AddSpeed(-2, 0.5f);
    EXPECT_EQ(wind->speed, (qx::Vector2{0, 1.5f}));
    Steps(1);
    // This must stop the test on failure, because the next call goes through `wind`, which would
    // no longer point to a live component.
    ASSERT_NE(b->GetComponent<WindAddScr>(), nullptr) << "y is not yet cancelled";
    wind->AddSpeed(0, -1.5f);
    Steps(1);
    EXPECT_EQ(b->GetComponent<WindAddScr>(), nullptr);
}

TEST_F(MinorComponentsTest, ANetworkTimerNotesItsMoverAndTheRoomClockWhenMade) {
    // Lets the room clock move off zero first; otherwise a `time` that was never set could match
    // it by accident.
    Steps(30);
    qx::GameObject* go = engine.CreateGameObject("lift");
    auto* mover = go->AddComponent<MoveGO>();
    // The mover has to be on the object already, since the timer looks for it while being added.
    auto* timer = go->AddComponent<PUNtrScr>();
    EXPECT_EQ(timer->pms.get(), mover);
    // No step runs between making the timer and reading the clock, so the two values can be
    // compared exactly.
    const double clock = qx::NetModule::Of(engine).ServerTime();
    EXPECT_GT(clock, 0.0) << "the clock has run";
    EXPECT_EQ(timer->time, clock);
    Steps(30);
    EXPECT_EQ(timer->time, clock) << "taken once";
    EXPECT_EQ(engine.CreateGameObject("bare")->AddComponent<PUNtrScr>()->pms.get(), nullptr);
}
