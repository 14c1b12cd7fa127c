// Built only with the window backend: pictures of the late story chapters drawn offscreen, written
// beside the tests (screenshots/) for people to look at, and checked to show a scene.
#ifdef QX_HAVE_SDL
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/Storage.h"
#include "platform/render/Texture2D.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// Plays a chapter headless (with a recording, when given) for some steps, then draws where it got to.
// Returns how many colours the picture holds.
size_t Shoot(const std::string& scene, const std::string& input, int steps, const char* file,
             bool watchOnly = false) {
    TempDataFolder data;
    qx::Engine engine;
    qx::SdlOptions o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.resizable = false;
    o.renderer = qx::SdlOptions::RendererKind::Software;
    qx::SdlBackend backend(engine, o);
    EXPECT_TRUE(backend.ok()) << backend.Error();
    if (!backend.ok()) return 0;
    HeadlessOptions options;
    options.scene = scene;
    if (!input.empty()) options.input = (qx::test::TestsDir() / "content" / "inputs" / input).string();
    if (watchOnly) {
        // The recording's keys without its presses of buttons: the run stays to watch.
        std::string kept;
        for (const std::string& line : Lines(qx::Storage::ReadFile(options.input).value_or("")))
            if (line.find(" click ") == std::string::npos && line.find(" wait ") == std::string::npos) kept += line + "\n";
        options.input = (data.path / "watch.txt").string();
        qx::Storage::WriteFileAtomic(options.input, kept);
    }
    options.steps = steps;
    RunHeadless(engine, options);
    MyConst::gameState = GameState::Menu;
    EXPECT_EQ(engine.ActiveSceneName(), scene);
    const auto dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(backend.SaveScreenshot(dir / file));
    auto pic = backend.ReadPixels();
    if (!pic) return 0;
    std::set<uint32_t> seen;
    for (int y = 0; y < pic->height(); y += 4)
        for (int x = 0; x < pic->width(); x += 4) {
            const qx::Color32 c = pic->GetPixel32(x, y);
            seen.insert(static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b);
        }
    return seen.size();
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
        // A level drawn at all has sky, ground, hero and lines: many colours, not a blank.
        EXPECT_GT(Shoot(row.scene, row.input, row.steps, row.file, row.watchOnly), 40u);
    }
}

#endif
