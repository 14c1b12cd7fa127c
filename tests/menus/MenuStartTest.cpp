/*
 * Checks what a start leaves behind on disk, in the stored preferences and in the statics. Most
 * tests prepare files or preferences, open the menu and compare the result; one goes through the
 * Starter scene, which applies sound and language and then hands over to the menu. Several open
 * the menu over existing data, since a start must not overwrite what the player already has.
 */
#include "menus/MenuFixture.h"

#include "foundation/MyFileManager.h"
#include "menus/StarterScr.h"
#include "platform/PlayerPrefs.h"
#include "platform/net/NetService.h"
#include "platform/ui/InputField.h"

namespace fs = std::filesystem;

namespace {
// The marker differs from the one in Asset, so a missing file and a missing asset can never
// compare as equal.
std::string Read(const fs::path& p) {
    return qx::Storage::ReadFile(p).value_or("<missing>");
}
std::string Asset(std::string_view rel) {
    return qx::Content::ReadText(rel).value_or("<no asset>");
}
} // namespace

// The first start fills an empty data folder from the content assets: the own floor with its
// preview, and one sample map. MyFirstFloor becomes 1 once that map is written.
TEST_F(MenuTest, FirstStartMakesTheFoldersTheOwnFloorAndTheFirstMapOnce) {
    OpenMenu();
    for (const char* folder : {"maps", "maps/myfloor", "maps/otherfloor", "myobject"})
        EXPECT_TRUE(fs::is_directory(data.path / folder)) << folder;
    EXPECT_EQ(MyFileManager::root(), Maps().string());
    EXPECT_EQ(Read(Maps() / "myfloor" / "-1.qxmap"), Asset(MenuScr::MY_FLOOR_ASSET));
    EXPECT_EQ(qx::PlayerPrefs::GetString("myFloorNewPreview-1"), Asset(MenuScr::MY_FLOOR_PREVIEW_ASSET));
    EXPECT_EQ(Read(Maps() / "MY FIRST FLOOR.qxmap"), Asset(MenuScr::MY_FIRST_FLOOR_ASSET));
    EXPECT_EQ(qx::PlayerPrefs::GetInt("MyFirstFloor"), 1);
    EXPECT_TRUE(log.Contains("Map: " + Maps().string()));

    // The player edits the own floor and deletes the first map: a second start writes neither again.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Maps() / "myfloor" / "-1.qxmap", std::string("2;1;1;mine")));
    // With the file gone, the folder alone looks like a first start; stored state has to tell the
    // second start that the map was already given.
    fs::remove(Maps() / "MY FIRST FLOOR.qxmap");
    qx::PlayerPrefs::SetString("myFloorNewPreview-1", "edited");
    OpenMenu();
    EXPECT_EQ(Read(Maps() / "myfloor" / "-1.qxmap"), "2;1;1;mine");
    EXPECT_FALSE(fs::exists(Maps() / "MY FIRST FLOOR.qxmap"));
    EXPECT_EQ(qx::PlayerPrefs::GetString("myFloorNewPreview-1"), "edited");
}

TEST_F(MenuTest, TheFirstMapIsLeftAloneWhenAFileOfThatNameIsThere) {
    // The menu has not run yet, so the folder must be made by hand before a file can go into it.
    fs::create_directories(Maps());
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Maps() / "MY FIRST FLOOR.qxmap", std::string("own")));
    OpenMenu();
    EXPECT_EQ(Read(Maps() / "MY FIRST FLOOR.qxmap"), "own");
    // The value stays 0 because the start wrote no map of its own here.
    EXPECT_EQ(qx::PlayerPrefs::GetInt("MyFirstFloor"), 0);
}

// The file map.qxmap is moved to -1.qxmap with its text unchanged. Since the template is not used,
// its preview is not stored either: it would show a different floor from the player's.
TEST_F(MenuTest, AnOldOwnFloorMovesToItsNewNameInsteadOfTheTemplate) {
    fs::create_directories(Maps() / "myfloor");
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Maps() / "myfloor" / "map.qxmap", std::string("2;1;1;old")));
    OpenMenu();
    EXPECT_EQ(Read(Maps() / "myfloor" / "-1.qxmap"), "2;1;1;old");
    EXPECT_FALSE(fs::exists(Maps() / "myfloor" / "map.qxmap"));
    EXPECT_FALSE(qx::PlayerPrefs::HasKey("myFloorNewPreview-1"));
}

TEST_F(MenuTest, SettingsAreReadAndTheGameStateIsTheMenusAgain) {
    qx::PlayerPrefs::SetString("nick", "Vera");
    qx::PlayerPrefs::SetInt("quality_level", 2);
    qx::PlayerPrefs::SetInt("muteChat", 1);
    // Values left over from a game, which the menu start must set back to Menu and 0.
    MyConst::gameState = GameState::Floor;
    GameScr::mode = 1;
    MenuScr& menu = OpenMenu();
    EXPECT_EQ(menu._nickName->text, "Vera");
    EXPECT_EQ(qx::NetModule::Of(engine).LocalPlayer().nickName, "Vera");
    EXPECT_EQ(MyConst::QUALITY_LEVEL, 2);
    EXPECT_TRUE(MyConst::muteChat);
    EXPECT_EQ(MyConst::gameState, GameState::Menu);
    EXPECT_EQ(GameScr::mode, 0);
    EXPECT_EQ(menu.OpenWindowName(), "menu");
}

TEST_F(MenuTest, AnEmptyNicknameBecomesAPlayerNumberAndIsStored) {
    MenuScr& menu = OpenMenu();
    menu._nickName->text.clear();
    menu.takeNickName();
    const std::string nick = menu._nickName->text;
    // Asserted before the number is parsed, because stoi throws on text without digits.
    // "Player512" gives 512 from position 6 on, and the accepted range is 0 to 998.
    ASSERT_TRUE(nick.starts_with("Player")) << nick;
    const int n = std::stoi(nick.substr(6));
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 998);
    EXPECT_EQ(qx::PlayerPrefs::GetString("nick"), nick);
    EXPECT_EQ(qx::NetModule::Of(engine).LocalPlayer().nickName, nick);
    // A typed name is kept as typed.
    menu._nickName->text = "Ola";
    menu.takeNickName();
    EXPECT_EQ(qx::PlayerPrefs::GetString("nick"), "Ola");
}

TEST_F(MenuTest, StartUpAppliesTheStoredSoundAndLanguageAndOpensTheMenu) {
    struct Case {
        int sound, music;
        std::string lang;
        bool isSound, isMusic;
        std::string language;
    };
    const std::vector<Case> cases = {
        {1, 1, "ru", true, true, "ru"},
        {0, 1, "en", false, true, "en"},
        {1, 0, "none", true, false, ""}, // the device's when supported, else English
    };
    // Each round overwrites all three preferences, so no case depends on the one before it.
    for (const Case& c : cases) {
        qx::PlayerPrefs::SetInt("sound", c.sound);
        qx::PlayerPrefs::SetInt("music", c.music);
        qx::PlayerPrefs::SetString("lang", c.lang);
        engine.LoadSceneNow("Starter");
        // Checked before any step: the settings must be in force as soon as the scene has loaded.
        // The step further down is what brings the Menu scene.
        EXPECT_EQ(MyConst::isSound, c.isSound) << c.lang;
        EXPECT_EQ(MyConst::isMusic, c.isMusic) << c.lang;
        // An empty language marks the case that depends on the machine, so the expected value is
        // worked out from the device language here.
        const std::string expected = !c.language.empty() ? c.language
                                     : qx::Localization::IsSupported(qx::Localization::DeviceLanguage())
                                         ? qx::Localization::DeviceLanguage()
                                         : std::string("en");
        EXPECT_EQ(qx::Localization::CurrentLanguage(), expected) << c.lang;
        EXPECT_EQ(qx::PlayerPrefs::GetString("lang"), c.lang) << "the choice is not written back";
        EXPECT_TRUE(qx::Screen::neverSleep);
        engine.Step();
        EXPECT_EQ(engine.ActiveSceneName(), "Menu");
    }
    // The fixture's destructor does not reset these two, so the test puts them back itself.
    MyConst::isSound = MyConst::isMusic = true;
    EXPECT_EQ(StarterScr::ChooseLanguage("none", "xx"), "en");
    EXPECT_EQ(StarterScr::ChooseLanguage("none", "ru"), "ru");
}

TEST_F(MenuTest, TheMenuRunsWithoutAWarningAndEveryWindowOpensCleanly) {
    MenuScr& m = OpenMenu();
    Steps(60);
    // Numbers 0 to 11 cover the list windows and the floor window. Five steps after each let the
    // opened window start and update, so its warnings reach the log.
    for (int number = 0; number <= 11; ++number) {
        m.OpenWindow(number);
        Steps(5);
    }
    m.clkLift();
    Steps(5);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
}
