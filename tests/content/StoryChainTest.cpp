// The whole story as one road: every chapter the build lists is played by its winning recording in a
// fresh data folder, and its win must hand the player on: the next chapter saved at its start and its
// scene loaded, and after the last chapter the menu on the floor browser's lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "menus/MenuScr.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "story/StoryScr.h"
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
