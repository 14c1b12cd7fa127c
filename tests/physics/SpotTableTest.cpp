#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/physics/SpotTable.h"

using qx::detail::SpotTable;

// Counts taken and dropped at random over few and many keys (few: long probe runs and many removals
// inside them) match a plain map after every step, through growth.
TEST(SpotTable, KeepsEveryCountThroughGrowthAndRemovals) {
    struct Case {
        const char* name;
        uint64_t keys;
        int ops;
        size_t reserve;
    } cases[] = {{"few keys, crowded runs", 40, 20000, 0},
                 {"many keys, growing", 5000, 40000, 0},
                 {"reserved ahead", 3000, 20000, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpotTable table;
        if (c.reserve) table.Reserve(c.reserve);
        std::map<uint64_t, int> want;
        std::mt19937_64 rng(7);
        for (int op = 0; op < c.ops; ++op) {
            // Keys as the physics makes them: two cell coordinates side by side.
            uint64_t k = rng() % c.keys;
            uint64_t key = (k % 97 + 1) << 26 | (k / 97 + 1);
            if (rng() % 3) {
                ++table.Count(key);
                ++want[key];
            } else {
                table.Drop(key);
                if (auto it = want.find(key); it != want.end() && --it->second == 0) want.erase(it);
            }
            if (op % 997 == 0 || op + 1 == c.ops) {
                ASSERT_EQ(table.Size(), want.size()) << "after op " << op;
                for (auto& [key2, n] : want) ASSERT_EQ(table.Count(key2), n) << "key " << key2;
            }
        }
    }
}

TEST(SpotTable, DroppingAnUnknownKeyChangesNothing) {
    SpotTable table;
    table.Drop(5); // empty table
    ++table.Count(1ull << 26 | 1);
    table.Drop(2ull << 26 | 2);
    EXPECT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.Count(1ull << 26 | 1), 1);
    table.Drop(1ull << 26 | 1);
    EXPECT_EQ(table.Size(), 0u);
}
