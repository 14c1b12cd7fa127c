// The shift tiles showcase level stepped without a window, and played to its finish.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/FingerTileScr.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftAfterTouch.h"
#include "world/ShiftConstSpeed.h"
#include "world/ShiftController.h"
#include "world/ShiftTileScr.h"

namespace {
constexpr const char* kMap = "11-shift-tiles.qxmap";

void ExpectNoWarnings(const qx::LogCapture& log) {
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, qx::LogLevel::Warning) << line.text;
}
} // namespace

TEST(ShiftShowcase, ItsTilesLoadWithTheirProbesAndRunSixHundredStepsWithoutAWarning) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, kMap, "", 600);
    ExpectNoWarnings(log);
    // Touch-start, push block, finger, tilt and piece tiles, the drift tile, the controller, the crate.
    for (const char* code : {"13", "14", "15", "16", "39", "107", "58", "5"})
        EXPECT_TRUE(summary["types"].contains(code)) << code;
    std::vector<ShiftTileScr*> tiles = engine.FindObjectsOfType<ShiftTileScr>(true);
    EXPECT_EQ(tiles.size(), 7u) << "six tiles and the one the controller wraps its stone block in";
    for (ShiftTileScr* t : tiles) EXPECT_NE(t->polygon.get(), nullptr) << t->gameObject()->name << " has a probe";
    // The crate that lands on the touch-start tile sets it off east, until the piece tile stops it
    // (the tile is two wide, so its probe's inset is scaled to 0.1 along x).
    auto* touched = engine.FindObjectOfType<ShiftAfterTouch>(true);
    ASSERT_NE(touched, nullptr);
    EXPECT_TRUE(touched->active);
    EXPECT_GT(touched->transform()->position().x, 13.f);
    EXPECT_LT(touched->transform()->position().x, 14.6f);
    auto* controller = engine.FindObjectOfType<ShiftController>(true);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->shiftObj.size(), 1u) << "the stone block it pushes";
    // The drift tile drifts east until the stone wall stops it, overlapping it no deeper than its
    // probe's inset.
    auto* drift = engine.FindObjectOfType<ShiftConstSpeed>(true);
    ASSERT_NE(drift, nullptr);
    const float x = drift->transform()->position().x;
    EXPECT_GT(x, 31.9f);
    EXPECT_LT(x, 32.05f);
}

TEST(ShiftShowcase, RunningRightTheHeroGetsPastThePushBlockToTheFinish) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, kMap, "11-shift-tiles-win.txt", 600);
    ExpectNoWarnings(log);
    EXPECT_EQ(summary["level"]["won"], true);
    EXPECT_EQ(summary["level"]["deaths"], 0);
    // Pressed from the side, the push block went north, away from the hero.
    auto* pusher = engine.FindObjectOfType<ShifTriggerScr>(true);
    ASSERT_NE(pusher, nullptr);
    EXPECT_GT(pusher->transform()->position().y, 1.5f);
    EXPECT_NEAR(pusher->transform()->position().x, 6, 1e-4f);
    auto* finger = engine.FindObjectOfType<FingerTileScr>(true);
    ASSERT_NE(finger, nullptr);
    // Held still on the screen while the camera followed the hero, so drawn on past where it was let go.
    EXPECT_GT(finger->transform()->position().x, 21.5f) << "drawn by the finger";
    EXPECT_NEAR(finger->transform()->position().y, 3.5f, 1e-4f) << "along its one axis";
}
