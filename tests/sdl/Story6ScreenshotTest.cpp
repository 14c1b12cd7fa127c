// Built only with the window backend: chapter 7 drawn offscreen at its start, in the guide robot's
// dialogue, during the crusher's run under the ledge and on the lift's flight, written beside the
// tests (screenshots/) for people to look at, and checked to show a level.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/InputScript.h"
#include "platform/Engine.h"
#include "platform/sdl/SdlBackend.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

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
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        engine.LoadSceneNow("story6");
        std::optional<InputScript> script;
        if (*p.input) script = InputScript::Load((qx::test::TestsDir() / "content" / "inputs" / p.input).string());
        backend.Attach();
        for (int f = 0; f < p.frames; ++f) {
            if (script) script->Feed(f);
            backend.Frame(1.f / 60.f);
        }
        const auto file = Shot(p.file);
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 30u);
        EXPECT_GT(r.busyCells, 40);
    }
}
#endif
