// The finger and tilt tiles: what they push their shift tile with, and where they stop.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "gameplay/GameStuffScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "support/PointerStage.h"
#include "support/TempDataFolder.h"
#include "world/AcselTileScr.h"
#include "world/AntenaForShift.h"
#include "world/FingerTileScr.h"
#include "world/ShiftTileScr.h"

namespace {

constexpr float kSpeed = 6; // a tenth of a unit a step

// Holds one tile at a time: Tile() overwrites the tile pointer, so a test that loops over cases
// destroys the old tile before it builds the next, or two pieces would lie under the same finger.
class AxisTileTest : public ::testing::Test {
protected:
    AxisTileTest() {
        qx::Log::SetQuiet(true);
        qx::Time::Reset();
    }
    // This body runs before the members are destroyed, so the static instances are let go while
    // the engine still exists.
    ~AxisTileTest() override {
        GameStuffScr::instance.reset();
        PlayerGOscr::instance.reset();
        CameraFollowScr::instance.reset();
        qx::Time::Reset();
        qx::Log::SetQuiet(false);
    }

    // A unit shift tile at (x, y) whose piece carries T, with both arrows, started.
    template <class T>
    T* Tile(float x, float y, int type) {
        qx::GameObject* root = engine.CreateGameObject("tile");
        root->transform()->SetPosition({x, y, 0});
        root->AddComponent<qx::BoxCollider2D>();
        qx::GameObject* piece = engine.CreateGameObject("piece", root->transform());
        // Nothing here assigns arrow_w or arrow_h on T, yet the arrow test reads both, so T has to
        // find these children by itself.
        engine.CreateGameObject("arrow_w", piece->transform());
        engine.CreateGameObject("arrow_h", piece->transform());
        piece->AddComponent<qx::BoxCollider2D>()->SetIsTrigger(true);
        piece->AddComponent<qx::SpriteRenderer>()->color = startColor;
        tile = root->AddComponent<ShiftTileScr>();
        T* t = piece->AddComponent<T>();
        t->setType(static_cast<float>(type));
        t->speed = kSpeed;
        // One frame starts the components. It also applies whatever input is current, which is why
        // the tilt tests feed zero acceleration first.
        engine.RunFrames(1);
        return t;
    }
    qx::Vector3 Pos() const { return tile->transform()->position(); }
    // The tile's move over one step, once the pushes have reached it.
    qx::Vector3 StepMove() {
        // A push needs a step or more to show in the position, so two steps pass before the
        // measured one. The result is the move of a single step, not the sum of three.
        engine.RunFrames(2);
        const qx::Vector3 before = Pos();
        engine.RunFrames(1);
        return Pos() - before;
    }
    void Finger(qx::Vector2 world, bool down) {
        // The touch id stays 1, so repeated calls with down set are one finger being dragged, and
        // a call with down false lifts that same finger. The frame lets the tile see this change
        // before the next is fed.
        qx::Input::FeedTouch(1, PointerStage::ScreenAt(world.x, world.y), down);
        engine.RunFrames(1);
    }
    // An area of one rectangle, x -2 … 2 and y -1 … 1, for the tile.
    AntenaForShift* Area() {
        engine.CreateGameObject("stuff")->AddComponent<GameStuffScr>();
        qx::GameObject* go = engine.CreateGameObject("antenna");
        // The object is off while the antenna gets its id and size, so both are in place when it
        // is switched on.
        go->SetActive(false);
        auto* antenna = go->AddComponent<AntenaForShift>();
        antenna->zoneId = 3;
        antenna->zone = {4, 2};
        go->SetActive(true);
        // Equal ids tie the tile to the area, so Tile() has to be called before Area().
        tile->areaId = 3;
        return antenna;
    }
    // The play camera over the stage's: 8 units either side, 5 up and down.
    void View() {
        qx::GameObject* cam = qx::Camera::main()->gameObject();
        auto* follow = cam->AddComponent<CameraFollowScr>();
        follow->camwid = follow->newwid = 8;
        // The tilt tile stays still without a local player, so the tilt tests need View() before
        // they measure a move.
        PlayerGOscr::instance = engine.CreateGameObject("player")->AddComponent<PlayerGOscr>();
    }

    TempDataFolder data;
    qx::Engine engine;
    // Declared after the engine it is built from; members are destroyed in reverse order, so the
    // stage goes first.
    PointerStage stage{engine};
    ShiftTileScr* tile = nullptr;
    const qx::Color startColor{0.2f, 0.4f, 0.6f, 1};
};

// Compares x and y only. The tolerance is a thousandth of the 0.1 unit that a full push covers in
// one step.
void ExpectNear(qx::Vector3 a, qx::Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
}

} // namespace

TEST_F(AxisTileTest, AHeldFingerDrawsTheTileTowardItAlongItsAxes) {
    struct Case {
        int type;
        qx::Vector2 finger; // relative to the tile
        qx::Vector2 push;
    };
    // Type 1 keeps only x and type 2 only y. The other axis is dropped before the push is brought
    // to length 1: for type 1 a finger at (2, 3) gives (1, 0), not 0.55. For type 0, (3, 4) has
    // length 5 and gives (0.6, 0.8). No offset along the used axes gives no push.
    const Case cases[] = {
        {0, {3, 4}, {0.6f, 0.8f}},  {1, {2, 3}, {1, 0}}, {1, {-2, -4}, {-1, 0}}, {2, {3, 2}, {0, 1}},
        {0, {0, 0}, {0, 0}},        {1, {0, 3}, {0, 0}}, {5, {0, -2}, {0, -1}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string("type ").append(std::to_string(c.type));
        auto* f = Tile<FingerTileScr>(1, 0.5f, c.type);
        tile->speed = 1; // the finger tile's speed replaces it while it pushes
        // A press counts only when it lands on the piece, so the finger goes down at the tile's
        // centre and is then dragged to its place, which may be far outside.
        Finger({1, 0.5f}, true);
        Finger({1 + c.finger.x, 0.5f + c.finger.y}, true);
        EXPECT_TRUE(f->pressed) << what;
        ExpectNear(StepMove(), {c.push.x * kSpeed / 60, c.push.y * kSpeed / 60, 0}, what);
        Finger({0, 0}, false);
        engine.RunFrames(1); // the last push shows a step later
        const qx::Vector3 at = Pos();
        engine.RunFrames(3);
        ExpectNear(Pos(), at, what + ": still once released");
        engine.DestroyImmediate(tile->gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(AxisTileTest, APressShowsTheAreaAndLightsThePieceAndTheReleaseUndoesBoth) {
    auto* f = Tile<FingerTileScr>(0, 0, 0);
    AntenaForShift* area = Area();
    auto* sr = f->GetComponent<qx::SpriteRenderer>();
    Finger({0.2f, 0.2f}, true);
    EXPECT_TRUE(area->isShow);
    EXPECT_EQ(sr->color, f->pressColor);
    Finger({0.2f, 0.2f}, false);
    EXPECT_FALSE(f->pressed);
    EXPECT_FALSE(area->isShow);
    EXPECT_EQ(sr->color, startColor);

    Finger({5, 3}, true); // a press beside the piece is not its press
    EXPECT_FALSE(f->pressed);
    Finger({5, 3}, false);
}

TEST_F(AxisTileTest, ADraggedTileStopsAtTheEdgeOfItsArea) {
    Tile<FingerTileScr>(0, 0, 1);
    Area();
    Finger({0, 0}, true);
    Finger({7, 0}, true);
    // At 0.1 a step, 60 steps would carry the tile 6 units, so only the area can have stopped it
    // near x = 2. The bounds allow one step either side.
    engine.RunFrames(60);
    const float x = Pos().x;
    EXPECT_GT(x, 1.9f);
    EXPECT_LT(x, 2.1f);
    engine.RunFrames(10);
    EXPECT_NEAR(Pos().x, x, 1e-4) << "held past the edge, it stays";
    Finger({-7, 0}, true);
    // Five steps could cover 0.5; asking for 0.3 leaves room for the delay before a push shows.
    engine.RunFrames(5);
    EXPECT_LT(Pos().x, x - 0.3f) << "and comes back when drawn the other way";
}

TEST_F(AxisTileTest, TheTiltPushesWithTwiceItsSidewaysPartClampedAndItsUprightPartAsItIs) {
    struct Case {
        int type;
        qx::Vector3 a;
        qx::Vector2 push;
    };
    // x is doubled and clamped, so 0.3 gives 0.6, and 0.8 gives 1.6, cut to 1. y is not cut at 1:
    // 1.5 stays 1.5, which is 0.15 units a step. z has no effect, and type 5 uses both axes.
    const Case cases[] = {
        {0, {0.3f, 0, 0}, {0.6f, 0}},   {0, {0.8f, 0.5f, 0}, {1, 0.5f}}, {0, {-0.7f, 1.5f, 0}, {-1, 1.5f}},
        {1, {0.3f, 0.5f, 0}, {0.6f, 0}}, {2, {0.3f, -0.5f, 0}, {0, -0.5f}}, {5, {-0.2f, 0.25f, 0}, {-0.4f, 0.25f}},
        {0, {0, 0, -1}, {0, 0}},
    };
    View();
    for (const Case& c : cases) {
        const std::string what = std::string("type ").append(std::to_string(c.type));
        // The fed acceleration outlasts a case, so it is cleared before Tile() runs its frame;
        // otherwise the last tilt could shift the new tile.
        qx::Input::FeedAcceleration({});
        Tile<AcselTileScr>(0, 0, c.type);
        qx::Input::FeedAcceleration(c.a);
        ExpectNear(StepMove(), {c.push.x * kSpeed / 60, c.push.y * kSpeed / 60, 0}, what);
        engine.DestroyImmediate(tile->gameObject());
        engine.RunFrames(1);
    }
}

TEST_F(AxisTileTest, TheTiltKeepsTheTileOffTheEdgesOfTheViewAndStillWhenItCannotPlay) {
    View();
    struct Case {
        qx::Vector2 at;
        qx::Vector3 a;
        bool moves;
    };
    // The tile reaches half a unit from its centre, so at x = 7.5 or y = 4.5 it touches the edge:
    // an outward push is refused and an inward one moves it. Beyond that, at x = 9 or y = 6, even
    // an inward push leaves it where it is.
    const Case cases[] = {
        {{7.5f, 0}, {0.5f, 0, 0}, false}, {{7.5f, 0}, {-0.5f, 0, 0}, true}, {{-7.5f, 0}, {-0.5f, 0, 0}, false},
        {{0, 4.5f}, {0, 1, 0}, false},     {{0, 4.5f}, {0, -1, 0}, true},     {{0, -4.5f}, {0, -1, 0}, false},
        {{9, 0}, {-0.5f, 0, 0}, false},   {{0, 6}, {0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        const std::string what = std::string("at ").append(std::to_string(c.at.x)).append(",").append(std::to_string(c.at.y));
        qx::Input::FeedAcceleration({});
        Tile<AcselTileScr>(c.at.x, c.at.y, 0);
        qx::Input::FeedAcceleration(c.a);
        const qx::Vector3 d = StepMove();
        EXPECT_EQ(d.x != 0 || d.y != 0, c.moves) << what;
        engine.DestroyImmediate(tile->gameObject());
        engine.RunFrames(1);
    }

    Tile<AcselTileScr>(0, 0, 0);
    // This tilt would push by (1, 0.5), so the stillness below comes from the condition under
    // test. Death and the block are each lifted before the next condition is set.
    qx::Input::FeedAcceleration({0.5f, 0.5f, 0});
    PlayerGOscr::instance->isDead = true;
    ExpectNear(StepMove(), {}, "the player is dead");
    PlayerGOscr::instance->isDead = false;
    tile->isBlock = true;
    ExpectNear(StepMove(), {}, "the tile is blocked");
    tile->isBlock = false;
    PlayerGOscr::instance.reset();
    ExpectNear(StepMove(), {}, "no local player");
}

TEST_F(AxisTileTest, TheListSetsTheAxisAndSpeedAndTheAxisShowsTheArrows) {
    struct Case {
        const char* type;
        bool w, h; // arrows shown after type 1 was set first
    };
    // "2.9" is cut to 2, and text that is no number counts as 0. "5" and "-1" leave the arrows as
    // they were, which shows only because the tile starts from type 1.
    const Case cases[] = {{"0", true, true}, {"1", true, false}, {"2.9", false, true}, {"5", true, false},
                          {"-1", true, false}, {"x", true, true}};
    for (const Case& c : cases) {
        auto* f = Tile<FingerTileScr>(0, 0, 1);
        tile->SetParameters({c.type, "2.5"}, 15);
        EXPECT_EQ(f->arrow_w->activeSelf(), c.w) << c.type;
        EXPECT_EQ(f->arrow_h->activeSelf(), c.h) << c.type;
        EXPECT_FLOAT_EQ(f->speed, 2.5f);
        engine.DestroyImmediate(tile->gameObject());
        engine.RunFrames(1);
    }
    auto* t = Tile<AcselTileScr>(0, 0, 0);
    tile->SetParameters({"2", "7.5"}, 16);
    EXPECT_EQ(tile->GetParameters(), (std::vector<std::string>{"2", "7.5"}));
    // 1e30 does not fit an int, and C++ leaves a direct conversion of such a float undefined, so
    // setType() needs an answer of its own.
    t->setType(1e30f);
    EXPECT_EQ(t->type, INT_MIN) << "out of range gives the smallest integer";
    tile->SetParameters({"7"}, 16);
    EXPECT_EQ(t->type, 7);
    EXPECT_FLOAT_EQ(t->speed, 7.5f) << "a short list leaves the speed";
}

TEST_F(AxisTileTest, TheTemplatesPushTheirTilesAtTheDefaultSpeed) {
    View();
    qx::GameObject* finger = engine.Instantiate("shift/finger_tile");
    finger->transform()->SetPosition({-3, 0, 0});
    engine.RunFrames(1);
    // Tile() is not used for templates, so the pointer that StepMove() reads is set by hand.
    tile = finger->GetComponent<ShiftTileScr>();
    Finger({-3, 0}, true);
    Finger({2, 0}, true);
    // No speed is set here, so the template's 10 applies and a full push moves 10 / 60 units a
    // step.
    ExpectNear(StepMove(), {10.f / 60, 0, 0}, "the finger tile's piece takes the press");
    Finger({2, 0}, false);
    engine.DestroyImmediate(finger);

    qx::GameObject* tilt = engine.Instantiate("shift/tilt_tile");
    engine.RunFrames(1);
    tile = tilt->GetComponent<ShiftTileScr>();
    qx::Input::FeedAcceleration({0, -0.5f, 0});
    ExpectNear(StepMove(), {0, -5.f / 60, 0}, "the tilt tile");
}
