// The movers' showcase level played from a recording without a window: the hero is carried by the
// belt, stands on the spinning rotor, comes up through the one-way platform and finishes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/MoveAndBack.h"
#include "world/MoveGO.h"
#include "world/OneSidePlatformScr.h"
#include "world/RotationGO.h"
#include "world/RotationMovingScr.h"
#include "world/TravelatorScr.h"

namespace {
struct Outcome {
    nlohmann::json summary;
    size_t warnings = 0, errors = 0;
};

// A fresh run of the recording up to `steps`; `inspect` sees the engine at the end.
template <class F>
Outcome Play(int steps, F inspect) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    Outcome run{PlaySample(engine, "04-moving-parts.qxmap", "04-moving-parts-win.txt", steps),
                log.Count(qx::LogLevel::Warning), log.Count(qx::LogLevel::Error)};
    inspect(engine);
    return run;
}
Outcome Play(int steps) {
    return Play(steps, [](qx::Engine&) {});
}
float X(const Outcome& r) { return r.summary["hero"]["position"][0].get<float>(); }
float Y(const Outcome& r) { return r.summary["hero"]["position"][1].get<float>(); }
} // namespace

TEST(MovingPartsLevel, SixHundredStepsWithEveryMoverAndNoWarningsEndAtTheFinish) {
    const Outcome run = Play(600, [](qx::Engine& engine) {
        EXPECT_FALSE(engine.FindObjectsOfType<TravelatorScr>().empty());
        EXPECT_FALSE(engine.FindObjectsOfType<OneSidePlatformScr>().empty());
        EXPECT_FALSE(engine.FindObjectsOfType<MoveAndBack>().empty());
        EXPECT_FALSE(engine.FindObjectsOfType<MoveGO>().empty());
        // Both kinds of rotator have been turning all along.
        const auto rotators = engine.FindObjectsOfType<RotationGO>();
        ASSERT_EQ(rotators.size(), 1u);
        EXPECT_GT(std::fabs(rotators[0]->transform()->eulerAngles().z - rotators[0]->startAngle), 1);
        const auto rotors = engine.FindObjectsOfType<RotationMovingScr>();
        ASSERT_EQ(rotors.size(), 1u);
        EXPECT_LT(rotors[0]->speed, 0) << "the record asks for clockwise";
    });
    EXPECT_EQ(run.warnings, 0u);
    EXPECT_EQ(run.errors, 0u);
    const nlohmann::json& level = run.summary.at("level");
    EXPECT_EQ(level["won"], true);
    EXPECT_EQ(level["deaths"], 0);
    EXPECT_EQ(level["star"], true) << "on the one-way platform";
    EXPECT_EQ(level["coins"], 3);
    EXPECT_EQ(run.summary["header"]["isDash"], true);
    EXPECT_EQ(run.summary["header"]["isHook"], false);
}

TEST(MovingPartsLevel, TheBeltCarriesTheHeroStandingOnIt) {
    // Keys up from step 66 to 96: only the belt moves the hero, at 4 units a second.
    const Outcome a = Play(76), b = Play(94);
    EXPECT_EQ(a.summary["hero"]["onGround"], true);
    EXPECT_EQ(b.summary["hero"]["onGround"], true);
    EXPECT_GT(X(a), 6);
    EXPECT_LT(X(b), 14);
    EXPECT_NEAR(X(b) - X(a), 18 * 4.f / 60, 1e-3);
}

TEST(MovingPartsLevel, TheHeroStandsOnTheSpinningRotor) {
    for (int steps : {215, 238}) {
        SCOPED_TRACE(steps);
        float angle = 0;
        const Outcome r = Play(steps, [&](qx::Engine& engine) {
            angle = engine.FindObjectsOfType<RotationMovingScr>().at(0)->transform()->eulerAngles().z;
        });
        EXPECT_EQ(r.summary["hero"]["onGround"], true);
        EXPECT_NEAR(X(r), 21, 0.1f) << "on top of the rotor";
        EXPECT_NEAR(Y(r), 1.5f + 0.4f, 0.05f);
        // The rotor turns 2 degrees a step under the hero.
        EXPECT_NEAR(std::fmod(720 - angle, 360.f), std::fmod(2.f * steps, 360.f), 2.5f);
    }
}
