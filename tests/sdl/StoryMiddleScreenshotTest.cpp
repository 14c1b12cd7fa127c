// Built only with the window backend: the middle story chapters drawn offscreen at their start and
// at their set pieces, written beside the tests (screenshots/) for people to look at, and checked to
// show a level.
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

TEST(StoryMiddleScreenshots, EachChapterAtItsStartAndItsSetPiece) {
    struct Picture {
        const char* scene;
        const char* input;  // a recording played up to the picture; empty: the start
        int frames;
        const char* file;
    };
    const Picture pictures[] = {
        {"story3", "", 60, "story3_start.png"},
        {"story3", "story3-win.txt", 330, "story3_workshop.png"},
        {"story7", "", 60, "story7_start.png"},
        {"story7", "story7-wait.txt", 300, "story7_crusher.png"},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        TempDataFolder data;
        qx::Engine engine;
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        engine.LoadSceneNow(p.scene);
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
