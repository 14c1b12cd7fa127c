// Chapter 16's gatekeepers ("story15") before and between its gates: the bot pen whose bots walk by the
// move sets drawn for them, the switch that blinks away under a bot and lays the bridge, the hero facing
// right until walking left is given back, and a continue that gives back what its checkpoints gave.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/GameObject.h"
#include "story/Story15Scr.h"
#include "support/ChapterAtRun.h"
#include "world/bots/BotMove.h"

namespace {
struct ChapterRun : ChapterAtRun {
    ChapterRun(const std::string& input, int steps, int continueAt = -1, unsigned seed = 1)
        : ChapterAtRun("story15", input, steps, continueAt, seed) {}
};
} // namespace

TEST(Story15Chapter, EachPenBotWalksByTheMoveSetDrawnForItAndOneLaysTheBridge) {
    int walkers = 0, idle = 0;
    for (unsigned seed : {1u, 2u}) {  // two draws: every bot walking, and two that may not
        SCOPED_TRACE(seed);
        const ChapterRun run("", 240, -1, seed);
        run.ExpectNoWarnings();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            qx::GameObject* pen = run.Find("PenBot" + std::to_string(i));
            ASSERT_NE(pen, nullptr);
            auto* random = pen->GetComponent<Story15RandomBot>();
            ASSERT_TRUE(random && random->bm) << "linked to its bot of the map";
            const BotMove& bot = *random->bm;
            bool drawn = false;
            for (const qx::Vector3& set : random->vecs) drawn = drawn || set == bot.movesIHave;
            EXPECT_TRUE(drawn) << "its moves are one of its sets";
            // Every pen bot is told to walk right as the chapter starts; only a set with walking right lets it.
            const float walked = bot.transform()->position().x - bot.transform()->parent()->position().x;
            if (bot.movesIHave.y != 0) {
                ++walkers;
                EXPECT_GT(walked, 0.3f);
            } else {
                ++idle;
                EXPECT_LT(walked, 0.3f);
            }
            if (i == 0) {
                EXPECT_NE(bot.movesIHave.y, 0) << "the front bot's sets all walk right";
            }
        }
        ASSERT_NE(run.Find("PenBridge"), nullptr);
        EXPECT_TRUE(run.Find("PenBridge")->activeSelf()) << "a bot walked over the switch";
        EXPECT_NEAR(run.Find("PenBridge")->transform()->position().y, -0.25f, 1e-3f) << "risen out of the acid";
        ASSERT_NE(run.Find("PenGate/gate"), nullptr);
        EXPECT_FALSE(run.Find("PenGate/gate")->activeSelf()) << "and the gate before the pit is gone";
    }
    EXPECT_GT(walkers, 0);
    EXPECT_GT(idle, 0);
}

TEST(Story15Chapter, TheSwitchBlinksAwayUnderABotAndComesBack) {
    ChapterRun run("", 1);
    std::optional<int> touched, gone, back;
    for (int f = 1; f < 600 && !back; ++f) {
        run.engine.Step();
        qx::GameObject* bridge = run.Find("PenBridge");
        qx::GameObject* sw = run.Find("PenSwitch");
        if (!touched && bridge && bridge->activeSelf()) touched = f;
        if (touched && !gone && !sw) gone = f;
        if (gone && sw) back = f;
    }
    ASSERT_TRUE(touched && gone && back);
    // 0.2 s after the touch it goes, 3 s after the touch it is back (60 steps a second).
    EXPECT_NEAR(*gone - *touched, 12, 2);
    EXPECT_NEAR(*back - *touched, 180, 2);
}

TEST(Story15Chapter, TheHeroFacesRightUntilWalkingLeftIsGivenBack) {
    const std::string left = WrittenRecording("story15-left.txt", "0 down LeftArrow\n");
    {
        const ChapterRun run(left, 150);
        HeroMoveScr* hero = run.Hero();
        ASSERT_NE(hero, nullptr);
        EXPECT_GT(hero->GetTurn().x, 0.f);
        EXPECT_NEAR(hero->transform()->position().x, 0.f, 0.05f) << "left does nothing yet";
    }
    // Continued past the checkpoint that gives both ways to walk: left walks, and the hero stays
    // facing left across the seconds the facing check would have turned it back.
    const ChapterRun run(left, 150, 2);
    HeroMoveScr* hero = run.Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_LT(hero->GetTurn().x, 0.f);
    EXPECT_LT(hero->transform()->position().x, 43.f);
}

TEST(Story15Chapter, AContinueGivesBackWhatItsCheckpointsGave) {
    struct Case {
        int stage;
        bool up, left;
    };
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const ChapterRun run("", 30, c.stage);
        run.ExpectNoWarnings();
        const nlohmann::json s = run.Summary();
        EXPECT_EQ(s["abilities"]["up"].get<bool>(), c.up);
        EXPECT_EQ(s["abilities"]["left"].get<bool>(), c.left);
        EXPECT_TRUE(s["abilities"]["right"].get<bool>());
        ASSERT_TRUE(GameUIScr::instance);
        EXPECT_EQ(GameUIScr::instance->isUpBlocked, !c.up) << "the keys follow";
        EXPECT_EQ(GameUIScr::instance->isLeftBlocked, !c.left);
        ASSERT_NE(run.Find("GameUI/gameBtns/up"), nullptr);
        EXPECT_FALSE(run.Find("GameUI/gameBtns/up")->activeInHierarchy()) << "no touch button shows up for key play";
    }
}
