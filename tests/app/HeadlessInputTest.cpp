/*
 * Plays small maps without a window and checks how a run treats its input script, its step limit
 * and the player's saved progress. The tests write their files to a temporary folder, name them in
 * HeadlessOptions and look at the JSON summary, at a pause listener or at the stored preferences.
 * The pause event and the time scale are static, so a test that changes them has to restore them
 * for the tests that follow.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "gameplay/GameUIScr.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "support/TempDataFolder.h"

namespace {
// A short floor between two checkpoints.
const char* kFloor = "2;1;1;808080FF;15;;;;;1;0;\n2;1;0;0;1;1;;\n0;2;5;-1;20;1;;\n2;3;10;0;1;1;;\n";
} // namespace

TEST(HeadlessInput, ARecordedPressReachesTheInterfaceAtItsStep) {
    TempDataFolder data;
    qx::LogCapture log;
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "floor.qxmap", std::string(kFloor)));
    // Esc at step 20 pauses the solo game: the steps after it do not run.
    ASSERT_TRUE(
        qx::Storage::WriteFileAtomic(data.path / "pause.txt", std::string("20 down Escape\n21 up Escape\n")));
    std::vector<int64_t> pausedAt;
    const int id = GameUIScr::OnPause.AddListener([&](bool on) {
        if (on) pausedAt.push_back(qx::Time::fixedStepCount);
    });
    qx::Engine engine;
    HeadlessOptions options;
    options.map = (data.path / "floor.qxmap").string();
    options.input = (data.path / "pause.txt").string();
    options.steps = 40;
    const nlohmann::json summary = RunHeadless(engine, options);
    // The listener holds a reference to the local pausedAt, so it must be removed before this test
    // returns.
    GameUIScr::OnPause.RemoveListener(id);
    // The pause stopped the clock, and the time scale is shared by the process: without this line
    // later tests would start with time standing still.
    qx::Time::timeScale = 1;
    // Frame 20 runs its physics step (the 21st) before the interface reads the keys; then time stops.
    EXPECT_EQ(pausedAt, std::vector<int64_t>{21});
    // 40 steps were asked for. Frames 0 to 20 each ran one, which makes 21, and the pause held
    // back the other 19.
    EXPECT_EQ(summary["steps"], 21);
    EXPECT_EQ(summary["input"]["events"], 2);
    EXPECT_EQ(summary["hero"]["dead"], false);
    EXPECT_EQ(summary["hero"]["position"].size(), 2u);
    EXPECT_EQ(summary["level"]["won"], false);
}

TEST(HeadlessInput, AScriptThatCannotBeReadEndsTheRunBeforeItStarts) {
    TempDataFolder data;
    qx::LogCapture log;
    // The first line is valid, so the refusal must come from the unknown action on the second.
    ASSERT_TRUE(
        qx::Storage::WriteFileAtomic(data.path / "bad.txt", std::string("0 down Space\n1 jump Space\n")));
    qx::Engine engine;
    HeadlessOptions options;
    options.map = "none.qxmap";
    options.input = (data.path / "bad.txt").string();
    EXPECT_THROW(RunHeadless(engine, options), std::invalid_argument);
    // A script file that does not exist is refused with the same exception type as one that cannot
    // be parsed.
    options.input = (data.path / "missing.txt").string();
    EXPECT_THROW(RunHeadless(engine, options), std::invalid_argument);
}

TEST(HeadlessInput, ARunLeavesTheSavedProgressAloneUnlessAskedToKeepIt) {
    // The hero starts on a coin: the run takes it at once.
    const std::string map = std::string(kFloor) + "6;20;0;0;1;1;;\n";
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        TempDataFolder data;
        qx::PlayerPrefs::SetInt("coin", 4);
        // Saving now puts the 4 on disk, so the later reload has a starting value to find even
        // when the run stores nothing.
        qx::PlayerPrefs::Save();
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "coin.qxmap", map));
        qx::Engine engine;
        HeadlessOptions options;
        options.map = (data.path / "coin.qxmap").string();
        options.steps = 30;
        options.saveProgress = keep;
        const nlohmann::json summary = RunHeadless(engine, options);
        // The coin is counted in both passes, so a stored 4 means that the progress was not kept,
        // not that the coin was missed. With keep the file holds 4 + 1 = 5.
        EXPECT_EQ(summary["level"]["coins"], 1);
        qx::PlayerPrefs::Reload(); // what the file holds
        EXPECT_EQ(qx::PlayerPrefs::GetInt("coin"), keep ? 5 : 4);
    }
}
