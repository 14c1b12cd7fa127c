/*
 * Plays queues of steps on a host object and checks their order, timing and end state. AddWTD
 * appends steps and DoNow starts the first; a finished step leaves the queue and the next one
 * begins, so a Count of 0 marks the end. Steps are made in code or from WTDDot markers, which
 * WhatToDoGO gathers and starts when it is enabled or called by name. Time passes only in
 * engine.Step, so durations are counted in frames and turned into seconds with the fixed frame
 * time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "story/WhatToDoGO.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"

using namespace qx;

namespace {
// Has no behaviour of its own; it gives a manager a component to run on and a transform to move.
class Host : public Component {};

struct WhatToDoTest : ::testing::Test {
    Engine engine;
    // Its initialiser uses the engine, so it must stay declared after it.
    Host* host = engine.CreateGameObject("host")->AddComponent<Host>();
    Transform* T() { return host->transform(); }
    // Frames until cond holds, at the engine's fixed frame time.
    int FramesUntil(const std::function<bool()>& cond, int limit = 1000) {
        // The condition is tested before each step, so one that already holds gives 0 with no time
        // passed. -1 means the limit ran out, which is why callers check for at least 0.
        for (int i = 0; i < limit; ++i) {
            if (cond()) return i;
            engine.Step();
        }
        return -1;
    }
};
} // namespace

TEST_F(WhatToDoTest, MoveWaitEventRunOnTheGameClockThenTheQueueIsEmpty) {
    WhatToDoManager m(host);
    SceneEvent<> fired;
    int firedAt = -1, frame = 0;
    fired.AddListener([&] { firedAt = frame; });
    // 4 units at 2 units a second take 2 s, about 120 frames at 60 a second; with the 1 s wait the
    // event is due near frame 180.
    m.AddWTD(std::make_shared<WTDMoveTransform>(T(), Vector3{4, 0, 0}, 2.f, false));
    m.AddWTD(std::make_shared<WTDWait>(1.f));
    m.AddWTD(std::make_shared<WTDEvent>(&fired));
    m.DoNow();
    int arrived = -1;
    // Counting starts at 1, so inside the loop the number equals the steps made, and the listener,
    // which holds it by reference, notes the frame that fired it. The cap of 400 ends the loop if
    // the queue gets stuck.
    for (frame = 1; frame <= 400 && m.Count() > 0; ++frame) {
        engine.Step();
        if (arrived < 0 && T()->position().x >= 4.f - 1e-4f) arrived = frame;
    }
    const float fps = 1.f / Time::fixedDeltaTime;
    ASSERT_GT(arrived, 0);
    EXPECT_NEAR(arrived / fps, 2.f, 2.f / fps);
    ASSERT_GT(firedAt, 0);
    // Allows three frames, since the end of the move and the end of the wait each fall on a whole
    // frame.
    EXPECT_NEAR((firedAt - arrived) / fps, 1.f, 3.f / fps);
    EXPECT_EQ(m.Count(), 0u);
    EXPECT_NEAR(T()->position().x, 4.f, 1e-5f);
}

TEST_F(WhatToDoTest, EmptyQueueAndFollowWithoutTargetGoOnAtOnce) {
    WhatToDoManager m(host);
    m.DoNow();  // nothing to start
    int ran = 0;
    // With no target and no request for the player, the step has nobody to follow and ends at
    // once. The action after it runs inside DoNow, before any step of the engine.
    m.AddWTD(std::make_shared<WTDFollowForTarget>(T(), nullptr, 5.f));
    m.AddWTD(std::make_shared<WTDAction>([&] { ++ran; }));
    m.DoNow();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(m.Count(), 0u);
}

TEST_F(WhatToDoTest, LocalMoveMarkerIsAnOffsetFromWhereTheHostStands) {
    T()->SetPosition({3, 2, 0});
    auto* dot = engine.CreateGameObject("dot")->AddComponent<WTDDot>();
    dot->transform()->SetPosition({1, 0, 0});
    dot->arg = 4.f;
    // Makes the marker's position an offset: (3, 2) plus (1, 0) ends at (4, 2). Taken as a place
    // in the world it would end at (1, 0).
    dot->arg2 = true;
    WhatToDoManager m(host);
    m.AddWTD(std::vector<WTDDot*>{dot});
    m.DoNow();
    ASSERT_GE(FramesUntil([&] { return m.Count() == 0; }), 0);
    EXPECT_NEAR(T()->position().x, 4.f, 1e-4f);
    EXPECT_NEAR(T()->position().y, 2.f, 1e-4f);
}

TEST_F(WhatToDoTest, FollowWithFrozenYKeepsHeightAndEndsAtTargetX) {
    auto* goal = engine.CreateGameObject("goal")->transform();
    goal->SetPosition({5, 7, 0});
    T()->SetPosition({0, 1, 0});
    WhatToDoManager m(host);
    // The last flag freezes y. The goal is 6 units higher, so the step must end on x alone;
    // waiting for the full distance to close would never finish.
    m.AddWTD(std::make_shared<WTDFollowForTarget>(T(), goal, 5.f, false, false, true));
    m.DoNow();
    float maxDy = 0;
    int n = FramesUntil([&] {
        // Measured before each frame's step, so a height that changed and came back would show
        // too. The check against exactly 0 means y is not touched at all.
        maxDy = std::max(maxDy, std::abs(T()->position().y - 1.f));
        return m.Count() == 0;
    });
    ASSERT_GE(n, 0);
    EXPECT_EQ(maxDy, 0.f);
    EXPECT_NEAR(T()->position().x, 5.f, 1e-4f);
}

TEST_F(WhatToDoTest, NowWtdOnARunningQueueKeepsTheRoutineAndDropsTheNewStepWhenItEnds) {
    WhatToDoManager m(host);
    m.AddWTD(std::make_shared<WTDWait>(0.5f));
    int ran = 0;
    m.AddWTD(std::make_shared<WTDAction>([&] { ++ran; }));
    m.DoNow();
    auto replaced = std::make_shared<WTDAction>([&] { ran += 10; });
    // The queue of two becomes one, but the wait's routine goes on. When its 0.5 s are over it
    // removes the front entry, which by then is the new step. The old action would add 1 and the
    // new one 10, so 0 rules out both.
    m.NowWTD(replaced);
    EXPECT_EQ(m.Count(), 1u);
    EXPECT_EQ(ran, 0);  // not started
    ASSERT_GE(FramesUntil([&] { return m.Count() == 0; }, 120), 0);
    EXPECT_EQ(ran, 0);  // removed as the finished step, never run
}

TEST_F(WhatToDoTest, RefreshOnEnableTwiceRunsEachMarkerOncePerStart) {
    auto* goObj = engine.CreateGameObject("seq");
    // Kept off until the component's fields are set, so that the first start is the one made in
    // the loop.
    goObj->SetActive(false);
    auto* list = engine.CreateGameObject("list")->transform();
    list->SetParent(goObj->transform());
    int hits = 0;
    for (int i = 0; i < 2; ++i) {
        auto* d = engine.CreateGameObject(i == 0 ? "d0" : "d1")->AddComponent<WTDDot>();
        d->transform()->SetParent(list);
        d->type = WTD_Type::events;
        d->events.AddListener([&] { ++hits; });
    }
    auto* seq = goObj->AddComponent<WhatToDoGO>();
    seq->wtdList = list;
    seq->refreshOnEnable = true;
    seq->onEnable = true;
    for (int start = 1; start <= 2; ++start) {
        goObj->SetActive(true);
        // The markers run inside SetActive, without a step. If the second start added to the list
        // instead of refilling it, there would be 4 entries and 6 hits rather than 2 and 4.
        EXPECT_EQ(hits, 2 * start);
        EXPECT_EQ(seq->wtdDotList.size(), 2u);
        goObj->SetActive(false);
    }
}

TEST_F(WhatToDoTest, AMoveKnowsAnInterfaceElementFromAWorldObjectAndEndsEitherAtItsGoal) {
    for (bool element : {false, true}) {
        SCOPED_TRACE(element ? "interface element" : "world object");
        GameObject* go = engine.CreateGameObject(element ? "panel" : "box");
        // Added before the move is made, so the step can find it on the object.
        if (element) go->AddComponent<RectTransform>();
        auto move = std::make_shared<WTDMoveTransform>(go->transform(), Vector3{3, 0, 0}, 2.f, false);
        WhatToDoManager m(host);
        m.AddWTD(move);
        m.DoNow();
        EXPECT_EQ(move->isRectTransform, element);
        ASSERT_GE(FramesUntil([&] { return m.Count() == 0; }), 0);
        EXPECT_NEAR(go->transform()->position().x, 3.f, 1e-4f);
    }
}

TEST_F(WhatToDoTest, AFollowOfThePlayerWithoutATargetChasesTheLocalHero) {
    TempDataFolder data;
    engine.LoadSceneNow("story0");
    FinishIntro(engine);
    engine.Step();
    PlayerGOscr* local = PlayerGOscr::instance.get();
    ASSERT_TRUE(local && local->hms);
    Host* chaser = engine.CreateGameObject("chaser")->AddComponent<Host>();
    const Vector3 hero = local->hms->transform()->position();
    chaser->transform()->SetPosition({hero.x + 3, hero.y + 1, 0});
    WhatToDoManager m(chaser);
    // The last flag asks for the player, so a null target now means the local hero rather than
    // nobody. The gap of 3 and 1 is about 3.16 units, under a second at speed 4 if the hero stands
    // still.
    m.AddWTD(std::make_shared<WTDFollowForTarget>(chaser->transform(), nullptr, 4.f, true));
    m.DoNow();
    EXPECT_EQ(m.Count(), 1u) << "it found someone to follow";
    ASSERT_GE(FramesUntil([&] { return m.Count() == 0; }), 0);
    // Compared with where the hero is now, not with the position noted earlier, since it may have
    // moved during the chase.
    EXPECT_LT(Vector3::Distance(chaser->transform()->position(), local->hms->transform()->position()), 1e-3f);
}

// A queue laid out in a scene: its markers' kinds are written as "kind" (a component's "type" names its
// class), and a scene event starts it by name.
TEST_F(WhatToDoTest, AQueueWrittenInASceneRunsItsMarkersKindsWhenStartedByName) {
    // The pause lasts 0.5 s, then the lift covers 3 units at 6 a second, another 0.5 s. Its marker
    // is a child of the door and rises with it, so the goal has to be fixed when the move begins;
    // read again each frame it would stay 3 units ahead.
    const nlohmann::json node = nlohmann::json::parse(R"({"name": "door", "position": [0, 0], "components": [
        {"type": "WhatToDoGO", "wtdList": "steps"}], "children": [
        {"name": "steps", "children": [
            {"name": "pause", "components": [{"type": "WTDDot", "kind": 1, "arg": 0.5}]},
            {"name": "lift", "position": [0, 3], "components": [{"type": "WTDDot", "kind": 0, "arg": 6}]},
            {"name": "done", "components": [{"type": "WTDDot", "kind": 2}]}]}]})");
    GameObject* door = engine.InstantiateJson(node, "test door");
    ASSERT_NE(door, nullptr);
    auto* go = door->GetComponent<WhatToDoGO>();
    ASSERT_NE(go, nullptr);
    ASSERT_EQ(go->wtdDotList.size(), 3u);
    EXPECT_EQ(go->wtdDotList[0]->type, WTD_Type::wait);
    EXPECT_EQ(go->wtdDotList[1]->type, WTD_Type::move_transform);
    EXPECT_EQ(go->wtdDotList[2]->type, WTD_Type::events);
    int done = 0;
    go->wtdDotList[2]->events.AddListener([&] { ++done; });
    const Vector3 start = door->transform()->position();
    engine.Step();
    EXPECT_EQ(door->transform()->position(), start) << "nothing runs before it is started";
    // True means that a component on the door answered to the name, so a wrong name fails here and
    // not at a later timeout.
    ASSERT_TRUE(door->SendMessage("DoNow"));
    const int moved = FramesUntil([&] { return door->transform()->position().y > 0.f; });
    const float fps = 1.f / Time::fixedDeltaTime;
    EXPECT_NEAR(moved / fps, 0.5f, 2.f / fps) << "the pause comes first";
    // Above 0, not just found: the event must still be ahead when the door begins to move.
    EXPECT_GT(FramesUntil([&] { return done > 0; }), 0);
    EXPECT_NEAR(door->transform()->position().y, 3.f, 1e-4f);
    EXPECT_EQ(done, 1);
}
