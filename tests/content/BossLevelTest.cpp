// The boss level stepped without a window: the boss waits whole, and three runs into its zones win.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/bosses/Boss1Scr.h"
#include "world/bosses/HitBossTriggerScr.h"

namespace {
constexpr const char* kMap = "09-boss.qxmap";
} // namespace

TEST(BossLevel, TheBossWaitsWholeAndFallsToThreeRunsIntoItsZones) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, kMap, "", 300);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    EXPECT_TRUE(summary["types"].contains("110"));
    EXPECT_EQ(summary.at("level")["won"], false);

    Boss1Scr* boss = engine.FindObjectOfType<Boss1Scr>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(BossScr::instance.get(), boss);
    // parts holds the zones in the order they are hit, and state counts the hits, so while state
    // is i the zone to hit is parts[i].
    ASSERT_EQ(boss->parts.size(), 3u);
    EXPECT_EQ(boss->state, 0);
    PlayerGOscr* me = PlayerGOscr::instance.get();
    ASSERT_TRUE(me && me->hs);
    GameScr* gs = GameScr::instance.get();
    ASSERT_NE(gs, nullptr);

    // The hero is put just left of each zone in turn and runs into it.
    for (int i = 0; i < 3; ++i) {
        auto* zone = dynamic_cast<HitBossTriggerScr*>(boss->parts[static_cast<size_t>(i)].get());
        ASSERT_NE(zone, nullptr);
        EXPECT_TRUE(zone->gameObject()->activeInHierarchy()) << "zone " << i << " is out";
        // Read before the run, so the bounce below is measured from where the zone stood when the
        // hero set off.
        const qx::Vector3 at = zone->transform()->position();
        me->hs->setPosTo({at.x - 1.2f, at.y + 0.1f, 0});
        me->hms->SetSignal(1); // run right
        // Stops on the frame the hit counts, so the position checked below is the one right after
        // the bounce. A hero who misses uses up all 30 frames, and the state check then fails.
        for (int k = 0; k < 30 && boss->state == i; ++k) engine.RunFrames(1);
        me->hms->SetSignal(3);
        EXPECT_EQ(boss->state, i + 1);
        EXPECT_LT(me->hs->getPos().x, at.x) << "bounced off";
        // The next round expects its zone to be out already, and after the third hit the win is
        // checked, so the boss gets 60 frames to move on.
        engine.RunFrames(60);
    }
    EXPECT_TRUE(gs->isWin);
    EXPECT_TRUE(boss->endBody && boss->endBody->activeSelf());
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
}

TEST(BossLevel, ItsRecordingBeatsTheBoss) {
    TempDataFolder data;
    qx::LogCapture log;
    {
        // The block destroys the first engine before the second is built, so the two runs never
        // live side by side. The data folder and the log capture span both, and the counts at the
        // end cover both runs.
        qx::Engine engine;
        const nlohmann::json before = PlaySample(engine, kMap, "09-boss-win.txt", 280);
        EXPECT_EQ(before.at("level")["won"], false);
        Boss1Scr* boss = engine.FindObjectOfType<Boss1Scr>();
        ASSERT_NE(boss, nullptr);
        // The same recording is cut at 280 steps here and runs to 420 below, so the third hit and
        // the win fall in between.
        EXPECT_EQ(boss->state, 2) << "two hits are not enough";
    }
    qx::Engine again;
    const nlohmann::json summary = PlaySample(again, kMap, "09-boss-win.txt", 420);
    const nlohmann::json& level = summary.at("level");
    EXPECT_EQ(level["won"], true);
    EXPECT_EQ(level["deaths"], 0);
    Boss1Scr* boss = again.FindObjectOfType<Boss1Scr>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->state, 3);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
}
