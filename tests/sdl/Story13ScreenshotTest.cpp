// Built only with the window backend: chapter 13's boss fight drawn offscreen in both its phases, the
// machine diving onto the spikes and the chase after its defeat, written beside the tests
// (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "story/Story13Boss.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

TEST(Story13Screenshot, TheFightAndTheChase) {
    struct Shot13 {
        int frame;
        const char* file;
        bool beaten;
    };
    const Shot13 shots[] = {{1500, "story13_fight.png", false},
                            {3582, "story13_defeat_talk.png", true},  // the guide over the wreck
                            {3650, "story13_chase.png", true},
                            {5110, "story13_vault.png", true}};  // the machine's lock by the exit
    for (const Shot13& s : shots) {
        SCOPED_TRACE(s.file);
        TempDataFolder data;
        qx::Engine engine;
        // Played as the headless run plays it; only the last frames are drawn.
        constexpr int DRAWN = 20;
        const Reading r = Shoot(engine, {.scene = "story13", .input = Recording("story/story13-win.txt"),
                                         .undrawn = s.frame - DRAWN, .drawn = DRAWN},
                                s.file).reading;
        auto* boss = engine.FindObjectOfType<StoryOnly::Story13Boss>(true);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->state >= 3, s.beaten);
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
}
#endif
