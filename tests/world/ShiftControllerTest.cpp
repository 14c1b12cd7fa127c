/*
 * Checks a controller that sits apart from the blocks it pushes. Play loads a map in which the
 * controller's line carries a direction code, a speed and the ids of its targets. After one frame
 * those ids have become entries of shiftObj, and Activate and Dectivate switch the pushing of them
 * on and off. A controller left with no targets stays off.
 */
#include <gtest/gtest.h>

#include "mapdata/LoadMapFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftController.h"
#include "world/ShiftTileScr.h"

namespace {
constexpr float kEps = 1e-4f;
} // namespace

class ShiftControllerTest : public LoadMapTest {
protected:
    ShiftController* Controller(std::string_view id) { return Obj(id)->GetComponent<ShiftController>(); }
    qx::Vector3 Pos(std::string_view id) { return Obj(id)->transform()->position(); }
};

TEST_F(ShiftControllerTest, PushesEachTargetWhileOnAndSkipsIdsThatNameNothing) {
    // Block 6 comes first in the list; id 99 names nothing.
    Play({kHeader, "58;1;0;0;1;1;;¶;2;3;6;99;5;¶;", "0;5;4;0;1;1;;", "0;6;8;0;1;1;;"});
    engine.RunFrames(1);
    ShiftController* ctrl = Controller("1");
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(ctrl->GetParameters(), (std::vector<std::string>{"2", "3"})) << "the ids are not part of the answer";
    // Three ids were given; 99 is dropped and leaves no empty entry in the list.
    ASSERT_EQ(ctrl->shiftObj.size(), 2u);
    EXPECT_EQ(ctrl->shiftObj[0].get(), Obj("6")->transform()->parent()->gameObject()->GetComponent<ShiftTileScr>())
        << "wrapped in a shift tile, in list order";
    bool told = false;
    for (const auto& l : log.Lines())
        told = told || (l.level == qx::LogLevel::Warning && l.text.find("'99'") != std::string::npos);
    EXPECT_TRUE(told) << "the missing id is logged";

    ctrl->Activate(nullptr);
    EXPECT_EQ(ctrl->arrowSprite->color, qx::Color::white());
    engine.RunFrames(3); // pushes show a step late
    const qx::Vector3 a = Pos("5"), b = Pos("6");
    // Over 20 steps at speed 3 each block must rise 20 * 3 / 60 = 1 unit.
    engine.RunFrames(20);
    for (auto [id, from] : {std::pair{"5", a}, std::pair{"6", b}}) {
        // North by 3 a step.
        EXPECT_NEAR(Pos(id).y - from.y, 20 * 3.f / 60, kEps) << id;
        EXPECT_NEAR(Pos(id).x, from.x, kEps) << id;
    }
    ctrl->Dectivate(nullptr);
    EXPECT_EQ(ctrl->arrowSprite->color, ctrl->disColor);
    // Lets the pushes already handed over play out, so that the position can then be compared
    // exactly.
    engine.RunFrames(3);
    const qx::Vector3 stopped = Pos("5");
    engine.RunFrames(10);
    EXPECT_EQ(Pos("5"), stopped);
}

TEST_F(ShiftControllerTest, WithoutTargetsItNeverTurnsOn) {
    Play({kHeader, "58;1;0;0;1;1;;¶;2;3;¶;", "58;2;3;0;1;1;;¶;0;1;77;¶;"});
    engine.RunFrames(1);
    // Controller 1 lists no ids and controller 2 lists 77, which names nothing; both end with no
    // target.
    for (const char* id : {"1", "2"}) {
        ShiftController* ctrl = Controller(id);
        ctrl->Activate(nullptr);
        EXPECT_FALSE(ctrl->active) << id;
    }
}

TEST_F(ShiftControllerTest, TheDirectionCodeIsAWholeNumberInTextAndExpression) {
    const struct {
        const char* code;
        // A whole-number expression replaces the code: 6 with 1+2 gives 3, north-west. One that is
        // outside the table, such as 8, or not whole keeps code 6, south.
        const char* expr;
        qx::Vector2 dir;
    } cases[] = {
        {"5", "", {-1, -1}},
        {"north", "", {1, 0}},   // not an integer: 0
        {"2.5", "", {1, 0}},     // nor is this
        {"6", "2.5", {0, -1}},   // an expression that is not whole changes nothing
        {"6", "1+2", {-1, 1}},
        {"6", "8", {0, -1}},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.code) + " / " + c.expr;
        Play({kHeader, std::string("58;1;0;0;1;1;;¶;").append(c.code).append(";2;¶;×;").append(c.expr).append(";;×;")});
        engine.RunFrames(1);
        EXPECT_EQ(Controller("1")->direction, c.dir) << what;
    }
}
