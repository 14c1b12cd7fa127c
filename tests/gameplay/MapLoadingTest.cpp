/*
 * Steps the loading panel frame by frame from a map file in a temporary folder to the scene that
 * plays it, and checks that a file which cannot be loaded leaves the panel up with a message. A
 * last test covers labels that show or hide by mode and role, and a text filled in from a string.
 */
#include <gtest/gtest.h>

#include "gameplay/GameScr.h"
#include "gameplay/MapLoadingScr.h"
#include "gameplay/PUNShow.h"
#include "gameplay/TakeText.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

class MapLoadingTest : public ::testing::Test {
protected:
    // Looked up at each use instead of being kept, because Open changes the scene.
    MapLoadingScr* Panel() { return engine.FindObjectOfType<MapLoadingScr>(); }
    TempDataFolder data;
    qx::LogCapture log;
    // Declared last, so it is destroyed first, while the log capture and the data folder still
    // exist.
    qx::Engine engine;
};

TEST_F(MapLoadingTest, ThePanelFillsItsBarStageByStageAndThenPlaysTheMap) {
    const auto file = data.path / "first.qxmap";
    ASSERT_TRUE(
        qx::Storage::WriteFileAtomic(file, std::string("2;1;1;808080FF;15;;;;;1;0;\n2;1;0;0;1;1;;\n")));
    MapLoadingScr::Open(engine, file.string());
    ASSERT_EQ(engine.ActiveSceneName(), "Loading");
    std::vector<float> seen;
    // Progress is read before each Step, as the panel is gone once the scene changes. The limit of
    // six makes a load that never finishes fail the checks below instead of hanging the run.
    for (int i = 0; i < 6 && engine.ActiveSceneName() == "Loading"; ++i) {
        seen.push_back(Panel()->Progress());
        engine.Step();
    }
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i], seen[i - 1]) << "stage " << i;
    EXPECT_EQ(engine.ActiveSceneName(), "LoadMap");
    engine.Step();
    ASSERT_NE(GameScr::instance, nullptr);
    EXPECT_EQ(GameScr::instance->checkPointsList.size(), 1u);
}

TEST_F(MapLoadingTest, AFileThatIsNoMapStaysOnThePanelWithTheReason) {
    const auto file = data.path / "broken.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, std::string("\x89QXMapnot a zip")));
    // One path exists but holds no usable map, the other does not exist; both must end in the same
    // state, with the path in the message.
    for (const auto& path : {file, data.path / "missing.qxmap"}) {
        MapLoadingScr::Open(engine, path.string());
        engine.RunFrames(6);
        EXPECT_EQ(engine.ActiveSceneName(), "Loading");
        MapLoadingScr* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->Progress(), 0.f);
        EXPECT_NE(panel->status->text.find(path.string()), std::string::npos) << panel->status->text;
    }
    EXPECT_TRUE(log.Contains("map loading: cannot read"));
}

TEST_F(MapLoadingTest, ModeAndRoleLabelsOfflineFollowTheirMasterFlag) {
    // Offline play counts as the master's: forMaster decides, whatever the mode asked for.
    const std::pair<int, bool> rows[] = {{-1, true}, {-1, false}, {1, true}, {0, false}};
    for (auto [mode, master] : rows) {
        qx::GameObject* go = engine.CreateGameObject("label");
        // Inactive while forMode and forMaster are set, since the label decides on waking whether
        // to show itself.
        go->SetActive(false);
        auto* show = go->AddComponent<PUNShow>();
        show->forMode = mode;
        show->forMaster = master;
        go->SetActive(true);
        EXPECT_EQ(go->activeSelf(), master) << mode;
    }
    qx::GameObject* go = engine.CreateGameObject("name");
    auto* take = go->AddComponent<TakeText>();
    take->txt = go->AddComponent<qx::Text>();
    take->mode = 1;
    take->str = "Welcome";
    engine.Step();
    EXPECT_EQ(take->txt->text, "Welcome");
}
