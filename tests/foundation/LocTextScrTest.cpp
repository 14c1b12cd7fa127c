#include "foundation/LocTextScr.h"

#include <gtest/gtest.h>

#include "FakeTargets.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

using qx::Localization;

namespace {

// Runs over the shipped tables.
class LocTextScrTest : public ::testing::Test {
protected:
    LocTextScrTest() { Localization::Reset(); }
    ~LocTextScrTest() override { Localization::Reset(); }
    qx::Engine engine;

    // A label as a scene makes it: the text is in place before the localiser wakes.
    FakeLabel* Label(const std::string& text, bool screen, bool active = true) {
        auto* go = engine.CreateGameObject("label");
        go->SetActive(active);
        auto* l = go->AddComponent<FakeLabel>();
        l->value = text;
        l->screen = screen;
        return l;
    }
};

} // namespace

TEST_F(LocTextScrTest, ALabelItsOwnKeyFollowsTheLanguage) {
    FakeLabel* label = Label("menu_upload", true);
    auto* loc = label->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(label->value, "Upload");
    EXPECT_EQ(loc->key, "menu_upload");
    EXPECT_TRUE(loc->isUI);

    Localization::SetLanguage("ru");
    EXPECT_EQ(label->value, "Загрузить") << "a language change shows the text again";
    loc->Refresh();
    EXPECT_EQ(label->value, "Загрузить") << "refresh looks up the first key, not the translated text";
    Localization::SetLanguage("en");
    EXPECT_EQ(label->value, "Upload");
}

TEST_F(LocTextScrTest, UnknownKeysLeaveTheTextAlone) {
    FakeLabel* label = Label("Score", false);
    auto* loc = label->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(label->value, "Score");
    Localization::SetLanguage("ru");
    loc->Refresh();
    EXPECT_EQ(label->value, "Score");
    EXPECT_FALSE(loc->isUI);

    loc->SetText("no_such_key");
    EXPECT_EQ(label->value, "Score");
    loc->SetText("menu_offline_on");
    EXPECT_EQ(label->value, "Без сети: вкл");
}

TEST_F(LocTextScrTest, AGivenKeyWinsOverTheLabelText) {
    FakeLabel* label = Label("placeholder", false);
    auto* go = label->gameObject();
    go->SetActive(false);
    auto* loc = go->AddComponent<LocTextScr>();
    loc->key = "menu_q_low";
    go->SetActive(true);
    EXPECT_EQ(label->value, "Quality: low");
}

TEST_F(LocTextScrTest, TheScreenTextIsTheLabelWhenBothArePresent) {
    auto* go = engine.CreateGameObject("both");
    auto* world = go->AddComponent<FakeLabel>();
    world->value = "menu_all_exit";
    auto* screen = go->AddComponent<FakeLabel>();
    screen->value = "menu_all_update";
    screen->screen = true;
    auto* loc = go->AddComponent<LocTextScr>();
    EXPECT_TRUE(loc->isUI);
    EXPECT_EQ(screen->value, "Update map");
    EXPECT_EQ(world->value, "menu_all_exit");
}

TEST_F(LocTextScrTest, HiddenLabelsRefreshAndDestroyedOnesStopListening) {
    const size_t listenersBefore = Localization::LanguageChanged().ListenerCount();
    FakeLabel* hidden = Label("menu_q_med", true, false);
    auto* loc = hidden->gameObject()->AddComponent<LocTextScr>();
    Localization::SetLanguage("ru");
    loc->Refresh();  // the menu refreshes every label, inactive ones too
    EXPECT_EQ(hidden->value, "Качество: среднее");

    FakeLabel* shown = Label("menu_q_bst", true);
    shown->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(Localization::LanguageChanged().ListenerCount(), listenersBefore + 1);
    engine.DestroyImmediate(shown->gameObject());
    EXPECT_EQ(Localization::LanguageChanged().ListenerCount(), listenersBefore);
    Localization::SetLanguage("en");  // must not reach the destroyed label
}
