// The two-list panels in the editor's window: tabs, the add/remove toggle, the catalogues, the
// value row, and a level maker wiring a point-reach trigger through them.
#include "EditorScreen.h"

#include "editor/CatalogButton.h"
#include "editor/CatalogScr.h"
#include "editor/DownDoubleCatalogSetterParam.h"
#include "editor/DownMultiTabParams.h"
#include "editor/IFControllerParam.h"
#include "editor/ParameterDoubleCatalogSetter.h"
#include "mapdata/TypeCode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace {

// Returns the texts in catalogue order. Empty button references are left out, so a label's
// position need not equal its index in buttons.
std::vector<std::string> Labels(const CatalogScr* cat) {
    std::vector<std::string> out;
    for (const auto& b : cat->buttons)
        if (b) out.push_back(b->GetComponentInChildren<qx::Text>(true)->text);
    return out;
}

std::vector<int> Ids(const std::vector<qx::Ref<ConstructorObjScr>>& list) {
    std::vector<int> out;
    for (const auto& c : list)
        out.push_back(c ? c->id : -1);
    return out;
}

using TwoListPanelTest = EditorScreenTest;

TEST_F(TwoListPanelTest, TheLinkActionIsAThreeStateToggleSharedByBothCatalogues) {
    Place(TypeCode::RANDOM_RELAY, {0, 0}, {0, 0});
    Select({0, 0});
    auto* panel = DownDoubleCatalogSetterParam::instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Widget("Params/DoubleCatalog")->activeInHierarchy());
    EXPECT_FALSE(Widget("Params/MultiTab")->activeSelf());
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit) << "showing the panel keeps the tool mode";
    // Reads both catalogues each time, including the one whose tab is hidden, because they share a
    // single action and must show the same highlight.
    const auto highlights = [&] {
        return std::pair{panel->catFirstCase->Selected(), panel->catSecondCase->Selected()};
    };
    // In addT, 0 means no action, 1 adding and 2 removing. The matching highlights are -1, 0 and
    // 1.
    struct Step {
        const char* press;
        int addT;
        int highlight;
        ConstructorMode mode;
    };
    // Each press acts on the state left by the one before. The third row switches adding on again,
    // so that the fourth can go from adding to removing without passing through the off state.
    const Step steps[] = {
        {"Params/DoubleCatalog/cat0/add", 1, 0, ConstructorMode::Trigger},
        {"Params/DoubleCatalog/cat0/add", 0, -1, ConstructorMode::Trigger}, // twice: off again
        {"Params/DoubleCatalog/cat0/add", 1, 0, ConstructorMode::Trigger},
        {"Params/DoubleCatalog/cat0/remove", 2, 1, ConstructorMode::Trigger}, // straight to removing
        {"Params/DoubleCatalog/tab1", 0, -1, ConstructorMode::Trigger},       // a tab ends the action
        {"Params/DoubleCatalog/cat1/remove", 2, 1, ConstructorMode::Trigger},
        {"Params/DoubleCatalog/cat1/remove", 0, -1, ConstructorMode::Trigger},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        Press(s.press);
        EXPECT_EQ(ConstructionScr::addT, s.addT);
        EXPECT_EQ(highlights(), std::pair(s.highlight, s.highlight));
        EXPECT_EQ(ConstructionScr::mode, s.mode);
    }
    EXPECT_EQ(ConstructionScr::dcMode, 1);
    EXPECT_FALSE(Widget("Params/DoubleCatalog/cat0")->activeSelf()) << "the tab shows its own list";
    EXPECT_TRUE(Widget("Params/DoubleCatalog/cat1")->activeSelf());
    // The last row left the action at 0, so it is switched on first. Otherwise the check after
    // hiding the panel would pass without proving anything.
    Press("Params/DoubleCatalog/cat1/add");
    Widget("Params/DoubleCatalog")->SetActive(false);
    EXPECT_EQ(ConstructionScr::addT, 0) << "hiding the panel ends the action";
}

TEST_F(TwoListPanelTest, ALevelMakerWiresAPointReachTriggerToADoorAndASoundThroughThePanel) {
    ConstructorObjScr* door = Place(0, {5, 0}, {5, 2});
    ConstructorObjScr* sound = Place(TypeCode::SOUND_BLOCK, {-5, 0}, {-5, 0});
    ConstructorObjScr* reach = Place(TypeCode::POINT_REACH_TRIGGER, {0, 0}, {0, 0});
    ASSERT_TRUE(door && sound && reach);
    auto* model = reach->ParamAs<ParameterDoubleCatalogSetter>();
    ASSERT_NE(model, nullptr);
    const std::string doorId = std::to_string(door->id), soundId = std::to_string(sound->id);

    Select({0, 0});
    // The shared instance is held by its base type, and the point-reach trigger must bring up the
    // multi-tab panel. The cast gives null if another kind of panel is current.
    auto* panel = dynamic_cast<DownMultiTabParams*>(DownDoubleCatalogSetterParam::instance.get());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
    // The watched list holds plain objects: its tab puts the editor in the Catalog mode.
    Press("Params/MultiTab/tab0");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Catalog);
    Press("Params/MultiTab/cat0/add");
    finger.Tap({5, 1});
    EXPECT_EQ(Ids(model->firstCase), std::vector<int>{door->id});
    // A plain object is listed by its id alone, unlike the blocks in the second list.
    EXPECT_EQ(Labels(panel->catFirstCase.get()), std::vector<std::string>{std::to_string(door->id)});
    EXPECT_EQ(ConstructionUIScr::selCos.get(), reach) << "linking keeps the selection";

    // The fired list holds blocks: the Trigger mode, and entries named by kind and number.
    Press("Params/MultiTab/tab1");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Trigger);
    Press("Params/MultiTab/cat1/add");
    // The door is linked as a watched object already, yet it must be refused here. Since the next
    // tap adds the sound block, the list check below proves both that the door was left out and
    // that the action is still on.
    finger.Tap({5, 1}); // a plain object is no block to fire
    finger.Tap({-5, 0});
    EXPECT_EQ(Ids(model->secondCase), std::vector<int>{sound->id});
    // The number after the line break is the block's display number within its kind, not the id
    // that goes into the saved list.
    EXPECT_EQ(Labels(panel->catSecondCase.get()),
              std::vector<std::string>{"SSnd\n" + std::to_string(sound->parameters->DisplayNumber())});

    Type("Params/MultiTab/value0/field", "2");
    EXPECT_EQ(model->param.at(0), "2");

    // Removing through the catalogue entry itself, then adding it back by a tap.
    Press("Params/MultiTab/cat1/remove");
    ASSERT_EQ(panel->catSecondCase->buttons.size(), 1u);
    // While removing is active, pressing an entry unlinks its object, so the press changes both
    // the model's list and the row of buttons. The size is asserted first because the entry is
    // taken by index.
    Press(panel->catSecondCase->buttons[0]->gameObject());
    EXPECT_TRUE(model->secondCase.empty());
    EXPECT_TRUE(panel->catSecondCase->buttons.empty());
    // The link is restored because the saved record checked below must hold both ids.
    Press("Params/MultiTab/cat1/add");
    finger.Tap({-5, 0});
    ASSERT_EQ(Ids(model->secondCase), std::vector<int>{sound->id});

    // Saved as the play-time trigger reads it: points, watched ids, "§", fired ids, "§".
    SaveLoadMap::instance->ConfirmSave();
    ASSERT_TRUE(SaveLoadMap::instance->Save());
    // With the value 2, the group reads "¶;2;" then the door's id, "§", the sound's id, "§" and
    // "¶". Points, watched ids and fired ids must keep this order.
    const std::string params = std::string("¶;2;").append(doorId).append(";§;").append(soundId).append(";§;¶;");
    const auto saved = SavedRecords("blank");
    // The record is found by its leading type code: rfind with position 0 matches only at the
    // start of the text, so a 79 further inside another record does not count.
    const auto record = std::find_if(saved.begin(), saved.end(), [&](const std::string& r) {
        return r.rfind("79;", 0) == 0;
    });
    ASSERT_NE(record, saved.end());
    EXPECT_NE(record->find(params), std::string::npos) << *record;

    // Opened again, the panel shows the same links.
    ResetEditorStatics();
    Open("blank");
    engine.Step();
    // The fixture's pointer still refers to the screen of the earlier scene and has to follow the
    // reopened one before anything is selected. From here on the test uses only the id text from
    // before, not the old object pointers.
    ui = ConstructionUIScr::instance.get();
    ConstructorObjScr* again = nullptr;
    for (const auto& c : ConstructionScr::instance->cosList)
        if (c && c->type == TypeCode::POINT_REACH_TRIGGER) again = c.get();
    ASSERT_NE(again, nullptr);
    Select(qx::Vector2{again->GetPosition().x, again->GetPosition().y});
    auto* reopened = DownDoubleCatalogSetterParam::instance.get();
    ASSERT_NE(reopened, nullptr);
    // The door is recognised by the id it had before saving, so ids must survive a save and a
    // reopen.
    EXPECT_EQ(Labels(reopened->catFirstCase.get()), std::vector<std::string>{doorId});
    EXPECT_EQ(reopened->catSecondCase->buttons.size(), 1u);
    EXPECT_EQ(reopened->ifclist.at(0)->Value(), "2");
}

TEST_F(TwoListPanelTest, AListForBlocksShowsNoEntryForAPlainObjectButKeepsIt) {
    // Relay 8 stores "50;3;5;§;§": the value 50, then plain block 3 and sky setter 5, both in the
    // first list.
    WriteMap("mixed", Lines({kHeader, "0;3;4;0;1;1;;", "92;5;-4;0;1;1;;¶;FF0000FF;¶;",
                             "74;8;0;0;1;1;;¶;50;3;5;§;§;¶;"}));
    ResetEditorStatics();
    Open("mixed");
    engine.Step();
    ui = ConstructionUIScr::instance.get();
    Select({0, 0});
    auto* panel = DownDoubleCatalogSetterParam::instance.get();
    ASSERT_NE(panel, nullptr);
    const auto* model = Cos("8")->ParamAs<ParameterDoubleCatalogSetter>();
    EXPECT_EQ(Ids(model->firstCase), (std::vector<int>{3, 5}));
    // The only label belongs to firstCase[1], so positions among the labels cannot be used as
    // positions in the model's list.
    EXPECT_EQ(Labels(panel->catFirstCase.get()),
              std::vector<std::string>{"SSky\n" + std::to_string(Cos("5")->parameters->DisplayNumber())});
    EXPECT_EQ(panel->ifclist.at(0)->Value(), "50");
}

} // namespace
