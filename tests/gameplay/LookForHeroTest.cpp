/*
 * Tests a component that switches a list of other components on or off by the hero's distance from
 * it. Switcher places one at x = 20 with two workers, the tests move the hero and let game time
 * pass so that the repeating check runs, and On reads the workers back. The last decision is kept
 * in enabledState: -1 before there is one, 0 for far, 1 for near. Workers are touched only when a
 * check changes that state, or by Refresh.
 */
#include "LevelFixture.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/LookForHeroAndOptimizeScripts.h"
#include "platform/Registry.h"

namespace {
class Worker : public qx::Component {};
} // namespace
QX_COMPONENT(Worker) {}

class LookForHeroTest : public LevelTest {
protected:
    // A switcher at x = 20 watching two workers; the hero spawns at x = 0.
    LookForHeroAndOptimizeScripts& Switcher(float distance, bool enableAfterRefresh = true) {
        // The hero is put at exact distances by hand: it must not fall from there.
        if (PlayerGOscr::instance) {
            Hero().hms->SetGravityScale(0);
            Hero().hms->setSpeed({0, 0});
        }
        qx::GameObject* go = engine.CreateGameObject("far");
        // Kept inactive until the fields and the worker list are filled in, so the component wakes
        // with its final settings; the Step after activation lets the first check run.
        go->SetActive(false);
        go->transform()->SetPosition({20, 0, 0});
        auto* s = go->AddComponent<LookForHeroAndOptimizeScripts>();
        s->distance = distance;
        s->checkTime = 1;
        s->enableAfterRefresh = enableAfterRefresh;
        for (int i = 0; i < 2; ++i)
            s->monoBehaviours.emplace_back(go->AddComponent<Worker>());
        go->SetActive(true);
        engine.Step();
        return *s;
    }
    bool On(LookForHeroAndOptimizeScripts& s) {
        bool first = s.monoBehaviours[0]->enabled();
        // Both workers must agree, so that one bool can stand for the pair.
        EXPECT_EQ(s.monoBehaviours[1]->enabled(), first);
        return first;
    }
};

TEST_F(LookForHeroTest, ComponentsFollowTheHerosDistanceAtEachCheck) {
    Level({kHeader, "2;1;0;0;1;1;;", "0;2;10;-1;40;1;;", "2;3;30;0;1;1;;"});
    auto& s = Switcher(10);
    EXPECT_FALSE(On(s)) << "the first check decides, whatever the scene set";
    EXPECT_EQ(s.enabledState, 0);
    MoveHero(10, 0); // exactly at the distance: near
    // MoveHero runs two frames, far less than the checkTime of one second.
    EXPECT_FALSE(On(s)) << "not checked yet";
    Seconds(1);
    EXPECT_TRUE(On(s));
    EXPECT_EQ(s.enabledState, 1);
    // Switched off by the level's own logic: the state only changes on a transition.
    s.monoBehaviours[0]->SetEnabled(false);
    s.monoBehaviours[1]->SetEnabled(false);
    Seconds(1);
    EXPECT_FALSE(On(s));
    // Going 20 away records far, so arriving 8 away is a change to near again. Without this trip
    // the state would still be 1 and the workers would stay off.
    MoveHero(0, 0);
    Seconds(1);
    MoveHero(12, 0);
    Seconds(1);
    EXPECT_TRUE(On(s)) << "back on with the next transition to near";
}

TEST_F(LookForHeroTest, ARestartSwitchesOnAtOnceOrChecksAgain) {
    Level({kHeader, "2;1;0;0;1;1;;", "0;2;10;-1;40;1;;", "2;3;30;0;1;1;;"});
    auto& keepOn = Switcher(5);
    ASSERT_FALSE(On(keepOn));
    keepOn.Refresh();
    EXPECT_TRUE(On(keepOn));
    EXPECT_EQ(keepOn.enabledState, 0) << "the recorded state stays";
    Seconds(3);
    EXPECT_TRUE(On(keepOn)) << "still far: no transition, so they stay on";
    EXPECT_TRUE(log.Contains("Refresh"));

    auto& checkNow = Switcher(5, false);
    checkNow.monoBehaviours[0]->SetEnabled(true);
    checkNow.monoBehaviours[1]->SetEnabled(true);
    // Near is recorded although the hero is 20 away with a limit of 5, so there is a change to
    // make. No frame runs before On reads the workers: Refresh itself has to do the check.
    checkNow.enabledState = 1;
    checkNow.Refresh();
    EXPECT_FALSE(On(checkNow));
}

TEST_F(LookForHeroTest, WithoutAHeroNothingChangesAndTheChecksGoOn) {
    Level({kHeader, "0;2;10;-1;40;1;;"}); // no checkpoint: no player
    ASSERT_EQ(PlayerGOscr::instance, nullptr);
    auto& s = Switcher(0); // 0 becomes twice the view width
    EXPECT_GT(s.distance, 0);
    EXPECT_TRUE(On(s));
    EXPECT_EQ(s.enabledState, -1);
    EXPECT_TRUE(s.IsInvoking("CheckDistance"));
}
