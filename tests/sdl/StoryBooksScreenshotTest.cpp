// Built only with the window backend: the story window with its books, drawn offscreen and written
// beside the tests (screenshots/) for people to look at.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include "menus/LevelSceen.h"
#include "menus/MenuFixture.h"
#include "platform/PlayerPrefs.h"
#include "platform/sdl/SdlBackend.h"
#include "support/Screenshots.h"

class StoryBooksScreenshotTest : public MenuTest {};

TEST_F(StoryBooksScreenshotTest, TheBooksOfTheStoryWindow) {
    // Level 5: page two's book is open, page three's shows its coming-next icon two levels early.
    qx::PlayerPrefs::SetInt("Max_story_stage", 5);
    qx::PlayerPrefs::SetInt("now_story_level", 9);
    qx::SdlBackend backend(engine, Offscreen(1280, 720));
    ASSERT_TRUE(backend.ok()) << backend.Error();
    MenuScr& m = OpenMenu();
    m.story->SetActive(true);
    backend.Attach();
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.f / 60.f);
    auto* page = m.story->GetComponentInChildren<LevelSceen>();
    ASSERT_NE(page, nullptr);
    for (int shot = 0; shot < 3; ++shot) {
        const auto file = Shot(("story_books" + std::to_string(shot) + ".png").c_str());
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 20u);
        EXPECT_GT(r.busyCells, 32);
        page->clkRight();
        for (int i = 0; i < 70; ++i)
            backend.Frame(1.f / 60.f);
    }
}
#endif
