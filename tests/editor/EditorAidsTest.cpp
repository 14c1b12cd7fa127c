// The edit panel's aids on the editor screen: the colour picker and layer field of the selection,
// the row of path point buttons, the selection outline, the own-floor flags and the guide that puts
// the screen back as it was.
#include "EditorScreen.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConstructorEditorHelp.h"
#include "editor/CounturScr.h"
#include "editor/DownColor.h"
#include "editor/EditorButtons.h"
#include "editor/MyFloorCon.h"
#include "foundation/MyConst.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace {

using EditorAidsTest = EditorScreenTest;

// The colour swatch opens the picker on the object's colour without changing it; the first colour
// picked is taken. The layer steps with − and +, takes a typed number, and shows what the object
// keeps (a fixed layer stays).
TEST_F(EditorAidsTest, TheSelectionsColourAndLayerAreSetFromTheEditPanel) {
    ConstructorObjScr* block = Place(0, {2, -2}, {2, -2});
    ASSERT_NE(block, nullptr);
    Select({2, -2});
    const qx::Color before = block->myColor;
    Press("EditMenu/Links/colour");
    ASSERT_TRUE(Widget("ColorPicker/Picker")->activeSelf());
    EXPECT_EQ(block->myColor, before) << "opening the picker changes nothing";
    Press("ColorPicker/Picker/Red");
    EXPECT_EQ(MyFunc::ToString(block->myColor), "E63946FF") << "the first colour picked is taken";
    EXPECT_EQ(Widget("EditMenu/Links/colour/swatch")->GetComponent<qx::Graphic>()->color, block->myColor);
    Press("ColorPicker/Picker/Done");

    const int layer = block->GetLayer();
    Press("EditMenu/Links/layerUp");
    Press("EditMenu/Links/layerUp");
    EXPECT_EQ(block->GetLayer(), layer + 2);
    Press("EditMenu/Links/layerDown");
    EXPECT_EQ(block->GetLayer(), layer + 1);
    Type("EditMenu/Links/layer", "7");
    EXPECT_EQ(block->GetLayer(), 7);
    EXPECT_EQ(Widget("EditMenu/Links/layer")->GetComponent<qx::InputField>()->text, "7");
    Select({-6, 3});
    Select({2, -2});
    EXPECT_EQ(Widget("EditMenu/Links/layer")->GetComponent<qx::InputField>()->text, "7") << "read back on selection";
}

// One point button per path point, the selected point's lit: added points light the new one, a tap
// lights the tapped one, a deleted point takes its button away.
TEST_F(EditorAidsTest, ThePointRowShowsAButtonPerPointWithTheSelectedOneLit) {
    ConstructorObjScr* block = Place(0, {2, -2}, {2, -2});
    ASSERT_TRUE(block && Place(0, {6, -2}, {6, -2}));
    Select({2, -2});
    Press("EditMenu/Path/mode");
    Press("EditMenu/Path/addPoint");
    Press("EditMenu/Path/addPoint");
    ASSERT_EQ(block->moveInfo->mpList.size(), 3u);
    auto row = [this] {
        std::string s;
        for (qx::Transform* b : Widget("EditMenu/Path/points")->transform()->Children()) {
            if (!b->gameObject()->activeInHierarchy()) continue;
            const auto* g = b->gameObject()->GetComponent<qx::Graphic>();
            s += g && g->color == MyConst::MAIN_UI_COLOR ? '*' : 'o';
        }
        return s;
    };
    EXPECT_EQ(row(), "oo*");
    Press(Widget("EditMenu/Path/points")->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(row(), "*oo");
    EXPECT_EQ(ConstructionUIScr::selCdos->id, 0);
    Press(Widget("EditMenu/Path/points")->transform()->GetChild(2)->gameObject());
    Press("Top/Delete");
    EXPECT_EQ(block->moveInfo->mpList.size(), 2u);
    EXPECT_EQ(row().size(), 2u);
    Select({6, -2});
    EXPECT_EQ(row(), "") << "an object without a path shows none";
    Select({2, -2});
    EXPECT_EQ(row().size(), 2u);
}

// The selection outline frames the object a little wider than it, at whatever size it takes.
TEST_F(EditorAidsTest, TheOutlineFollowsTheObjectsSize) {
    ConstructorObjScr* block = Place(0, {2, -2}, {4, -1});
    ASSERT_TRUE(block && block->selectCountur);
    Select({3, -1.5f});
    ASSERT_TRUE(block->selectCountur->activeSelf());
    block->SetSize({5, 2});
    engine.Step();
    const auto* plate = block->selectCountur->GetComponent<qx::SpriteRenderer>();
    EXPECT_NEAR(plate->size.x, 5 + CounturScr::MARGIN, 1e-4);
    EXPECT_NEAR(plate->size.y, 2 + CounturScr::MARGIN, 1e-4);
    block->selectCountur->GetComponent<CounturScr>()->Disable();
    EXPECT_FALSE(block->selectCountur->activeSelf());
}

// A map under "myfloor/" is one of the player's own floors: its name stays, and a save marks it.
TEST(OwnFloorFlags, AnOwnFloorKeepsItsNameAndASaveMarksIt) {
    const struct {
        const char* map;
        bool own;
    } rows[] = {{"myfloor/-1", true}, {"myfloor/812", true}, {"myfloor/", false}, {"otherfloor/812", false}, {"level", false}};
    for (const auto& r : rows) {
        MyFloorCon::saveAndNotLoad = false;
        MyFloorCon::Opened(r.map);
        EXPECT_EQ(MyFloorCon::activ, r.own) << r.map;
        MyFloorCon::Saved();
        EXPECT_EQ(MyFloorCon::saveAndNotLoad, r.own) << r.map;
    }
    MyFloorCon::activ = MyFloorCon::saveAndNotLoad = false;
}

// Opened on an own floor, the map options hide the rename button; on another map it stays.
TEST_F(EditorAidsTest, AnOwnFloorsRenameButtonIsHidden) {
    for (const char* map : {"myfloor/812", "level"}) {
        ConstructionScr::loadMap = map;
        qx::GameObject* holder = engine.CreateGameObject("options");
        holder->SetActive(false);
        qx::GameObject* rename = engine.CreateGameObject("rename", holder->transform());
        holder->AddComponent<MyFloorCon>()->nameButton = rename;
        holder->SetActive(true);
        EXPECT_EQ(rename->activeSelf(), std::string_view(map) == "level") << map;
    }
    MyFloorCon::activ = false;
}

// The guide records which parts of the screen show when it opens and shows them so again when it
// closes, whatever was opened or shut meanwhile.
TEST_F(EditorAidsTest, TheGuidePutsTheScreenBackAsItWas) {
    Press("Help/button");
    Press("Top/Options");
    ASSERT_TRUE(Widget("Options/Window")->activeSelf());
    Press("Help/guide");
    ASSERT_TRUE(Widget("Help/pages")->activeSelf());
    Widget("Options/Window")->SetActive(false);
    Widget("Inspector")->SetActive(true);
    Press("Help/pages/close");
    EXPECT_FALSE(Widget("Help/pages")->activeSelf());
    EXPECT_TRUE(Widget("Options/Window")->activeSelf());
    EXPECT_FALSE(Widget("Inspector")->activeSelf());
    EXPECT_TRUE(Widget("Help/guide")->activeSelf()) << "help mode still on";
}

} // namespace
