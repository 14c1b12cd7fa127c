#include "foundation/LocTextScr.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

using qx::Localization;

namespace {

// Runs over the shipped tables, with interface labels.
class LocTextScrTest : public ::testing::Test {
protected:
    LocTextScrTest() { Localization::Reset(); }
    ~LocTextScrTest() override { Localization::Reset(); }
    qx::Engine engine;

    // A label as a scene makes it: the text is in place before the localiser wakes.
    qx::Text* Label(const std::string& text, bool active = true) {
        auto* go = engine.CreateGameObject("label");
        go->SetActive(active);
        auto* l = go->AddComponent<qx::Text>();
        l->text = text;
        return l;
    }
};

} // namespace

TEST_F(LocTextScrTest, ALabelItsOwnKeyFollowsTheLanguage) {
    qx::Text* label = Label("menu_upload");
    auto* loc = label->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(label->text, "Upload");
    EXPECT_EQ(loc->key, "menu_upload");
    EXPECT_TRUE(loc->isUI);

    Localization::SetLanguage("ru");
    EXPECT_EQ(label->text, "Загрузить") << "a language change shows the text again";
    loc->Refresh();
    EXPECT_EQ(label->text, "Загрузить") << "refresh looks up the first key, not the translated text";
    Localization::SetLanguage("en");
    EXPECT_EQ(label->text, "Upload");
}

TEST_F(LocTextScrTest, UnknownKeysLeaveTheTextAlone) {
    qx::Text* label = Label("Score");
    auto* loc = label->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(label->text, "Score");
    Localization::SetLanguage("ru");
    loc->Refresh();
    EXPECT_EQ(label->text, "Score");

    loc->SetText("no_such_key");
    EXPECT_EQ(label->text, "Score");
    loc->SetText("menu_offline_on");
    EXPECT_EQ(label->text, "Без сети: вкл");
}

TEST_F(LocTextScrTest, AGivenKeyWinsOverTheLabelText) {
    qx::Text* label = Label("placeholder", false);
    auto* loc = label->gameObject()->AddComponent<LocTextScr>();
    loc->key = "menu_q_low";
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->text, "Quality: low");
}

TEST_F(LocTextScrTest, TheInterfaceTextIsTheLabelWhenAWorldTextIsThereToo) {
    qx::Text* screen = Label("menu_all_update");
    auto* go = screen->gameObject();
    go->SetActive(false);
    auto* world = go->AddComponent<qx::TextMesh>();
    world->text = "menu_all_exit";
    auto* loc = go->AddComponent<LocTextScr>();
    go->SetActive(true);
    EXPECT_TRUE(loc->isUI);
    EXPECT_EQ(screen->text, "Update map");
    EXPECT_EQ(world->text, "menu_all_exit");
}

TEST_F(LocTextScrTest, HiddenLabelsRefreshAndDestroyedOnesStopListening) {
    const size_t listenersBefore = Localization::LanguageChanged().ListenerCount();
    qx::Text* hidden = Label("menu_q_med", false);
    auto* loc = hidden->gameObject()->AddComponent<LocTextScr>();
    Localization::SetLanguage("ru");
    loc->Refresh(); // the menu refreshes every label, inactive ones too
    EXPECT_EQ(hidden->text, "Качество: среднее");

    qx::Text* shown = Label("menu_q_bst");
    shown->gameObject()->AddComponent<LocTextScr>();
    EXPECT_EQ(Localization::LanguageChanged().ListenerCount(), listenersBefore + 1);
    engine.DestroyImmediate(shown->gameObject());
    EXPECT_EQ(Localization::LanguageChanged().ListenerCount(), listenersBefore);
    Localization::SetLanguage("en"); // must not reach the destroyed label
}

TEST_F(LocTextScrTest, AWorldTextIsLocalisedFromSceneContent) {
    nlohmann::json node = {
        {"name", "sign"},
        {"components", {{{"type", "TextMesh"}, {"text", "menu_all_exit"}}, {{"type", "LocTextScr"}}}}};
    auto* go = engine.InstantiateJson(node, "test");
    auto* mesh = go->GetComponent<qx::TextMesh>();
    EXPECT_EQ(mesh->text, "Ready");
    EXPECT_FALSE(go->GetComponent<LocTextScr>()->isUI);
    Localization::SetLanguage("ru");
    EXPECT_EQ(mesh->text, "Готов");
}
