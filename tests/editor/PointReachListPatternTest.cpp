// The grouped reading of a point-reach trigger's points value, and the play-time reading beside it.
#include "editor/PointReachListPattern.h"
#include "logic/PointReachTrigger.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The sign takes more than one byte in UTF-8, so it is kept as a string and appended whole; a char
// could not hold it.
const std::string P = "\u2016"; // ‖

// The separator goes only between pieces, so an empty piece shows up as two separators in a row,
// and a list of no pieces gives the empty text.
std::string Join(const std::vector<std::string>& pieces) {
    std::string out;
    for (size_t i = 0; i < pieces.size(); ++i)
        out.append(i ? P : "").append(pieces[i]);
    return out;
}

// The count is held apart from the points because the two may differ: a count of -1 is kept as
// read, with no points behind it.
struct Group {
    int observable, pointsLen;
    std::vector<int> points;
};

// Each group is an observable, a count and then that many points. In 4‖2‖0‖3‖9‖0 the 4 takes the
// count 2 and the points 0 and 3, and 9 opens the next group. In 1‖3‖5 the count 3 finds one point
// only, so the group is never closed and is left out.
TEST(PointReachListPattern, GroupedReading) {
    const struct Row {
        const char* what;
        std::string text;
        std::vector<Group> groups;
    } rows[] = {
        {"two groups", Join({"4", "2", "0", "3", "9", "0"}), {{4, 2, {0, 3}}, {9, 0, {}}}},
        {"the empty text", "", {}},
        {"a group short of its points", Join({"4", "2", "0"}), {}},
        {"a plain list of points", Join({"1", "3", "5"}), {}},
        {"a count of 0 or less closes at once", Join({"7", "-1", "8", "0"}), {{7, -1, {}}, {8, 0, {}}}},
        {"empty pieces are dropped", P + Join({"4", "1", "", "6"}) + P, {{4, 1, {6}}}},
        {"text that is no number reads 0", Join({"x", "1", "2"}), {{0, 1, {2}}}},
        {"the largest count is a group left unfinished", Join({"4", "2147483647", "0"}), {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto read = PointReachListPattern::SplitList(r.text);
        // A fatal check, since the loop below indexes the expected groups by the size of the list
        // that was read.
        ASSERT_EQ(read.size(), r.groups.size());
        for (size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].observable, r.groups[i].observable);
            EXPECT_EQ(read[i].pointsLen, r.groups[i].pointsLen);
            EXPECT_EQ(read[i].points, r.groups[i].points);
        }
    }
}

// The map writes its groups by rising key, so the text comes back unchanged only because 4 stands
// before 9 in it.
TEST(PointReachListPattern, GroupedWritingRoundTripsAndFollowsTheCount) {
    const std::string text = Join({"4", "2", "0", "3", "9", "0"});
    std::map<int, PointReachListPattern> dict;
    for (const auto& g : PointReachListPattern::SplitList(text))
        dict[g.observable] = g;
    EXPECT_EQ(PointReachListPattern::DictToString(dict), text);
    EXPECT_EQ(PointReachListPattern::DictToString({}), "");

    PointReachListPattern none;
    none.observable = 5;
    none.points = {1, 2}; // a count of 0 writes no points
    PointReachListPattern more;
    more.observable = 6;
    more.pointsLen = 1;
    more.points = {7, 8}; // any other count writes them all
    EXPECT_EQ(none.AsList(), (std::vector<int>{5, 0}));
    EXPECT_EQ(more.AsList(), (std::vector<int>{6, 1, 7, 8}));
    EXPECT_EQ(PointReachListPattern::DictToString({{5, none}, {6, more}}), Join({"5", "0", "6", "1", "7", "8"}));

    // ClearClone sets the counter passed by reference to 0, hands the values to the copy and
    // leaves the source zeroed. It therefore comes after every check that needs the old values of
    // the second pattern.
    int i = 3;
    const PointReachListPattern copy = more.ClearClone(i);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(copy.AsList(), (std::vector<int>{6, 1, 7, 8}));
    EXPECT_EQ(more.AsList(), (std::vector<int>{0, 0}));
}

// What the play-time trigger makes of the same text: every piece a point, empty ones 0, none below 0.
TEST(PointReachListPattern, PlayTimeReadingOfTheSameText) {
    const struct Row {
        std::string text;
        std::vector<int> points;
    } rows[] = {
        {"", {0}},
        {Join({"2", "5"}), {2, 5}},
        {Join({"2", "", "-3"}), {2, 0, 0}},
    };
    for (const Row& r : rows) {
        // Each row gets an engine of its own, so no trigger from an earlier row is left.
        qx::Engine engine;
        auto* trigger = engine.CreateGameObject("reach")->AddComponent<PointReachTrigger>();
        trigger->SetParameters({r.text, "§", "§"}, 0);
        EXPECT_EQ(trigger->pointIds, r.points) << r.text;
    }
}

} // namespace
