// Portals in a played level: pairs, the block list, the 4 s block and the use-button portal.
#include <gtest/gtest.h>

#include "gameplay/GameUIScr.h"
#include "gameplay/LevelFixture.h"
#include "world/PortalScr.h"

namespace {
// Portals of pair 1 at x = 5 and 15, a lonely one of pair 7 at 25, use portals of pair 2 at 30 and 35.
class PortalsTest : public LevelTest {
protected:
    // In each portal record the second field is the id that P() looks up, the third is the x
    // position and the value between the ¶ marks is the pair number. A leading 30 makes a portal
    // that works on entry, 31 one that waits for the use button.
    PortalsTest() {
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;60;0;1;1;;", "30;10;5;0;1;1;;¶;1;¶;", "30;11;15;0;1;1;;¶;1;¶;",
               "30;12;25;0;1;1;;¶;7;¶;", "31;13;30;0;1;1;;¶;2;¶;", "31;14;35;0;1;1;;¶;2;¶;"});
    }
    PortalScr* P(const char* id) { return Obj(id)->GetComponent<PortalScr>(); }
    float X() { return Hero().hs->transform()->position().x; }
};
} // namespace

TEST_F(PortalsTest, AnArrivalStaysUntilItHasBeenOutForHalfASecond) {
    EXPECT_EQ(P("10")->partner.get(), P("11"));
    EXPECT_EQ(P("11")->partner.get(), P("10"));
    EXPECT_EQ(P("12")->partner.get(), nullptr);

    MoveHero(5, 0);
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 15, 0.01);
    engine.RunFrames(30);
    EXPECT_NEAR(X(), 15, 0.01) << "blocked at the destination while inside";

    MoveHero(20, 0);
    MoveHero(15, 0); // back within 0.5 s: still blocked
    EXPECT_NEAR(X(), 15, 0.01);
    MoveHero(20, 0);
    // 0.6 s is just over the half second, so this entry counts as a new one and portal 11 sends
    // the hero to its partner at 5.
    Seconds(0.6f);
    MoveHero(15, 0);
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 5, 0.01) << "travels back";

    MoveHero(25, 0); // no partner
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 25, 0.01);

    // A respawn has to empty the lists itself, without waiting for the half second to run out.
    Gs().RespawnFromStage();
    EXPECT_TRUE(P("10")->blockList.empty());
    EXPECT_TRUE(P("11")->blockList.empty());
}

TEST_F(PortalsTest, ABlockedPortalIgnoresEntriesForFourSeconds) {
    P("10")->Block();
    MoveHero(5, 0);
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 5, 0.01);
    // The hero steps out before the wait, so that the move after it is a fresh entry rather than a
    // stay inside.
    MoveHero(0, 0);
    Seconds(PortalScr::BLOCK_TIME);
    MoveHero(5, 0);
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 15, 0.01);
}

TEST_F(PortalsTest, AUsePortalSendsTheHeroOnlyThroughTheUseButton) {
    GameUIScr& ui = *GameUIScr::instance;
    MoveHero(30, 0);
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 30, 0.01);
    ASSERT_EQ(ui.usable_stuff.get(), P("13"));
    ui.dUse();
    ui.uUse();
    engine.RunFrames(2);
    EXPECT_NEAR(X(), 35, 0.01);
    EXPECT_EQ(ui.usable_stuff.get(), P("14")) << "the partner offers itself in turn";
}

TEST_F(PortalsTest, PartnersAreTheFirstOtherPortalOfThePairAndTheNumberSurvivesARoundTrip) {
    // The list is static and shared, so it is emptied to keep the level's own portals out of the
    // search for partners.
    PortalScr::portalList.clear();
    std::vector<PortalScr*> three;
    for (int i = 0; i < 3; ++i) {
        qx::GameObject* go = engine.CreateGameObject(std::string("p").append(std::to_string(i)));
        three.push_back(go->AddComponent<PortalScr>());
        three.back()->SetParameters({"4"}, 30);
    }
    engine.RunFrames(1);
    EXPECT_EQ(three[0]->partner.get(), three[1]);
    EXPECT_EQ(three[1]->partner.get(), three[0]);
    // Pairing need not be mutual: the third portal also gets the first, whose own partner remains
    // the second.
    EXPECT_EQ(three[2]->partner.get(), three[0]);
    EXPECT_EQ(three[2]->GetParameters(), std::vector<std::string>{"4"});
}
