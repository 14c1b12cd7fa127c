/*
 * Runs the screen transition, a grid of cells that fade in to cover the screen or fade out to
 * uncover it. The fixture builds the bridge from a JSON node and steps the engine once, and each
 * test then starts a run and counts the cells whose alpha has moved. StartAnim sets the direction
 * and starts the first batch, engine steps start the rest, and block stays true until the run
 * ends. The last test leaves the animation aside and samples the cell colours.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "menus/ScreenBridge.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "support/TempDataFolder.h"

namespace {
class ScreenBridgeTest : public ::testing::Test {
protected:
    ScreenBridgeTest() {
        // With 100 cells and 25 to a batch a run has four batches, which is where the counts 25,
        // 50, 75 and 100 in the tests come from.
        const nlohmann::json node = {{"name", "bridge"},
                                     {"components",
                                      {{{"type", "RectTransform"}},
                                       {{"type", "ScreenBridge"},
                                        {"grid", "grid"},
                                        {"cell", "menu/bridge_cell"},
                                        {"cells", 100},
                                        {"siz", 25}}}},
                                     {"children", {{{"name", "grid"}}}}};
        bridge = engine.InstantiateJson(node, "test")->GetComponent<ScreenBridge>();
        engine.Step();
    }
    // Cells whose fade has begun (or that have not finished uncovering).
    int Started(float untouched) const {
        // The argument is the alpha of a cell that has not begun: 0 in a covering run, 1 in an
        // uncovering one. The exact comparison works because a waiting cell still holds precisely
        // that value.
        int n = 0;
        for (qx::Transform* c : bridge->grid->transform()->Children())
            if (c->gameObject()->GetComponent<qx::Image>()->color.a != untouched) ++n;
        return n;
    }
    TempDataFolder data;
    qx::Engine engine;
    ScreenBridge* bridge = nullptr;
};
} // namespace

TEST_F(ScreenBridgeTest, ACoveringRunStartsABatchAStepAndEndsAfterTheLastCellsBegan) {
    ASSERT_EQ(bridge->grid->transform()->childCount(), 100);
    EXPECT_FALSE(bridge->gameObject()->activeSelf()) << "hidden until a run";
    bridge->StartAnim(true);
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
    // The first batch starts inside StartAnim, before any engine step.
    EXPECT_EQ(Started(0.f), 25);
    std::vector<int> started;
    std::vector<bool> blocked;
    for (int step = 1; step <= 5; ++step) {
        engine.Step();
        started.push_back(Started(0.f));
        blocked.push_back(bridge->block);
    }
    EXPECT_EQ(started, (std::vector<int>{50, 75, 100, 100, 100}));
    // The last batch begins at step 3, yet block holds through step 4 and drops at step 5.
    EXPECT_EQ(blocked, (std::vector<bool>{true, true, true, true, false}));
    // Seven steps of 0.15 make a cell opaque; the covering grid stays shown.
    for (int i = 0; i < 8; ++i)
        engine.Step();
    // Seven times 0.15 is 1.05, so an alpha of 1 also shows that the fade stops at full opacity.
    for (qx::Transform* c : bridge->grid->transform()->Children())
        EXPECT_FLOAT_EQ(c->gameObject()->GetComponent<qx::Image>()->color.a, 1.f);
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
    EXPECT_TRUE(bridge->isEnable);
}

TEST_F(ScreenBridgeTest, AnUncoveringRunIsOpaqueAtOnceAndHidesTheGridAtItsEnd) {
    bridge->StartAnim(false);
    EXPECT_EQ(Started(1.f), 25) << "the first batch already fades";
    int opaque = 0;
    // An uncovering run first makes the whole grid opaque, then the first batch drops below 1 in
    // the same call, which leaves 100 - 25 = 75.
    for (qx::Transform* c : bridge->grid->transform()->Children())
        opaque += c->gameObject()->GetComponent<qx::Image>()->color.a == 1.f;
    EXPECT_EQ(opaque, 75);
    // A test click during the run changes nothing.
    bridge->Click();
    EXPECT_FALSE(bridge->isEnable);
    EXPECT_EQ(Started(1.f), 25);
    // The run is as long as a covering one: after four steps the grid is still shown, and the
    // fifth hides it and clears block together.
    for (int i = 0; i < 4; ++i)
        engine.Step();
    EXPECT_TRUE(bridge->gameObject()->activeSelf());
    engine.Step();
    EXPECT_FALSE(bridge->gameObject()->activeSelf());
    EXPECT_FALSE(bridge->block);
    // Once done, a click runs the opposite.
    bridge->Click();
    // isEnable keeps the direction of the last run, and a click starts the other one, even though
    // the bridge has just hidden itself.
    EXPECT_TRUE(bridge->isEnable);
    EXPECT_TRUE(bridge->block);
}

TEST_F(ScreenBridgeTest, CellsTakeTheBaseColourALittleDarkerOrLighter) {
    // The shades are the base colour times 0.8, 1 or 1.2, so red comes out as 0.4, 0.5 or 0.6 and
    // green as 0.2, 0.25 or 0.3. The many calls give each shade the chance to turn up.
    bridge->color = {0.5f, 0.25f, 0.f, 1.f};
    bool darker = false, lighter = false, same = false;
    for (int i = 0; i < 200; ++i) {
        const qx::Color c = bridge->GetColor();
        // The hue stays: red is twice green and blue stays empty.
        EXPECT_NEAR(c.g * 2, c.r, 1e-5);
        EXPECT_EQ(c.b, 0.f);
        darker |= std::abs(c.r - 0.4f) < 1e-5;
        lighter |= std::abs(c.r - 0.6f) < 1e-5;
        same |= std::abs(c.r - 0.5f) < 1e-5;
    }
    EXPECT_TRUE(darker && lighter && same);
}
