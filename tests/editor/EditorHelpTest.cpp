// The editor's help mode and small screen components: help pages, the help button's setting, the
// expression help page by language, the camera readout and exclusive cell groups.
#include "EditorScreen.h"

#include "editor/ConstructorHelpScr.h"
#include "editor/DownStuff.h"
#include "foundation/MyConst.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {

using EditorHelpTest = EditorSceneTest;

TEST_F(EditorHelpTest, HelpPagesReadInOrderAndStartAgainAtTheFirst) {
    qx::GameObject* root = engine.CreateGameObject("help");
    auto* help = root->AddComponent<ConstructorHelpScr>();
    help->baseInfo = engine.CreateGameObject("panel", root->transform());
    for (int i = 0; i < 3; ++i) {
        qx::GameObject* page = engine.CreateGameObject("page", help->baseInfo->transform());
        page->SetActive(i == 0);
        help->baseInfoPages.emplace_back(page);
    }
    help->baseInfo->SetActive(false);
    auto shown = [help] {
        std::string s;
        for (const auto& p : help->baseInfoPages)
            s += p->activeSelf() ? '1' : '0';
        return (help->baseInfo->activeSelf() ? "open " : "shut ") + s;
    };
    help->ShowBaseInfo();
    EXPECT_EQ(shown(), "open 100");
    help->NextPageBaseInfo();
    EXPECT_EQ(shown(), "open 010");
    help->NextPageBaseInfo();
    EXPECT_EQ(shown(), "open 001");
    help->NextPageBaseInfo();
    EXPECT_EQ(shown(), "shut 100") << "past the last page the panel closes, page 0 ready";
    help->ShowBaseInfo();
    EXPECT_EQ(help->nowPage, 0);
    EXPECT_EQ(shown(), "open 100");

    // Help mode: the popup shows a button's explanation only in it, and leaving it hides the popup.
    help->btnInfo = engine.CreateGameObject("popup", root->transform());
    help->btnInfo->SetActive(false);
    help->ShowButtonInfo("Build places objects");
    EXPECT_FALSE(help->btnInfo->activeSelf());
    help->ClkHelp();
    help->ShowButtonInfo("Build places objects");
    EXPECT_TRUE(help->btnInfo->activeSelf());
    help->ClkHelp();
    EXPECT_FALSE(help->btnInfo->activeSelf());
}

TEST_F(EditorHelpTest, TheHelpButtonFollowsTheSettingAndTheExpressionPageTheLanguage) {
    qx::GameObject* root = engine.CreateGameObject("help");
    auto* help = root->AddComponent<ConstructorHelpScr>();
    help->helpBtn = engine.CreateGameObject("button", root->transform());
    qx::PlayerPrefs::DeleteKey(MyConst::PP_IS_HELP_BS);
    help->SetHelpBtn();
    EXPECT_TRUE(help->helpBtn->activeSelf()) << "nothing stored: shown";
    qx::PlayerPrefs::SetString(MyConst::PP_IS_HELP_BS, "0");
    help->SetHelpBtn();
    EXPECT_FALSE(help->helpBtn->activeSelf());

    EXPECT_TRUE(ConstructorHelpScr::ExpressionHelpUrl("ru").ends_with("/game-dev/qx/qxscript_ru.html"));
    for (const char* other : {"en", "de", ""})
        EXPECT_TRUE(ConstructorHelpScr::ExpressionHelpUrl(other).ends_with("/game-dev/qx/qxscript_en.html")) << other;
}

TEST_F(EditorHelpTest, TheCameraReadoutRoundsHalvesToEven) {
    EXPECT_EQ(TextConstructionScr::Readout(2.5f, -3.5f), "2 ; -4");
    EXPECT_EQ(TextConstructionScr::Readout(3.5f, 0.49f), "4 ; 0");
    EXPECT_EQ(TextConstructionScr::Readout(-0.4f, 10.5f), "0 ; 10");

    // The label in the scene follows the view.
    qx::Camera::main()->transform()->SetPosition({2.5f, -3.5f, -10});
    engine.Step();
    qx::GameObject* label = engine.Find("CameraReadout");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<qx::Text>()->text, "2 ; -4");
}

TEST_F(EditorHelpTest, AnExclusiveGroupOpensOneCellAtATime) {
    qx::GameObject* root = engine.CreateGameObject("group");
    auto* manager = root->AddComponent<ConstructorButtonManager>();
    std::vector<ManagerObjectCell*> cells;
    for (int i = 0; i < 2; ++i) {
        qx::GameObject* go = engine.CreateGameObject("cell", root->transform());
        auto* cell = go->AddComponent<ManagerObjectCell>();
        cell->goList.emplace_back(engine.CreateGameObject("shows", go->transform()));
        cell->goList.front()->SetActive(false);
        manager->myObjects.emplace_back(cell);
        cells.push_back(cell);
    }
    auto open = [&] {
        return std::string(cells[0]->goList.front()->activeSelf() ? "1" : "0") +
               (cells[1]->goList.front()->activeSelf() ? "1" : "0");
    };
    manager->ClkByCell(cells[0]);
    EXPECT_EQ(open(), "10");
    manager->ClkByCell(cells[1]);
    EXPECT_EQ(open(), "01") << "another cell opens and the first closes";
    manager->ClkByCell(cells[1]);
    EXPECT_EQ(open(), "00") << "a second click on the open cell closes it";
}

} // namespace

namespace {

// A tab switch shows the content it chose and hides the others when they have no switch of their own.
TEST_F(EditorHelpTest, ATabSwitchShowsOnlyThePlainContentItChose) {
    qx::GameObject* root = engine.CreateGameObject("tabs");
    auto* tabs = root->AddComponent<DownStuff>();
    for (int i = 0; i < 3; ++i) tabs->list.emplace_back(engine.CreateGameObject("content", root->transform()));
    auto shown = [tabs] {
        std::string s;
        for (const auto& c : tabs->list) s += c->activeSelf() ? '1' : '0';
        return s;
    };
    tabs->Click(1);
    EXPECT_EQ(shown(), "010");
    tabs->Click(2);
    EXPECT_EQ(shown(), "001");
    tabs->Click(7);
    EXPECT_EQ(shown(), "000") << "no such tab: every content off";
}

} // namespace

namespace {

using EditorHelpScreenTest = EditorScreenTest;

// The help mode of the editor screen: "?" lights it and shows Guide and Formulas; a button then both
// acts and says what it does in the popup, in the language chosen; Guide reads the pages to the end;
// "?" again puts the popup and the two buttons away. Every explained button has its text in English
// and in Russian.
TEST_F(EditorHelpScreenTest, TheHelpModeExplainsButtonsAndReadsItsPages) {
    ConstructorHelpScr* help = ConstructorHelpScr::instance.get();
    ASSERT_NE(help, nullptr);
    Press("Top/Edit");
    EXPECT_FALSE(Widget("Help/popup")->activeSelf()) << "outside help mode a button only acts";

    Press("Help/button");
    EXPECT_TRUE(help->isHelp);
    EXPECT_TRUE(Widget("Help/guide")->activeSelf());
    EXPECT_TRUE(Widget("Help/formulas")->activeSelf());
    Press("Top/Build");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Build) << "the button still acts";
    ASSERT_TRUE(Widget("Help/popup")->activeSelf());
    const std::string said = Widget("Help/popup/text")->GetComponent<qx::Text>()->text;
    EXPECT_EQ(said, qx::Localization::GetText("editor_help_build"));
    EXPECT_NE(said, "editor_help_build");

    Press("Help/guide");
    ASSERT_TRUE(Widget("Help/pages")->activeSelf());
    EXPECT_EQ(Widget("Help/pages/guide/page0")->GetComponent<qx::Text>()->text, qx::Localization::GetText("editor_help_page_0"));
    // The Keys tab shows the keys in place of the pages, through the tabs' own switches; Guide back.
    Press("Help/pages/tabKeys");
    EXPECT_TRUE(Widget("Help/pages/keys")->activeSelf());
    EXPECT_FALSE(Widget("Help/pages/guide")->activeSelf());
    EXPECT_TRUE(Widget("Help/pages/tabKeys/mark")->activeSelf());
    EXPECT_FALSE(Widget("Help/pages/tabGuide/mark")->activeSelf());
    Press("Help/pages/tabGuide");
    EXPECT_FALSE(Widget("Help/pages/keys")->activeSelf());
    EXPECT_TRUE(Widget("Help/pages/guide")->activeSelf());
    for (size_t i = 0; i < help->baseInfoPages.size(); ++i) Press("Help/pages/guide/next");
    EXPECT_FALSE(Widget("Help/pages")->activeSelf()) << "past the last page the guide closes";

    Press("Help/button");
    EXPECT_FALSE(help->isHelp);
    EXPECT_FALSE(Widget("Help/popup")->activeSelf());
    EXPECT_FALSE(Widget("Help/guide")->activeSelf());

    std::vector<std::string> keys{"editor_help_title", "editor_help_keys"};
    for (const HelpInfoButton* b : engine.FindObjectsOfType<HelpInfoButton>(true)) keys.push_back(b->info_key);
    for (int i = 0; i < static_cast<int>(help->baseInfoPages.size()); ++i) keys.push_back("editor_help_page_" + std::to_string(i));
    EXPECT_GT(keys.size(), 15u);
    const std::string before = qx::Localization::CurrentLanguage();
    for (const char* language : {"en", "ru"}) {
        ASSERT_TRUE(qx::Localization::SetLanguage(language));
        for (const std::string& key : keys) EXPECT_NE(qx::Localization::GetText(key), key) << language << " " << key;
    }
    EXPECT_NE(qx::Localization::GetText("editor_help_build"), said) << "Russian has its own text";
    qx::Localization::SetLanguage(before);
}

} // namespace
