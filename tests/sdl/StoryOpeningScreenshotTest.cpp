// Built only with the window backend: the opening chapters drawn offscreen at their start and with
// the guide robot talking, written beside the tests (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "support/Screenshots.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"

namespace {
struct StoryOpeningScreenshotTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
    void Frames(qx::SdlBackend& backend, int n) {
        for (int i = 0; i < n; ++i)
            backend.Frame(1.f / 60.f);
    }
};
} // namespace

TEST_F(StoryOpeningScreenshotTest, EachChaptersStart) {
    for (const char* scene : {"story0", "story1"}) {
        SCOPED_TRACE(scene);
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        engine.LoadSceneNow(scene);
        backend.Attach();
        Frames(backend, 40);
        const auto file = Shot((std::string(scene) + "_start.png").c_str());
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
}

TEST_F(StoryOpeningScreenshotTest, TheGuideRobotTalking) {
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    engine.LoadSceneNow("story0");
    FinishIntro(engine);
    backend.Attach();
    Frames(backend, 2);
    HeroScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr;
    ASSERT_TRUE(hero && GameUIScr::instance && GameUIScr::instance->GetDialog());
    hero->setPosTo({3, hero->getPos().y, 0}); // beside the robot
    Frames(backend, 30);
    Dialog* box = GameUIScr::instance->GetDialog();
    ASSERT_TRUE(box->isShow());
    ASSERT_TRUE(box->text);
    EXPECT_EQ(box->text->text, "Oh! You're awake at last. Good morning!");
    const auto file = Shot("story0_dialogue.png");
    ASSERT_TRUE(backend.SaveScreenshot(file));
    const Reading r = Read(file);
    EXPECT_GT(r.colours, 40u);
    EXPECT_GT(r.busyCells, 48);
}
#endif
