// The shared rules by which blocks read their parameter lists.
#include <gtest/gtest.h>

#include "logic/ParameterSlots.h"

#include <string>
#include <vector>

using List = std::vector<std::string>;

// The first "§" ends the first list. Later ones are dropped, not stored, so 5 § 7 § 9 § gives {5}
// and {7, 9}.
TEST(ListReading, TwoListsSplitAtTheFirstSeparatorSkipEverySeparatorAndAppend) {
    struct Case {
        List entries, first, second;
    } cases[] = {
        {{"5", "§", "7", "§"}, {"5"}, {"7"}},
        {{"§", "7", "8", "§"}, {}, {"7", "8"}},              // empty first list
        {{"5", "6"}, {"5", "6"}, {}},                        // no separator at all
        {{"5", "§", "7", "§", "9", "§"}, {"5"}, {"7", "9"}}, // later separators are skipped too
        {{"5", "5", "§", "§"}, {"5", "5"}, {}},              // duplicates stay
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        List first, second;
        ParameterSlots::SortTwoLists(c.entries, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
    // The output lists are filled on purpose: SortTwoLists must add behind what is there, so "1"
    // stays in front of "3".
    List first{"1"}, second{"2"};
    ParameterSlots::SortTwoLists({"3", "§", "4"}, first, second);
    EXPECT_EQ(first, (List{"1", "3"}));
    EXPECT_EQ(second, (List{"2", "4"}));
}

// Unlike SortTwoLists, this split keeps a later "§" as an ordinary entry of the ids.
TEST(ListReading, ValuesAndIdsAreSeparatedByTheFirstSeparatorOnly) {
    struct Case {
        List entries, values, ids;
    } cases[] = {
        {{"1", "2", "§", "10", "11"}, {"1", "2"}, {"10", "11"}},
        {{"§", "10"}, {}, {"10"}},
        {{"1", "2"}, {"1", "2"}, {}},
        {{"1", "§", "10", "§", "11"}, {"1"}, {"10", "§", "11"}},
    };
    for (const Case& c : cases) {
        List values, ids;
        ParameterSlots::SplitValuesAndIds(c.entries, values, ids);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST(ListReading, OneLeadingSeparatorIsDroppedAndPipesSplitKeepingEmptyPieces) {
    List l{"§", "§", "5"};
    // At most one separator goes per call, and the result tells whether one did. Of two leading
    // ones the second stays.
    EXPECT_TRUE(ParameterSlots::DropSeparator(l));
    EXPECT_EQ(l, (List{"§", "5"}));
    List ids{"5", "§"};
    // A separator that is not at the front is left alone, and the list keeps its size.
    EXPECT_FALSE(ParameterSlots::DropSeparator(ids));
    EXPECT_EQ(ids.size(), 2u);
    List empty;
    EXPECT_FALSE(ParameterSlots::DropSeparator(empty));

    EXPECT_EQ(ParameterSlots::SplitPipe("2‖5"), (List{"2", "5"}));
    // n pipes give n + 1 pieces, so an empty text gives one empty piece and not an empty list.
    EXPECT_EQ(ParameterSlots::SplitPipe(""), (List{""}));
    EXPECT_EQ(ParameterSlots::SplitPipe("‖3‖"), (List{"", "3", ""}));
}

TEST(ListReading, DecimalConstantsThatReadAsNotANumberFallBackToZero) {
    // A comma counts as the decimal point.
    EXPECT_EQ(ParameterSlots::ReadFloat("1,5"), 1.5f);
    EXPECT_EQ(ParameterSlots::ReadFloat("NaN"), 0.f);
    EXPECT_EQ(ParameterSlots::ReadFloat("x"), 0.f);
}
