// Camera zones placed in maps, played in the "LoadMap" scene with the local hero moved by hand.
#include "gameplay/LevelFixture.h"
#include <nlohmann/json.hpp>

#include "presentation/CamZone.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "platform/render/SpriteRenderer.h"

#include "CameraRig.h"

using qx::Vector2;

namespace {

// A floor under the whole test area, the start at the origin and a far finish.
std::vector<std::string> ZoneLevel(const std::vector<std::string>& zones) {
    std::vector<std::string> lines{kHeader, "2;1;0;0;1;1;;", "2;2;90;0;1;1;;", "0;3;40;-1.5;200;1;;"};
    lines.insert(lines.end(), zones.begin(), zones.end());
    return lines;
}

class CamZoneTest : public LevelTest {
protected:
    CameraFollowScr& Cam() { return *CameraFollowScr::instance; }
    MyCameraScr& View() { return *MyCameraScr::instance; }
    CamZone& Zone(std::string_view id) { return *Obj(id)->GetComponent<CamZone>(); }
    void Frames(int n) { engine.RunFrames(n); }
};

} // namespace

TEST_F(CamZoneTest, BoundsZoneAtOnceAndEasedAndSizeZone) {
    struct Case {
        const char* name;
        std::string record;
        int framesAfterEntry;
        Vector2 min, max;
        float width;
    };
    const Case cases[] = {
        {"speed 1000 is at once", "20;5;10;0;4;4;;¶;0;-5;50;-3;20;1000;1;0;¶;", 1, {-5, -3}, {50, 20}, 15},
        // 10 per second of the eased fraction: past 1 after seven steps.
        {"speed 10 eases in about 0.1 s", "20;5;10;0;4;4;;¶;0;-5;50;-3;20;10;1;0;¶;", 8, {-5, -3}, {50, 20}, 15},
        {"mode 1 changes the width", "20;5;10;0;4;4;;¶;1;25;1000;¶;", 4, {-1e6f, -1e6f}, {1e6f, 1e6f}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level(ZoneLevel({c.record}));
        Cam().changeMinMax(-1e6f, 1e6f, -1e6f, 1e6f, true);
        MoveHero(10, 0);
        Frames(c.framesAfterEntry);
        EXPECT_TRUE(Near(Cam().minXAndY, c.min));
        EXPECT_TRUE(Near(Cam().maxXAndY, c.max));
        EXPECT_NEAR(View().needWidth, c.width, 1e-3f);
        if (c.width != 15) {
            EXPECT_FLOAT_EQ(View().fixWidth, c.width);
        }
        // The zone's restore values are the camera's at the level's start.
        EXPECT_FLOAT_EQ(Zone("5").oldSize, 15);
    }
}

TEST_F(CamZoneTest, EasedBoundsAreHalfWayAfterHalfTheTime) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-10;50;-10;50;1;1;0;¶;"}));
    Cam().changeMinMax(-50, 10, -50, 10, true);
    MoveHero(10, 0); // two frames: the change has run one or two steps
    Frames(28);      // 30 steps at 1/60 of a second, speed 1: half way
    EXPECT_NEAR(Cam().minXAndY.x, -30, 1.f);
    EXPECT_NEAR(Cam().maxXAndY.x, 30, 1.f);
}

TEST_F(CamZoneTest, ZoneIsDeafForAThirdOfASecondAfterFiring) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-5;50;-3;20;1000;1;0;¶;"}));
    MoveHero(10, 0);
    ASSERT_TRUE(Zone("5").isActivate);
    Cam().changeMinMax(0, 1, 0, 1, false);
    MoveHero(0, 0);
    MoveHero(10, 0); // back in after 4 frames: ignored
    EXPECT_TRUE(Near(Cam().maxXAndY, {1, 1}));
    Frames(20);
    EXPECT_FALSE(Zone("5").isActivate);
    MoveHero(0, 0);
    MoveHero(10, 0);
    EXPECT_TRUE(Near(Cam().maxXAndY, {50, 20}));
}

TEST_F(CamZoneTest, LeavingWithRefreshOnExitRestoresTheStartValues) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-5;50;-3;20;1000;1;0;¶;", "20;6;30;0;4;4;;¶;1;25;1000;¶;"}));
    Cam().changeMinMax(-100, 100, -100, 100, true);
    for (const char* id : {"5", "6"}) {
        Zone(id).refreshOnExit = true;
        Zone(id).oldMinXandY = {-100, -100};
        Zone(id).oldMaxXandY = {100, 100};
    }
    MoveHero(10, 0);
    EXPECT_TRUE(Near(Cam().maxXAndY, {50, 20}));
    MoveHero(20, 0);
    EXPECT_FALSE(Zone("5").isActivate); // re-armed at once
    EXPECT_TRUE(Near(Cam().minXAndY, {-100, -100}));
    EXPECT_TRUE(Near(Cam().maxXAndY, {100, 100}));
    EXPECT_EQ(Cam().state, 2);
    MoveHero(30, 0);
    Frames(2);
    EXPECT_NEAR(View().needWidth, 25, 1e-3f);
    MoveHero(20, 0);
    Frames(2);
    EXPECT_NEAR(View().needWidth, 15, 1e-3f);
}

TEST_F(CamZoneTest, SpeedModeOneCollapsesOntoTheCameraThenWidensAtConstantSpeed) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-40;40;-40;40;10;1;0;¶;"}));
    Zone("5").speedMode = 1;
    Cam().changeMinMax(-100, 100, -100, 100, true);
    Cam().setPlace(3, 2, -1); // a free camera stays where the bounds collapse onto
    MoveHero(10, 0);          // collapse, then two frames of widening at 10 per second
    Frames(28);               // 30 frames: 5 units out from the camera on each side
    // Within a frame or two of widening either way.
    EXPECT_NEAR(Cam().minXAndY.x, 3 - 5, 0.4f);
    EXPECT_NEAR(Cam().maxXAndY.x, 3 + 5, 0.4f);
    EXPECT_NEAR(Cam().minXAndY.y, 2 - 5, 0.4f);
    EXPECT_NEAR(Cam().maxXAndY.y, 2 + 5, 0.4f);
    // All four corners travel at one speed.
    EXPECT_NEAR(Cam().maxXAndY.x - 3, 3 - Cam().minXAndY.x, 1e-3f);
    EXPECT_NEAR(Cam().maxXAndY.y - 2, 2 - Cam().minXAndY.y, 1e-3f);
}

TEST_F(CamZoneTest, SpeedModeOneZoneWithTheCamerasBoundsChangesNothingButTheEases) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-40;40;-40;40;10;1;0;¶;"}));
    CamZone& z = Zone("5");
    z.speedMode = 1;
    z.newState = 0;
    z.changeAddCord = true;
    z.newAddCord = {0, 3};
    z.changeAddCord_speed = 1000;
    Cam().changeMinMax(-40, 40, -40, 40, true);
    Cam().setPlace(3, 2, -1);
    MoveHero(10, 0);
    EXPECT_TRUE(z.isActivate);
    EXPECT_TRUE(Near(Cam().minXAndY, {-40, -40}));
    EXPECT_EQ(Cam().state, -1); // no state change either
    EXPECT_TRUE(Near(Cam().addCords, {0, 3}));
}

TEST_F(CamZoneTest, NoDeathRefreshMakesTheNewBoundsTheOnesAResetReturnsTo) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-5;50;-3;20;1000;1;0;¶;"}));
        Zone("5").noDeathRefresh = keep;
        Cam().changeMinMax(-100, 100, -100, 100, true);
        MoveHero(10, 0);
        Cam().refresh(); // what a hit or a death does
        EXPECT_TRUE(Near(Cam().maxXAndY, keep ? Vector2{50, 20} : Vector2{100, 100}));
    }
}

TEST_F(CamZoneTest, ExpressionsChooseTheModeOnlyWithANonBlankFirstOne) {
    struct Case {
        const char* name;
        std::string record;
        bool minMax, size;
        float newSize;
    };
    const Case cases[] = {
        {"blank expression 0 ignores the rest", "20;5;10;0;4;4;;¶;0;1;2;3;4;1000;1;0;¶;×;;30;×;", true, false, 10},
        // The list chose bounds, the expression size: the zone becomes a size zone as well.
        {"expression mode 1 adds to list mode 0", "20;5;10;0;4;4;;¶;0;1;2;3;4;1000;1;0;¶;×;1;30;1000;×;", true,
         true, 30},
        {"expression mode 0 adds to list mode 1", "20;5;10;0;4;4;;¶;1;22;1;¶;×;0;-1;8;-2;9;×;", true, true, 22},
        {"an unknown mode reads nothing more", "20;5;10;0;4;4;;¶;1;22;1;¶;×;7;40;×;", false, true, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level(ZoneLevel({c.record}));
        CamZone& z = Zone("5");
        EXPECT_EQ(z.changeMinMax, c.minMax);
        EXPECT_EQ(z.changeSize, c.size);
        EXPECT_FLOAT_EQ(z.newSize, c.newSize);
    }
    // Neither mode switches the other off: the list's bounds and the expression's width both change.
    Level(ZoneLevel({cases[1].record}));
    Cam().changeMinMax(-100, 100, -100, 100, true);
    MoveHero(10, 0);
    Frames(2);
    EXPECT_TRUE(Near(Cam().maxXAndY, {2, 4}));
    EXPECT_TRUE(Near(Cam().minXAndY, {1, 3}));
    EXPECT_NEAR(View().needWidth, 30, 1e-3f);
    // Mode 0 expressions take the bounds in pairs.
    Level(ZoneLevel({cases[2].record}));
    EXPECT_TRUE(Near(Zone("5").newMinXandY, {-1, -2}));
    EXPECT_TRUE(Near(Zone("5").newMaxXandY, {8, 9}));
}

TEST_F(CamZoneTest, ParametersReadBackInTheirLayout) {
    Level(ZoneLevel({"20;5;10;0;4;4;;¶;0;-5;50.5;-3;20;7;0;1;¶;", "20;6;30;0;4;4;;¶;1;25;2;¶;",
                     "20;7;50;0;4;4;;¶;0;1;2;¶;"}));
    EXPECT_EQ(Zone("5").GetParameters(), (std::vector<std::string>{"0", "-5", "50.5", "-3", "20", "7", "0", "1"}));
    EXPECT_EQ(Zone("6").GetParameters(), (std::vector<std::string>{"1", "25", "2"}));
    // A short list leaves the missing slots alone.
    CamZone& shortOne = Zone("7");
    EXPECT_TRUE(Near(shortOne.newMinXandY, {1, 0}));
    EXPECT_TRUE(Near(shortOne.newMaxXandY, {2, 0}));
    EXPECT_FLOAT_EQ(shortOne.speed, 10);
    EXPECT_TRUE(shortOne.forHero);
}

TEST_F(CamZoneTest, SceneBoundsZoneTakesTheLocalHeroOnlyAndActsOnEveryEntry) {
    Level(ZoneLevel({}));
    nlohmann::json col = {{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {4, 4}}};
    nlohmann::json zone = {{"type", "ChangeCameraMinMaxScr"}, {"minXAndY", {-3, -4}}, {"maxXAndY", {30, 9}}};
    nlohmann::json sr = {{"type", "SpriteRenderer"}, {"sprite", "square"}};
    nlohmann::json node = {{"name", "zone"}, {"position", {10, 0, 0}}, {"components", {sr, col, zone}}};
    qx::GameObject* go = engine.InstantiateJson(node, "scene zone test");
    Cam().changeMinMax(-100, 100, -100, 100, true);
    Cam().setState(-1, 8);
    MoveHero(10, 0);
    EXPECT_EQ(go->GetComponent<qx::SpriteRenderer>(), nullptr); // the editor's picture is gone
    EXPECT_TRUE(Near(Cam().minXAndY, {-3, -4}));
    EXPECT_TRUE(Near(Cam().maxXAndY, {30, 9}));
    EXPECT_EQ(Cam().state, 2);
    // No re-arming delay: leaving and coming back at once acts again.
    Cam().changeMinMax(-100, 100, -100, 100, true);
    MoveHero(0, 0);
    MoveHero(10, 0);
    EXPECT_TRUE(Near(Cam().maxXAndY, {30, 9}));
}
