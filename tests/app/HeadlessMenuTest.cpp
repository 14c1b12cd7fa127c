#include <gtest/gtest.h>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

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
