// Switching platforms on their cycles, and parts of a scene culled by the hero's distance.
#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "platform/physics/Collider2D.h"
#include "world/DisableByDistanceToHero.h"
#include "world/SwitchingPlatformScr.h"
#include "world/SwitchingPlatformsEditScr.h"

namespace {
class SwitchingTest : public LevelTest {
protected:
    SwitchingPlatformScr* P(const char* id) { return Obj(id)->GetComponent<SwitchingPlatformScr>(); }
    // A platform is judged by its collider, which decides whether the hero can stand on it, not by
    // how it looks.
    static bool Solid(SwitchingPlatformScr* p) { return p->bc->enabled(); }
    // Solid or not at each step, as a string of 1s and 0s sampled every 0.1 s for `seconds`.
    std::string Timeline(SwitchingPlatformScr* p, float seconds) {
        std::string out;
        // The state is read before time moves on, so character k is the state 0.1 * k seconds
        // after the call; six frames are 0.1 s.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            out += Solid(p) ? '1' : '0';
            engine.RunFrames(6);
        }
        return out;
    }
};
} // namespace

TEST_F(SwitchingTest, CyclesPhasesAnExpressionForTheWholeCycleAndARestart) {
    // The three parameters are solid time, hidden time and phase, so 2;1;0 is solid for 2 s and
    // hidden for 1 s. For platform 13 the expression 3 replaces the 5 and stands for the whole
    // cycle, which leaves 3 - 2 = 1 s hidden.
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "22;10;5;3;1;1;;¶;2;1;0;¶;", "22;11;7;3;1;1;;¶;2;1;2.5;¶;",
           "22;12;9;3;1;1;;¶;2;0;0;¶;", "22;13;11;3;1;1;;¶;2;5;0;¶;×;;3;;×;"});
    // Level() ran one frame already.
    const std::string a = Timeline(P("10"), 3);
    // The samples beside each switch, such as 0, 19 and 20, are left out, since a frame more or
    // less moves the edge.
    EXPECT_EQ(a.substr(1, 18), std::string(18, '1'));
    EXPECT_EQ(a.substr(21, 8), std::string(8, '0'));
    EXPECT_EQ(P("11")->GetParameters()[1], "1");

    // The 3 s timeline of platform 10 moved the others along too, so each is put back to its phase
    // before it is looked at.
    for (const char* id : {"10", "11", "12", "13"}) P(id)->Refresh();
    EXPECT_FALSE(Solid(P("11"))) << "phase 2.5: hidden at once";
    const std::string b = Timeline(P("11"), 1);
    // Phase 2.5 in a 3 s cycle leaves 0.5 s hidden: samples 0 to 3 are hidden and 6 to 9 solid,
    // with the edge between them skipped.
    EXPECT_EQ(b.substr(0, 4), "0000");
    EXPECT_EQ(b.substr(6, 4), "1111") << "solid again 0.5 s later";

    P("12")->Refresh();
    EXPECT_EQ(Timeline(P("12"), 5), std::string(50, '1')) << "no hidden time: always solid";

    P("13")->Refresh();
    const std::string c = Timeline(P("13"), 6);
    EXPECT_EQ(c.substr(21, 8), std::string(8, '0')) << "passable for 1 s of a 3 s cycle";
    EXPECT_EQ(c.substr(31, 18), std::string(18, '1'));

    P("11")->SetParameters({"1.5", "0.5", "0.25"}, 0);
    EXPECT_EQ(P("11")->GetParameters(), (std::vector<std::string>{"1.5", "0.5", "0.25"}));
    // Half a second moves the timer away from 0.25, so finding 0.25 afterwards proves that the
    // respawn put it back.
    engine.RunFrames(30);
    Gs().RespawnFromStage();
    EXPECT_FLOAT_EQ(P("11")->timer, 0.25f) << "back to its phase";
}

TEST_F(SwitchingTest, ARowGetsOneCycleWithEvenlySpacedPhases) {
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"});
    qx::GameObject* row = engine.CreateGameObject("row");
    std::vector<SwitchingPlatformScr*> ps;
    for (int i = 0; i < 3; ++i) {
        // The platforms are made as children of the row, because the edit component is not handed
        // them in any other way.
        qx::GameObject* go = engine.CreateGameObject(std::string("p").append(std::to_string(i)), row->transform());
        ps.push_back(go->AddComponent<SwitchingPlatformScr>());
    }
    auto* edit = row->AddComponent<SwitchingPlatformsEditScr>();
    edit->dx = 1.5f;
    edit->AllTime = 2;
    edit->showTime = 1;
    edit->FullMas();
    edit->doThis();
    // Each phase is 1.5 less than the one before, wrapped into the 2 s cycle: 2, then 0.5, then -1
    // + 2 = 1.
    EXPECT_FLOAT_EQ(ps[0]->timer, 2);
    EXPECT_FLOAT_EQ(ps[1]->timer, 0.5f);
    EXPECT_FLOAT_EQ(ps[2]->timer, 1);
    EXPECT_FLOAT_EQ(ps[2]->allTime, 2);
}

TEST_F(SwitchingTest, CullingSwitchesTheGroupByItsFirstChildAndATargetByItself) {
    Level({kHeader, "2;1;0;0;1;1;;", "2;2;60;0;1;1;;"});
    qx::GameObject* group = engine.CreateGameObject("group");
    group->transform()->SetPosition({30, 0, 0});
    qx::GameObject* a = engine.CreateGameObject("a", group->transform());
    qx::GameObject* b = engine.CreateGameObject("b", group->transform());
    group->AddComponent<DisableByDistanceToHero>();
    qx::GameObject* holder = engine.CreateGameObject("holder");
    qx::GameObject* target = engine.CreateGameObject("target");
    target->transform()->SetPosition({-30, 0, 0});
    // Without a target the component switches its own children; this one sits on a separate holder
    // and switches the object it is given.
    auto* single = holder->AddComponent<DisableByDistanceToHero>();
    single->target = target;
    single->mode = 0;

    // The group is at 30, so the distance is 20, and exactly the radius already counts as far. At
    // 10.5 it is 19.5 and the children come on.
    MoveHero(10, 0); // exactly the radius from the group
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(target->activeSelf());
    MoveHero(10.5f, 0);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // Child a is still on, so the group counts as switched on and b is left as it was set.
    b->SetActive(false); // the first child stands for the group
    engine.RunFrames(2);
    EXPECT_FALSE(b->activeSelf());

    // The hero is now 10 away from the target at -30. A target's own state is looked at, which is
    // why it comes back after being switched off by hand.
    MoveHero(-20, 0);
    EXPECT_TRUE(target->activeSelf());
    target->SetActive(false); // switched off elsewhere: back while near
    engine.RunFrames(2);
    EXPECT_TRUE(target->activeSelf());
}

// A bare engine has no hero at all; that must not be taken for a hero who is far away, so the
// child stays on.
TEST(CullingWithoutAHero, NothingChangesBeforeTheLocalPlayerExists) {
    qx::Engine engine;
    qx::GameObject* group = engine.CreateGameObject("group");
    qx::GameObject* kid = engine.CreateGameObject("kid", group->transform());
    group->AddComponent<DisableByDistanceToHero>();
    engine.RunFrames(3);
    EXPECT_TRUE(kid->activeSelf());
}
