// Built only with the window backend: chapter 7 drawn offscreen at its start, in the guide robot's
// dialogue, during the crusher's run under the ledge and on the lift's flight, written beside the
// tests (screenshots/) for people to look at, and checked to show a level.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

TEST(Story6Screenshots, TheYardAtItsStartItsDialogueItsCrusherAndItsLift) {
    struct Picture {
        const char* input;  // a recording played up to the picture; empty: the start
        int frames;
        const char* file;
    };
    const Picture pictures[] = {
        {"", 60, "story6_start.png"},
        {"story6-win.txt", 40, "story6_dialogue.png"},
        {"story6-win.txt", 1060, "story6_crusher.png"},
        {"story6-win.txt", 2300, "story6_lift.png"},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        TempDataFolder data;
        qx::Engine engine;
        // Played headless up to the last frames, drawn only for those: the way the runs play it.
        const int drawn = p.frames < 20 ? p.frames : 20;
        const Taken t = Shoot(engine,
                              {.scene = "story6",
                               .input = *p.input ? Recording(p.input) : std::string(),
                               .undrawn = p.frames - drawn,
                               .drawn = drawn},
                              p.file);
        EXPECT_GT(t.reading.colours, 30u);
        EXPECT_GT(t.reading.busyCells, 40);
    }
}
#endif
