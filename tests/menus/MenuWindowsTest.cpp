/*
 * Checks which window the menu shows and what its click handlers change. Each test opens the real
 * menu scene, calls handlers or OpenWindow directly, and compares the names of the visible windows
 * or message boxes with an expected list. Tables of cases run against one menu, so a case must
 * clean up or wait out what it showed. Only the test of where the last game ended loads the scene
 * again for each case, because the menu reads those statics at start.
 */
#include "menus/MenuFixture.h"

#include "menus/MenuWindows.h"
#include "menus/ScreenBridge.h"
#include "online/WebRecords.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"

namespace {
// The names of the windows shown now, among the menu's list windows and the two floor windows.
std::vector<std::string> ShownWindows(const MenuScr& m) {
    // Names come in list order, then lift and floorW, which are not part of allWindows. Only an
    // object's own active flag is read, so a hidden parent does not matter.
    std::vector<std::string> out;
    for (const auto& w : m.allWindows)
        if (w && w->activeSelf()) out.push_back(w->name);
    for (const auto* w : {&m.lift, &m.floorW})
        if (*w && (*w)->activeSelf()) out.push_back((*w)->name);
    return out;
}
using Names = std::vector<std::string>;
} // namespace

TEST_F(MenuTest, TheTenListWindowsStandInTheOrderOfTheirNumbers) {
    MenuScr& m = OpenMenu();
    Names names;
    for (const auto& w : m.allWindows)
        names.push_back(w ? w->name : "<none>");
    // The position is the number that OpenWindow takes: 0 is menu, 7 is levels and 9 is black.
    // Reordering the scene's list would silently change what every number opens.
    EXPECT_EQ(names, (Names{"menu", "options", "room", "createRoom", "searchRoom", "customiseRoom", "story",
                            "levels", "constructor", "black"}));
    EXPECT_EQ(ShownWindows(m), Names{"menu"});
    ASSERT_NE(MenuWindows::instance.get(), nullptr);
    // Both classes must point to the same levels object, not to two with the same name.
    EXPECT_EQ(MenuWindows::instance->hardLevel.get(), m.levels.get());
}

TEST_F(MenuTest, OpenWindowShowsOneListWindowOrTheFloorWindow) {
    MenuScr& m = OpenMenu();
    // Numbers outside the list, -1 and 42, hide all list windows and show none. The closing 0
    // proves that the menu recovers from that.
    const std::vector<std::pair<int, Names>> cases = {{1, {"options"}}, {7, {"levels"}}, {9, {"black"}},
                                                      {11, {"floorW"}}, {-1, {}},        {42, {}},
                                                      {0, {"menu"}}};
    for (const auto& [number, shown] : cases) {
        // The floor window is outside the list, so it is hidden by hand; otherwise case 11 would
        // still show in the cases after it.
        if (m.floorW) m.floorW->SetActive(false);
        m.OpenWindow(number);
        EXPECT_EQ(ShownWindows(m), shown) << number;
    }
}

TEST_F(MenuTest, ClickHandlersSwitchWindowsAndBackReturnsToTheMainOne) {
    MyConst::WANT_OFFLINE = true; // rooms may be made without an account
    MenuScr& m = OpenMenu();
    // Handlers are kept as member pointers, so one loop can run them all. Each round ends with
    // clkBack and so starts the next from the main window.
    const std::vector<std::pair<void (MenuScr::*)(), std::string>> cases = {
        {&MenuScr::clkStart, "levels"},
        {&MenuScr::clkOptions, "options"},
        {&MenuScr::clkCreateRoom, "createRoom"},
        {&MenuScr::clkSearchRoom, "searchRoom"},
        {&MenuScr::clkCustomise, "customiseRoom"},
        {&MenuScr::clkConstructor, "constructor"},
        {&MenuScr::clkLift, "lift"},
    };
    for (const auto& [handler, window] : cases) {
        (m.*handler)();
        EXPECT_EQ(ShownWindows(m), Names{window});
        m.clkBack();
        EXPECT_EQ(ShownWindows(m), Names{"menu"}) << "back from " << window;
    }
}

TEST_F(MenuTest, ARoomNeedsAnAccountUnlessOfflinePlayIsWanted) {
    MenuScr& m = OpenMenu();
    // WANT_OFFLINE is false here, as the fixture leaves it, so the click is refused with a box and
    // the window does not change.
    m.clkCreateRoom();
    EXPECT_EQ(ShownWindows(m), Names{"menu"});
    EXPECT_EQ(Boxes("ErrorMsg"), Names{"You must login to create room!"});
}

TEST_F(MenuTest, MessageBoxesFollowTheReplyAndGoAfterASecond) {
    MenuScr& m = OpenMenu();
    struct Case {
        std::string code, message;
        bool success;
        Names simple, error;
    };
    // The success flag picks the kind of box. An <INV> code sends the message to the log only, and
    // an empty message shows nothing at all.
    const std::vector<Case> cases = {
        {"", "Saved", true, {"Saved"}, {}},
        {"", "Refused", false, {}, {"Refused"}},
        {"<INV>", "quiet", false, {}, {}},
        {"", "", false, {}, {}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the text found in the log must come from this reply.
        log.Clear();
        m.MessageFromServer(AddInfo{c.code, c.message}, c.success);
        EXPECT_EQ(Boxes("SimpleMsg"), c.simple) << c.message;
        EXPECT_EQ(Boxes("ErrorMsg"), c.error) << c.message;
        if (c.code == "<INV>") {
            EXPECT_TRUE(log.Contains("quiet"));
        }
        // At 60 frames a second, 62 steps go just past the one second a box lives.
        Steps(62);
        EXPECT_TRUE(Boxes("SimpleMsg").empty() && Boxes("ErrorMsg").empty()) << "a box lives a second";
    }
}

TEST_F(MenuTest, RepliesAreClassifiedByTheirFirstFiveCharacters) {
    OpenMenu();
    struct Case {
        std::string text;
        bool write;
        int kind;
        Names simple, error;
    };
    // "<ERR>" gives 1, "<MSG>" gives 2 and the rest 0; the box shows the text after the five
    // characters. "<ERR" is one character short and counts as plain text. With write off the reply
    // is classified the same way but shows no box.
    const std::vector<Case> cases = {
        {"<ERR>Bad password", true, 1, {}, {"Bad password"}},
        {"<MSG>Welcome", true, 2, {"Welcome"}, {}},
        {"<MSG>Welcome", false, 2, {}, {}},
        {"<ERR", true, 0, {}, {}},
        {"hello world", true, 0, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuScr::MsgIsError(c.text, c.write), c.kind) << c.text;
        EXPECT_EQ(Boxes("SimpleMsg"), c.simple) << c.text;
        EXPECT_EQ(Boxes("ErrorMsg"), c.error) << c.text;
        // Waits until the box is gone, since Boxes would count it in the next case too.
        Steps(62);
    }
}

TEST_F(MenuTest, TheMenuReactsToWhereTheLastGameEnded) {
    struct Case {
        GameState state;
        int floorId;
        bool fromGame;
        Names shown;
    };
    // Hard_level appears twice to show that the state alone is not enough: without fromGame the
    // main window opens. Lift opens its window even without that flag.
    const std::vector<Case> cases = {
        {GameState::Floor, 12, true, {"floorW"}},      // a finished online floor opens its window
        {GameState::Lift, -1, false, {"lift"}},        // the end of the story opens the floor browser
        {GameState::Hard_level, -1, true, {"levels"}}, // a challenge level comes back to its page
        {GameState::Custom_map, -1, true, {"constructor"}},
        {GameState::Hard_level, -1, false, {"menu"}}, // not from a game: the main window
        {GameState::Menu, -1, true, {"menu"}},
    };
    for (const Case& c : cases) {
        // All three are set before the scene loads, because the menu picks its first window while
        // starting.
        MyConst::gameState = c.state;
        MenuScr::openFloorId = c.floorId;
        GameUIScr::fromGame = c.fromGame;
        MenuScr& m = OpenMenu();
        EXPECT_EQ(ShownWindows(m), c.shown) << static_cast<int>(c.state);
        // Both values are used up by the start, so opening the menu once more would not lead back
        // to the same window.
        EXPECT_EQ(MyConst::gameState, GameState::Menu);
        EXPECT_EQ(MenuScr::openFloorId, -1);
        if (c.state == GameState::Lift) {
            ASSERT_TRUE(m.screenBridge);
            EXPECT_TRUE(m.screenBridge->gameObject()->activeSelf()) << "the reveal runs";
            EXPECT_TRUE(m.screenBridge->block);
        }
    }
}

TEST_F(MenuTest, TheGameFlagClearsASecondAfterTheMenuStarts) {
    GameUIScr::fromGame = true;
    OpenMenu();
    // With the step inside OpenMenu this is frame 31, about half a second in. The 40 steps below
    // reach frame 71, past the full second.
    Steps(30);
    EXPECT_TRUE(GameUIScr::fromGame);
    Steps(40);
    EXPECT_FALSE(GameUIScr::fromGame);
}

TEST_F(MenuTest, SettingHandlers) {
    MenuScr& m = OpenMenu();
    // Labels switch language, those of hidden windows too.
    auto label = [&](const char* path) {
        return engine.Find("MenuUI")->transform()->Find(path)->gameObject()->GetComponent<qx::Text>()->text;
    };
    m.clkLang(1);
    EXPECT_EQ(qx::PlayerPrefs::GetString("lang"), "ru");
    EXPECT_EQ(qx::Localization::CurrentLanguage(), "ru");
    EXPECT_EQ(label("menu/buttons/play/label"), "Играть");
    m.clkStart();
    EXPECT_EQ(label("levels/panel/back/label"), "Назад");
    // Switched while the levels window is open, so the main window's label has to change while
    // hidden.
    m.clkLang(0);
    EXPECT_EQ(qx::PlayerPrefs::GetString("lang"), "en");
    EXPECT_EQ(label("menu/buttons/play/label"), "Play");
    EXPECT_EQ(label("levels/panel/back/label"), "Back");
    m.clkBack();

    // Twelve levels are stored as passed, but clkErase resets only cm0 to cm9; cm10 keeps its 1.
    for (int i = 0; i <= 11; ++i)
        qx::PlayerPrefs::SetInt("cm" + std::to_string(i), 1);
    m.clkErase();
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(qx::PlayerPrefs::GetInt("cm" + std::to_string(i)), 0) << i;
    EXPECT_EQ(qx::PlayerPrefs::GetInt("cm10"), 1);

    // The handler flips between two values, 0.35 and -10.35, so a second click restores the first.
    m.clkCRUK();
    EXPECT_FLOAT_EQ(MyConst::HOOK_STOP_ROTATION, -10.35f);
    m.clkCRUK();
    EXPECT_FLOAT_EQ(MyConst::HOOK_STOP_ROTATION, 0.35f);

    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Maps() / "otherfloor" / "7.qxmap", std::string("x")));
    m.ClkDeleteDownloadedFloors();
    // The folder itself must survive the delete, because later downloads are written into it.
    EXPECT_TRUE(std::filesystem::is_directory(Maps() / "otherfloor"));
    EXPECT_TRUE(std::filesystem::is_empty(Maps() / "otherfloor"));
    EXPECT_EQ(Boxes("SimpleMsg"), Names{"DOWNWLOADED FLOORS ARE DELETED"});

    std::vector<std::string> opened;
    qx::Application::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    m.clkPrivacyPolicy();
    // The opener holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    qx::Application::SetUrlOpener(nullptr);
    EXPECT_EQ(opened, Names{MyConst::LINK_PRIVACY_POLICY});

    m.clkOffline();
    EXPECT_TRUE(MyConst::WANT_OFFLINE);
    m.clkOffline();
    EXPECT_FALSE(MyConst::WANT_OFFLINE);
}

TEST_F(MenuTest, EscapeLeavesTheGameOnlyFromTheMainWindow) {
    MenuScr& m = OpenMenu();
    m.clkOptions();
    // Each key press is fed, stepped and released. Without the release the second Escape would not
    // be a new press.
    qx::Input::FeedKey(qx::KeyCode::Escape, true);
    engine.Step();
    qx::Input::FeedKey(qx::KeyCode::Escape, false);
    engine.Step();
    EXPECT_FALSE(qx::Application::quitRequested);
    m.clkBack();
    qx::Input::FeedKey(qx::KeyCode::Escape, true);
    engine.Step();
    qx::Input::FeedKey(qx::KeyCode::Escape, false);
    // The request stays set for the process until the fixture's destructor clears it.
    EXPECT_TRUE(qx::Application::quitRequested);
}
