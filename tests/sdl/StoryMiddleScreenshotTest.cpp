// Built only with the window backend: the middle story chapters drawn offscreen at their start and
// at their set pieces, written beside the tests (screenshots/) for people to look at, and checked to
// show a level.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

TEST(StoryMiddleScreenshots, EachChapterAtItsStartAndItsSetPiece) {
    struct Row {
        const char* scene;
        const char* input;  // a recording played up to the picture; empty: the start
        int frames;
        const char* file;
    };
    const Row rows[] = {
        {"story3", "", 60, "story3_start.png"},
        {"story3", "story3-win.txt", 330, "story3_workshop.png"},
        {"story7", "", 60, "story7_start.png"},
        {"story7", "story7-wait.txt", 300, "story7_crusher.png"},
        {"story7", "story7-win.txt", 960, "story7_lift.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        TempDataFolder data;
        qx::Engine engine;
        // Only the last frames are drawn: drawing is what takes the time.
        constexpr int DRAWN = 20;
        const Reading r = Shoot(engine, {.scene = row.scene, .input = *row.input ? Recording(row.input) : "",
                                         .undrawn = row.frames - DRAWN, .drawn = DRAWN},
                                row.file).reading;
        EXPECT_GT(r.colours, 30u);
        EXPECT_GT(r.busyCells, 40);
    }
}
#endif
