// Chapter 11, the control floor: the level plays cleanly, its recording wins it and moves the story on,
// the lift opens on arrival, the lever powers the floor (barrier off, gate lifted by its queue), and a
// continue past the lever finds the power on.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"
#include "story/DialogPlace.h"
#include "story/StoryScr.h"
#include "support/ScenePath.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
constexpr int kLevel = 11;
constexpr int kWonBy = 1100; // the recording has reached the finish, the next scene is not loaded yet

// A scene played with a recording of tests/content/inputs/story/ (none when input is null), keeping
// what it earns.
void Play(qx::Engine& engine, const char* scene, const char* input, int steps) {
    HeadlessOptions options;
    options.scene = scene;
    if (input) options.input = (qx::test::TestsDir() / "content" / "inputs" / "story" / input).string();
    options.steps = steps;
    options.saveProgress = true;
    RunHeadless(engine, options);
}

// The chapter played in its own data folder; the engine stays loaded to be looked at.
struct ChapterRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;

    ChapterRun(const char* input, int steps, int continueAt = -1) {
        SaveManager::check_point_ID_when_continue = continueAt;
        Play(engine, "story10", input, steps);
        SaveManager::check_point_ID_when_continue = -1;
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
    qx::GameObject* At(const std::string& path) {
        qx::GameObject* go = FindPath(engine, path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    bool Shown(const std::string& path) {
        qx::GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    float Y(const std::string& path) {
        qx::GameObject* go = At(path);
        return go ? go->transform()->position().y : 0.f;
    }
    void ExpectNoWarning() const {
        for (const auto& line : log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    }
};

// What the lever switches, as the scene names it: unpowered, then powered.
const char* const kUnpowered[] = {"PowerLever/up", "GalleryRail", "Lamps/red0", "Lamps/red2"};
const char* const kPowered[] = {"PowerLever/down", "Lamps/green0", "Lamps/green2"};
constexpr float kGateDown = 5.5f, kGateUp = 13.5f;
} // namespace

TEST(Story10Chapter, PlaysItsOwnMapCleanlyFor600Steps) {
    ChapterRun run(nullptr, 600);
    run.ExpectNoWarning();
    ASSERT_TRUE(StoryScr::instance && GameScr::instance && SaveLoadMap::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
    EXPECT_NE(played.find("maps/story/story10"), std::string::npos) << played;
    EXPECT_EQ(GameScr::instance->checkPointsList.size(), 5u);
    EXPECT_FALSE(run.summary["won"].get<bool>()) << "nobody wins standing still";
    EXPECT_FALSE(run.summary["hero"]["dead"].get<bool>());
}

TEST(Story10Chapter, TheLiftOpensItsCorridorDoorASecondAfterArrival) {
    {
        ChapterRun run(nullptr, 30);
        EXPECT_TRUE(run.Shown("Lift/doorR"));
        EXPECT_FALSE(run.Shown("Lift/openR"));
        EXPECT_TRUE(run.Shown("Lift/lampOn"));
    }
    ChapterRun run(nullptr, 90);
    EXPECT_FALSE(run.Shown("Lift/doorR"));
    EXPECT_TRUE(run.Shown("Lift/openR"));
    EXPECT_TRUE(run.Shown("Lift/doorL")) << "the shaft side stays shut";
    EXPECT_FALSE(run.Shown("Lift/lampOn"));
}

TEST(Story10Chapter, IsWonByItsRecordingAndMovesTheStoryOn) {
    {
        ChapterRun run("story10-win.txt", kWonBy);
        run.ExpectNoWarning();
        ASSERT_TRUE(GameScr::instance);
        EXPECT_TRUE(run.summary["won"].get<bool>());
        EXPECT_EQ(run.summary["deaths"], 0);
        EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
        int level = 0, stage = -1;
        SaveManager::LoadNowStoryStageAndCP(level, stage, false);
        EXPECT_EQ(level, kLevel + 1) << "continues at the next chapter";
        EXPECT_EQ(stage, 0);
    }
    // A moment later the next chapter's scene has taken over (the menu, until that chapter is made).
    ChapterRun run("story10-win.txt", kWonBy + 120);
    run.ExpectNoWarning();
    EXPECT_EQ(run.engine.ActiveSceneName(), MenuScr::SceneExists("story11") ? "story11" : "Menu");
}

TEST(Story10Chapter, TheLeverSwitchesThePowerOnAndTheGateRisesOnItsQueue) {
    {
        // On the gallery, just short of the lever: nothing has power yet.
        ChapterRun run("story10-gallery.txt", 540);
        EXPECT_EQ(run.summary["deaths"], 0);
        EXPECT_GT(run.summary["hero"]["position"][1].get<double>(), 6) << "up on the gallery";
        for (const char* o : kUnpowered) EXPECT_TRUE(run.Shown(o)) << o;
        for (const char* o : kPowered) EXPECT_FALSE(run.Shown(o)) << o;
        EXPECT_NEAR(run.Y("Gate"), kGateDown, 1e-3f);
        EXPECT_GT(run.summary["hero"]["position"][0].get<double>(), 48) << "and the rail holds it there";
        EXPECT_LT(run.summary["hero"]["position"][0].get<double>(), 54);
    }
    {
        // Through the lever: the power is on and the gate is on its way up.
        ChapterRun run("story10-win.txt", 600);
        for (const char* o : kUnpowered) EXPECT_FALSE(run.Shown(o)) << o;
        for (const char* o : kPowered) EXPECT_TRUE(run.Shown(o)) << o;
        EXPECT_GT(run.Y("Gate"), kGateDown + 0.1f);
        EXPECT_LT(run.Y("Gate"), kGateUp - 0.1f);
    }
    ChapterRun run("story10-win.txt", 900);
    EXPECT_NEAR(run.Y("Gate"), kGateUp, 1e-3f) << "and it stops in the roof";
    EXPECT_GT(run.summary["hero"]["position"][0].get<double>(), 70) << "the hero went under it";
}

TEST(Story10Chapter, AContinueInThePocketFindsThePowerOnAndTheGateUp) {
    {
        ChapterRun run(nullptr, 5, 2);
        ASSERT_TRUE(GameScr::instance);
        EXPECT_EQ(GameScr::instance->stage, 2);
        EXPECT_NEAR(run.summary["hero"]["position"][0].get<double>(), 58, 0.5) << "in the pocket";
        for (const char* o : kUnpowered) EXPECT_FALSE(run.Shown(o)) << o;
        for (const char* o : kPowered) EXPECT_TRUE(run.Shown(o)) << o;
        EXPECT_FALSE(run.Shown("Gate"));
        EXPECT_TRUE(run.Shown("GateUp"));
    }
    // Continued before the lever, the floor is still dark.
    ChapterRun run(nullptr, 5, 1);
    for (const char* o : kUnpowered) EXPECT_TRUE(run.Shown(o)) << o;
    EXPECT_TRUE(run.Shown("Gate"));
    EXPECT_FALSE(run.Shown("GateUp"));
}

TEST(Story10Chapter, TheTerminalSpeaksWhileTheHeroStandsAtIt) {
    ChapterRun run("story10-terminal.txt", 420);
    const Dialog* dialog = run.engine.FindObjectOfType<Dialog>(true);
    ASSERT_TRUE(dialog && dialog->text);
    EXPECT_TRUE(dialog->isShow());
    EXPECT_EQ(dynamic_cast<DialogPlace*>(dialog->GetDialog()), run.engine.Find("Terminal")->GetComponent<DialogPlace>());
    EXPECT_EQ(dialog->text->text, qx::Localization::GetText("story10_terminal_0"));
}

TEST(Story10Chapter, AfterARestartTheMenusContinueOpensThePocketWithThePowerOn) {
    TempDataFolder data;
    {
        // Down in the pocket past the lever: the place saved is this chapter's third flag.
        qx::Engine engine;
        Play(engine, "story10", "story10-win.txt", 660);
        int level = 0, stage = -1;
        SaveManager::LoadNowStoryStageAndCP(level, stage, false);
        EXPECT_EQ(level, kLevel);
        EXPECT_EQ(stage, 2);
    }
    qx::PlayerPrefs::Reload(); // what the next start of the program reads
    qx::Engine engine;
    Play(engine, "Menu", "menu-continue.txt", 80);
    ASSERT_EQ(engine.ActiveSceneName(), "story10");
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->stage, 2);
    for (const char* o : kPowered) {
        qx::GameObject* go = FindPath(engine, o);
        ASSERT_NE(go, nullptr) << o;
        EXPECT_TRUE(go->activeInHierarchy()) << o;
    }
    EXPECT_FALSE(FindPath(engine, "Gate")->activeSelf());
    EXPECT_TRUE(FindPath(engine, "GateUp")->activeSelf());
}
