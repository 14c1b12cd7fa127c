// Expression slots converted to their constants' types, failures contained.
#include "logic/LogicFixture.h"
#include "logic/ParameterSlots.h"
#include "logic/TriggerPause.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Evaluates expression texts through the typed slot readers and checks the variable each one
// writes. The variable starts out holding the block's constant, and a blank, missing or failing
// slot must leave it alone. The second test runs the same failure through a whole pause block,
// where the constant has to carry the block on and the log must not fill up.
TEST_F(LogicTest, ExpressionSlotsConvertToTheirTypesAndANotANumberLeavesTheConstant) {
    Logic({"47;21;30;30;1;1;;¶;0;¶;"});
    auto* self = Block<TriggerPause>("21");
    ParameterSlots::Reported reported = 0;
    const std::string nan = "xmp(-1,0)"; // reads a point of no object
    {
        struct Case {
            std::string expr;
            float start, expected;
        } cases[] = {{"2.5", 1, 2.5f}, {"  ", 1, 1}, {"", 1, 1}, {nan, 1, 1}, {"1/3", 0, 1.f / 3}};
        for (const Case& c : cases) {
            float v = c.start;
            ParameterSlots::SlotFloat({c.expr}, 0, *self, reported, v);
            EXPECT_FLOAT_EQ(v, c.expected) << c.expr;
        }
        float v = 7;
        ParameterSlots::SlotFloat({"", "3"}, 0, *self, reported, v); // the other slot is not read
        EXPECT_EQ(v, 7.f);
        ParameterSlots::SlotFloat({"3"}, 4, *self, reported, v); // a missing slot
        EXPECT_EQ(v, 7.f);
    }
    {
        struct Case {
            std::string expr;
            // The failing row starts from false on purpose: a NaN converted to bool would give
            // true.
            bool start, expected;
        } cases[] = {{"0", true, false}, {"0.5", false, true}, {"-2", false, true}, {nan, false, false}};
        for (const Case& c : cases) {
            bool v = c.start;
            ParameterSlots::SlotBool({c.expr}, 0, *self, reported, v);
            EXPECT_EQ(v, c.expected) << c.expr;
        }
    }
    {
        struct Case {
            std::string expr;
            // Fractions go down, not towards zero: 7.9 gives 7 and -0.5 gives -1. A product too
            // large for an int stops at the largest one.
            int start, expected;
        } cases[] = {{"7.9", 0, 7},
                     {"-0.5", 0, -1},
                     {"1000000*1000000", 0, std::numeric_limits<int>::max()},
                     {nan, 4, 4}};
        for (const Case& c : cases) {
            int v = c.start;
            ParameterSlots::SlotInt({c.expr}, 0, *self, reported, v);
            EXPECT_EQ(v, c.expected) << c.expr;
            int r = c.start;
            // The range is applied after the conversion: 7 becomes 5 and -1 becomes 0, while the
            // failing slot keeps 4.
            ParameterSlots::SlotIntInRange({c.expr}, 0, *self, reported, r, 0, 5);
            EXPECT_EQ(r, c.expr == nan ? 4 : std::clamp(c.expected, 0, 5)) << c.expr;
        }
    }
    qx::Color color{0, 0, 0, 0};
    // The number is read alpha first: FF alpha, 00 red, 00 green, FF blue.
    ParameterSlots::SlotColor({"4278190335"}, 0, *self, reported, color); // 0xFF0000FF
    EXPECT_EQ(color, (qx::Color{0, 0, 1, 1}));
    ParameterSlots::SlotColor({nan}, 0, *self, reported, color);
    EXPECT_EQ(color, (qx::Color{0, 0, 1, 1}));
}

TEST_F(LogicTest, AFailingSlotIsLoggedOnceAndTheBlockGoesOnWithItsConstant) {
    Logic({"47;21;30;30;1;1;;¶;0.5;100;¶;", Decoration(100)});
    auto* pause = Block<TriggerPause>("21");
    FireProbe* probe = Probe("100");
    pause->SetExpressions({"xmp(-1,0)"});
    log.Clear();
    // Three firings evaluate the failing slot three times, but its line may appear just once.
    for (int i = 0; i < 3; ++i)
        pause->DoIt();
    EXPECT_EQ(pause->time, 0.5f);
    size_t lines = 0;
    for (const auto& l : log.Lines())
        lines += l.text.find("expression 0") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    // At 60 frames a second 32 frames last about 0.53 s, just past the pause of 0.5 s, so all
    // three firings have come through.
    engine.RunFrames(32);
    EXPECT_EQ(probe->fired, 3);
}
