// The opening chapters, "story0" and "story1": each plays cleanly with its guide robot, is won by a
// recorded run that moves the saved place on, and the menu starts the story, and continues it after
// the program started again, at the place saved last.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/Headless.h"
#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "story/DialogPlace.h"
#include "story/HistorianBot.h"
#include "story/StoryScr.h"
#include "support/ScenePath.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"
#include "world/CheckPointScr.h"

using qx::PlayerPrefs;

namespace {
struct Chapter {
    const char* scene;
    int level;
    int checkpoints;
    int winSteps; // enough for the recording to reach the finish and the next chapter to load
    const char* next;
};
const Chapter kChapters[] = {{"story0", 1, 3, 1220, "story1"}, {"story1", 2, 4, 840, "story2"}};

std::string Input(const std::string& name) {
    return (qx::test::TestsDir() / "content" / "inputs" / "story" / name).string();
}

// One run of the program: a fresh engine over the given data folder, from a scene with an input.
nlohmann::json Play(qx::Engine& engine, const std::string& scene, const std::string& input, int steps) {
    HeadlessOptions options;
    options.scene = scene;
    if (!input.empty()) options.input = Input(input);
    options.steps = steps;
    options.saveProgress = true;
    return RunHeadless(engine, options);
}

int Pref(const char* key) {
    return PlayerPrefs::GetInt(key, -100);
}

float HeroX() {
    PlayerGOscr* p = PlayerGOscr::instance.get();
    return p && p->hs ? p->hs->getPos().x : -1000.f;
}
} // namespace

TEST(StoryOpening, EachChapterPlaysCleanlyWithItsGuideFor600Steps) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        TempDataFolder data;
        qx::LogCapture log;
        qx::Engine engine;
        Play(engine, c.scene, "", 600);
        for (const auto& line : log.Lines())
            EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        ASSERT_TRUE(StoryScr::instance && GameScr::instance);
        EXPECT_EQ(StoryScr::instance->level, c.level);
        EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);
        EXPECT_EQ(GameScr::instance->levelName, c.scene);
        EXPECT_EQ(static_cast<int>(GameScr::instance->getCPS().size()), c.checkpoints);
        // Every guide has its lines from the tables, in both languages' files.
        const std::vector<HistorianBot*> guides = engine.FindObjectsOfType<HistorianBot>(true);
        EXPECT_EQ(guides.size(), 2u);
        for (HistorianBot* g : guides)
            for (const std::string& line : g->text) {
                EXPECT_EQ(line.find("historian_"), std::string::npos) << "an untranslated key: " << line;
                EXPECT_FALSE(line.empty());
            }
    }
}

TEST(StoryOpening, EachChapterIsWonByItsRecordingAndTheNextOneFollows) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        TempDataFolder data;
        qx::Engine engine;
        PlayerPrefs::SetInt("Max_story_stage", 0);
        const nlohmann::json summary = Play(engine, c.scene, std::string(c.scene) + "-win.txt", c.winSteps);
        EXPECT_EQ(Pref("Max_story_stage"), c.level) << "the chapter is completed";
        EXPECT_EQ(Pref("now_story_level"), c.level + 1) << "continue goes to the next chapter";
        EXPECT_EQ(Pref("now_cp_id"), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("story_star" + std::to_string(c.level), 0), 1)
            << "the run takes the star";
        // The next chapter's scene, or the menu while that chapter is not made.
        const std::string next = engine.ActiveSceneName();
        EXPECT_TRUE(next == c.next || next == "Menu") << next;
    }
}

TEST(StoryOpening, TheMenuStartsTheStoryAndContinuesItAfterARestartWhereItWasSaved) {
    TempDataFolder data;
    {
        // The first start of the story plays chapter 0, and its win brings chapter 1.
        qx::Engine engine;
        const nlohmann::json summary = Play(engine, "Menu", "menu-chapter0.txt", 1280);
        EXPECT_EQ(engine.ActiveSceneName(), "story1");
        EXPECT_EQ(summary["gameState"], "Story");
        EXPECT_EQ(Pref("Max_story_stage"), 1);
        EXPECT_EQ(Pref("now_story_level"), 2);
        EXPECT_EQ(Pref("now_cp_id"), 0);
    }
    PlayerPrefs::Reload(); // what the next start of the program reads
    {
        // Continue: chapter 1 from its first checkpoint; the run goes on to the next flag.
        qx::Engine engine;
        Play(engine, "Menu", "menu-continue-to-flag.txt", 260);
        ASSERT_EQ(engine.ActiveSceneName(), "story1");
        ASSERT_TRUE(GameScr::instance && GameScr::instance->CheckPoint(1));
        EXPECT_EQ(Pref("now_story_level"), 2);
        EXPECT_EQ(Pref("now_cp_id"), 1) << "the first flag after the start saved its place";
    }
    PlayerPrefs::Reload();
    {
        qx::Engine engine;
        Play(engine, "Menu", "menu-continue.txt", 80);
        ASSERT_EQ(engine.ActiveSceneName(), "story1");
        ASSERT_TRUE(GameScr::instance && StoryScr::instance);
        EXPECT_EQ(GameScr::instance->stage, 1);
        EXPECT_EQ(StoryScr::instance->stage, 1);
        EXPECT_NEAR(HeroX(), GameScr::instance->CheckPoint(1)->getPos().x, 0.5f)
            << "the hero starts at that flag";
    }
}

namespace {
// Chapter 2 played in the given data folder, from its start or continued from a stage.
struct StreamRun {
    qx::Engine engine;
    StreamRun(const std::string& input, int steps, int continueAt = -1) {
        SaveManager::check_point_ID_when_continue = continueAt;
        Play(engine, "story1", input, steps);
        SaveManager::check_point_ID_when_continue = -1;
    }
    bool Shown(const std::string& path) {
        qx::GameObject* go = FindPath(engine, path);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
    std::string Lamps() {
        std::string lit;
        for (int i = 0; i < 6; ++i) lit += Shown("Lantern" + std::to_string(i) + "/lit") ? '1' : '0';
        return lit;
    }
};
} // namespace

TEST(StoryOpening, TheStreamsSluiceOpensAtItsPlateAndAContinuePastItFindsItOpen) {
    TempDataFolder data;
    struct Row {
        const char* input;
        int steps, continueAt;
        bool open;
    };
    const Row rows[] = {
        {"story1-win.txt", 300, -1, false}, // short of the plate
        {"story1-win.txt", 380, -1, true},  // over it
        {"", 5, 2, true},                   // continued at the flag past the plate
        {"", 5, 1, false},                  // continued before it
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.steps << " continued at " << row.continueAt);
        StreamRun run(row.input, row.steps, row.continueAt);
        EXPECT_EQ(run.Shown("SluiceGate"), !row.open);
        EXPECT_EQ(run.Shown("SluiceOpen"), row.open);
        EXPECT_EQ(run.Shown("SluicePlate/down"), row.open);
    }
}

TEST(StoryOpening, TheStreamsLampsStayLitAcrossAContinueAndNotIntoAFreshStart) {
    TempDataFolder data;
    {
        // Past the second flag and the lamp just beyond it; the flag kept the three lit before it.
        StreamRun run("story1-win.txt", 430);
        EXPECT_EQ(run.Lamps(), "111100");
        EXPECT_EQ(Pref("now_cp_id"), 2);
        EXPECT_EQ(PlayerPrefs::GetString("now_story_level_stuff_data", ""), "111000");
    }
    PlayerPrefs::Reload();
    {
        StreamRun run("", 5, 2);
        EXPECT_EQ(run.Lamps(), "111000") << "a continue brings them back";
    }
    PlayerPrefs::Reload();
    StreamRun fresh("", 5);
    EXPECT_EQ(fresh.Lamps(), "000000") << "a new start of the chapter begins dark";
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->stage, 0);
}

TEST(StoryOpening, TheRockThatFellBehindTheHeroIsClearedWhenTheHeroComesBackToThatFlag) {
    TempDataFolder data;
    {
        StreamRun run("story1-win.txt", 520);
        EXPECT_TRUE(run.Shown("Spawned/rock")) << "the bank dropped it behind the hero";
        EXPECT_LT(FindPath(run.engine, "Spawned/rock")->transform()->position().y, 1.5f) << "onto the path";
    }
    // Into the last pit: the hero comes back at the second flag, and the rock beside it is gone.
    StreamRun run("story1-fall.txt", 720);
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->Summary()["deaths"], 1);
    EXPECT_NEAR(HeroX(), 46, 0.5f);
    EXPECT_EQ(FindPath(run.engine, "Spawned/rock"), nullptr);
}

TEST(StoryOpening, TheStreamsOldNoticeSpeaksWhileTheHeroStandsAtIt) {
    TempDataFolder data;
    StreamRun run("story1-notice.txt", 140);
    const Dialog* dialog = run.engine.FindObjectOfType<Dialog>(true);
    ASSERT_TRUE(dialog && dialog->text);
    EXPECT_TRUE(dialog->isShow());
    qx::GameObject* sign = FindPath(run.engine, "Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(dynamic_cast<DialogPlace*>(dialog->GetDialog()), sign->GetComponent<DialogPlace>());
    EXPECT_EQ(dialog->text->text, qx::Localization::GetText("story1_sign_0"));
}
