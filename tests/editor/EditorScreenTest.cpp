// The editor screen: its tool modes, camera pan and zoom, and the commands on the selection,
// through taps on its buttons, keys and fingers on the field.
#include "EditorScreen.h"

#include "editor/ConDopObjScr.h"
#include "editor/ConMoveScr.h"
#include "editor/EditorButtons.h"
#include "foundation/MyConst.h"
#include "mapdata/TypeCode.h"

#include <set>
#include "platform/ui/Graphic.h"
#include "presentation/MyCameraScr.h"

namespace {

qx::Vector3 CamPos() {
    return qx::Camera::main()->transform()->position();
}

TEST_F(EditorScreenTest, TheCatalogueHasAButtonPerEntryInTypeCodeOrder) {
    // Helpers such as ChooseStuff use the type code as an index into this list, so a button out of
    // order would make them pick a different entry.
    ASSERT_EQ(ui->stuffButtons.size(), cs->stuffList.size());
    for (size_t i = 0; i < ui->stuffButtons.size(); ++i)
        EXPECT_EQ(ui->stuffButtons[i]->GetComponent<ConStuffButtonScr>()->id, static_cast<int>(i));
    // Choosing marks the button; the same button again unchooses.
    ChooseStuff(6);
    EXPECT_EQ(ConstructionScr::stuffId, 6);
    EXPECT_EQ(ui->stuffButtons[6]->GetComponent<qx::Graphic>()->color, MyConst::CON_SELECT_COLOR);
    EXPECT_EQ(ui->stuffButtons[5]->GetComponent<qx::Graphic>()->color, MyConst::MAIN_UI_COLOR);
    // The second press puts stuffId back to -1. This is why Build and Place compare stuffId with
    // the code before pressing: a repeated press would leave nothing to build.
    ChooseStuff(6);
    EXPECT_EQ(ConstructionScr::stuffId, -1);
    EXPECT_EQ(ui->stuffButtons[6]->GetComponent<qx::Graphic>()->color, MyConst::MAIN_UI_COLOR);
}

TEST_F(EditorScreenTest, TheModeMachine) {
    // A mode button pressed in its own mode falls back to None, so two presses of Build end where
    // the test began. The fixture's helpers check the current mode first for the same reason.
    Press("Top/Build");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Build);
    Press("Top/Build");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::None);
    Press("Top/Edit");
    Press("Top/Edit");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::None);
    // Build then Edit: Edit, every catalogue button in its normal colour.
    Press("Top/Build");
    // An entry has to be chosen here, or the loop over the buttons would have no marked one to
    // find reset.
    ChooseStuff(3);
    Press("Top/Edit");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit);
    for (const auto& b : ui->stuffButtons)
        EXPECT_EQ(b->GetComponent<qx::Graphic>()->color, MyConst::MAIN_UI_COLOR);
    // Entering Build from another mode starts with nothing chosen.
    ConstructionScr::stuffId = 3;
    // The mode is Edit at this point and stuffId was set to 3 by hand, so only entering Build can
    // bring it to -1.
    Press("Top/Build");
    EXPECT_EQ(ConstructionScr::stuffId, -1);
    // The free camera comes back to the very mode it left, Trigger included.
    for (ConstructorMode m : {ConstructorMode::Trigger, ConstructorMode::Catalog, ConstructorMode::Edit}) {
        // Set directly, so each round starts in a known mode. The free camera itself reads as mode
        // None with the lower panel hidden, and the second press has to undo both.
        ui->setMode(m);
        Press("Top/FreeCam");
        EXPECT_EQ(ConstructionScr::mode, ConstructorMode::None);
        EXPECT_FALSE(ui->downPanel->activeSelf());
        Press("Top/FreeCam");
        EXPECT_EQ(ConstructionScr::mode, m);
        EXPECT_TRUE(ui->downPanel->activeSelf());
    }
    // Keys do the same as the buttons.
    finger.Key(qx::KeyCode::B);
    // The loop above ended in Edit, so B and then E each have to cause a real change of mode.
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Build);
    finger.Key(qx::KeyCode::E);
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit);
}

TEST_F(EditorScreenTest, FingersPanOnlyInTheFreeCameraAndPinchZooms) {
    ui->setMode(ConstructorMode::Edit);
    const qx::Vector3 start = CamPos();
    finger.Down({0, 0});
    finger.Move({2, 0});
    finger.Up({2, 0});
    EXPECT_EQ(CamPos(), start) << "a one-finger drag in Edit does not pan";

    ui->setMode(ConstructorMode::None);
    finger.Down({0, 0});
    finger.Move({2, 1});
    finger.Up({2, 1});
    // The camera moves against the drag: a finger going 2 right and 1 up takes the view 2 left and
    // 1 down, which keeps the same spot of the map under it.
    EXPECT_NEAR(CamPos().x, start.x - 2, 0.05) << "the view follows the finger";
    EXPECT_NEAR(CamPos().y, start.y - 1, 0.05);

    qx::Camera* cam = qx::Camera::main();
    const float size = cam->orthographicSize;
    // These are screen positions, taken once before any zoom, so finger 1 can later return to
    // exactly the pixel it started from.
    const qx::Vector2 a = EditorFinger::Screen({-1, 0}), b = EditorFinger::Screen({1, 0});
    qx::Input::FeedTouch(0, a, true);
    engine.Step();
    qx::Input::FeedTouch(1, b, true);
    engine.Step();
    EXPECT_FLOAT_EQ(cam->orthographicSize, size) << "the first two-finger frame never zooms";
    qx::Input::FeedTouch(1, {b.x + 200, b.y}, true);
    engine.Step();
    engine.Step();
    // The closing pinch is compared with this value and not with the first size, so the test asks
    // only for the direction of the zoom, not for an exact return.
    const float zoomed = cam->orthographicSize;
    EXPECT_LT(zoomed, size) << "fingers apart zoom in";
    qx::Input::FeedTouch(1, b, true);
    engine.Step();
    engine.Step();
    EXPECT_GT(cam->orthographicSize, zoomed) << "and together again zoom back out";
    // Both fingers are lifted before the wheel is tried, so no pinch is left to affect the size.
    qx::Input::FeedTouch(1, b, false);
    qx::Input::FeedTouch(0, a, false);
    engine.Step();

    // The wheel zooms in every mode.
    ui->setMode(ConstructorMode::Edit);
    const float before = cam->orthographicSize;
    qx::Input::FeedMouseMove(EditorFinger::Screen({0, 0}));
    qx::Input::FeedScroll(1);
    engine.Step();
    engine.Step();
    EXPECT_LT(cam->orthographicSize, before);
}

TEST_F(EditorScreenTest, TheStickPansInEveryMode) {
    ui->setMode(ConstructorMode::Edit);
    const qx::Vector3 start = CamPos();
    qx::GameObject* stick = Widget("Joystick");
    const qx::Rect r = qx::RectTransform::Of(stick)->ScreenRect();
    // The touch is fed in screen pixels from the stick's own rectangle. It starts in the middle
    // and then goes to the right edge: with x 100 and width 80 that is 140, then 180.
    qx::Input::FeedTouch(0, {r.x + r.width / 2, r.y + r.height / 2}, true);
    engine.Step();
    qx::Input::FeedTouch(0, {r.x + r.width, r.y + r.height / 2}, true);
    // The finger rests at the edge while the frames run, so the pan has to go on without further
    // movement. The height never changed, so y must stay put.
    for (int i = 0; i < 10; ++i)
        engine.Step();
    qx::Input::FeedTouch(0, {r.x + r.width, r.y + r.height / 2}, false);
    engine.Step();
    EXPECT_GT(CamPos().x, start.x + 0.5f);
    EXPECT_NEAR(CamPos().y, start.y, 0.05);
}

TEST_F(EditorScreenTest, CopyPasteAndDuplicate) {
    ConstructorObjScr* block = Build(0, {1, 1}, {2, 1});
    ASSERT_NE(block, nullptr);
    // A turned block shows that the copy carries the angle along; a fresh block's angle could
    // match by chance.
    block->SetAngle(30);
    const int blockId = block->id;
    Press("Top/Copy");
    EXPECT_EQ(cs->cosList.size(), 1u) << "the clipboard's copy is no map object";

    // Paste puts the copy at the camera's position, snapped. The x of -3.7 tells the ways of
    // snapping apart: cutting toward zero gives -3, while rounding or flooring would both give -4.
    qx::Camera::main()->transform()->SetPosition({-3.7f, 2.2f, -10});
    ui->cis->ChangeSnap(1);
    Press("Top/Paste");
    ASSERT_EQ(cs->cosList.size(), 2u);
    ConstructorObjScr* pasted = ConstructionUIScr::selCos.get();
    ASSERT_NE(pasted, block);
    EXPECT_NEAR(pasted->GetPosition().x, -3, 1e-4) << "snapped toward zero";
    EXPECT_NEAR(pasted->GetPosition().y, 2, 1e-4);
    EXPECT_NE(pasted->id, blockId);
    EXPECT_EQ(pasted->size, block->size);
    EXPECT_NEAR(pasted->GetAngle(), 30, 1e-3);
    // Pasting moves the selection to the copy, so the source must lose its mark. Duplicate then
    // works on the pasted object.
    EXPECT_FALSE(block->isSelect);

    Press("Top/Duplicate");
    ASSERT_EQ(cs->cosList.size(), 3u);
    ConstructorObjScr* dup = ConstructionUIScr::selCos.get();
    EXPECT_NE(dup, pasted);
    EXPECT_NEAR(dup->GetPosition().x, -3, 1e-4) << "in place";
    std::set<int> ids;
    for (const auto& c : cs->cosList)
        ids.insert(c->id);
    EXPECT_EQ(ids.size(), 3u) << "every copy has its own id";

    // Ctrl+S saves what the map holds, not the clipboard.
    qx::Input::FeedKey(qx::KeyCode::LeftControl, true);
    // Control is held by raw key feeds around this tap and released afterwards, or it would still
    // count as down for later keys.
    finger.Key(qx::KeyCode::S);
    qx::Input::FeedKey(qx::KeyCode::LeftControl, false);
    engine.Step();
    // Three records are the block, the pasted copy and the duplicate; a saved clipboard would make
    // four.
    EXPECT_EQ(SavedRecords("blank").size(), 3u);
}

TEST_F(EditorScreenTest, DeleteTakesTheSelectionButNeverPointZero) {
    ConstructorObjScr* block = Build(0, {1, 1}, {1, 1});
    ASSERT_NE(block, nullptr);
    Press("Top/Edit");
    finger.Tap({1, 1});
    ASSERT_EQ(ConstructionUIScr::selCos.get(), block);
    Press("Top/Move");
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Move);
    // Entering Move gives the block a path of type 0 and selects its point 0, so the next Delete
    // is aimed at a point and not at the block.
    EXPECT_EQ(block->getMoveType(), 0) << "moving gives a path";
    ASSERT_NE(ConstructionUIScr::selCdos.get(), nullptr);
    EXPECT_EQ(ConstructionUIScr::selCdos->id, 0);
    Press("Top/Delete");
    EXPECT_EQ(cs->cosList.size(), 1u) << "point 0 is not deleted, nor the object";

    Press("EditMenu/Path/addPoint");
    ASSERT_EQ(ConstructionUIScr::selCdos->id, 1);
    finger.Key(qx::KeyCode::RightArrow);
    EXPECT_NEAR(ConstructionUIScr::selCdos->GetPosition().x, 2, 1e-4) << "arrows move the point";
    Press("Top/Delete");
    // Only point 0 is left: a later point can be deleted, and the block stays.
    EXPECT_EQ(block->moveInfo->mpList.size(), 1u);

    // Delete goes to a selected point first, so the point selection is cleared by hand to let the
    // key reach the object.
    ConstructionUIScr::selCdos = nullptr;
    finger.Key(qx::KeyCode::Delete);
    EXPECT_TRUE(cs->cosList.empty());
    EXPECT_EQ(ConstructionUIScr::selCos.get(), nullptr);
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Edit) << "after a delete the editor is in Edit";
}

} // namespace
