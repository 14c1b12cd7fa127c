// The puzzle chapters "story12", "story15" and "story19": each plays its own map cleanly with its scripts
// wired, and is won by a recorded run through its puzzle.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "story/Story12Captcha2.h"
#include "story/Story15RobotControll.h"
#include "story/Story19Capcha.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"
#include "world/bots/BotMove.h"

namespace {
struct Chapter {
    const char* scene;
    int level;  // the scene "story" + N holds level N + 1
    int steps;  // enough for the recording to touch the finish, too few for the next chapter to load
};
// Tests pick chapters by index as well as looping: entry 0 must stay "story12" for the guard
// tests, and entry 1 "story15" for the gate robot test. Add new chapters at the end.
const Chapter kChapters[] = {{"story12", 13, 760}, {"story15", 16, 880}, {"story19", 20, 640}};

// One chapter played in its own data folder; the engine stays loaded so a test can look at it.
struct ChapterRun {
    // Declaration order matters here. Members are built top down and destroyed in reverse, so the
    // data folder and the log capture exist before the engine starts and outlast its teardown.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    nlohmann::json summary;

    // An empty input name sets no recording, so the hero stands still for the whole run. Otherwise
    // the name is a file in content/inputs.
    ChapterRun(const Chapter& c, const std::string& input, int steps) {
        HeadlessOptions options;
        options.scene = c.scene;
        if (!input.empty()) options.input = (qx::test::TestsDir() / "content" / "inputs" / input).string();
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
        // Taken after the last step, so it describes the level as the run left it. With no level
        // controller present it stays a null JSON value.
        if (GameScr::instance) summary = GameScr::instance->Summary();
    }
    // Finds an object by a slash-separated path, or returns null if any part is missing. The
    // engine looks up the first name and that root's transform resolves the rest:
    // "PuzzleUI/human/retry" splits into "PuzzleUI" and "human/retry", the + 1 skipping the slash.
    // A path without a slash, such as "PuzzleUI", gives the root itself.
    qx::GameObject* Find(const char* path) const {
        qx::Transform* t = nullptr;
        std::string p(path), first = p.substr(0, p.find('/'));
        if (qx::GameObject* root = engine.Find(first))
            t = p.size() > first.size() ? root->transform()->Find(p.substr(first.size() + 1)) : root->transform();
        return t ? t->gameObject() : nullptr;
    }
};
} // namespace

TEST(StoryPuzzleChapters, EachPlaysItsOwnMapCleanlyFor600Steps) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c, "", 600);
        for (const auto& line : run.log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        ASSERT_TRUE(StoryScr::instance);
        EXPECT_EQ(StoryScr::instance->level, c.level);
        ASSERT_TRUE(SaveLoadMap::instance);
        EXPECT_NE(SaveLoadMap::instance->Summary()["map"].get<std::string>().find("maps/story/"), std::string::npos);
        EXPECT_GE(run.summary["checkpoints"].get<int>(), 2) << "a start and a finish";
        EXPECT_FALSE(run.summary["won"].get<bool>()) << "nobody wins standing still";
        // Strictly below, because a win records the chapter's own level: 13 for "story12".
        EXPECT_LT(SaveManager::GetStoryMaxLevel(), c.level);
    }
}

TEST(StoryPuzzleChapters, ThePicturePuzzleIsWiredToTheMapsGuard) {
    const ChapterRun run(kChapters[0], "", 10);
    qx::GameObject* panel = run.Find("PuzzleUI/captcha2");
    ASSERT_NE(panel, nullptr);
    auto* puzzle = panel->GetComponent<Story12Captcha2>();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->btns.size(), 9u);
    ASSERT_TRUE(puzzle->bot) << "the guard bot of the map";
    // Compares identity, so another BotMove in the level would not do. The 20 is the guard's
    // object number in the map; the test of the person's answer uses it too, so renumbering the
    // map means changing both.
    EXPECT_EQ(puzzle->bot.get(), SaveLoadMap::instance->GetObject(20)->GetComponentInChildren<BotMove>());
}

TEST(StoryPuzzleChapters, EachIsWonByItsRecording) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        const ChapterRun run(c, std::string(c.scene) + "-win.txt", c.steps);
        EXPECT_EQ(SaveManager::GetStoryMaxLevel(), c.level) << "the chapter is recorded as completed";
        // Both start at values the checks below reject, so they pass only if the load really fills
        // them in. After "story12" they must read 14 and 0.
        int level = 0, cp = -1;
        SaveManager::LoadNowStoryStageAndCP(level, cp, false);
        EXPECT_EQ(level, c.level + 1) << "a continue starts the next chapter";
        EXPECT_EQ(cp, 0);
        for (const auto& line : run.log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
    }
}

TEST(StoryPuzzleChapters, APersonsAnswerLeavesTheGuardInThePassage) {
    // Runs as many steps as the winning recording, so the missing win comes from the answer given
    // and not from a shorter run.
    const ChapterRun run(kChapters[0], "story12-human.txt", kChapters[0].steps);
    EXPECT_FALSE(run.summary["won"].get<bool>());
    EXPECT_LT(SaveManager::GetStoryMaxLevel(), kChapters[0].level);
    ASSERT_NE(run.Find("PuzzleUI/human"), nullptr);
    EXPECT_TRUE(run.Find("PuzzleUI/human")->activeSelf()) << "the verdict says so";
    ASSERT_NE(run.Find("PuzzleUI/human/retry"), nullptr);
    EXPECT_TRUE(run.Find("PuzzleUI/human/retry")->activeInHierarchy()) << "and offers another go";
    const BotMove* guard = SaveLoadMap::instance->GetObject(20)->GetComponentInChildren<BotMove>();
    ASSERT_NE(guard, nullptr);
    EXPECT_GT(guard->transform()->position().x, 41.f) << "the guard still stands in the passage";
    ASSERT_TRUE(PlayerGOscr::instance && PlayerGOscr::instance->hms);
    // The hero is still on the near side, with a smaller x than the guard, so the passage was not
    // crossed.
    EXPECT_LT(PlayerGOscr::instance->hms->transform()->position().x, guard->transform()->position().x);
}

TEST(StoryPuzzleChapters, RushingTheFirstGateRobotKeepsItsDoorShut) {
    const ChapterRun run(kChapters[1], "story15-rush.txt", 400);
    EXPECT_FALSE(run.summary["won"].get<bool>());
    qx::GameObject* door = run.Find("Gate0/door");
    qx::GameObject* area = run.Find("Gate0/area");
    ASSERT_TRUE(door && area);
    auto* robot = area->GetComponent<Story15RobotControll>();
    ASSERT_NE(robot, nullptr);
    // Compared in local coordinates with the closed position the robot itself holds, so moving the
    // whole gate in the scene does not upset the check.
    EXPECT_NEAR(door->transform()->localPosition().y, robot->doorClosed.y, 1e-3f);
    ASSERT_TRUE(PlayerGOscr::instance && PlayerGOscr::instance->hms);
    const float heroX = PlayerGOscr::instance->hms->transform()->position().x;
    // The two bounds together prove the rush took place: a hero who never reached the robot would
    // also leave the door shut, but would fail the first one.
    EXPECT_GT(heroX, robot->border->position().x) << "the hero stands past the line";
    EXPECT_LT(heroX, door->transform()->position().x) << "and before the door";
    EXPECT_NE(robot->state, Story15RobotControll::STATE_GO);
}
