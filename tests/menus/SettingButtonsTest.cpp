/*
 * Drives three settings widgets and compares their labels with the state behind them. The quality
 * button steps a static level and stores it in the preferences, the mode button cycles and tells
 * its listeners, and the offline widgets show a flag and keep a pressed look for a while after
 * release. Widgets that read their state when they wake are built on an inactive object, wired,
 * and then switched on.
 */
#include "ui/UiFixture.h"

#include "foundation/MyConst.h"
#include "menus/ModeButtonController.h"
#include "menus/OfflineModeBtnScr.h"
#include "menus/QualityButton.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

using namespace qx;

class SettingButtonsTest : public UiTest {
protected:
    // These statics outlive the test, so they are put back here; otherwise the next test would
    // start with this one's quality level or offline wish.
    ~SettingButtonsTest() override {
        MyConst::QUALITY_LEVEL = 0;
        MyConst::WANT_OFFLINE = false;
    }
    TempDataFolder data;
};

TEST_F(SettingButtonsTest, QualityStepsRoundAndIsStored) {
    MyConst::QUALITY_LEVEL = 2;
    auto* label = Widget<Text>("label", {10, 10}, {100, 20});
    GameObject* go = engine.CreateGameObject("quality", canvasGo->transform());
    // The object is off while the component is added, so that text is already set when activation
    // makes the button write its label.
    go->SetActive(false);
    auto* q = go->AddComponent<QualityButton>();
    q->text = label;
    go->SetActive(true);
    EXPECT_EQ(label->text, Localization::GetText("menu_q_low")) << "shown at creation";
    const struct {
        int level;
        const char* key;
    } steps[] = {{0, "menu_q_bst"}, {1, "menu_q_med"}, {2, "menu_q_low"}, {0, "menu_q_bst"}};
    // The level starts at 2, so the first click already wraps to 0, and three more go 1, 2 and
    // back to 0.
    for (auto& s : steps) {
        q->Click();
        EXPECT_EQ(MyConst::QUALITY_LEVEL, s.level);
        // The default of -1 tells a level that was never stored from a stored 0.
        EXPECT_EQ(PlayerPrefs::GetInt("quality_level", -1), s.level);
        EXPECT_EQ(label->text, Localization::GetText(s.key));
    }
    // Level 7 has no name, and ShowQuality then empties the label instead of keeping the previous
    // text.
    MyConst::QUALITY_LEVEL = 7;
    q->ShowQuality();
    EXPECT_EQ(label->text, "");
}

TEST_F(SettingButtonsTest, ModeButtonCyclesAndTells) {
    auto* button = Widget<Button>("mode", {100, 100}, {80, 30});
    auto* label = Widget<Text>("modeLabel", {100, 200}, {80, 30});
    auto* m = engine.CreateGameObject("ctl")->AddComponent<ModeButtonController>();
    m->button = button;
    m->buttonText = label;
    std::vector<int> heard;
    m->onModeChanged.AddListener([&](int v) { heard.push_back(v); });
    // Button and label are wired before this first step, after which the label has its starting
    // text.
    engine.Step();
    EXPECT_EQ(label->text, "Mode 0");
    // There are three modes, so four taps from mode 0 give 1, 2, 0, 1, and listeners hear the new
    // mode, not the old one.
    for (int i = 0; i < 4; ++i) Tap({100, 100});
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(label->text, "Mode 1");
}

TEST_F(SettingButtonsTest, OfflineLabelsAndTheLingeringPressedLook) {
    auto* label = Widget<Text>("label", {10, 10}, {100, 20});
    GameObject* holder = engine.CreateGameObject("offline", canvasGo->transform());
    holder->SetActive(false);
    auto* mode = holder->AddComponent<OfflineModeBtnScr>();
    mode->tmp = label;
    // The flag has to be set before the holder is switched on, because the label is checked right
    // after activation with no call in between.
    MyConst::WANT_OFFLINE = true;
    holder->SetActive(true);
    EXPECT_EQ(label->text, Localization::GetText("menu_offline_on"));
    mode->setText(false);
    EXPECT_EQ(label->text, Localization::GetText("menu_offline_off"));

    auto* two = Widget<Text>("two", {10, 40}, {100, 40});
    two->gameObject()->AddComponent<OfflineModeText>()->setText(true);
    EXPECT_EQ(two->text, "Offline mode\nON");

    GameObject* btn = Rect("btn", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, {80, 40});
    // The button stays off until both looks exist as children, so OfflineBtnScr does not wake
    // without them.
    btn->SetActive(false);
    btn->AddComponent<Image>();
    btn->AddComponent<Button>();
    GameObject* normal = engine.CreateGameObject("normal", btn->transform());
    GameObject* pressed = engine.CreateGameObject("pressed", btn->transform());
    pressed->SetActive(false);
    btn->AddComponent<OfflineBtnScr>();
    btn->SetActive(true);
    Down({300, 300});
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(pressed->activeSelf());
    Up({300, 300});
    engine.RunFrames(50);
    Down({300, 300});  // pressed again before the look came back
    Up({300, 300});
    // By now about 100 frames have passed since the first release but only about 50 since the
    // second. A timer left running from the first would already have brought the normal look back.
    engine.RunFrames(50);
    EXPECT_TRUE(pressed->activeSelf()) << "the second release counts its own second";
    // About 65 frames after the second release its second is over, and the two looks have changed
    // places again.
    engine.RunFrames(15);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(pressed->activeSelf());
}
