// Recorded key presses played on the sample levels without a window: each level can be finished,
// and a death on the first level's acid brings the hero back at the checkpoint it had reached.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"

namespace {
nlohmann::json Replay(const std::string& map, const std::string& input, int steps) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    return PlaySample(engine, map, input, steps);
}
} // namespace

TEST(SampleReplay, EachSampleLevelIsFinishedByItsRecording) {
    struct Row {
        const char* map;
        const char* input;
        int coins; // taken on the way
    };
    const Row rows[] = {
        {"01-first-steps.qxmap", "01-first-steps-win.txt", 10},
        {"02-dash-and-fly.qxmap", "02-dash-and-fly-win.txt", 7},
        {"03-hook.qxmap", "03-hook-win.txt", 4},
        {"04-world-objects.qxmap", "04-world-objects-win.txt", 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.map);
        const nlohmann::json summary = Replay(row.map, row.input, 1200);
        const nlohmann::json& level = summary.at("level");
        EXPECT_EQ(level["won"], true);
        EXPECT_EQ(level["deaths"], 0);
        EXPECT_EQ(level["star"], true);
        EXPECT_EQ(level["coins"], row.coins);
        EXPECT_EQ(summary["hero"]["stage"], level["checkpoints"].get<int>() - 2)
            << "the last checkpoint before the finish";
    }
}

TEST(SampleReplay, TheSameRecordingGivesTheSameRun) {
    const nlohmann::json a = Replay("01-first-steps.qxmap", "01-first-steps-win.txt", 700);
    const nlohmann::json b = Replay("01-first-steps.qxmap", "01-first-steps-win.txt", 700);
    EXPECT_EQ(a["hero"], b["hero"]);
    EXPECT_EQ(a["level"], b["level"]);
}

TEST(SampleReplay, DeathInTheAcidRespawnsAtTheSavedCheckpoint) {
    // Frame 300 is on the second checkpoint's ground; the pit follows at x = 40.
    const nlohmann::json before = Replay("01-first-steps.qxmap", "01-first-steps-acid.txt", 300);
    EXPECT_EQ(before["hero"]["stage"], 1);
    EXPECT_EQ(before["level"]["deaths"], 0);

    const nlohmann::json after = Replay("01-first-steps.qxmap", "01-first-steps-acid.txt", 480);
    const nlohmann::json& hero = after.at("hero");
    EXPECT_EQ(after["level"]["deaths"], 1);
    EXPECT_EQ(after["level"]["won"], false);
    EXPECT_EQ(hero["dead"], false);
    EXPECT_EQ(hero["stage"], 1) << "the checkpoint it had reached";
    EXPECT_NEAR(hero["position"][0].get<double>(), 32.0, 0.2) << "at the second checkpoint";
    EXPECT_EQ(hero["onGround"], true);
}
