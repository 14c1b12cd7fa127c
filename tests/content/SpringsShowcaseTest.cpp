// The springs and winds showcase level stepped without a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/GravityAreaScr.h"
#include "world/JumperScr.h"

namespace {
// The first test turns this name into a full path itself; the second hands it to PlaySample as it
// is.
constexpr const char* kMap = "06-springs-and-winds.qxmap";
} // namespace

TEST(SpringsShowcase, ItsObjectsLoadAndRunSixHundredStepsWithoutAWarning) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    HeadlessOptions options;
    options.map = (qx::Content::Root() / "maps" / kMap).string();
    // 600 steps are ten seconds at 60 steps a second.
    options.steps = 600;
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    for (const char* code : {"11", "28", "50", "52"}) EXPECT_TRUE(summary["types"].contains(code)) << code;
    // The map's values reach the objects as written.
    std::vector<float> powers, floors;
    // Two objects of each kind are expected, and their values are gathered across the whole level.
    for (JumperScr* j : engine.FindObjectsOfType<JumperScr>(true)) powers.push_back(j->jumpPower);
    for (GravityAreaScr* a : engine.FindObjectsOfType<GravityAreaScr>(true)) floors.push_back(a->speed);
    // Sorting makes the comparison independent of the order in which the engine returns the
    // objects.
    std::sort(powers.begin(), powers.end());
    std::sort(floors.begin(), floors.end());
    // Exact comparison works because small whole numbers such as 10 and 16 have exact float
    // values.
    EXPECT_EQ(powers, (std::vector<float>{10, 16}));
    EXPECT_EQ(floors, (std::vector<float>{-2, 6}));
}

TEST(SpringsShowcase, RunningRightTheJumperThrowsTheHeroOverTheWallToTheFinish) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    const nlohmann::json summary = PlaySample(engine, kMap, "06-springs-win.txt", 600);
    // at() throws when the level part is missing, which fails the test at once.
    const nlohmann::json& level = summary.at("level");
    EXPECT_EQ(level["won"], true);
    EXPECT_EQ(level["deaths"], 0);
    // Only errors are counted in this run; warnings are left to the test above.
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
}

TEST(SpringsShowcase, AWindZoneFromTheCataloguePushesABodyInside) {
    TempDataFolder data;
    qx::Engine engine;
    // No map is loaded: the zone is made straight from its catalogue name, so the test does not
    // depend on any level's layout.
    qx::GameObject* wind = engine.Instantiate("objects/wind_zone", {0, 0, 0});
    wind->transform()->SetLocalScale({6, 6, 1});
    qx::GameObject* crate = engine.CreateGameObject("crate");
    // Without gravity the crate does not fall out of the zone, and the speed it gains comes from
    // the wind.
    crate->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
    crate->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    // Thirty steps are half a second at 60 steps a second, and the crate must be moving at more
    // than 1 along x by then.
    for (int i = 0; i < 30; ++i) engine.Step();
    // The zone's power (250 when made) is the area force: the body is driven along the zone's x.
    EXPECT_GT(crate->GetComponent<qx::Rigidbody2D>()->velocity().x, 1.f);
}
