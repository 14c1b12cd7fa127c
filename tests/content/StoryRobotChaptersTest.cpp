// The story chapters where the little robots help the hero on: each plays its own map cleanly, is
// won by a recorded run, and its script does its part.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/Headless.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "story/EnterAnimScr.h"
#include "story/StoryScr.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

namespace {
// The level is one more than the number in the scene's name: story2 is level 3 and story9 is level
// 10.
struct Chapter {
    const char* scene;
    int level;
    int steps; // enough for the recording to win and the saved place to move on
};
// The 600-step test ignores these step counts; the winning test plays each row's recording for its
// full count, so a longer recording needs a higher count here.
const Chapter kChapters[] = {{"story2", 3, 1700}, {"story8", 9, 620}, {"story9", 10, 1100}};

// One chapter scene played in its own data folder, kept loaded for a look afterwards.
struct ChapterRun {
    // Members are destroyed in reverse order, so the engine goes first, while the log capture and
    // the data folder are still there for whatever it does on the way out.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;

    ChapterRun(const std::string& scene, const std::string& input, int steps, int continueAt = -1) {
        // The checkpoint to continue from is a static, so it has to be set before RunHeadless
        // starts the scene. The default of -1 means a start from the beginning, 1 a continue from
        // the second checkpoint.
        SaveManager::check_point_ID_when_continue = continueAt;
        HeadlessOptions options;
        options.scene = scene;
        if (!input.empty()) options.input = (qx::test::TestsDir() / "content" / "inputs" / "story" / input).string();
        options.steps = steps;
        options.saveProgress = true;
        RunHeadless(engine, options);
    }
    // The static outlives this object; without the reset a later test in the same process could
    // start at this run's checkpoint.
    ~ChapterRun() { SaveManager::check_point_ID_when_continue = -1; }
    size_t Heroes() const { return engine.FindObjectsOfType<PlayerGOscr>().size(); }
    EnterAnimScr* Intro() const { return engine.FindObjectOfType<EnterAnimScr>(true); }
    qx::Vector3 At(const std::string& object) {
        qx::GameObject* go = engine.Find(object);
        // A missing object is recorded as a failure and read as the origin. ASSERT_NE would not
        // compile here, since it returns without a value.
        EXPECT_NE(go, nullptr) << object;
        return go ? go->transform()->position() : qx::Vector3{};
    }
};
} // namespace

TEST(StoryRobotChapters, EachPlaysItsOwnMapCleanlyFor600Steps) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        ChapterRun run(c.scene, "", 600);
        for (const auto& line : run.log.Lines()) EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
        ASSERT_TRUE(StoryScr::instance);
        EXPECT_EQ(StoryScr::instance->level, c.level);
        EXPECT_EQ(GameScr::gameType, MyConst::MAP_TYPE_STORY);
        ASSERT_TRUE(GameScr::instance);
        EXPECT_FALSE(GameScr::instance->checkPointsList.empty());
    }
}

TEST(StoryRobotChapters, EachIsWonByItsRecordingAndTheSavedPlaceMovesToTheNextChapter) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(c.scene);
        ChapterRun run(c.scene, std::string(c.scene) + "-win.txt", c.steps);
        // For story2 the stored values become 3 for the highest stage won, 4 for the chapter to
        // play next and 0 for its checkpoint.
        EXPECT_EQ(qx::PlayerPrefs::GetInt("Max_story_stage"), c.level);
        EXPECT_EQ(qx::PlayerPrefs::GetInt("now_story_level"), c.level + 1);
        EXPECT_EQ(qx::PlayerPrefs::GetInt("now_cp_id"), 0);
    }
}

TEST(StoryRobotChapters, Chapter3sRobotWaitsUntilTheHeroPassesThenFliesToItsPost) {
    {
        ChapterRun run("story2", "", 30);
        EXPECT_NEAR(run.At("Robot").x, 7, 1e-3f) << "no hero past it yet";
    }
    {
        // 160 steps are far short of the 1700 given to win the chapter, yet enough for the hero to
        // pass the robot and for the flight to end.
        ChapterRun run("story2", "story2-win.txt", 160);
        EXPECT_NEAR(run.At("Robot").x, 170.5f, 1e-3f);
        EXPECT_NEAR(run.At("Robot").y, 21, 1e-3f);
    }
    {
        // A continue from the second checkpoint starts with the robot already at its post.
        ChapterRun run("story2", "", 3, 1);
        ASSERT_TRUE(GameScr::instance);
        EXPECT_EQ(GameScr::instance->stage, 1);
        EXPECT_NEAR(run.At("Robot").x, 170.5f, 1e-3f);
    }
}

TEST(StoryRobotChapters, TheStoryOpensWithTheRobotUpdateThatBringsTheHeroIn) {
    {
        // The recording is cut at 640 steps, between the filled dial and the hero's arrival; the
        // block below plays it again from the start, up to 1200.
        ChapterRun run("story0", "story0-win.txt", 640);
        ASSERT_NE(run.Intro(), nullptr);
        EXPECT_EQ(run.Intro()->state, EnterAnimScr::FULL) << "the turn of the dial filled it";
        EXPECT_EQ(run.Heroes(), 0u) << "nobody before the update";
    }
    {
        ChapterRun run("story0", "story0-win.txt", 1200);
        EXPECT_EQ(qx::PlayerPrefs::GetInt("Max_story_stage"), 1) << "the chapter was then won";
        EXPECT_EQ(qx::PlayerPrefs::GetInt("now_story_level"), 2);
    }
}

TEST(StoryRobotChapters, AContinuedOpeningShowsTheFinishedUpdateWithOneHero) {
    ChapterRun run("story0", "", 400, 1);
    ASSERT_NE(run.Intro(), nullptr);
    EXPECT_EQ(run.Intro()->state, EnterAnimScr::FULL);
    EXPECT_TRUE(run.Intro()->b1->activeSelf());
    EXPECT_FALSE(run.Intro()->updBtn->activeSelf()) << "no dial or button comes back after the skip";
    EXPECT_FALSE(run.Intro()->circle->activeSelf());
    // Exactly one: zero would mean the skipped update left the hero out, two that it brought in
    // another besides the continued one.
    EXPECT_EQ(run.Heroes(), 1u);
    ASSERT_TRUE(GameScr::instance);
    EXPECT_EQ(GameScr::instance->stage, 1);
}

TEST(StoryRobotChapters, Chapter10sLiftCarriesTheHeroUpAndTheChapterEndsAfterTheRide) {
    {
        // The two blocks play the same recording 100 steps apart, so the first look falls during
        // the ride and the second after it.
        ChapterRun run("story9", "story9-win.txt", 1000);
        ASSERT_TRUE(PlayerGOscr::instance && GameScr::instance);
        EXPECT_GT(PlayerGOscr::instance->GetPos().y, run.At("Lift").y) << "aboard the car";
        EXPECT_GT(run.At("Lift").y, 18.f) << "and well up the shaft";
        EXPECT_EQ(qx::PlayerPrefs::GetInt("Max_story_stage"), 0) << "not won before the ride's time";
    }
    {
        ChapterRun run("story9", "story9-win.txt", 1100);
        EXPECT_EQ(qx::PlayerPrefs::GetInt("Max_story_stage"), 10);
        EXPECT_EQ(qx::PlayerPrefs::GetInt("now_story_level"), 11) << "the ride moves the saved place on";
    }
}

TEST(StoryRobotChapters, Chapter9sWorkshopTurnsTheHeroBackHandsOverTheDashAndPlaysTheRadio) {
    {
        ChapterRun run("story8", "story8-back.txt", 240);
        ASSERT_TRUE(PlayerGOscr::instance);
        EXPECT_GT(PlayerGOscr::instance->GetPos().x, -12.f) << "never past the unseen line";
        EXPECT_LT(PlayerGOscr::instance->GetPos().x, -6.f) << "sent back, walking left again";
    }
    ChapterRun run("story8", "story8-radio.txt", 130);
    ASSERT_TRUE(GameUIScr::instance && GameUIScr::instance->goPower);
    auto* dash = GameUIScr::instance->goPower->GetComponentInChildren<qx::Image>(true);
    ASSERT_NE(dash, nullptr);
    // The expected alpha is the image's own, so just red, green and blue are compared.
    EXPECT_TRUE(qx::Color::Near(dash->color, {255 / 255.f, 172 / 255.f, 88 / 255.f, dash->color.a}))
        << "the broken robot passed on its power";
    qx::GameObject* dancer = run.engine.Find("Radio")->transform()->Find("dancer")->gameObject();
    EXPECT_FALSE(dancer->activeSelf());
    GameUIScr::instance->dUse();
    GameUIScr::instance->uUse();
    // RunHeadless has returned, so the engine moves on by hand from here; the check follows one
    // step after the use.
    run.engine.Step();
    EXPECT_TRUE(dancer->activeSelf()) << "used, the radio starts its show";
}
