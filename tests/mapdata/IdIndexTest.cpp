#include <gtest/gtest.h>

#include "mapdata/IdIndex.h"

#include <string>
#include <vector>

namespace {

// A list that holds the ids and its index, filled the way a map load fills them.
struct Listed {
    std::vector<std::string> ids;
    IdIndex index;
    auto KeyAt() const {
        return [this](size_t place) -> const std::string& { return ids[place]; };
    }
    bool Add(const std::string& id) {
        ids.push_back(id);
        return index.Insert(id, ids.size() - 1, KeyAt());
    }
    size_t Find(std::string_view id) const { return index.Find(id, KeyAt()); }
};

} // namespace

TEST(IdIndex, FindsEveryIdAtItsFirstPlaceThroughGrowth) {
    for (const size_t reserved : {size_t{0}, size_t{5000}}) {
        Listed l;
        l.index.Reserve(reserved, l.KeyAt());
        EXPECT_EQ(l.Find("1"), IdIndex::npos);
        for (int i = 0; i < 3000; ++i) EXPECT_TRUE(l.Add(std::to_string(i)));
        // A taken id keeps the place it had; the empty id and long ids are ids like any other.
        EXPECT_FALSE(l.Add("17"));
        EXPECT_TRUE(l.Add(""));
        const std::string longId(100, 'x');
        EXPECT_TRUE(l.Add(longId));
        for (int i = 0; i < 3000; ++i) ASSERT_EQ(l.Find(std::to_string(i)), static_cast<size_t>(i)) << i;
        EXPECT_EQ(l.Find(""), 3001u);
        EXPECT_EQ(l.Find(longId), 3002u);
        for (const char* missing : {"3000", "-1", "017", "x", " 1"}) EXPECT_EQ(l.Find(missing), IdIndex::npos) << missing;
        l.index.Clear();
        l.ids.clear();
        EXPECT_EQ(l.Find("5"), IdIndex::npos);
        EXPECT_TRUE(l.Add("5"));
        EXPECT_EQ(l.Find("5"), 0u);
    }
}
