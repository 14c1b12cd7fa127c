// Built only with the window backend: the opening update and the chapters of the little robots drawn
// offscreen at their start, written beside the tests (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "story/EnterAnimScr.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

namespace {
struct StoryRobotScreenshotTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
    static void Frames(qx::SdlBackend& backend, int n) {
        for (int i = 0; i < n; ++i)
            backend.Frame(1.f / 60.f);
    }
    static void ExpectAPicture(const std::filesystem::path& file) {
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
};
} // namespace

TEST_F(StoryRobotScreenshotTest, EachChaptersStart) {
    for (const char* scene : {"story2", "story8", "story9"}) {
        SCOPED_TRACE(scene);
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        engine.LoadSceneNow(scene);
        backend.Attach();
        Frames(backend, 40);
        const auto file = Shot((std::string(scene) + "_start.png").c_str());
        ASSERT_TRUE(backend.SaveScreenshot(file));
        ExpectAPicture(file);
    }
}

TEST_F(StoryRobotScreenshotTest, TheOpeningUpdateWithItsDialHalfFull) {
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    engine.LoadSceneNow("story0");
    for (int i = 0; i < 555; ++i) engine.Step(); // the wait for the dial, undrawn
    backend.Attach();
    Frames(backend, 5);
    EnterAnimScr* intro = engine.FindObjectOfType<EnterAnimScr>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->state, EnterAnimScr::WAIT_DRAG) << "the dial filled halfway by itself";
    EXPECT_TRUE(intro->updBtn->activeSelf());
    const auto file = Shot("story0_update.png");
    ASSERT_TRUE(backend.SaveScreenshot(file));
    ExpectAPicture(file);
}
#endif
