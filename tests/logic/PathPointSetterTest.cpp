// The path point setter: points put at an index or removed from the paths of its targets, and the
// paths the level started with given back at a respawn.
#include "logic/LogicFixture.h"
#include "logic/SetterPoint.h"
#include "mapdata/SetObjScr.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"

namespace {
using Path = std::vector<qx::Vector2>;

// A still path mover (speed 0) through the points given, as a map record with id 17.
std::string Mover(const Path& points, const char* id = "17") {
    // Behind the M come the mode and the speed, both 0, then the points as x;y pairs. Speed 0
    // keeps the mover from walking on while a test runs frames.
    std::string line = std::string("1;").append(id).append(";0;0;1;1;;M;0;0");
    for (qx::Vector2 p : points)
        line.append(";").append(MyFunc::ToString(p.x)).append(";").append(MyFunc::ToString(p.y));
    return line.append(";M;");
}

Path PathOf(const MoveGO* mover) {
    Path out;
    // No mover and a mover without a queue both read as an empty path. A test that has to tell
    // them apart looks at posQueue itself.
    if (mover && mover->posQueue)
        for (const qx::Vector3& p : *mover->posQueue)
            out.push_back({p.x, p.y});
    return out;
}

// Paths are compared as text, so a failed check prints the points.
std::string Show(const Path& path) {
    std::string s;
    for (qx::Vector2 p : path)
        s.append("(").append(MyFunc::ToString(p.x)).append(",").append(MyFunc::ToString(p.y)).append(")");
    return s;
}

// P is the only one off the line y = 0, so an inserted point cannot be taken for a start point.
const qx::Vector2 A{1, 0}, B{2, 0}, C{3, 0}, D{4, 0}, P{5.5f, -1};
} // namespace

class PathPointTest : public LogicTest {
protected:
    MoveGO* MoverOf(const char* id) {
        SetObjScr* record = Obj(id)->GetComponent<SetObjScr>();
        return record ? record->bms.get() : nullptr;
    }
};

// The parameters are index, x, y and an insert flag. Index 3 of a path of three appends. Index 5
// first repeats the last point up to that index, giving A B C C C P. Within the path, flag 1
// pushes the later points back and flag 0 replaces the point. A negative index changes nothing.
TEST_F(PathPointTest, APointIsAppendedPaddedInsertedOrOverwrittenAndARespawnBringsTheStartPathBack) {
    struct Case {
        std::string par;
        Path start, after;
    } cases[] = {
        {"3;5.5;-1;0", {A, B, C}, {A, B, C, P}}, {"5;5.5;-1;0", {A, B, C}, {A, B, C, C, C, P}},
        {"1;5.5;-1;1", {A, B, C}, {A, P, B, C}}, {"1;5.5;-1;0", {A, B, C}, {A, P, C}},
        {"0;5.5;-1;1", {A, B, C}, {P, A, B, C}}, {"-1;5.5;-1;1", {A, B, C}, {A, B, C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.par);
        Logic({"81;60;30;30;1;1;;¶;" + c.par + ";17;¶;", Mover(c.start)});
        auto* setter = Block<SetterPoint>("60");
        ASSERT_EQ(setter->goList.size(), 1u);
        setter->DoIt();
        EXPECT_EQ(Show(PathOf(MoverOf("17"))), Show(c.after));
        Gs().RespawnFromStage();
        EXPECT_EQ(Show(PathOf(MoverOf("17"))), Show(c.start));
    }
}

TEST_F(PathPointTest, AnInsertFiredTwiceInsertsTwiceAndATargetWithoutAMoverGetsOne) {
    // Block 60 inserts at 0 on a path of one point and on an object without a mover. Block 61 aims
    // past the end of a path that does not exist yet.
    Logic({"81;60;30;30;1;1;;¶;0;5.5;-1;1;17;18;¶;", "81;61;30;30;1;1;;¶;2;0;0;0;19;¶;", Mover({A}),
           Decoration(18), "1;19;0;0;1;1;;"});
    auto* setter = Block<SetterPoint>("60");
    EXPECT_FALSE(setter->GetComponent<qx::SpriteRenderer>()->enabled());
    ASSERT_EQ(MoverOf("18"), nullptr);
    setter->DoIt();
    setter->DoIt();
    // Nothing marks an insert as done: the second fire puts another P in front.
    EXPECT_EQ(Show(PathOf(MoverOf("17"))), Show({P, P, A}));
    ASSERT_NE(MoverOf("18"), nullptr);
    EXPECT_EQ(Show(PathOf(MoverOf("18"))), Show({P, P}));

    // With an index past the end a new mover has nothing to pad with: it stays empty.
    Block<SetterPoint>("61")->DoIt();
    ASSERT_NE(MoverOf("19"), nullptr);
    EXPECT_FALSE(MoverOf("19")->posQueue.has_value());

    Gs().RespawnFromStage();
    EXPECT_EQ(Show(PathOf(MoverOf("17"))), Show({A}));
    // The added mover stays after the respawn, but its queue is unset again, as it had no path at
    // the start.
    EXPECT_FALSE(MoverOf("18")->posQueue.has_value());
    EXPECT_EQ(Obj("18")->transform()->position().x, 30.f);
}

// Entries count by the path before the fire, so each is lowered by the removals already made: in
// "1‖2" the 2 becomes 1 and takes C. In "2‖2" the second entry becomes 1 as well and takes B.
// Entries out of range, such as -1 and 9, lower nothing. The mover's index drops by one for each
// removal at or before it and stops at 0. A path that starts with a single point keeps it.
TEST_F(PathPointTest, RemovalsAddressThePathAsItWasAndFollowTheMoversIndexDown) {
    struct Case {
        std::string list;
        Path start;
        int index;
        Path after;
        int indexAfter;
    } cases[] = {
        {"1‖2", {A, B, C, D}, 2, {A, D}, 0},
        {"2‖2", {A, B, C, D}, 3, {A, D}, 1},
        {"3", {A, B, C, D}, 1, {A, B, C}, 1},
        {"0", {A, B, C, D}, 0, {B, C, D}, 0},
        {"-1‖9‖1", {A, B, C}, 2, {A, C}, 1},
        {"0‖1‖2", {A, B, C}, 1, {}, 0},
        {"0", {A}, 0, {A}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Logic({"83;60;30;30;1;1;;¶;" + c.list + ";17;¶;", Mover(c.start)});
        auto* setter = Block<SetterPoint>("60");
        EXPECT_FALSE(setter->additive);
        MoveGO* mover = MoverOf("17");
        ASSERT_NE(mover, nullptr);
        // The index is set by hand to put the mover at a chosen point of its path before the
        // removal.
        mover->Index = c.index;
        setter->DoIt();
        EXPECT_EQ(Show(PathOf(mover)), Show(c.after));
        EXPECT_EQ(mover->Index, c.indexAfter);
        Gs().RespawnFromStage();
        EXPECT_EQ(Show(PathOf(mover)), Show(c.start));
    }
}

TEST_F(PathPointTest, TheListsReadBackInTheirRecordForm) {
    // The empty piece between the two pipes is left out when the list is read, so it comes back as
    // 1‖3.
    Logic({"81;60;30;30;1;1;;¶;2;5.5;-1;1;17;¶;", "83;61;30;30;1;1;;¶;1‖‖3;17;¶;", Mover({A})});
    EXPECT_EQ(Block<SetterPoint>("60")->GetParameters(), (std::vector<std::string>{"2", "5.5", "-1", "1"}));
    EXPECT_EQ(Block<SetterPoint>("61")->GetParameters(), std::vector<std::string>{"1‖3"});
    EXPECT_EQ(Block<SetterPoint>("61")->param, std::vector<std::string>{"17"});
}

// Halves go to the even neighbour: 5/2 is 2.5 and becomes 2, 7/2 is 3.5 and becomes 4. Empty
// expressions keep the stored value.
TEST_F(PathPointTest, ExpressionsRoundTheIndexToEvenAndAFailureOrAHugeIndexChangesNoPath) {
    struct Case {
        std::string exprs;
        Path after; // after two fires
        size_t warnings;
        bool moverAdded; // a fire that fails stops before it gives the decoration a mover
    } cases[] = {
        {"×;5/2;×;", {A, B, P}, 0, true},
        {"×;7/2;;;;×;", {A, B, C, C, P}, 0, true},
        {"×;1;10;20;1;×;", {A, {10, 20}, {10, 20}, B, C}, 0, true},
        {"×;0-1;×;", {A, B, C}, 0, true},
        {"×;2147483647*4;×;", {A, B, C}, 1, false},
        {"×;2147483647;×;", {A, B, C}, 1, true}, // a path of 2^31 points is refused
        {"×;1;xmp(-1,0);×;", {A, B, C}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exprs);
        Logic({"81;60;30;30;1;1;;¶;0;5.5;-1;0;17;18;¶;" + c.exprs, Mover({A, B, C}), Decoration(18)});
        auto* setter = Block<SetterPoint>("60");
        // This capture hides the fixture's log and starts after the level is loaded, so it counts
        // only what the fires write.
        qx::LogCapture log;
        setter->DoIt();
        setter->DoIt();
        EXPECT_EQ(Show(PathOf(MoverOf("17"))), Show(c.after));
        // Two fires on two targets still give at most one warning.
        EXPECT_EQ(log.Count(qx::LogLevel::Warning), c.warnings);
        EXPECT_EQ(MoverOf("18") != nullptr, c.moverAdded);
    }
}
