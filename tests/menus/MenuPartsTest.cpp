/*
 * Drives the parts that hang on the menu scene through the real scene objects: games service, coin
 * count, music, server state, achievements, touch layout and developer panel. Tests look objects
 * up by path, press buttons by invoking their click event, and then read components, statics or
 * saved files. What a part reads at start, such as stored coins or the developer variable, has to
 * be set before OpenMenu.
 */
#include "MenuFixture.h"

#include <cstdlib>

#include "foundation/DeveloperCheats.h"
#include "gameplay/ButtonDrag.h"
#include "gameplay/SensorConfigurator.h"
#include "gameplay/SensorCtrlEdit.h"
#include "menus/AchievementsWindow.h"
#include "menus/InfoFromServerScr.h"
#include "menus/MenuCoinScr.h"
#include "menus/TestMenuScr.h"
#include "online/PlayGameServices.h"
#include "platform/PlayerPrefs.h"
#include "platform/http/HttpService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "presentation/sound/MyMusicBox.h"

namespace {

// The part before the first slash is looked up among the engine's objects, the rest below that
// object. "MenuUI/menu/coins/count" finds MenuUI, then menu/coins/count under it. A path without a
// slash gives the root itself, and a missing object gives null.
qx::GameObject* At(std::string_view path) {
    const auto slash = path.find('/');
    qx::GameObject* root = qx::GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    qx::Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

// Invokes the event directly, so no pointer position or hit test is involved. A failed ASSERT here
// leaves only this helper; the calling test goes on.
void Click(std::string_view path) {
    qx::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<qx::Button>()->onClick.Invoke();
}

} // namespace

class MenuPartsTest : public MenuTest {
protected:
    // The configs folder is found once per run: here it is this test's.
    MenuPartsTest() { MyConst::PATH_TO_CONFIG.clear(); }
    // Runs before the base destructor. The cached config path would otherwise point the next test
    // into this test's folder, and the environment variable belongs to the whole process, so it
    // would turn later tests into developer runs.
    ~MenuPartsTest() override {
        MyConst::PATH_TO_CONFIG.clear();
        MenuCoinScr::nowCoin = MenuCoinScr::wasCoin = 0;
        InfoFromServerScr::stateInfo.reset();
        TestMenuScr::invincible = -1;
        unsetenv(DeveloperCheats::ENV);
    }
};

TEST_F(MenuPartsTest, TheMenuSignsInCountsCoinsPlaysMusicAndAsksForTheServerState) {
    qx::PlayerPrefs::SetInt("coin", 37);
    // A short timeout lets the unanswered request give up within the few steps this test runs.
    qx::HttpService::Get().SetTimeout(0.1);
    OpenMenu();
    Steps(3);
    ASSERT_TRUE(PlayGameServices::instance);
    EXPECT_TRUE(PlayGameServices::instance->isActive);
    EXPECT_TRUE(At("PlayGameServices")->dontDestroyOnLoad);
    EXPECT_EQ(At("MenuUI/menu/coins/count")->GetComponent<qx::Text>()->text, "37");
    // rfind with start 0 can match only at the beginning, so this checks the prefix and leaves the
    // number free.
    EXPECT_EQ(At("MenuUI/menu/version")->GetComponent<qx::Text>()->text.rfind("v. ", 0), 0u);
    EXPECT_TRUE(MyMusicBox::instance);
    // No web service answers here: the fetch is logged and nothing is hidden or blocked.
    Steps(30);
    EXPECT_TRUE(log.Contains("Server state"));
    EXPECT_FALSE(InfoFromServerScr::stateInfo);
    EXPECT_TRUE(At("MenuUI/menu/buttons/lobby")->activeSelf());
    EXPECT_FALSE(At("MenuUI/menu/notice/floorsClosed")->activeSelf());
    EXPECT_FALSE(At("MenuUI/menu/notice/update")->activeSelf());

    // A second menu start keeps the one games service.
    PlayGameServices* first = PlayGameServices::instance.get();
    OpenMenu();
    Steps(2);
    EXPECT_EQ(PlayGameServices::instance.get(), first);
    EXPECT_EQ(engine.FindObjectsOfType<PlayGameServices>().size(), 1u);
}

TEST_F(MenuPartsTest, TheAchievementsButtonOpensTheListOverTheMenu) {
    OpenMenu();
    Steps(2);
    // Unlocked before the window exists, so the summary must count it from the service's state:
    // one of seven.
    PlayGameServices::Unlock(PlayGameServices::FOREIGN_FLOOR);
    Click("MenuUI/menu/achievements");
    auto* window = engine.FindObjectOfType<AchievementsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent()->gameObject()->name, "MenuUI");
    EXPECT_EQ(window->summary->text, "1 / 7");
}

TEST_F(MenuPartsTest, OptionsOpenTheTouchLayoutEditorThatSavesForPlay) {
    OpenMenu();
    Click("MenuUI/menu/buttons/options");
    Click("MenuUI/options/touch");
    EXPECT_FALSE(At("MenuUI/options")->activeSelf());
    ASSERT_TRUE(At("MenuUI/touchLayout")->activeSelf());
    Steps(3);
    auto* edit = At("MenuUI/touchLayout")->GetComponent<SensorCtrlEdit>();
    ASSERT_EQ(edit->butons.size(), 10u);
    ASSERT_EQ(SensorConfigurator::controls.size(), 10u);
    // Button 1 of the editor and entry 1 of controls describe the same control; the shared index
    // is what the checks below rely on.
    auto* left = qx::RectTransform::Of(edit->butons[1]->gameObject());
    EXPECT_EQ(left->anchoredPosition, (qx::Vector2{SensorConfigurator::controls[1].posX, SensorConfigurator::controls[1].posY}));
    // Moves the button as a drag would. Only the save click carries 150 into controls and writes
    // the file.
    left->anchoredPosition = {150, 140};
    Click("MenuUI/touchLayout/tools/save");
    EXPECT_FALSE(At("MenuUI/touchLayout")->activeSelf());
    EXPECT_TRUE(At("MenuUI/options")->activeSelf());
    EXPECT_EQ(SensorConfigurator::controls[1].posX, 150);
    EXPECT_TRUE(std::filesystem::exists(data.path / "configs" / "SensorConfig.json"));
}

TEST_F(MenuPartsTest, TheDeveloperPanelIsThereInDeveloperRunsOnly) {
    OpenMenu();
    EXPECT_FALSE(At("MenuUI/developer")->activeSelf());
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    // The menu is opened again after this, because the panel settles whether it shows when the
    // scene starts.
    setenv(DeveloperCheats::ENV, "1", 1);
    OpenMenu();
    ASSERT_TRUE(At("MenuUI/developer")->activeSelf());
    Click("MenuUI/developer/devButton");
    EXPECT_TRUE(At("MenuUI/developer/devPanel")->activeSelf());
    // Goes from the unset value -1 to 1 through the toggle's own change event.
    At("MenuUI/developer/devPanel/inv")->GetComponent<qx::Toggle>()->SetIsOn(true);
    EXPECT_EQ(TestMenuScr::invincible, 1);
}
