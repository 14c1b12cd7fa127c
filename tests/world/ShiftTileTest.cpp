/*
 * Tests how a shift tile turns pushes into movement. Calls to moveDirection add up until the next
 * step, which scales the sum by speed / 60 and shortens or drops it if a box or the border of the
 * tile's area is in the way; the new position shows one step later. Refresh throws pending
 * movement away, and MoveTo steers toward a point. Since movement shows late, the tests run an
 * extra frame after the last push before they read the position.
 */
#include <gtest/gtest.h>

#include "gameplay/GameStuffScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "support/TempDataFolder.h"
#include "world/AntenaForShift.h"
#include "world/ShiftTileScr.h"

namespace {
class ShiftTileTest : public ::testing::Test {
protected:
    ShiftTileTest() { qx::Time::Reset(); }
    ~ShiftTileTest() override {
        // The area test creates this object; as a static, the instance would otherwise stay set
        // for the next test.
        GameStuffScr::instance.reset();
        qx::Time::Reset();
    }
    TempDataFolder data;
    qx::Engine engine;

    // A unit tile at (x, y) with its probe child, started.
    ShiftTileScr* Tile(float x, float y, bool slide = false) {
        qx::GameObject* go = engine.CreateGameObject("tile");
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::BoxCollider2D>();
        qx::GameObject* probe = engine.CreateGameObject("probe", go->transform());
        auto* poly = probe->AddComponent<qx::PolygonCollider2D>();
        poly->SetIsTrigger(true);
        auto* tile = go->AddComponent<ShiftTileScr>();
        // Handed over before the first frame, because the probe must have its outline once the
        // tile has started.
        tile->polygon = poly;
        tile->canSlide = slide;
        engine.RunFrames(1);
        return tile;
    }
    qx::GameObject* Wall(float x, float y, float w = 1, float h = 1) {
        qx::GameObject* go = engine.CreateGameObject("wall");
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::BoxCollider2D>()->SetSize({w, h});
        return go;
    }
    static qx::Vector3 Pos(const ShiftTileScr* t) { return t->transform()->position(); }
    // Pushes for one step, then lets the next step show where it went.
    void Push(ShiftTileScr* t, qx::Vector2 dir, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // A push lasts a single step, so steady movement needs one before each frame.
            t->moveDirection(dir);
            engine.RunFrames(1);
        }
    }
};

void ExpectNear(qx::Vector3 a, qx::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}
} // namespace

TEST_F(ShiftTileTest, PushesAddUpAndMoveBySpeedOverSixtyTheStepAfter) {
    ShiftTileScr* t = Tile(0, 0);
    ASSERT_EQ(t->polygon->pathCount(), 1);
    // Half the unit box less 0.05 is 0.45. The inset keeps things that just touch a side from
    // counting as obstacles.
    EXPECT_EQ(t->polygon->GetPath(0), (std::vector<qx::Vector2>{{-0.45f, -0.45f}, {-0.45f, 0.45f}, {0.45f, 0.45f}, {0.45f, -0.45f}}))
        << "the probe is the tile inset by 0.05";
    engine.RunFrames(1);
    EXPECT_EQ(t->nowDelta, (qx::Vector3{}));
    EXPECT_EQ(t->polygon->transform()->localPosition(), (qx::Vector3{}));

    t->moveDirection({4, 0});
    t->moveDirection({0, 4});
    engine.RunFrames(1);
    ExpectNear(t->nowDelta, {4.f / 60, 4.f / 60, 0}, "the sum of both pushes");
    ExpectNear(Pos(t), {0, 0, 0}, "shown a step later");
    engine.RunFrames(1);
    ExpectNear(Pos(t), {4.f / 60, 4.f / 60, 0}, "then there");
    t->speed = 2;
    Push(t, {30, 0});
    engine.RunFrames(1);
    ExpectNear(Pos(t), {4.f / 60 + 1, 4.f / 60, 0}, "speed scales the push");
}

TEST_F(ShiftTileTest, AWallStopsTheTileAfterAQuarterStepCloser) {
    struct Case {
        float gap;
        float moved; // after one push of a whole unit
    };
    // The push is 1 unit and fits a gap of 2. At 0.3 it does not, but a quarter of it, 0.25, does.
    // At 0.1 even the quarter is too long, so the tile stays.
    const Case cases[] = {{2, 1}, {0.3f, 0.25f}, {0.1f, 0}};
    for (const Case& c : cases) {
        ShiftTileScr* t = Tile(0, 0);
        qx::GameObject* wall = Wall(1 + c.gap, 0);
        engine.RunFrames(1);
        Push(t, {60, 0});
        engine.RunFrames(1);
        EXPECT_NEAR(Pos(t).x, c.moved, 1e-4) << c.gap;
        engine.DestroyImmediate(wall);
        engine.DestroyImmediate(t->gameObject());
    }
}

TEST_F(ShiftTileTest, OnlyForeignBoxesBlock) {
    struct Case {
        const char* what;
        bool blocks;
    };
    const Case cases[] = {{"box", true}, {"DontStop", false}, {"circle", false}, {"touching", false}};
    for (const Case& c : cases) {
        ShiftTileScr* t = Tile(0, 0);
        qx::GameObject* other = engine.CreateGameObject("other");
        const std::string what = c.what;
        // Overlapping where the tile goes, or only touching its side for "touching".
        other->transform()->SetPosition({what == "touching" ? 0.f : 0.6f, what == "touching" ? 1.f : 0.f, 0});
        if (what == "circle") other->AddComponent<qx::CircleCollider2D>();
        else other->AddComponent<qx::BoxCollider2D>();
        if (what == "DontStop") other->tag = "DontStop";
        engine.RunFrames(1);
        Push(t, {6, 0});
        engine.RunFrames(1);
        // The push is 6 / 60 = 0.1. The blocking box overlaps the tile from the start, so a
        // quarter step is refused too; the touching one lies along the top side, where the inset
        // probe misses it.
        EXPECT_NEAR(Pos(t).x, c.blocks ? 0 : 0.1f, 1e-4) << c.what;
        engine.DestroyImmediate(other);
        engine.DestroyImmediate(t->gameObject());
    }
}

TEST_F(ShiftTileTest, ADiagonalPushSlidesAlongAWallOnlyWhenAllowed) {
    for (bool slide : {false, true}) {
        ShiftTileScr* t = Tile(0, 0, slide);
        // The wall's near face is at 0.55, 0.05 from the tile, so x is blocked for the whole push
        // of 0.5 and for its quarter. At 5 tall, the wall is still beside the tile after a slide
        // up of 0.5.
        qx::GameObject* wall = Wall(1.05f, 0, 1, 5);
        engine.RunFrames(1);
        Push(t, {30, 30});
        engine.RunFrames(1);
        EXPECT_NEAR(Pos(t).x, 0, 1e-4) << slide;
        EXPECT_NEAR(Pos(t).y, slide ? 0.5f : 0, 1e-4) << slide;
        engine.DestroyImmediate(wall);
        engine.DestroyImmediate(t->gameObject());
    }
}

TEST_F(ShiftTileTest, TheAreaCutsAPushToTheAxisThatStaysInsideAndTheTileCreepsAtItsBorder) {
    qx::GameObject* stuffGo = engine.CreateGameObject("stuff");
    stuffGo->AddComponent<GameStuffScr>();
    qx::GameObject* antennaGo = engine.CreateGameObject("antenna");
    // Kept inactive while its zone is filled in, so that the values are there when it is switched
    // on.
    antennaGo->SetActive(false);
    auto* antenna = antennaGo->AddComponent<AntenaForShift>();
    antenna->zoneId = 3;
    antenna->zone = {4, 2}; // x -2 … 2, y -1 … 1
    antennaGo->SetActive(true);
    ShiftTileScr* t = Tile(0.1f, 0.9f);
    t->areaId = 3;
    // The push is 0.5 on both axes: x goes to 0.6, inside, but y would reach 1.4, past 1.
    Push(t, {30, 30});
    engine.RunFrames(1);
    ExpectNear(Pos(t), {0.6f, 0.9f, 0}, "x only: y would leave");
    // Straight at the right border, less than a step from it: quarter steps, then it stays.
    for (int i = 0; i < 5; ++i) Push(t, {60, 0});
    engine.RunFrames(1);
    // From 0.6 a whole step gives 1.6; the next would end at 2.6, so quarter steps lead to 1.85
    // and 2.1, and from there no further outward push is taken.
    const float x = Pos(t).x;
    EXPECT_GT(x, 2.f);
    EXPECT_LT(x, 2.25f);
    Push(t, {60, 0}, 5);
    engine.RunFrames(1);
    EXPECT_NEAR(Pos(t).x, x, 1e-4) << "stays until pushed back in";
    Push(t, {-60, 0});
    engine.RunFrames(1);
    EXPECT_LT(Pos(t).x, x);
}

TEST_F(ShiftTileTest, ARestartPutsItBackWithNothingPendingAndMoveToEndsOnThePoint) {
    ShiftTileScr* t = Tile(1, 1);
    Push(t, {60, 0}, 3);
    // Leaves a push that no step has taken yet, on top of movement not yet shown; the restart must
    // drop both.
    t->moveDirection({60, 0});
    t->Refresh();
    engine.RunFrames(2);
    ExpectNear(Pos(t), {1, 1, 0}, "at the start");
    EXPECT_EQ(t->direction, (qx::Vector2{}));

    EXPECT_FALSE(t->MoveTo({4, 1, 0}));
    EXPECT_EQ(t->direction, (qx::Vector2{1, 0})) << "a unit push toward the point";
    engine.RunFrames(1);
    // With speed 1 the limit is 1 / 30, about 0.033, and the point is at most 0.02 away. The tile
    // is placed at once, without waiting for a frame.
    EXPECT_TRUE(t->MoveTo({1.02f, 1, 0})) << "closer than speed/30: put there";
    ExpectNear(Pos(t), {1.02f, 1, 0}, "there");
}
