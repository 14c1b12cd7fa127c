#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/DemoSpinner.h"
#include "app/Headless.h"

TEST(Headless, DemoSceneRunsItsClocksDeterministically) {
    qx::Engine engine;
    auto summary = RunHeadless(engine, {"Demo", 90, 1});
    EXPECT_EQ(summary["scene"], "Demo");
    EXPECT_EQ(summary["steps"], 90);
    EXPECT_EQ(summary["objects"], 15);  // the spinner and its light, then the camera and the pictures around them
    auto& spinner = summary["roots"][0];
    EXPECT_EQ(spinner["name"], "spinner");
    EXPECT_NEAR(spinner["rotation"].get<double>(), 270.0, 1e-3);  // 3 degrees a step
    // Two blinks (0.5 s after Start, then every 0.5 s) leave the light on; it sits at (2, 0) turned by 270°.
    EXPECT_EQ(spinner["children"][0]["active"], true);
    EXPECT_NEAR(spinner["children"][0]["position"][1].get<double>(), -2.0, 1e-3);
    auto* demo = engine.FindObjectOfType<DemoSpinner>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->blinks, 2);
    EXPECT_EQ(demo->framesSeen, 90);
}
