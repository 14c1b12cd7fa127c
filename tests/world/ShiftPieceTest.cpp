/*
 * Tests a piece that drags its parent shift tile toward whatever touches it. Activate and
 * Dectivate add and remove objects in goList; while something is listed, the place of each object
 * relative to the piece becomes one of eight headings, and their average is the push given to the
 * tile. The same headings light the arrows and set the pitch of the sound. The touching objects
 * have no colliders: the tests call Activate and Dectivate directly.
 */
#include <gtest/gtest.h>

#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/ShiftPieceScr.h"
#include "world/ShiftTileScr.h"

namespace {
constexpr float kEps = 1e-4f;

class ShiftPieceTest : public ::testing::Test {
protected:
    ShiftPieceTest() {
        qx::GameObject* tileGo = engine.CreateGameObject("tile");
        qx::GameObject* pieceGo = engine.CreateGameObject("piece", tileGo->transform());
        tile = tileGo->AddComponent<ShiftTileScr>();
        pieceGo->AddComponent<qx::AudioSource>();
        piece = pieceGo->AddComponent<ShiftPieceScr>();
        // The eight arrows run clockwise from north: 0 north, 2 east, 4 south, 6 west. This is not
        // the order of the pusher codes, which run counter-clockwise from east.
        for (int i = 0; i < 8; ++i)
            piece->arrows.emplace_back(
                engine.CreateGameObject("arrow", pieceGo->transform())->AddComponent<qx::SpriteRenderer>());
        engine.RunFrames(1);
    }
    qx::GameObject* Toucher(float x, float y) {
        qx::GameObject* go = engine.CreateGameObject("toucher");
        go->transform()->SetPosition({x, y, 0});
        return go;
    }
    // An arrow counts as lit if its colour is exactly white. Indexes come out in rising order, so
    // north-west and west are listed as 6, 7.
    std::vector<int> Lit() const {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            if (piece->arrows[static_cast<size_t>(i)]->color == qx::Color::white()) out.push_back(i);
        return out;
    }
    // How far the tile goes in ten steps once the pushes show.
    qx::Vector3 Travel() {
        engine.RunFrames(3);
        const qx::Vector3 from = tile->transform()->position();
        engine.RunFrames(10);
        return tile->transform()->position() - from;
    }

    TempDataFolder data;
    qx::Engine engine;
    ShiftTileScr* tile = nullptr;
    ShiftPieceScr* piece = nullptr;
};
} // namespace

TEST_F(ShiftPieceTest, PushesTowardTheAverageHeadingOfWhatTouchesIt) {
    const struct {
        const char* what;
        std::vector<qx::Vector2> at; // relative to the piece, which stays near the origin
        // Mean of the headings, whose parts are -1, 0 or 1 whatever the distance: (3, 0) and (0,
        // 2) count as (1, 0) and (0, 1) and give (0.5, 0.5).
        qx::Vector2 push;
        std::vector<int> lit;
        // 0.7 plus 0.05 times the arrow index of the object added last: west is 6, so 1.0.
        float pitch;
    } cases[] = {
        {"east and north", {{3, 0}, {0, 2}}, {0.5f, 0.5f}, {0, 2}, 0.7f},
        {"south-west", {{-2, -2}}, {-1, -1}, {5}, 0.95f},
        {"south-east", {{1, -1}}, {1, -1}, {3}, 0.85f},
        {"south", {{0, -1}}, {0, -1}, {4}, 0.9f},
        {"north-west and west", {{-1, 1}, {-1, 0}}, {-1, 0.5f}, {6, 7}, 1.0f},
        {"mostly east counts as east", {{2, 0.5f}}, {1, 0}, {2}, 0.8f},
        {"on the piece: no heading", {{0, 0}}, {0, 0}, {0}, 0.7f},
        {"opposites cancel", {{1, 0}, {-1, 0}}, {0, 0}, {2, 6}, 1.0f},
    };
    for (const auto& c : cases) {
        // The tile has moved during earlier cases, so the touchers are placed around where the
        // piece is now.
        const qx::Vector3 me = piece->transform()->position();
        std::vector<qx::GameObject*> touchers;
        for (qx::Vector2 p : c.at) {
            touchers.push_back(Toucher(me.x + p.x, me.y + p.y));
            piece->Activate(touchers.back());
        }
        // Counted twice, the first object would pull harder: east and north would push about
        // (0.67, 0.33) instead of (0.5, 0.5).
        piece->Activate(touchers.front()); // listed once
        engine.RunFrames(1);
        EXPECT_TRUE(piece->active) << c.what;
        EXPECT_EQ(Lit(), c.lit) << c.what;
        EXPECT_NEAR(piece->aus->pitch, c.pitch, kEps) << c.what << ": the last object's arrow";
        // The touchers move along with the tile so the headings hold.
        for (qx::GameObject* t : touchers) t->transform()->SetParent(tile->transform(), true);
        const qx::Vector3 moved = Travel();
        EXPECT_NEAR(moved.x, 10 * c.push.x / 60, kEps) << c.what;
        EXPECT_NEAR(moved.y, 10 * c.push.y / 60, kEps) << c.what;
        for (qx::GameObject* t : touchers) {
            piece->Dectivate(t);
            engine.DestroyImmediate(t);
        }
        engine.RunFrames(3); // the last pushes settle before the next case places its objects
        EXPECT_FALSE(piece->active) << c.what;
        EXPECT_EQ(Lit(), std::vector<int>{}) << c.what << ": all dim once nothing touches";
    }
}

TEST_F(ShiftPieceTest, ARestartForgetsEveryTouchAndGoneObjectsStopPulling) {
    qx::GameObject* a = Toucher(5, 0);
    qx::GameObject* b = Toucher(0, 5);
    piece->Activate(a);
    piece->Activate(b);
    // A null object drops the whole list, not one entry.
    piece->Dectivate(nullptr);
    EXPECT_TRUE(piece->goList.empty());
    EXPECT_FALSE(piece->active);
    EXPECT_EQ(Travel(), (qx::Vector3{}));

    piece->Activate(a);
    piece->Activate(b);
    // Destroyed without a Dectivate, so the piece is not told. The gone object must not count in
    // the average either, or the push would be 0.5 and the tile would go 5 / 60.
    engine.DestroyImmediate(b);
    const qx::Vector3 moved = Travel();
    EXPECT_NEAR(moved.x, 10.f / 60, kEps) << "only the one left pulls, at full strength";
    EXPECT_NEAR(moved.y, 0, kEps);
}

TEST_F(ShiftPieceTest, ItsSoundIsForTheLocalHeroOnly) {
    qx::GameObject* stranger = Toucher(1, 0);
    qx::GameObject* hero = Toucher(-1, 0);
    hero->tag = "Player";
    // Long enough to still play when the hero leaves.
    piece->aus->clip = qx::AudioClip::Create("shift", std::vector<int16_t>(44100), 1, 44100);
    piece->Activate(stranger);
    EXPECT_FALSE(piece->aus->isPlaying());
    piece->Activate(hero);
    EXPECT_TRUE(piece->aus->isPlaying());
    // The stranger leaves while the hero stays, and that must not cut the hero's sound.
    piece->Dectivate(stranger);
    EXPECT_TRUE(piece->aus->isPlaying());
    piece->Dectivate(hero);
    EXPECT_FALSE(piece->aus->isPlaying());
}
