/*
 * Tests two pushers that move a shift tile along one of eight directions: ShifTriggerScr, which
 * pushes between Activate and Dectivate, and ShiftConstSpeed, which pushes without being switched
 * on. Some pushers are built by hand and some are loaded from map lines. Movement is checked by
 * letting frames run and comparing the distance with steps * speed / 60. A pusher normally moves
 * the tile it belongs to, but a new parent or a hand-set target takes that tile's place.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mapdata/LoadMapFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftConstSpeed.h"
#include "world/ShiftTileScr.h"

namespace {
constexpr float kEps = 1e-4f;

// Where a tile is after `steps` more steps; pushes show a step late, so warm up first.
qx::Vector3 Travel(qx::Engine& engine, ShiftTileScr* tile, int steps) {
    engine.RunFrames(3);
    const qx::Vector3 from = tile->transform()->position();
    engine.RunFrames(steps);
    return tile->transform()->position() - from;
}

// Relies on the pusher being the block's first child. It does not suit an adopted pusher, which
// comes last among its new parent's children.
ShifTriggerScr* PusherOf(qx::GameObject* go) {
    return go->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
}
} // namespace

class ShiftPusherTest : public LoadMapTest {
protected:
    // A shift tile whose first child is a pusher with a sound and an arrow, built by hand so the
    // sound exists when the pusher is created.
    ShifTriggerScr* HandMadePusher() {
        qx::GameObject* tileGo = engine.CreateGameObject("tile");
        qx::GameObject* pusherGo = engine.CreateGameObject("pusher", tileGo->transform());
        qx::GameObject* arrow = engine.CreateGameObject("arrow", pusherGo->transform());
        // The tile component goes in before the pusher, whose link to it, sts, is read before any
        // frame has run.
        tileGo->AddComponent<ShiftTileScr>();
        pusherGo->AddComponent<qx::AudioSource>();
        auto* pusher = pusherGo->AddComponent<ShifTriggerScr>();
        pusher->arrowSprite = arrow->AddComponent<qx::SpriteRenderer>();
        return pusher;
    }
};

TEST_F(ShiftPusherTest, EachCodeGivesItsDirectionArrowPitchAndPush) {
    const struct {
        // Codes count eighths of a turn counter-clockwise from east, so code 3 is 3 * 45 = 135
        // degrees. From 5 on the angle is written as negative: 5 is 225 - 360 = -135.
        int code;
        qx::Vector2 dir;
        float degrees;
    } cases[] = {{0, {1, 0}, 0},     {1, {1, 1}, 45},     {2, {0, 1}, 90},   {3, {-1, 1}, 135},
                 {4, {-1, 0}, 180},  {5, {-1, -1}, -135}, {6, {0, -1}, -90}, {7, {1, -1}, -45}};
    for (const auto& c : cases) {
        const std::string what = "code " + std::to_string(c.code);
        ShifTriggerScr* pusher = HandMadePusher();
        pusher->SetParameters({std::to_string(c.code), "3"}, 14);
        EXPECT_EQ(pusher->direction, c.dir) << what;
        // GetAngle answers the code from 0 to 7, not degrees.
        EXPECT_FLOAT_EQ(pusher->GetAngle(), static_cast<float>(c.code)) << what;
        EXPECT_EQ(pusher->GetParameters(), (std::vector<std::string>{std::to_string(c.code), "3"})) << what;
        EXPECT_NEAR(pusher->transform()->GetChild(0)->localEulerAngles().z, c.degrees, kEps) << what;
        EXPECT_NEAR(pusher->aus->pitch, 0.8f + 0.05f * static_cast<float>(c.code), kEps) << what;

        ShiftTileScr* tile = pusher->sts.get();
        ASSERT_NE(tile, nullptr) << what;
        EXPECT_EQ(Travel(engine, tile, 10), (qx::Vector3{})) << what << ": off, no push";
        pusher->Activate(nullptr);
        EXPECT_EQ(pusher->arrowSprite->color, qx::Color::white()) << what;
        // 10 steps at speed 3 give 10 * 3 / 60 = 0.5 along each axis the direction uses.
        const qx::Vector3 moved = Travel(engine, tile, 10);
        // Diagonals are not normalised: √2 as far.
        EXPECT_NEAR(moved.x, 10 * 3 * c.dir.x / 60, kEps) << what;
        EXPECT_NEAR(moved.y, 10 * 3 * c.dir.y / 60, kEps) << what;
        pusher->Dectivate(nullptr);
        EXPECT_EQ(pusher->arrowSprite->color, pusher->disColor) << what;
        // The three warm-up steps in Travel absorb the last pushes, so the tile must be exactly
        // still after them.
        EXPECT_EQ(Travel(engine, tile, 10), (qx::Vector3{})) << what << ": off again";
        engine.DestroyImmediate(tile->gameObject());
    }
}

TEST_F(ShiftPusherTest, CodesOutsideTheTableLeaveTheDirection) {
    for (const char* code : {"2.5", "8", "-1", "1e9"}) {
        ShifTriggerScr* pusher = HandMadePusher();
        // Starts from south, with pitch 0.8 + 0.05 * 6 = 1.1, so that a bad code falling back to 0
        // would show. The speed given along with the bad code is still taken: it goes from 2 to 5.
        pusher->SetParameters({"6", "2"}, 14);
        pusher->SetParameters({code, "5"}, 14);
        EXPECT_EQ(pusher->direction, (qx::Vector2{0, -1})) << code;
        EXPECT_NEAR(pusher->aus->pitch, 1.1f, kEps) << code;
        EXPECT_FLOAT_EQ(pusher->speedM, 5) << code;
        engine.DestroyImmediate(pusher->transform()->parent()->gameObject());
    }
    ShifTriggerScr* pusher = HandMadePusher();
    pusher->SetParameters({"6", "2"}, 14);
    pusher->SetParameters({"north", "2"}, 14);
    EXPECT_EQ(pusher->direction, (qx::Vector2{1, 0})) << "text that does not parse reads as 0, east";
    pusher->direction = {0.5f, 0};
    EXPECT_FLOAT_EQ(pusher->GetAngle(), 1) << "a direction outside the table answers 1";
}

TEST_F(ShiftPusherTest, ThePushBlockOfAMapPushesItselfAndItsExpressionIsFloored) {
    // Block 1 has code 1 and speed 6, which is 10 * 6 / 60 = 1 unit on both axes in 10 steps.
    // Block 2 has code 0, but its expression 2.5 is rounded down to 2 and wins. A controller, by
    // contrast, ignores an expression that is not whole.
    Play({kHeader, "14;1;0;0;1;1;;¶;1;6;¶;", "14;2;5;0;1;1;;¶;0;1;¶;×;2.5;;×;"});
    engine.RunFrames(1);
    ShifTriggerScr* diagonal = PusherOf(Obj("1"));
    ASSERT_NE(diagonal, nullptr);
    ASSERT_NE(diagonal->arrowSprite.get(), nullptr) << "the template names the arrow";
    EXPECT_EQ(diagonal->arrowSprite.get(),
              diagonal->transform()->GetChild(0)->gameObject()->GetComponent<qx::SpriteRenderer>());
    EXPECT_EQ(PusherOf(Obj("2"))->direction, (qx::Vector2{0, 1})) << "2.5 selects code 2";

    diagonal->Activate(nullptr);
    const qx::Vector3 moved = Travel(engine, Obj("1")->GetComponent<ShiftTileScr>(), 10);
    EXPECT_NEAR(moved.x, 1, kEps);
    EXPECT_NEAR(moved.y, 1, kEps);
    EXPECT_NEAR(Obj("2")->transform()->position().x, 5, kEps) << "the other block stays off";
    for (const auto& l : log.Lines())
        if (l.level > qx::LogLevel::Info) ADD_FAILURE() << l.text;
}

TEST_F(ShiftPusherTest, AnAdoptedPusherPushesItsNewParent) {
    // Block 2 is placed under shift tile 1 (a touch-start tile): its pusher then moves tile 1.
    Play({kHeader, "14;2;3;0;1;1;1;¶;4;3;¶;", "13;1;0;0;1;1;;"});
    // The seventh field of block 2's line names its parent, 1. That line comes before the parent's
    // own, so the adoption has to work in this order too.
    engine.RunFrames(1);
    qx::Transform* parent = Obj("1")->transform();
    auto* pusher = parent->GetChild(parent->childCount() - 1)->gameObject()->GetComponent<ShifTriggerScr>();
    ASSERT_NE(pusher, nullptr);
    pusher->Activate(nullptr);
    // Block 2 keeps its own ShiftTileScr after losing its pusher, and that one must stay where it
    // is.
    auto* own = Obj("2")->GetComponent<ShiftTileScr>();
    const qx::Vector3 ownFrom = own->transform()->position();
    const qx::Vector3 moved = Travel(engine, Obj("1")->GetComponent<ShiftTileScr>(), 20);
    EXPECT_NEAR(moved.x, -1, kEps) << "west by 3 for 20 steps";
    EXPECT_NEAR(moved.y, 0, kEps);
    EXPECT_EQ(own->transform()->position(), ownFrom) << "the emptied block stays";
}

TEST_F(ShiftPusherTest, AConstantPusherDriftsItsTileEveryStep) {
    // The drift tile pushes itself; a hand-set target moves instead of the own tile.
    Play({kHeader, "107;1;0;0;1;1;;", "107;2;0;4;1;1;;"});
    engine.RunFrames(1);
    auto* drift = Obj("1")->GetComponent<ShiftConstSpeed>();
    ASSERT_NE(drift, nullptr);
    drift->SetAngle(3);
    EXPECT_EQ(drift->direction, (qx::Vector2{-1, 1}));
    drift->SetAngle(9);
    EXPECT_EQ(drift->direction, (qx::Vector2{-1, 1})) << "outside the table: unchanged";
    auto* tile = Obj("1")->GetComponent<ShiftTileScr>();
    // 30 steps of a unit push at speed 2 give 30 * 2 / 60 = 1 unit along each axis.
    tile->speed = 2;
    qx::Vector3 moved = Travel(engine, tile, 30);
    EXPECT_NEAR(moved.x, -1, kEps) << "the direction alone, times the tile's speed";
    EXPECT_NEAR(moved.y, 1, kEps);

    auto* other = Obj("2")->GetComponent<ShiftConstSpeed>();
    // Tile 2 has a constant push of its own; it is switched off so that what moves the tile comes
    // from drift alone.
    other->SetEnabled(false);
    drift->shiftObj = Obj("2")->GetComponent<ShiftTileScr>();
    engine.RunFrames(3); // its last push still shows
    const qx::Vector3 at = tile->transform()->position();
    // Twice the steps for the same distance, because this tile's speed was not raised to 2.
    moved = Travel(engine, drift->shiftObj.get(), 60);
    EXPECT_NEAR(moved.x, -1, kEps);
    EXPECT_NEAR(moved.y, 1, kEps);
    EXPECT_EQ(tile->transform()->position(), at) << "its own tile no longer moves";
}
