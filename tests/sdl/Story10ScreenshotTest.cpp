// Built only with the window backend: chapter 11 drawn offscreen at its start, at the guide robot's
// greeting and at the gate as the power comes on, written beside the tests (screenshots/) and checked
// to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "gameplay/Dialog.h"
#include "platform/Engine.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

TEST(Story10Screenshots, TheStartTheGreetingAndTheRisingGate) {
    struct Row {
        const char* input; // a recording played up to the picture; empty: the start
        int frames;
        bool dialog;       // the dialog box is open in the picture
        const char* file;
    };
    const Row rows[] = {
        {"", 60, false, "story10_start.png"},
        {"story/story10-greeting.txt", 150, true, "story10_dialogue.png"},
        {"story/story10-win.txt", 640, false, "story10_gate.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        TempDataFolder data;
        qx::Engine engine;
        // Only the last frames are drawn: drawing is what takes the time.
        constexpr int DRAWN = 10;
        const Reading r = Shoot(engine, {.scene = "story10", .input = *row.input ? Recording(row.input) : "",
                                         .undrawn = row.frames - DRAWN, .drawn = DRAWN},
                                row.file).reading;
        EXPECT_GT(r.colours, 30u);
        EXPECT_GT(r.busyCells, 40);
        const Dialog* dialog = engine.FindObjectOfType<Dialog>(true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isShow(), row.dialog);
    }
}
#endif
