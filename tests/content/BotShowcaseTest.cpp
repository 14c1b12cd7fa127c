// The bot showcase level stepped without a window: its bots walk, jump and stop on their arrows.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/bots/BotMove.h"
#include "world/bots/GroundChecker.h"

namespace {
constexpr const char* kMap = "05-bots.qxmap";
constexpr float kHome = 24; // the stop arrow under the marker

// The id is the name of the bot's parent object, not of the object that carries BotMove. The first
// match is returned, or null if there is none, so callers assert on the result.
BotMove* BotNamed(qx::Engine& engine, std::string_view id) {
    for (BotMove* bm : engine.FindObjectsOfType<BotMove>(true))
        if (bm->transform()->parent() && bm->transform()->parent()->gameObject()->name == id) return bm;
    return nullptr;
}
} // namespace

TEST(BotShowcase, TheFirstBotWalksJumpsTheWallAndStopsAtTheMarkedPoint) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    HeadlessOptions options;
    // No input recording is set, so the bots get through these 600 steps without a played hero.
    options.map = (qx::Content::Root() / "maps" / kMap).string();
    options.steps = 600;
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    // The summary keys its types by code, written as a string.
    for (const char* code : {"48", "49", "87"}) EXPECT_TRUE(summary["types"].contains(code)) << code;

    BotMove* walker = BotNamed(engine, "20");
    ASSERT_NE(walker, nullptr);
    EXPECT_FALSE(walker->isDead);
    // The position alone would also fit a bot just passing the marker on the last step. Zero speed
    // and ground contact show that it has stopped and stands there.
    EXPECT_NEAR(walker->transform()->position().x, kHome, 0.6) << "stopped by the arrow at the marker";
    EXPECT_FLOAT_EQ(walker->nowSpeed, 0);
    EXPECT_TRUE(walker->groundChecker && walker->groundChecker->isGround);
    BotMove* waiting = BotNamed(engine, "21");
    ASSERT_NE(waiting, nullptr);
    // The margin is tighter than the walker's 0.6, because this bot must not have set off at all.
    EXPECT_NEAR(waiting->transform()->position().x, 30, 0.1) << "nobody has called it yet";
    EXPECT_TRUE(waiting->groundChecker && waiting->groundChecker->isGround) << "on its ledge";
}

TEST(BotShowcase, ItsRecordingReachesTheFinish) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, kMap, "05-bots-win.txt", 1000);
    const nlohmann::json& level = summary.at("level");
    EXPECT_EQ(level["won"], true);
    EXPECT_EQ(level["deaths"], 0);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    BotMove* walker = BotNamed(engine, "20");
    ASSERT_NE(walker, nullptr);
    // The walker has to end at the same arrow when a hero runs through the level as when it is
    // left alone.
    EXPECT_NEAR(walker->transform()->position().x, kHome, 0.6);
}
