// A level made in the editor by taps, keys and drags: saved, opened again, test-played from the
// editor and back to the same view, and played to the win with a recorded input script.
#include "EditorScreen.h"

#include "app/Headless.h"
#include "editor/ConMoveScr.h"
#include "editor/TestSceneScr.h"
#include "gameplay/GameScr.h"
#include "mapdata/TypeCode.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using EditorEndToEndTest = EditorScreenTest;

TEST_F(EditorEndToEndTest, ALevelBuiltByInputSavesReloadsAndPlaysToTheWin) {
    Build(4, {-3, -1}, {7, -1});                 // ground
    Build(TypeCode::CHECKPOINT, {0, 0}, {0, 0}); // the start
    Build(6, {3, 0}, {3, 0});                    // a coin on the way
    Build(TypeCode::CHECKPOINT, {6, 0}, {6, 0}); // the last checkpoint is the finish
    ConstructorObjScr* mover = Build(0, {1, 3}, {2, 3});
    ASSERT_NE(mover, nullptr);
    ASSERT_EQ(cs->cosList.size(), 5u);

    // The mover gets a path: select it, the move tool, one more point three steps to the right.
    Press("Top/Edit");
    finger.Tap({1.5f, 3});
    ASSERT_EQ(ConstructionUIScr::selCos.get(), mover);
    Press("Top/Move");
    Press("EditMenu/Path/addPoint");
    for (int i = 0; i < 3; ++i)
        finger.Key(qx::KeyCode::RightArrow);
    ASSERT_EQ(mover->moveInfo->mpList.size(), 2u);

    // The view moves before the save, by a finger in the free camera.
    Press("Top/FreeCam");
    finger.Down({0, 0});
    finger.Move({-1, 0});
    finger.Up({-1, 0});
    Press("Top/FreeCam");
    const qx::Vector3 view = qx::Camera::main()->transform()->position();
    ASSERT_NEAR(view.x, 1, 0.05);

    Press("Top/Save");
    std::vector<std::string> saved = SavedRecords("blank");
    ASSERT_EQ(saved.size(), 5u);
    std::vector<int> types;
    for (const auto& line : saved)
        types.push_back(std::stoi(line));
    EXPECT_EQ(types, (std::vector<int>{4, 2, 6, 2, 0}));
    EXPECT_NE(std::find(saved.begin(), saved.end(), "0;4;1.5;3;2;1;;M;0;5;1.5;3;4.5;3;M;"), saved.end())
        << testing::PrintToString(saved);

    // Opened again, the map holds the same records.
    Open("blank");
    std::vector<std::string> reread;
    for (const auto& c : ConstructionScr::instance->cosList)
        reread.push_back(c->getInfo());
    std::sort(reread.begin(), reread.end());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(reread, saved);

    // Test play from the editor, and back to the same view.
    engine.Step();
    ui = ConstructionUIScr::instance.get();
    Press("Top/Test");
    engine.Step();
    ASSERT_EQ(engine.ActiveSceneName(), "TestMap");
    ASSERT_NE(GameScr::instance, nullptr);
    EXPECT_EQ(SaveLoadMap::instance->WorldList().size(), 5u);
    qx::GameObject* back = engine.Find("TestUI");
    ASSERT_NE(back, nullptr);
    Press(back->transform()->Find("Edit")->gameObject());
    engine.Step();
    ASSERT_EQ(engine.ActiveSceneName(), "Constructor");
    while (SaveLoadMap::instance->Loading())
        engine.Step();
    engine.Step();
    EXPECT_EQ(ConstructionScr::instance->cosList.size(), 5u);
    EXPECT_NEAR(qx::Camera::main()->transform()->position().x, view.x, 0.01);
    EXPECT_NEAR(qx::Camera::main()->transform()->position().y, view.y, 0.01);

    // The saved map plays to the win: run right.
    const std::filesystem::path script = data.path / "run-right.txt";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(script, "0 down RightArrow\n"));
    HeadlessOptions options;
    options.map = MapPath("blank").string();
    options.input = script.string();
    options.steps = 600;
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["level"]["won"], true) << summary.dump();
    EXPECT_EQ(summary["level"]["coins"], 1);
    EXPECT_EQ(summary["level"]["deaths"], 0);
}

TEST_F(EditorEndToEndTest, RenamingSwitchesOnlyAfterTheFileHasTheNewName) {
    Press("Top/Save");
    ASSERT_TRUE(std::filesystem::exists(MapPath("blank")));
    EXPECT_FALSE(cs->ChangeName("../outside"));
    EXPECT_EQ(ConstructionScr::loadMap, "blank");
    WriteMap("taken", Lines({kHeader}));
    EXPECT_FALSE(cs->ChangeName("taken")) << "an existing map is not overwritten";
    EXPECT_EQ(ConstructionScr::loadMap, "blank");
    EXPECT_EQ(SaveLoadMap::loadMap, "blank");
    EXPECT_TRUE(cs->ChangeName("renamed"));
    EXPECT_EQ(ConstructionScr::loadMap, "renamed");
    EXPECT_EQ(SaveLoadMap::loadMap, "renamed");
    EXPECT_TRUE(std::filesystem::exists(MapPath("renamed")));
    EXPECT_FALSE(std::filesystem::exists(MapPath("blank")));
}

} // namespace
