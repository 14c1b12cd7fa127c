// Built only with the window backend: chapter 11 drawn offscreen at its start, at the guide robot's
// greeting and at the gate as the power comes on, written beside the tests (screenshots/) and checked
// to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/InputScript.h"
#include "gameplay/Dialog.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

TEST(Story10Screenshots, TheStartTheGreetingAndTheRisingGate) {
    struct Picture {
        const char* input; // a recording played up to the picture; empty: the start
        int frames;
        bool dialog;       // the dialog box is open in the picture
        const char* file;
    };
    const Picture pictures[] = {
        {"", 60, false, "story10_start.png"},
        {"story10-greeting.txt", 150, true, "story10_dialogue.png"},
        {"story10-win.txt", 640, false, "story10_gate.png"},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        TempDataFolder data;
        qx::Engine engine;
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        engine.LoadSceneNow("story10");
        std::optional<InputScript> script;
        if (*p.input)
            script = InputScript::Load((qx::test::TestsDir() / "content" / "inputs" / "story" / p.input).string());
        // Played undrawn up to the last few frames, which are drawn.
        constexpr int DRAWN = 5;
        for (int f = 0; f < p.frames; ++f) {
            if (f == p.frames - DRAWN) backend.Attach();
            if (script) script->Feed(f);
            if (f < p.frames - DRAWN) engine.Step();
            else backend.Frame(1.f / 60.f);
        }
        const Dialog* dialog = engine.FindObjectOfType<Dialog>(true);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->isShow(), p.dialog);
        const auto file = Shot(p.file);
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 30u);
        EXPECT_GT(r.busyCells, 40);
    }
}
#endif
