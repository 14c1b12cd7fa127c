// Built only with the window backend: pictures of the late story chapters drawn offscreen, written
// beside the tests (screenshots/) for people to look at, and checked to show a scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <string>

#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Storage.h"
#include "platform/ui/Text.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"

namespace {
// The recording's keys without its presses of buttons: the run stays to watch.
std::string WatchOnly(const std::string& recording, const TempDataFolder& data) {
    std::string kept;
    const std::string text = qx::Storage::ReadFile(recording).value_or("");
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.find(" click ") == std::string::npos && line.find(" wait ") == std::string::npos) kept += line + "\n";
        at = end + 1;
    }
    const std::string path = (data.path / "watch.txt").string();
    qx::Storage::WriteFileAtomic(path, kept);
    return path;
}
} // namespace

TEST(StoryLateScreenshots, EachChaptersStartTheDoorRoomAndTheEnding) {
    struct Row {
        const char* scene;
        const char* input;
        int steps;
        const char* file;
        bool watchOnly;
    };
    const Row rows[] = {
        {"story16", "", 60, "story16-start.png", false},
        {"story16", "story16-win.txt", 700, "story16-door-room.png", false},  // three blocks lit
        {"story17", "", 60, "story17-start.png", false},
        {"story17", "story17-win.txt", 250, "story17-river.png", false},     // on the swinging tiles
        {"story18", "", 60, "story18-start.png", false},
        {"story18", "story18-win.txt", 460, "story18-lens.png", false},       // zoomed far out
        {"story20", "", 60, "story20-start.png", false},
        {"story20", "story20-win.txt", 1500, "story20-spider.png", false},    // the grabber at work
        {"story20", "story20-win.txt", 4000, "story20-ending.png", true},     // drawn back to the end
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        TempDataFolder data;
        qx::Engine engine;
        std::string input = *row.input ? Recording(row.input) : "";
        if (row.watchOnly) input = WatchOnly(input, data);
        const Reading r = Shoot(engine, {.scene = row.scene, .input = input, .undrawn = row.steps}, row.file).reading;
        MyConst::gameState = GameState::Menu;
        EXPECT_EQ(engine.ActiveSceneName(), row.scene);
        // A level drawn at all has sky, ground, hero and lines: many colours, not a blank.
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 40);
    }
}

TEST(StoryLateScreenshots, TheGuideTalkingInTheLastChapterInEachLanguage) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(qx::Localization::SetLanguage(lang));
        TempDataFolder data;
        qx::Engine engine;
        const Reading r = Shoot(engine, {.scene = "story20", .drawn = 40, .before = [](int f) {
            HeroScr* hero = PlayerGOscr::instance ? PlayerGOscr::instance->hs.get() : nullptr;
            if (f == 2 && hero) hero->setPosTo({2.5f, hero->getPos().y, 0});  // beside the guide
        }}, (std::string("story20-guide-") + lang + ".png").c_str()).reading;
        Dialog* box = GameUIScr::instance ? GameUIScr::instance->GetDialog() : nullptr;
        ASSERT_TRUE(box && box->isShow() && box->text);
        EXPECT_EQ(box->text->text, qx::Localization::GetText("historian_story20_a0"));
        EXPECT_GT(r.colours, 40u);
        EXPECT_GT(r.busyCells, 40);
    }
    qx::Localization::SetLanguage("en");
}

#endif
