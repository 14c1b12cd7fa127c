// Chapter 6, the factory wall: climbing a tower by its face, a jump and a dash to the next, the bed that
// throws the hero up to the ledge, the fingerprint lock that opens the gate, and the run into the
// factory; a recorded run wins the chapter and a continued chapter starts where it was saved.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "story/FingerPrintForStory.h"
#include "story/StoryScr.h"
#include "support/StoryChapterRun.h"
#include "world/MoveGO.h"

namespace {
const char* const kScene = "story5";
constexpr int kLevel = 6;

qx::Vector2 Hero(const StoryChapterRun& run) {
    const auto& p = run.summary["hero"]["position"];
    return {p[0].get<float>(), p[1].get<float>()};
}

// The recorded win, cut: every line before step `until`, without the lines holding `without`.
std::string WinUntil(int until, std::string_view without = "") {
    std::ifstream in(qx::test::TestsDir() / "content" / "inputs" / "story5-win.txt");
    std::string out, line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (std::stoi(line) >= until) break;
        if (!without.empty() && line.find(without) != std::string::npos) continue;
        out += line + "\n";
    }
    return out;
}

} // namespace

TEST(Story5Chapter, PlaysItsOwnMapCleanlyFor600Steps) {
    const StoryChapterRun run(kScene, 600);
    EXPECT_EQ(run.Warnings(), "");
    ASSERT_TRUE(GameScr::instance && StoryScr::instance && SaveLoadMap::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    const std::string played = SaveLoadMap::instance->Summary()["map"].get<std::string>();
    EXPECT_NE(played.find("maps/story/story5"), std::string::npos) << played;
    EXPECT_FALSE(run.summary["won"].get<bool>());
    EXPECT_FALSE(run.summary["hero"]["dead"].get<bool>());
    EXPECT_TRUE(run.summary["abilities"]["dash"].get<bool>()) << "the dash came with the last chapter";
}

TEST(Story5Chapter, TheRecordingWinsWithEveryCoinAndTheStarAndMovesTheStoryOn) {
    const StoryChapterRun run(kScene, 830, "win");
    EXPECT_EQ(run.Warnings(), "");
    EXPECT_TRUE(run.summary["won"].get<bool>());
    EXPECT_EQ(run.summary["deaths"], 0);
    EXPECT_EQ(run.summary["coins"], run.summary["coinsInLevel"]);
    EXPECT_EQ(qx::PlayerPrefs::GetInt("story_star6"), 1);
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
    int level = 0, stage = -1;
    SaveManager::LoadNowStoryStageAndCP(level, stage, false);
    EXPECT_EQ(level, kLevel + 1) << "continues at the next chapter";
    EXPECT_EQ(stage, 0);
    // The lock was opened by the finger held on it, and its gate went up.
    const FingerPrintForStory* lock = run.engine.FindObjectOfType<FingerPrintForStory>(true);
    ASSERT_TRUE(lock && lock->gate);
    EXPECT_TRUE(lock->flag);
    EXPECT_GT(lock->gate->transform()->position().y, 13);
    const qx::GameObject* hint = run.Root("HintLock");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->activeSelf()) << "its hint goes with the opening";
}

TEST(Story5Chapter, EachObstacleHoldsAHeroWhoSkipsItsMove) {
    struct Case {
        const char* what;
        std::string script;
        int steps;
        float maxX, maxY; // where the hero is kept
    };
    const Case cases[] = {
        // Running into the tower without jumping off its face stays at its foot.
        {"tower", "0 down RightArrow\n88 down Space\n93 up Space\n", 200, 12, 4},
        // Walking past the bed instead of jumping onto it ends at the ice column.
        {"bed", WinUntil(326), 520, 57, 1},
        // Jumping at the ice column again and again gets nowhere near the ledge.
        {"ice", WinUntil(326) + "470 down Space\n475 up Space\n490 down Space\n495 up Space\n"
                "510 down Space\n515 up Space\n530 down Space\n535 up Space\n", 560, 57, 5},
        // Without the finger on the lock the gate stays shut.
        {"gate", WinUntil(900, "pointer"), 830, 61.5f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoryChapterRun run(kScene, c.steps, StoryChapterRun::Script{c.script});
        EXPECT_EQ(run.summary["deaths"], 0);
        EXPECT_FALSE(run.summary["won"].get<bool>());
        EXPECT_LT(Hero(run).x, c.maxX);
        EXPECT_LT(Hero(run).y, c.maxY);
    }
}

TEST(Story5Chapter, PastTheGateTheFactoryRunsTheHeroInWithoutItsKeys) {
    // The recording lets go of the run key once the hero is through the gate.
    const StoryChapterRun run(kScene, 830, StoryChapterRun::Script{WinUntil(760) + "760 up RightArrow\n"});
    EXPECT_TRUE(run.summary["won"].get<bool>());
    EXPECT_EQ(run.summary["deaths"], 0);
}

TEST(Story5Chapter, AContinuedChapterStartsAtItsCheckpointAndRunsOn) {
    struct Case {
        int stage;
        float x, y; // the checkpoint's
    };
    for (const Case& c : {Case{1, 28, 5.4f}, Case{2, 50, 8.4f}}) {
        SCOPED_TRACE(c.stage);
        SaveManager::check_point_ID_when_continue = c.stage;
        const StoryChapterRun standing(kScene, 30);
        SaveManager::check_point_ID_when_continue = -1;
        EXPECT_EQ(standing.Warnings(), "");
        EXPECT_NEAR(Hero(standing).x, c.x, 0.5);
        EXPECT_NEAR(Hero(standing).y, c.y, 0.2);
        SaveManager::check_point_ID_when_continue = c.stage;
        const StoryChapterRun walked(kScene, 40, StoryChapterRun::Script{"0 down RightArrow\n"});
        SaveManager::check_point_ID_when_continue = -1;
        EXPECT_GT(Hero(walked).x, c.x + 2);
    }
}
