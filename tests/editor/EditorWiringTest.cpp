// Logic wired only through the editor's panels and taps, saved, then played: what each block was
// wired to do happens in the level.
#include "EditorScreen.h"

#include "editor/DownParamsParent.h"
#include "editor/IFControllerParam.h"
#include "mapdata/TypeCode.h"
#include "platform/ui/InputField.h"
#include "world/MoveAndBack.h"

#include <filesystem>

namespace {

using EditorWiringTest = EditorScreenTest;

// A trigger on the hero's way fires a position setter that moves a block and an activation setter
// that starts a piston and a shift controller, which pushes a block up.
TEST_F(EditorWiringTest, BlocksWiredInThePanelsActWhenTheSavedMapIsPlayed) {
    Build(4, {-6, -2}, {12, -2});                  // ground
    // Both checkpoints use the same code. Build sees that it is already chosen and does not press
    // the button again, which would unchoose it.
    Build(TypeCode::CHECKPOINT, {-4, -1}, {-4, -1}); // the start
    Build(TypeCode::CHECKPOINT, {11, -1}, {11, -1}); // the finish
    // The trigger shares the row y = -1 with both checkpoints and lies between x = -4 and x = 11,
    // so a run to the right has to cross it.
    ConstructorObjScr* trigger = Place(TypeCode::TRIGGER_BLOCK, {0, -1}, {0, -1});
    ConstructorObjScr* mover = Place(TypeCode::POSITION_SETTER, {2, 1}, {2, 1});
    ConstructorObjScr* starter = Place(TypeCode::ACTIVATION_SETTER, {4, 1}, {4, 1});
    ConstructorObjScr* block = Place(0, {6, 1}, {6, 1});
    ConstructorObjScr* piston = Place(TypeCode::PISTON, {-2, 1}, {-2, 1});
    ConstructorObjScr* shift = Place(TypeCode::SHIFT_CONTROLLER, {3, 1}, {3, 1});
    ConstructorObjScr* pushed = Place(TypeCode::PUSH_BLOCK, {8, 0}, {8, 0});
    ASSERT_TRUE(trigger && mover && starter && block && piston && shift && pushed);

    Select({0, -1});
    ASSERT_TRUE(Widget("Params/Trigger")->activeInHierarchy());
    // The order of the taps matters: the position setter is linked before the activation setter,
    // and the saved record is expected to list their ids in that order.
    Link("Params/Trigger/cat0/add", {{2, 1}, {4, 1}});

    Select({2, 1});
    ASSERT_TRUE(Widget("Params/Setter")->activeInHierarchy());
    // Rows 0 and 1 are the target x and y, checked at the end as the block's position (9, 3).
    TypeRow("Params/Setter", 0, "9");
    TypeRow("Params/Setter", 1, "3");
    Link("Params/Setter/cat/add", {{6, 1}});

    Select({4, 1});
    TypeRow("Params/Setter", 0, "1");
    Link("Params/Setter/cat/add", {{-2, 1}, {3, 1}});

    Select({3, 1});
    ASSERT_TRUE(Widget("Params/Shift")->activeInHierarchy());
    TypeRow("Params/Shift", 0, "2");
    Link("Params/Shift/cat/add", {{8, 0}});

    Press("Top/Save");
    const auto saved = SavedRecords("blank");
    auto has = [&](const std::string& record) { return std::find(saved.begin(), saved.end(), record) != saved.end(); };
    const std::string wired = ";¶;1;1;" + std::to_string(mover->id) + ";" + std::to_string(starter->id) + ";§;§;¶;";
    // The trigger's record is matched by its leading code and its wiring part only, while the
    // position setter's is compared whole. With mover id 4 and block id 6 the latter reads
    // "44;4;2;1;1;1;;¶;9;3;6;¶;".
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const std::string& r) {
        return r.rfind("37;", 0) == 0 && r.find(wired) != std::string::npos;
    })) << testing::PrintToString(saved);
    EXPECT_TRUE(has("44;" + std::to_string(mover->id) + ";2;1;1;1;;¶;9;3;" + std::to_string(block->id) + ";¶;"));

    // Played: the hero runs right through the trigger.
    const std::string blockId = std::to_string(block->id), pistonId = std::to_string(piston->id),
                      pushedId = std::to_string(pushed->id);
    // From here on the editor's pointers are not used. The played objects are looked up by the ids
    // turned into text beforehand.
    SaveLoadMap::PlayMapFile(engine, MapPath("blank").string());
    qx::GameObject* playedBlock = SaveLoadMap::instance->GetObject(blockId);
    qx::GameObject* playedPiston = SaveLoadMap::instance->GetObject(pistonId);
    qx::GameObject* playedPushed = SaveLoadMap::instance->GetObject(pushedId);
    ASSERT_TRUE(playedBlock && playedPiston && playedPushed);
    auto* frame = playedPiston->GetComponent<MoveAndBack>();
    ASSERT_NE(frame, nullptr);
    // The piston must start switched off, or finding it active after the run would prove nothing
    // about the setter.
    EXPECT_FALSE(frame->isActive);
    const qx::Vector3 pushedStart = playedPushed->transform()->position();
    qx::Input::FeedKey(qx::KeyCode::RightArrow, true);
    for (int i = 0; i < 150; ++i)
        engine.Step();
    qx::Input::FeedKey(qx::KeyCode::RightArrow, false);
    engine.Step();
    const qx::GameObject* hero = engine.Find("PlayerGO");
    ASSERT_NE(hero, nullptr);
    // The target is absolute: the block placed at (6, 1) ends at (9, 3), where adding the values
    // to its place would give (15, 4).
    EXPECT_NEAR(playedBlock->transform()->position().x, 9, 1e-3);
    EXPECT_NEAR(playedBlock->transform()->position().y, 3, 1e-3);
    EXPECT_TRUE(frame->isActive) << "the activation setter switched the piston on";
    // Only a clear rise is asked for, not a distance, while x has to hold, so the push must go
    // straight up.
    EXPECT_GT(playedPushed->transform()->position().y, pushedStart.y + 0.05) << "pushed up";
    EXPECT_NEAR(playedPushed->transform()->position().x, pushedStart.x, 0.05);
}

} // namespace
