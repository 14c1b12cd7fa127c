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
    static void ExpectAPicture(const Reading& r) {
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 48);
    }
};
} // namespace

TEST_F(StoryRobotScreenshotTest, EachChaptersStart) {
    for (const char* scene : {"story2", "story8", "story9"}) {
        SCOPED_TRACE(scene);
        ExpectAPicture(Shoot(engine, {.scene = scene, .drawn = 40}, (std::string(scene) + "_start.png").c_str()).reading);
    }
}

TEST_F(StoryRobotScreenshotTest, TheOpeningUpdateWithItsDialHalfFull) {
    // The wait for the dial, undrawn.
    const Reading r = Shoot(engine, {.scene = "story0", .undrawn = 555, .drawn = 5}, "story0_update.png").reading;
    EnterAnimScr* intro = engine.FindObjectOfType<EnterAnimScr>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->state, EnterAnimScr::WAIT_DRAG) << "the dial filled halfway by itself";
    EXPECT_TRUE(intro->updBtn->activeSelf());
    ExpectAPicture(r);
}
#endif
