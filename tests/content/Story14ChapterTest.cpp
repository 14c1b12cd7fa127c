// Chapter 15's cargo line ("story14"): the hero starts facing right without the jump or walking left,
// the loader loads the passing bots, the plate and the crane guide bring the bridges, a continue
// finds what its checkpoint had behind it, and a recorded run wins it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "story/StoryScr.h"
#include "support/ChapterAtRun.h"
#include "support/TestsDir.h"
#include "world/MyPositionMovingScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/ThrowForBots.h"

namespace {
constexpr int kLevel = 15;     // the scene "story14" holds level 15
constexpr int kWinSteps = 900; // the recording touches the exit, and the next chapter is not loaded yet

// The chapter played for a look, and where its parts stand.
struct ChapterRun : ChapterAtRun {
    nlohmann::json summary;

    ChapterRun(const std::string& input, int steps, int continueAt = -1)
        : ChapterAtRun("story14", input, steps, continueAt), summary(Summary()) {}
    static std::string Recording() { return (qx::test::TestsDir() / "content" / "inputs" / "story14-win.txt").string(); }
    float Y(const std::string& path) const {
        qx::GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform()->position().y : 0.f;
    }
    bool Shown(const std::string& path) const {
        qx::GameObject* go = Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go && go->activeInHierarchy();
    }
};
} // namespace

TEST(Story14Chapter, PlaysItsOwnMapCleanlyFor600StepsWithoutTheJumpOrWalkingLeft) {
    const ChapterRun run("", 600);
    run.ExpectNoWarnings();
    ASSERT_TRUE(StoryScr::instance);
    EXPECT_EQ(StoryScr::instance->level, kLevel);
    ASSERT_TRUE(SaveLoadMap::instance);
    EXPECT_NE(SaveLoadMap::instance->Summary()["map"].get<std::string>().find("maps/story/story14"), std::string::npos);
    EXPECT_EQ(run.summary["checkpoints"].get<int>(), 4);
    EXPECT_FALSE(run.summary["won"].get<bool>());
    EXPECT_FALSE(run.summary["abilities"]["left"].get<bool>());
    EXPECT_FALSE(run.summary["abilities"]["up"].get<bool>());
    ASSERT_TRUE(GameUIScr::instance);
    EXPECT_TRUE(GameUIScr::instance->isLeftBlocked && GameUIScr::instance->isUpBlocked)
        << "the controls follow the chapter's abilities";
}

TEST(Story14Chapter, TheHeroFacesRightAndCannotWalkOrJumpBack) {
    const ChapterRun run(WrittenRecording("story14-back.txt", "0 down LeftArrow\n10 down Space\n"), 150);
    HeroMoveScr* hero = run.Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->GetTurn().x, 0.f);
    EXPECT_NEAR(hero->transform()->position().x, 0.f, 0.05f) << "left does nothing";
    EXPECT_LT(hero->transform()->position().y, 0.6f) << "and neither does the jump";
}

TEST(Story14Chapter, TheLoaderLoadsEachPassingBotAndTheCargoRidesOnIt) {
    const ChapterRun run("", 240);
    int loaded = 0;
    for (BotMove* bot : run.engine.FindObjectsOfType<BotMove>()) {
        auto* holder = bot->GetComponent<ThrowForBots>();
        ASSERT_NE(holder, nullptr) << "the shelves carry carrier bots";
        if (holder->GetStuffCount() == 0) continue;
        ++loaded;
        const qx::Transform* cargo = holder->cargo->transform()->Children().front();
        EXPECT_NEAR(cargo->position().x, bot->transform()->position().x, 1e-3f) << "on top of its bot, wherever it went";
        EXPECT_NEAR(cargo->position().y, bot->transform()->position().y + 1.f, 1e-3f);
        EXPECT_NE(cargo->gameObject()->name, "golden") << "the showpiece stays with the loader";
    }
    EXPECT_GE(loaded, 1);
}

TEST(Story14Chapter, TheBridgesComeOnTheirCuesAndTheRecordingWinsIt) {
    {
        // Standing still: the first bridge waits in its pit and the crane holds the second.
        const ChapterRun run("", 120);
        EXPECT_LT(run.Y("Bridge1"), -2.f);
        EXPECT_GT(run.Y("Bridge2"), 4.f);
        EXPECT_TRUE(run.Shown("Barrier1/gate"));
        EXPECT_FALSE(run.Shown("JumpGift/power"));
    }
    const ChapterRun run(ChapterRun::Recording(), kWinSteps);
    run.ExpectNoWarnings();
    EXPECT_NEAR(run.Y("Bridge1"), -0.25f, 1e-3f);
    EXPECT_NEAR(run.Y("Bridge2"), -0.25f, 1e-3f);
    EXPECT_FALSE(run.Shown("Barrier1/gate"));
    EXPECT_FALSE(run.Shown("Barrier2/gate"));
    EXPECT_EQ(run.summary["deaths"].get<int>(), 0);
    EXPECT_TRUE(run.summary["won"].get<bool>());
    EXPECT_TRUE(run.summary["abilities"]["left"].get<bool>()) << "walking left came back at the end wall";
    EXPECT_EQ(SaveManager::GetStoryMaxLevel(), kLevel);
    int level = 0, cp = -1;
    SaveManager::LoadNowStoryStageAndCP(level, cp, false);
    EXPECT_EQ(level, kLevel + 1) << "a continue starts the next chapter";
    EXPECT_EQ(cp, 0);
}

TEST(Story14Chapter, AContinueFindsWhatItsCheckpointHadBehindIt) {
    // The recording as far as the checkpoint past the crane: that is the saved place.
    int level = 0, saved = -1;
    {
        const ChapterRun run(ChapterRun::Recording(), 560);
        ASSERT_FALSE(run.summary["won"].get<bool>());
        SaveManager::LoadNowStoryStageAndCP(level, saved, false);
    }
    EXPECT_EQ(level, kLevel);
    ASSERT_EQ(saved, 2);
    struct Case {
        int stage;
        bool bridge1, bridge2, gift;
    };
    const Case cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const ChapterRun run("", 70, c.stage);  // long enough for a released mover to arrive
        run.ExpectNoWarnings();
        EXPECT_EQ(run.summary["hero"]["stage"].get<int>(), c.stage);
        EXPECT_EQ(run.Y("Bridge1") > -1.f, c.bridge1);
        EXPECT_EQ(run.Y("Bridge2") < 1.f, c.bridge2);
        EXPECT_EQ(run.Shown("Barrier2/gate"), !c.bridge2);
        EXPECT_EQ(run.Shown("JumpGift/power"), c.gift);
    }
    // From the last saved place the hero walks into the jump's power-up and has the jump again.
    const ChapterRun run(WrittenRecording("story14-gift.txt", "0 down RightArrow\n"), 90, saved);
    EXPECT_TRUE(run.summary["abilities"]["up"].get<bool>());
    ASSERT_TRUE(GameUIScr::instance);
    EXPECT_FALSE(GameUIScr::instance->isUpBlocked);
}
