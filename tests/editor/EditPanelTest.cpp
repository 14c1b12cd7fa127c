// The object edit panel: the path mode cycle, speeds, rotation steps, parent and child modes, and the
// editor's small buttons.
#include "EditorInput.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConEditScr.h"
#include "editor/ConMoveScr.h"
#include "editor/EditorButtons.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"

#include <functional>

namespace {

// Wires a panel by hand to two input fields and a state indicator, then opens the inspector on one
// placed block. The panel's calls act on the static selection, ConstructionUIScr::selCos, and do
// nothing when it is null.
class EditPanelTest : public EditorSceneTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the steps below use the scene it prepares.
        EditorSceneTest::SetUp();
        qx::GameObject* go = engine.CreateGameObject("edit");
        speed = engine.CreateGameObject("speed", go->transform())->AddComponent<qx::InputField>();
        rotate = engine.CreateGameObject("rotate", go->transform())->AddComponent<qx::InputField>();
        state = engine.CreateGameObject("state", go->transform());
        panel = go->AddComponent<ConEditScr>();
        panel->speedIf = speed;
        panel->rotateSpeedIf = rotate;
        panel->stateGo = state;
        ui = engine.CreateGameObject("ui")->AddComponent<ConstructionUIScr>();
        obj = Place(0, {0, 0});
        ui->setInspector(true, obj);
    }

    qx::InputField *speed = nullptr, *rotate = nullptr;
    qx::GameObject* state = nullptr;
    ConEditScr* panel = nullptr;
    ConstructionUIScr* ui = nullptr;
    ConstructorObjScr* obj = nullptr;
};

TEST_F(EditPanelTest, ThePathModeCyclesThroughNoPathAndTheFourModes) {
    std::vector<int> modes;
    std::vector<bool> shown;
    // Five presses make one full round: a new object has mode -1, so the presses give 0, 1, 2, 3
    // and then -1 again. The path markers show for each mode except -1.
    for (int i = 0; i < 5; ++i) {
        panel->clkMoveType();
        modes.push_back(obj->getMoveType());
        shown.push_back(obj->moveStuff->activeSelf());
    }
    EXPECT_EQ(modes, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
    // Points are added only to an object with a path.
    panel->clkAddMovePoint();
    // The one entry is point 0, which stays in the list when the path is off. In mode 0 the same
    // press makes it two.
    EXPECT_EQ(obj->moveInfo->mpList.size(), 1u);
    panel->SetMoveType(0);
    panel->clkAddMovePoint();
    EXPECT_EQ(obj->moveInfo->mpList.size(), 2u);
    // Adding a point selects the new one; this picks point 0 by its index in the list.
    panel->clkMovePoint(0);
    EXPECT_EQ(ConstructionUIScr::selCdos->id, 0);
}

TEST_F(EditPanelTest, SpeedsAndRotationSteps) {
    // A typed negative speed is raised to 0, whereas the minus button takes 1 off without that
    // limit and so reaches -1.
    speed->SetTextWithoutNotify("-3");
    panel->setSpeed();
    EXPECT_EQ(obj->moveInfo->speed, 0);
    panel->clkMinusSpeed(); // the buttons have no lower bound
    EXPECT_EQ(obj->moveInfo->speed, -1);
    EXPECT_EQ(speed->text, "-1");
    // A comma is accepted as the decimal sign, so this reads as 2.5.
    speed->SetTextWithoutNotify("2,5");
    panel->setSpeed();
    EXPECT_EQ(obj->moveInfo->speed, 2.5f);
    // Unlike the path speed, the rotation speed may be typed negative, the sign giving the
    // direction. One press is 15: -40 + 15 + 15 - 15 = -25.
    rotate->SetTextWithoutNotify("-40");
    panel->setRotateSpeed();
    EXPECT_EQ(obj->rotateSpeed, -40);
    panel->clkRotatePlusSpeed();
    panel->clkRotatePlusSpeed();
    panel->clkRotateMinusSpeed();
    EXPECT_EQ(obj->rotateSpeed, -25);
    EXPECT_EQ(rotate->text, "-25");
    // The state indicator follows the state.
    ui->ClkState();
    EXPECT_EQ(obj->state, 0);
    EXPECT_FALSE(state->activeSelf());
    EXPECT_TRUE(obj->disableCountur->activeSelf());
    ui->ClkState();
    EXPECT_TRUE(state->activeSelf());
}

TEST_F(EditPanelTest, LinkModesToggleBackToEdit) {
    ConEditScr* p = panel;
    struct Row {
        std::function<void()> press;
        ConstructorMode mode;
    };
    const Row rows[] = {{[p] { p->AddParent(); }, ConstructorMode::AddParent},
                        {[p] { p->AddChild(); }, ConstructorMode::AddChild},
                        {[p] { p->RemoveChild(); }, ConstructorMode::RemoveChild}};
    // The second press goes to Edit itself, so each row starts from Edit and not from the mode of
    // the row before.
    for (const Row& r : rows) {
        r.press();
        EXPECT_EQ(ConstructionScr::mode, r.mode);
        r.press();
        EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit);
    }
}

TEST_F(EditPanelTest, WithoutASelectionNothingHappens) {
    ConstructionUIScr::selCos = nullptr;
    // Build is a mode none of these buttons sets, so any change of mode would show. The numbers
    // expected below, -1, 5 and 0, are those of a freshly placed object.
    ConstructionScr::mode = ConstructorMode::Build;
    panel->clkMoveType();
    panel->clkPlusSpeed();
    panel->clkRotatePlusSpeed();
    panel->AddParent();
    EXPECT_EQ(obj->getMoveType(), -1);
    EXPECT_EQ(obj->moveInfo->speed, 5);
    EXPECT_EQ(obj->rotateSpeed, 0);
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Build);

    qx::GameObject* shown = engine.CreateGameObject("shown");
    qx::GameObject* hidden = engine.CreateGameObject("hidden");
    qx::GameObject* button = engine.CreateGameObject("button");
    button->AddComponent<qx::Button>();
    auto* sw = button->AddComponent<ClkEnableGoConScr>();
    sw->enable = hidden;
    sw->disable = shown;
    hidden->SetActive(false);
    // With no selection the click must change neither object; the same click after selCos is set
    // swaps them.
    sw->click();
    EXPECT_FALSE(hidden->activeSelf());
    ConstructionUIScr::selCos = obj;
    sw->click();
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_FALSE(shown->activeSelf());
}

} // namespace
