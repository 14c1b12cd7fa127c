/*
 * Pushes a tile a known distance from home, presses its red button, and checks whether the tile
 * returns and whether glitch walls appear. The fixture loads a small map, records where its two
 * blocks stand as their homes, and hands both to the script with a wall to copy. The test then
 * walks a table of distances for the two buttons. The cases share one scene, so each places its
 * tile afresh and waits until the walls are gone.
 */
#include <gtest/gtest.h>

#include "mapdata/LoadMapFixture.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "story/Story11Scr.h"
#include "world/GlitchWall.h"
#include "world/ShiftTileScr.h"

using StoryOnly::Story11Scr;

namespace {
// Two push blocks of a map, their home places, and the glitch wall the buttons copy.
struct ResetButtons : LoadMapTest {
    Story11Scr* script = nullptr;
    ShiftTileScr *a = nullptr, *b = nullptr;

    void SetUp() override {
        Play({kHeader, "4;1;10;-1;40;2;;", "14;2;2;0.5;1;1;;¶;2;4;¶;", "14;3;8;0.5;1;1;;¶;2;4;¶;"});
        a = Obj("2")->GetComponent<ShiftTileScr>();
        b = Obj("3")->GetComponent<ShiftTileScr>();
        ASSERT_TRUE(a && b);
        qx::GameObject* wall = engine.CreateGameObject("glitch");
        wall->AddComponent<qx::BoxCollider2D>();
        wall->AddComponent<GlitchWall>();
        // The wall to copy stays inactive, so Walls() leaves it out and counts the active copies
        // alone.
        wall->SetActive(false);
        script = engine.CreateGameObject("chapter11")->AddComponent<Story11Scr>();
        script->sts = a;
        script->sts2 = b;
        // Home is wherever the loaded map put the tile, so the test needs no coordinates of its
        // own.
        script->startPos = a->transform()->position();
        script->startPos2 = b->transform()->position();
        script->gw = wall;
    }
    int Walls() const {
        int n = 0;
        for (auto* w : engine.FindObjectsOfType<GlitchWall>()) n += w->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(ResetButtons, EachButtonBringsItsTileHomeOnlyWhenItHasStrayed) {
    struct Case {
        bool second;
        float dx;   // how far the tile was pushed from home
        bool back;  // the button brings it back, with two glitch walls
    };
    // The buttons differ in tolerance: the first already acts at 0.5, while the second still
    // ignores 4.9 and acts at 5.5.
    const Case cases[] = {
        {false, 0.f, false}, {false, 0.5f, true}, {false, 6.f, true},
        {true, 0.f, false},  {true, 4.9f, false}, {true, 5.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.second ? "second" : "first") << " button, " << c.dx);
        ShiftTileScr* tile = c.second ? b : a;
        const qx::Vector3 home = c.second ? script->startPos2 : script->startPos;
        tile->SetHardPosition(home + qx::Vector3{c.dx, 0, 0});
        // The tile's target is set to the place it was just put, so both agree before the button
        // is pressed.
        tile->SetPosition(tile->transform()->position());
        const int before = Walls();
        if (c.second) script->ClickRedButton2();
        else script->ClickRedButton();
        EXPECT_EQ(Walls() - before, c.back ? 2 : 0);
        engine.RunFrames(3);
        // A tile that is not brought back has to stay where it was pushed: the second one at 4.9
        // ends at home.x + 4.9, not at home.
        const float expected = c.back ? home.x : home.x + c.dx;
        EXPECT_NEAR(tile->transform()->position().x, expected, 1e-3f);
        engine.RunFrames(30);  // the walls are gone after 0.3 s
        EXPECT_EQ(Walls(), 0);
    }
}
