#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "menus/MenuScr.h"
#include "menus/MyLevelButtonScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/ui/Selectable.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

#include <sstream>

namespace {
nlohmann::json RunMenu(const TempDataFolder& data, const std::string& script, int steps = 0) {
    EXPECT_TRUE(qx::Storage::WriteFileAtomic(data.path / "menu.txt", script));
    qx::Engine engine;
    HeadlessOptions options;
    options.scene = "Menu";
    options.input = (data.path / "menu.txt").string();
    options.steps = steps;
    return RunHeadless(engine, options);
}
} // namespace

TEST(HeadlessMenu, ClicksPressButtonsByObjectNameOrLabel) {
    TempDataFolder data;
    qx::LogCapture log;
    // "options" is the button's object, "Back" a label, "Play" the label of the object "play".
    const auto summary = RunMenu(data, "2 click options\n5 click Back\n8 click Play\n");
    EXPECT_EQ(summary["scene"], "Menu");
    EXPECT_EQ(summary["window"], "levels");
    EXPECT_EQ(summary["gameState"], "Menu");
    EXPECT_EQ(summary["mode"], 0);
    EXPECT_EQ(summary["input"]["events"], 3);
    // Team play picked on the level page is what the summary tells.
    const auto team = RunMenu(data, "2 click Play\n4 click SOLO\n");
    EXPECT_EQ(team["mode"], 1);
    GameScr::mode = 0;
}

TEST(HeadlessMenu, AClickOnNoShownButtonIsRefusedWithItsLine) {
    TempDataFolder data;
    qx::LogCapture log;
    // "English" is a button of the options window, which is hidden at step 3.
    try {
        RunMenu(data, "# menu\n3 click English\n");
        ADD_FAILURE() << "the click was taken";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "input script line 2: no button \"English\" is shown");
    }
    EXPECT_THROW(InputScript::Parse("1 click\n"), std::invalid_argument);
    const InputScript spaced = InputScript::Parse("4 click Edit my floor  \n");
    ASSERT_EQ(spaced.Events().size(), 1u);
    EXPECT_EQ(spaced.Events()[0].button, "Edit my floor");
    EXPECT_EQ(spaced.Events()[0].line, 1);
}

TEST(HeadlessMenu, ALockedLevelIgnoresItsClick) {
    TempDataFolder data;
    qx::LogCapture log;
    const auto summary = RunMenu(data, "2 click Play\n4 click level2\n", 10);
    EXPECT_EQ(summary["scene"], "Menu");
    EXPECT_EQ(summary["window"], "levels");
    EXPECT_EQ(summary["gameState"], "Menu");
}

namespace {
// A recorded run moved on by some steps, for a level that starts later than its own recording did.
std::string Shifted(const std::string& script, int64_t by) {
    std::istringstream in(script);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        out += std::to_string(std::stoll(line.substr(0, space)) + by) + line.substr(space) + "\n";
    }
    return out;
}
} // namespace

TEST(HeadlessMenu, ClickIntoTheFirstLevelWinItAndComeBackToTheLevelPage) {
    TempDataFolder data;
    qx::LogCapture log;
    const auto win =
        qx::Storage::ReadFile(qx::test::TestsDir() / "content" / "inputs" / "challenge" / "cm1-win.txt");
    ASSERT_TRUE(win);
    // The level is pressed at step 4 and its scene runs from step 5, when the recording begins.
    std::string script = "2 click Play\n4 click level1\n" + Shifted(*win, 5);
    script += "720 click Menu\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "through.txt", script));
    qx::Engine engine;
    HeadlessOptions options;
    options.scene = "Menu";
    options.input = (data.path / "through.txt").string();
    options.steps = 724;
    const auto summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["scene"], "Menu");
    EXPECT_EQ(summary["window"], "levels");
    EXPECT_EQ(summary["gameState"], "Menu");
    std::vector<MyLevelButtonScr*> buttons;
    for (auto* b : engine.FindObjectsOfType<MyLevelButtonScr>())
        buttons.push_back(b);
    ASSERT_GE(buttons.size(), 3u);
    auto button = [&](int id) -> MyLevelButtonScr& {
        for (auto* b : buttons)
            if (b->id == id) return *b;
        throw std::runtime_error("no level button " + std::to_string(id));
    };
    // Level 1 shows its win (all three tasks met by the recording), level 2 has opened, 3 waits.
    EXPECT_TRUE(button(1).wall->activeSelf());
    EXPECT_TRUE(button(2).GetComponent<qx::Button>()->interactable);
    EXPECT_FALSE(button(3).GetComponent<qx::Button>()->interactable);
}
