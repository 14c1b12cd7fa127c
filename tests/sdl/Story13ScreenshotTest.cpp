// Built only with the window backend: chapter 13's boss fight drawn offscreen in both its phases, the
// machine diving onto the spikes and the chase after its defeat, written beside the tests
// (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <optional>

#include "app/InputScript.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "story/Story13Boss.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

TEST(Story13Screenshot, TheFightAndTheChase) {
    struct Shot13 {
        int frame;
        const char* file;
        bool beaten;
    };
    const Shot13 shots[] = {{1500, "story13_fight.png", false}, {3650, "story13_chase.png", true}};
    for (const Shot13& s : shots) {
        SCOPED_TRACE(s.file);
        TempDataFolder data;
        qx::Engine engine;
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        // Played as the headless run plays it; only the last frames are drawn.
        qx::Random::Seed(1);
        qx::Input::Reset();
        engine.LoadSceneNow("story13");
        InputScript script = InputScript::Load(
            (qx::test::TestsDir() / "content" / "inputs" / "story" / "story13-win.txt").string());
        constexpr int DRAWN = 20;
        for (int f = 0; f < s.frame - DRAWN; ++f) {
            script.Feed(f);
            engine.Step();
        }
        backend.Attach();
        for (int f = s.frame - DRAWN; f < s.frame; ++f) {
            script.Feed(f);
            backend.Frame(1.f / 60.f);
        }
        auto* boss = engine.FindObjectOfType<StoryOnly::Story13Boss>(true);
        ASSERT_TRUE(boss);
        EXPECT_EQ(boss->state >= 3, s.beaten);
        const auto file = Shot(s.file);
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
}
#endif
