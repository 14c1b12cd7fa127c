// The activation setter: logic switches pistons and shift controllers on and off.
#include "LogicFixture.h"

#include "logic/SetterActivation.h"
#include "world/MoveAndBack.h"
#include "world/ShiftController.h"

namespace {

TEST_F(LogicTest, TheActivationSetterSwitchesItsTargetsAsItsActionSays) {
    // Two pistons, a shift controller pushing block 14 (a push block), a plain block; setters on, off
    // and one whose action is out of range.
    Logic({"73;10;10;5;1;1;;", "73;11;14;5;1;1;;", "14;14;20;5;1;1;;¶;2;4;¶;", "58;12;20;2;1;1;;¶;2;4;14;¶;",
           "0;13;25;5;1;1;;", "113;20;5;10;1;1;;¶;1;10;11;12;13;99;¶;", "113;21;5;12;1;1;;¶;0;11;12;¶;",
           "113;22;5;14;1;1;;¶;7;10;¶;"});
    auto* on = Block<SetterActivation>("20");
    auto* off = Block<SetterActivation>("21");
    auto* odd = Block<SetterActivation>("22");
    auto* first = Block<MoveAndBack>("10");
    auto* second = Block<MoveAndBack>("11");
    auto* shift = Block<ShiftController>("12");
    ASSERT_TRUE(on && off && odd && first && second && shift);
    EXPECT_EQ(on->goList.size(), 4u) << "the id of nothing is dropped";
    EXPECT_EQ(odd->action, 2) << "an action past the last one is the last";

    on->DoIt();
    EXPECT_TRUE(first->isActive);
    EXPECT_TRUE(second->isActive);
    EXPECT_TRUE(shift->active);
    const float y = Obj("14")->transform()->position().y;
    Seconds(0.5f);
    EXPECT_GT(Obj("14")->transform()->position().y, y + 0.1f) << "the switched-on controller pushes its block up";

    off->DoIt();
    EXPECT_TRUE(first->isActive) << "not a target of the off setter";
    EXPECT_FALSE(second->isActive);
    EXPECT_FALSE(shift->active);

    // A setter switched off itself does nothing.
    off->gameObject()->SetActive(false);
    on->DoIt();
    off->DoIt();
    EXPECT_TRUE(second->isActive);
}

} // namespace
