// The guns-and-crates showcase level stepped without a window: crates stop the gun's shots, two
// crates fall into the bot builder, and the crate maker drops crates into the recycler.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/SampleRun.h"
#include "support/TempDataFolder.h"
#include "world/GunScr.h"
#include "world/bots/BotType.h"
#include "world/stuff/RbStuffScr.h"
#include "world/stuff/StuffConstructor.h"
#include "world/stuff/StuffCreatorScr.h"

namespace {
// A bare map name: PlaySample is given the name and no path.
constexpr const char* kMap = "10-guns-and-crates.qxmap";
} // namespace

TEST(CratesShowcase, TheGunCratesAndMachinesRunFifteenSecondsWithoutAWarning) {
    TempDataFolder data;
    // Declared before the engine, so it is in place while the level loads and, since locals are
    // destroyed in reverse order, outlives the engine.
    qx::LogCapture log;
    qx::Engine engine;
    // At 60 steps a second, 900 steps make the fifteen seconds of the test's name.
    const nlohmann::json summary = PlaySample(engine, kMap, "", 900);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    for (const char* code : {"5", "53", "63", "64", "65", "69"}) EXPECT_TRUE(summary["types"].contains(code)) << code;

    const auto guns = engine.FindObjectsOfType<GunScr>();
    // ASSERT ends the test here on a wrong count, so guns[0] below is never read from an empty
    // list.
    ASSERT_EQ(guns.size(), 1u);
    EXPECT_TRUE(guns[0]->bullet) << "the gun has fired";
    EXPECT_EQ(summary["level"]["deaths"], 0) << "the crate wall stops its shots";
    EXPECT_EQ(summary["level"]["hero"]["dead"], false);

    const auto builders = engine.FindObjectsOfType<StuffConstructor>();
    ASSERT_EQ(builders.size(), 1u);
    // One entry for two crates: the list holds what was built, not what fell in.
    ASSERT_EQ(builders[0]->myGoList.size(), 1u) << "the two crates above it built a bot";
    ASSERT_TRUE(builders[0]->myGoList[0]);
    EXPECT_NE(builders[0]->myGoList[0]->GetComponent<BotType>(), nullptr);

    const auto makers = engine.FindObjectsOfType<StuffCreatorScr>();
    ASSERT_EQ(makers.size(), 1u);
    // Intervals of six seconds end at 6 and 12 within the fifteen; a third would need 18.
    ASSERT_EQ(makers[0]->myGoList.size(), 2u) << "a crate every six seconds";
    // The list keeps its entry after a crate is gone, so the size is still 2 while each entry
    // tests false.
    EXPECT_TRUE(std::none_of(makers[0]->myGoList.begin(), makers[0]->myGoList.end(), [](auto& go) { return bool(go); }))
        << "each fell into the recycler and broke";

    int standing = 0;
    // Only crates left of x = 10 are counted, which keeps those elsewhere in the level out of the
    // wall's total.
    for (RbStuffScr* crate : engine.FindObjectsOfType<RbStuffScr>())
        if (crate->transform()->position().x < 10) ++standing;
    EXPECT_EQ(standing, 4) << "the wall still stands";
}
