// The late story chapters as levels: each scene loads its map and runs cleanly, and each is won by a
// recorded run (the last one by its ending, which opens the menu on the floor browser's lift).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/InputScript.h"
#include "foundation/MyConst.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/Log.h"
#include "story/HistorianBot.h"
#include "story/StoryScr.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
struct Chapter {
    const char* scene;
    int level;       // the chapter controller's number
    int winSteps;    // enough for the recording to end the chapter
};
const Chapter kChapters[] = {{"story16", 17, 1400}, {"story17", 18, 1100}, {"story18", 19, 900}, {"story20", 21, 3200}};

// One chapter scene played in its own data folder; the engine stays loaded to be looked at.
struct ChapterRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;

    ChapterRun(const std::string& scene, const std::string& input, int steps) {
        HeadlessOptions options;
        options.scene = scene;
        if (!input.empty()) options.input = (qx::test::TestsDir() / "content" / "inputs" / input).string();
        options.steps = steps;
        options.saveProgress = true;
        summary = RunHeadless(engine, options);
    }
    ~ChapterRun() { MyConst::gameState = GameState::Menu; }
};
} // namespace

TEST(StoryLateChapters, EachLoadsItsMapAndRuns600StepsCleanly) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c.scene, "", 600);
        for (const auto& line : run.log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        EXPECT_EQ(run.engine.ActiveSceneName(), c.scene);
        ASSERT_TRUE(StoryScr::instance && GameScr::instance && SaveLoadMap::instance);
        EXPECT_EQ(StoryScr::instance->level, c.level);
        EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);
        const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
        EXPECT_NE(played.find(std::string("maps/story/") + c.scene), std::string::npos) << played;
        const nlohmann::json level = GameScr::instance->Summary();
        EXPECT_FALSE(level["won"].get<bool>()) << "nobody wins standing still";
        EXPECT_FALSE(level["hero"]["dead"].get<bool>());
    }
}

TEST(StoryLateChapters, EachIsWonByItsRecording) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c.scene, std::string(c.scene) + "-win.txt", c.winSteps);
        EXPECT_EQ(SaveManager::GetStoryMaxLevel(), c.level) << "the chapter counts as done";
        EXPECT_NE(run.engine.ActiveSceneName(), c.scene) << "and the story went on";
    }
}

TEST(StoryLateChapters, BothWaysOutOfTheLastChapterOpenTheMenuOnTheLift) {
    struct Row {
        const char* input;
        int steps;
        int maxLevel;  // the true ending counts the last chapter as done; the fall does not
    };
    for (const Row& row : {Row{"story20-win.txt", 3200, 21}, Row{"story20-lift.txt", 600, 0}}) {
        SCOPED_TRACE(row.input);
        const ChapterRun run("story20", row.input, row.steps);
        EXPECT_EQ(run.engine.ActiveSceneName(), "Menu");
        ASSERT_TRUE(run.summary.contains("window"));
        EXPECT_EQ(run.summary["window"], "lift") << "the floor browser's entry";
        ASSERT_TRUE(MenuScr::instance && MenuScr::instance->lift);
        EXPECT_TRUE(MenuScr::instance->lift->activeSelf());
        EXPECT_EQ(SaveManager::GetStoryMaxLevel(), row.maxLevel);
    }
}

TEST(StoryLateChapters, TheInterfaceFadesAwayWhileTheHeroTakesItsFinalForm) {
    // The winning run up to the spider's place; then the ending plays by itself.
    ChapterRun run("story20", "story20-win.txt", 700);
    auto root = [&](std::string_view name) -> qx::GameObject* {  // shown or hidden
        for (qx::Transform* r : run.engine.Roots())
            if (r->gameObject()->name == name) return r->gameObject();
        return nullptr;
    };
    qx::GameObject* ui = root("GameUI");
    qx::GameObject* figure = root("FinalFigure");
    ASSERT_TRUE(ui && figure);
    auto* group = ui->GetComponent<qx::CanvasGroup>();
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->alpha, 1) << "whole before the ending";
    for (int i = 0; i < 60 * 30 && !figure->activeSelf(); ++i) run.engine.Step();
    ASSERT_TRUE(figure->activeSelf()) << "the hero never took its final form";
    int waited = 0;
    // A slow fade: seen at a few moments, always fainter, gone at the end.
    float last = 1;
    for (int second : {2, 6, 12}) {
        while (waited < second * 60) {
            run.engine.Step();
            ++waited;
        }
        SCOPED_TRACE(second);
        ASSERT_TRUE(ui->activeSelf());
        EXPECT_LT(group->alpha, last);
        EXPECT_GT(group->alpha, 0);
        last = group->alpha;
    }
    for (int i = 0; i < 60 * 12 && ui->activeSelf(); ++i) run.engine.Step();
    EXPECT_FALSE(ui->activeSelf()) << "the faded interface is hidden";
}

TEST(StoryLateChapters, TheGuideRobotTalksOnTheWayThroughEachChapter) {
    struct Row {
        const char* scene;
        int steps;
        size_t guides;  // each carries the story on at its place
    };
    const Row rows[] = {{"story16", 1400, 2}, {"story17", 1100, 1}, {"story18", 900, 2}, {"story19", 1500, 1},
                        {"story20", 1900, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.scene);
        TempDataFolder data;
        qx::LogCapture log;
        qx::Engine engine;
        qx::Random::Seed(1);
        qx::Input::Reset();
        engine.LoadSceneNow(row.scene);
        std::vector<std::string> firstLines;  // kept: the guides go with the chapter when it is won
        for (HistorianBot* g : engine.FindObjectsOfType<HistorianBot>(true)) {
            ASSERT_FALSE(g->text.empty());
            firstLines.push_back(g->text[0]);
            for (const std::string& line : g->text) {
                EXPECT_EQ(line.find("historian_"), std::string::npos) << "an untranslated key: " << line;
                EXPECT_FALSE(line.empty());
            }
        }
        ASSERT_EQ(firstLines.size(), row.guides);
        // The winning run walks past every guide: each one's first line comes up in the dialog box.
        InputScript script = InputScript::Load(
            (qx::test::TestsDir() / "content" / "inputs" / (std::string(row.scene) + "-win.txt")).string());
        std::set<std::string> shown;
        for (int f = 0; f < row.steps && engine.ActiveSceneName() == row.scene; ++f) {
            script.Feed(f);
            engine.Step();
            if (engine.ActiveSceneName() != row.scene || !GameUIScr::instance) continue;
            Dialog* box = GameUIScr::instance->GetDialog();
            if (box && box->isShow() && box->text) shown.insert(box->text->text);
        }
        for (const std::string& line : firstLines) EXPECT_TRUE(shown.count(line)) << "never said: " << line;
        MyConst::gameState = GameState::Menu;
    }
}
