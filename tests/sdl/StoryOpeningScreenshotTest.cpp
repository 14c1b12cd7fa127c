// Built only with the window backend: the opening chapters drawn offscreen at their start and with
// the guide robot talking, written beside the tests (screenshots/) and checked to show the scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "support/Screenshots.h"
#include "support/StoryIntro.h"
#include "support/TempDataFolder.h"

namespace {
// Draws the story0 and story1 scenes through Shoot and checks each reading for enough colours and
// busy cells. The start and dialogue tests use the fixture's engine, while the recorded moments of
// story1 each get an engine of their own. The dialogue test plays no recording: it moves the hero
// from the before hook and then checks the open box.
struct StoryOpeningScreenshotTest : ::testing::Test {
    TempDataFolder data;
    qx::Engine engine;
};
} // namespace

TEST_F(StoryOpeningScreenshotTest, EachChaptersStart) {
    for (const char* scene : {"story0", "story1"}) {
        SCOPED_TRACE(scene);
        // Both scenes run in turn on the same engine. The temporary file name lives until the
        // whole expression ends, so its c_str() stays valid throughout Shoot.
        const Reading r = Shoot(engine, {.scene = scene, .drawn = 40}, (std::string(scene) + "_start.png").c_str())
                              .reading;
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
}

TEST_F(StoryOpeningScreenshotTest, TheGuideRobotTalking) {
    bool placed = false;
    const Reading r = Shoot(engine, {.scene = "story0", .drawn = 32, .before = [&](int f) {
        if (f == 0) FinishIntro(engine);
        // The hero is moved once, on frame 2, after the intro was finished on frame 0; without a
        // hero on that frame, placed stays false.
        if (f != 2) return;
        HeroScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr;
        if (!hero) return;
        // Keeps the hero's own height and changes only where he stands along the level.
        hero->setPosTo({3, hero->getPos().y, 0}); // beside the robot
        placed = true;
    }}, "story0_dialogue.png").reading;
    ASSERT_TRUE(placed) << "the hero came in with the finished update";
    // These asserts stop the test before a null instance, dialog or text is dereferenced below.
    ASSERT_TRUE(GameUIScr::instance && GameUIScr::instance->GetDialog());
    Dialog* box = GameUIScr::instance->GetDialog();
    ASSERT_TRUE(box->isShow());
    ASSERT_TRUE(box->text);
    EXPECT_EQ(box->text->text, "Oh! You're awake at last. Good morning!");
    EXPECT_GT(r.colours, 40u);
    EXPECT_GT(r.busyCells, 48);
}

TEST_F(StoryOpeningScreenshotTest, TheStreamsNoticeAndItsOpenSluice) {
    struct Row {
        const char* input;
        int frames;
        const char* file;
    };
    const Row rows[] = {{"story/story1-notice.txt", 140, "story1_notice.png"},
                        {"story/story1-win.txt", 470, "story1_sluice.png"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        qx::Engine run;
        constexpr int DRAWN = 10;
        // The frames add up to the row's total: 140 gives 130 undrawn and 10 drawn.
        const Reading r =
            Shoot(run, {.scene = "story1", .input = Recording(row.input), .undrawn = row.frames - DRAWN, .drawn = DRAWN},
                  row.file).reading;
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
}
#endif
