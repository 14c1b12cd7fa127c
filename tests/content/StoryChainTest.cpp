// The whole story as one road: every chapter the build lists is played by its winning recording in a
// fresh data folder, and its win must hand the player on: the next chapter saved at its start and its
// scene loaded, and after the last chapter the menu on the floor browser's lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MyConst.h"
#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "menus/LevelSceen.h"
#include "menus/MenuScr.h"
#include "menus/StoryButtonLevelScr.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "world/CheckPointScr.h"
#include "support/ChapterAtRun.h"
#include "support/TestsDir.h"

using qx::PlayerPrefs;

namespace {
// The build order's story chapters, in order, with their indices ("story" + N).
struct Listed {
    std::string scene;
    int index;
};
std::vector<Listed> ListedChapters() {
    std::vector<Listed> out;
    for (const std::string& s : qx::Engine::BuildOrder()) {
        if (s.rfind("story", 0) != 0 || s.size() == 5) continue;
        const std::string digits = s.substr(5);
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        out.push_back({s, std::stoi(digits)});
    }
    return out;
}

// The chapter's winning recording, kept beside the other chapters' or in the story folder.
std::filesystem::path WinRecording(const std::string& scene) {
    const auto inputs = qx::test::TestsDir() / "content" / "inputs";
    for (const auto& p : {inputs / "story" / (scene + "-win.txt"), inputs / (scene + "-win.txt")})
        if (std::filesystem::exists(p)) return p;
    return {};
}

// The step of a recording's last line ("STEP down|up|... KEY"), -1 for an empty one.
int LastStep(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    int last = -1;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int step = 0;
        if (words >> step) last = std::max(last, step);
    }
    return last;
}

// Long enough for any chapter's finish, its transition and the ending's own scenes after the input.
constexpr int kAfterInputSteps = 60 * 60;
// Frames the next scene gets to start before it is looked at.
constexpr int kSettleSteps = 30;

// One chapter won by its recording; `next` is the chapter listed after it, empty for the last.
void PlayChapterThrough(const Listed& c, const std::string& next) {
    const std::filesystem::path recording = WinRecording(c.scene);
    ASSERT_FALSE(recording.empty()) << "a made chapter without a winning recording";
    const int last = LastStep(recording);
    ASSERT_GT(last, 0) << recording;

    const int level = c.index + 1;
    PlayerPrefs::SetInt("Max_story_stage", 0);
    ChapterAtRun run(c.scene, recording.string(), last + 1);
    ASSERT_EQ(run.engine.ActiveSceneName(), c.scene) << "the chapter ended before its recording did";
    ASSERT_TRUE(StoryScr::instance && GameScr::instance);
    EXPECT_EQ(StoryScr::instance->level, level);
    EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);

    int waited = 0;
    while (run.engine.ActiveSceneName() == c.scene && waited < kAfterInputSteps) {
        run.engine.Step();
        ++waited;
    }
    ASSERT_NE(run.engine.ActiveSceneName(), c.scene) << "the recording does not win the chapter";
    run.engine.RunFrames(kSettleSteps);
    run.ExpectNoWarnings();
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), level) << "the chapter counts as done";

    if (next.empty()) {
        // The ending returns to the menu on the floor browser's lift.
        EXPECT_EQ(run.engine.ActiveSceneName(), "Menu");
        ASSERT_TRUE(MenuScr::instance && MenuScr::instance->lift);
        EXPECT_TRUE(MenuScr::instance->lift->activeInHierarchy()) << "the lift is not open";
        return;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("now_story_level", -1), level + 1) << "continue goes to the next chapter";
    EXPECT_EQ(PlayerPrefs::GetInt("now_cp_id", -1), 0) << "from its start";
    if (!MenuScr::SceneExists(next)) {
        EXPECT_EQ(run.engine.ActiveSceneName(), "Menu") << "the chapter after is not made";
        return;
    }
    ASSERT_EQ(run.engine.ActiveSceneName(), next);
    ASSERT_TRUE(StoryScr::instance && GameScr::instance) << "the next chapter did not start";
    EXPECT_EQ(StoryScr::instance->level, level + 1);
    EXPECT_EQ(GameScr::instance->stage, 0) << "the next chapter starts at its beginning";
}
} // namespace

TEST(StoryChain, EachListedChapterIsWonByItsRecordingAndHandsThePlayerToTheNext) {
    const std::vector<Listed> chapters = ListedChapters();
    ASSERT_FALSE(chapters.empty()) << "the build lists no story chapter";
    int played = 0;
    for (size_t i = 0; i < chapters.size(); ++i) {
        const Listed& c = chapters[i];
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(c.index, chapters[0].index + static_cast<int>(i)) << "the chapters stand in build order";
        if (!MenuScr::SceneExists(c.scene)) {
            std::cout << "[ skipped  ] " << c.scene << ": listed, its scene is being made\n";
            continue;
        }
        PlayChapterThrough(c, i + 1 < chapters.size() ? chapters[i + 1].scene : std::string());
        MyConst::gameState = GameState::Menu; // the next run starts like a program that just began
        ++played;
    }
    EXPECT_GT(played, 0);
}

namespace {
// A save that has completed chapter levels up to `reached` and stands at a checkpoint of a chapter.
void WriteSave(int reached, int nowLevel, int cp) {
    PlayerPrefs::SetInt("Max_story_stage", reached);
    PlayerPrefs::SetInt("now_story_level", nowLevel);
    PlayerPrefs::SetInt("now_cp_id", cp);
}

// The menu played by a few clicks; the engine stays loaded for a look at what it shows or started.
struct MenuRun {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    MenuRun(int reached, int nowLevel, int cp, const std::string& clicks, int steps) {
        WriteSave(reached, nowLevel, cp);
        const std::string input = (data.path / "menu.txt").string();
        std::ofstream(input) << clicks;
        HeadlessOptions options;
        options.scene = "Menu";
        options.input = input;
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
    }
    ~MenuRun() {
        MyConst::gameState = GameState::Menu;
        SaveManager::check_point_ID_when_continue = -1;
    }
};

bool Made(int index) {
    return MenuScr::SceneExists("story" + std::to_string(index));
}
} // namespace

TEST(StoryChain, TheStoryWindowShowsEachMadeChapterNumberedAndOpenOnceReached) {
    const std::vector<Listed> chapters = ListedChapters();
    ASSERT_FALSE(chapters.empty());
    for (const int reached : {1, 4, 12, chapters.back().index - 1, chapters.back().index}) {
        SCOPED_TRACE("reached " + std::to_string(reached));
        MenuRun run(reached, reached + 1, 2, "5 click story\n", 20);
        ASSERT_EQ(run.engine.ActiveSceneName(), "Menu");
        ASSERT_TRUE(MenuScr::instance && MenuScr::instance->story);
        ASSERT_TRUE(MenuScr::instance->story->activeInHierarchy()) << "the story window is open";
        std::map<int, StoryButtonLevelScr*> buttons;
        for (StoryButtonLevelScr* b : MenuScr::instance->story->GetComponentsInChildren<StoryButtonLevelScr>(true))
            EXPECT_TRUE(buttons.emplace(b->id, b).second) << "two buttons for chapter " << b->id;
        for (const Listed& c : chapters) {
            SCOPED_TRACE(c.scene);
            if (!Made(c.index)) continue;
            const auto found = buttons.find(c.index);
            ASSERT_NE(found, buttons.end()) << "a made chapter has no button in the story window";
            StoryButtonLevelScr& b = *found->second;
            EXPECT_TRUE(b.gameObject()->activeInHierarchy());
            ASSERT_TRUE(b.Label());
            EXPECT_EQ(b.Label()->text, std::to_string(c.index + 1)) << "players count chapters from 1";
            auto* button = b.GetComponent<qx::Button>();
            ASSERT_TRUE(button);
            EXPECT_EQ(button->interactable, c.index <= reached);
            EXPECT_EQ(b.Label()->color == button->disabledColor, c.index > reached) << "a locked chapter looks it";
        }
        // A button whose chapter is not made cannot be pressed, however far the save has come.
        for (const auto& [id, b] : buttons) {
            if (!Made(id)) {
                EXPECT_FALSE(b->GetComponent<qx::Button>()->interactable) << "chapter " << id;
            }
        }
    }
}

TEST(StoryChain, FromTheStoryWindowALockedChapterStaysShutAndAReachedOneStarts) {
    struct Row {
        const char* what;
        int reached, nowLevel, cp;
        std::string click;   // a chapter button's name, or "continue"
        std::string scene;   // the scene the click brings; "Menu" for none
        int stage;           // the stage it starts at
    };
    const std::vector<Row> rows = {
        {"a locked chapter", 3, 4, 1, "chapter7", "Menu", 0},
        {"a reached chapter from its start", 9, 10, 2, "chapter3", "story3", 0},
        {"the chapter reached last", 9, 10, 2, "chapter9", "story9", 0},
        {"continue at the saved checkpoint", 9, 10, 2, "continue", "story9", 2},
        {"continue into the next chapter's start", 8, 10, 0, "continue", "story9", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.scene != "Menu" && !MenuScr::SceneExists(row.scene)) {
            std::cout << "[ skipped  ] " << row.what << ": " << row.scene << " is being made\n";
            continue;
        }
        MenuRun run(row.reached, row.nowLevel, row.cp, "5 click story\n20 click " + row.click + "\n", 120);
        EXPECT_EQ(run.engine.ActiveSceneName(), row.scene);
        if (row.scene == "Menu") {
            EXPECT_EQ(SaveManager::check_point_ID_when_continue, -1) << "no start left pending";
            continue;
        }
        ASSERT_TRUE(GameScr::instance && StoryScr::instance);
        EXPECT_EQ(GameScr::instance->stage, row.stage);
        EXPECT_EQ(StoryScr::instance->stage, row.stage);
        const CheckPointScr* at = GameScr::instance->CheckPoint(row.stage);
        ASSERT_TRUE(at && PlayerGOscr::instance && PlayerGOscr::instance->hs) << "no hero at checkpoint " << row.stage;
        EXPECT_NEAR(PlayerGOscr::instance->hs->getPos().x, at->getPos().x, 0.5f) << "the hero stands there";
    }
}

TEST(StoryChain, AContinueThatFindsNoChapterLeavesNoStageForTheNextStart) {
    // A save past the made chapters: continue refuses, and a chapter started next begins at its start.
    int missing = -1;
    for (const Listed& c : ListedChapters())
        if (!Made(c.index)) {
            missing = c.index;
            break;
        }
    if (missing < 0) missing = static_cast<int>(ListedChapters().size());
    MenuRun run(missing, missing + 1, 3, "5 click story\n20 click continue\n40 click chapter1\n", 140);
    ASSERT_EQ(run.engine.ActiveSceneName(), "story1");
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->stage, 0) << "the refused continue's checkpoint leaked into chapter 2";
}

TEST(StoryChain, TheStoryWindowOpensOnThePageOfTheChapterToContinueAndPagesOnFromThere) {
    struct Row {
        int nowLevel;   // the saved chapter level
        int page;       // where the window stands
        std::string then;  // an arrow pressed afterwards, empty for none
        int pageAfter;
    };
    const std::vector<Row> rows = {
        {18, 3, "left", 2}, {10, 2, "right", 3}, {1, 0, "right", 1}, {21, 0, "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("saved level " + std::to_string(row.nowLevel));
        MenuRun run(row.nowLevel - 1, row.nowLevel, 1, "5 click story\n", 90);
        ASSERT_TRUE(MenuScr::instance && MenuScr::instance->story);
        auto* page = MenuScr::instance->story->GetComponentInChildren<LevelSceen>();
        ASSERT_TRUE(page && page->contentTransform);
        ASSERT_GT(page->posForCont.size(), static_cast<size_t>(std::max(row.page, row.pageAfter)));
        auto at = [&](int p) {
            const qx::Vector2 want = page->posForCont[static_cast<size_t>(p)];
            const qx::Vector2 got = page->contentTransform->anchoredPosition;
            return std::abs(got.x - want.x) < 0.5f && std::abs(got.y - want.y) < 0.5f;
        };
        EXPECT_TRUE(at(row.page)) << "not on the page of the chapter to continue";
        EXPECT_EQ(page->st, -row.page);
        EXPECT_EQ(page->bLeft->activeSelf(), row.page > 0);
        EXPECT_EQ(page->bRight->activeSelf(), row.page < page->lastPage);
        // The chapter to continue is the lit one.
        for (StoryButtonLevelScr* b : page->gameObject()->GetComponentsInChildren<StoryButtonLevelScr>(true))
            EXPECT_EQ(b->bgImg->activeSelf(), b->id == row.nowLevel - 1) << "chapter " << b->id;
        if (row.then.empty()) continue;
        qx::GameObject* arrow = (row.then == "left" ? page->bLeft : page->bRight).get();
        ASSERT_TRUE(arrow && arrow->activeInHierarchy());
        arrow->GetComponent<qx::Button>()->onClick.Invoke();
        run.engine.RunFrames(60);
        EXPECT_TRUE(at(row.pageAfter)) << "the arrow paged from somewhere else";
        EXPECT_EQ(page->st, -row.pageAfter);
    }
}
