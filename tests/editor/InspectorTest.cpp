// The inspector's step buttons, typed values and snap steps, and the drag handles' maths.
#include "EditorInput.h"

#include "editor/CONchanger.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConInspectorScr.h"
#include "editor/ConMoveScr.h"
#include "editor/ConstructorConfig.h"
#include "platform/ui/InputField.h"

namespace {

class InspectorTest : public EditorSceneTest {
protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
        // A tool mode in which a finger on the field does not pan the view.
        ConstructionScr::mode = ConstructorMode::Edit;
        qx::GameObject* panel = engine.CreateGameObject("inspector");
        for (auto* f : {&ifX, &ifY, &ifW, &ifH, &ifA})
            *f = engine.CreateGameObject("field", panel->transform())->AddComponent<qx::InputField>();
        qx::GameObject* handles = engine.CreateGameObject("handles", panel->transform());
        changer = handles->AddComponent<CONchanger>();
        in = panel->AddComponent<ConInspectorScr>();
        in->ifX = ifX;
        in->ifY = ifY;
        in->ifW = ifW;
        in->ifH = ifH;
        in->ifA = ifA;
        in->conChanger = handles;
        changer->cis = in;
        obj = Place(0, {0, 0});
        ConstructionUIScr::selCos = obj;
        in->refresh();
    }
    // Presses handle h at `from`, drags to `to` and lifts.
    void Drag(int h, qx::Vector2 from, qx::Vector2 to) {
        finger.Down(from);
        changer->DownButton(h);
        finger.Move(to);
        changer->DragButton(h);
        finger.Up(to);
        changer->UpButton(h);
    }

    qx::InputField *ifX = nullptr, *ifY = nullptr, *ifW = nullptr, *ifH = nullptr, *ifA = nullptr;
    CONchanger* changer = nullptr;
    ConInspectorScr* in = nullptr;
    ConstructorObjScr* obj = nullptr;
};

TEST_F(InspectorTest, HandlesMoveTurnAndSizeInWholeSnapSteps) {
    struct Row {
        const char* what;
        float step;
        int handle;
        qx::Vector2 by;
        qx::Vector2 moved;
        float turned;
        qx::Vector2 grown;
    };
    const Row rows[] = {
        {"move right", 0.5f, 0, {1.3f, 0.2f}, {1.0f, 0}, 0, {0, 0}},
        {"move left", 0.5f, 0, {-1.3f, 0}, {-1.0f, 0}, 0, {0, 0}},
        {"vertical only", 1, 1, {2.4f, 1.6f}, {0, 1}, 0, {0, 0}},
        {"horizontal only", 1, 2, {2.4f, 1.6f}, {2, 0}, 0, {0, 0}},
        {"turn one step", 1, 3, {-1.2f, 0}, {0, 0}, 22.5f, {0, 0}},
        {"width 0.7", 1, 4, {0.7f, 0}, {0, 0}, 0, {1, 0}},
        {"width 0.4", 1, 4, {0.4f, 0}, {0, 0}, 0, {0, 0}},
        {"height by half steps", 0.5f, 5, {0, 1.2f}, {0, 0}, 0, {0, 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        obj->set(0, 0, 2, 2, 0);
        in->ChangeSnap(r.step);
        in->refresh();
        Drag(r.handle, {0.1f, 0.1f}, {0.1f + r.by.x, 0.1f + r.by.y});
        EXPECT_NEAR(obj->GetPosition().x, r.moved.x, 1e-4);
        EXPECT_NEAR(obj->GetPosition().y, r.moved.y, 1e-4);
        EXPECT_NEAR(obj->GetAngle(), r.turned, 1e-3);
        EXPECT_NEAR(obj->size.x, 2 + r.grown.x, 1e-4);
        EXPECT_NEAR(obj->size.y, 2 + r.grown.y, 1e-4);
    }
}

TEST_F(InspectorTest, StepButtonsAndTypedValues) {
    in->ChangeSnap(2);
    in->clkCounterClockwise();
    EXPECT_NEAR(obj->GetAngle(), 90, 1e-3);
    EXPECT_EQ(ifA->text, "90");
    in->clkXPlus();
    in->clkYMinus();
    EXPECT_NEAR(obj->GetPosition().x, 2, 1e-4);
    EXPECT_NEAR(obj->GetPosition().y, -2, 1e-4);
    in->clkWPlus();
    EXPECT_EQ(obj->size, (qx::Vector2{3, 1}));

    // A typed width of 0 changes nothing and the field shows the old width again.
    ifW->SetTextWithoutNotify("0");
    ifX->SetTextWithoutNotify("7.256");
    in->changeInputField();
    EXPECT_EQ(obj->size.x, 3);
    EXPECT_EQ(ifW->text, "3");
    EXPECT_EQ(ifX->text, "2");
    ifX->SetTextWithoutNotify("7.256");
    ifW->SetTextWithoutNotify("4,5");
    in->changeInputField();
    EXPECT_NEAR(obj->size.x, 4.5f, 1e-5);
    EXPECT_NEAR(obj->GetPosition().x, 7.26f, 1e-5);

    // With a marker selected the move buttons move it; sizing still acts on the object.
    obj->setMoveType(0);
    obj->AddMovePoint();
    ConDopObjScr* marker = ConstructionUIScr::selCdos.get();
    ASSERT_NE(marker, nullptr);
    const qx::Vector3 objAt = obj->GetPosition();
    in->clkXPlus();
    EXPECT_NEAR(marker->GetPosition().x, objAt.x + 2, 1e-4);
    EXPECT_NEAR(obj->GetPosition().x, objAt.x, 1e-4);
    in->clkHPlus();
    EXPECT_EQ(obj->size.y, 3);

    // No selection: nothing happens.
    ConstructionUIScr::selCos = nullptr;
    ConstructionUIScr::selCdos = nullptr;
    in->clkXPlus();
    in->clkWPlus();
    EXPECT_EQ(obj->size.x, 4.5f);
}

TEST_F(InspectorTest, SnapStepsCycleFromLargestToSmallest) {
    ConstructorConfig::EC().csm = {0.25f, 1, 0.5f};
    in->ChangeSnap(0.5f);
    std::vector<float> seen;
    for (int i = 0; i < 3; ++i) {
        in->clkSwipeSnap();
        seen.push_back(in->halfMode);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1, 0.5f}));
    // A step no longer configured gives way to the next one above it, or the largest.
    ConstructorConfig::EC().csm = {1, 0.5f};
    in->ChangeSnap(2);
    in->clkSwipeSnap();
    EXPECT_EQ(in->halfMode, 1);
    in->ChangeSnap(0.75f);
    EXPECT_TRUE(in->SwipeIfRequired());
    EXPECT_EQ(in->halfMode, 1);
    EXPECT_FALSE(in->SwipeIfRequired());
    // Every step removed: the current one stays.
    ConstructorConfig::EC().csm.clear();
    in->clkSwipeSnap();
    EXPECT_EQ(in->halfMode, 1);
    in->ChangeSnap(0); // refused: a step must move something
    EXPECT_EQ(in->halfMode, 1);
}

} // namespace
