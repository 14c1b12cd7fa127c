#include "LoadMapFixture.h"

#include "mapdata/MapInfo.h"
#include "world/ShifTriggerScr.h"

#include <algorithm>

// Maps built to stop the game: each loads to the end in bounded time and memory, or what cannot be
// honoured is refused with a log line, and the map's object limit holds.

namespace {

size_t CountNamed(const qx::Engine& engine, std::string_view name) {
    const auto all = engine.FindObjectsOfType<SetObjScr>(true);
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [&](SetObjScr* s) { return s->gameObject()->name == name; }));
}

} // namespace

TEST_F(LoadMapTest, CellFillsWithoutAreaEndAtOnce) {
    // One side of no cells used to leave the loop over the other side running to its full length.
    Play({kHeader, "4;1;0;0;3e9;0;;", "4;2;0;0;0;2e9;;", "7;3;0;0;2e9;-1;;", "4;4;0;0;2;2;;"});
    for (const char* id : {"1", "2", "3"})
        EXPECT_TRUE(Sos(id)->CellCopies().empty()) << id;
    EXPECT_EQ(Sos("4")->CellCopies().size(), 3u);
}

TEST_F(LoadMapTest, AParentLoopIsCutWhereItClosesAndCellCopiesHoldNoRecords) {
    // 1 under 3, 3 under 2, 2 under 1; the cell tile 1 also holds 4 and 5. The loop closes at 1, the
    // first record of it in the file, which then comes first.
    Play({kHeader, "4;1;0;0;3;3;3;", "0;2;5;5;1;1;1;", "0;3;6;6;1;1;2;", "0;4;1;1;1;1;1;", "0;5;2;2;1;1;1;"});
    EXPECT_TRUE(log.Contains("line 2: parent id '3' closes a loop of parents; the record stays where it is"));
    EXPECT_EQ(Obj("1")->transform()->parent(), World());
    EXPECT_EQ(Obj("2")->transform()->parent(), Obj("1")->transform());
    EXPECT_EQ(Obj("3")->transform()->parent(), Obj("2")->transform());
    EXPECT_EQ(Obj("4")->transform()->parent(), Obj("1")->transform());
    EXPECT_EQ(Sos("1")->CellCopies().size(), 8u);
    // The cells were filled before any record hung below the tile: nothing was copied with them.
    for (const char* id : {"2", "3", "4", "5"})
        EXPECT_EQ(CountNamed(engine, id), 1u) << id;
}

TEST_F(LoadMapTest, ParentChainsDeeperThanTheLimitEndAtTheLimit) {
    std::vector<std::string> lines{kHeader, "0;0;0;0;1;1;;"};
    const int records = SaveLoadMap::MAX_PARENT_DEPTH + 3;
    for (int i = 1; i < records; ++i)
        lines.push_back("0;" + std::to_string(i) + ";0;0;1;1;" + std::to_string(i - 1) + ";");
    Play(lines);
    auto depth = [&](int id) {
        int d = 0;
        for (qx::Transform* t = Obj(std::to_string(id))->transform(); t->parent() != World(); t = t->parent())
            ++d;
        return d;
    };
    EXPECT_EQ(depth(SaveLoadMap::MAX_PARENT_DEPTH), SaveLoadMap::MAX_PARENT_DEPTH);
    // The record one past the limit starts a chain of its own under the world.
    const int cut = SaveLoadMap::MAX_PARENT_DEPTH + 1;
    EXPECT_EQ(depth(cut), 0);
    EXPECT_EQ(depth(cut + 1), 1);
    EXPECT_TRUE(log.Contains("line " + std::to_string(cut + 2) + ": parent id '" + std::to_string(cut - 1) +
                             "' would nest the record deeper than " +
                             std::to_string(SaveLoadMap::MAX_PARENT_DEPTH) + " parents"));
}

TEST_F(LoadMapTest, StrayFieldsAndBadRecordsAreLoggedWithoutFlooding) {
    std::string strays = "0;1;0;0;1;1;;R;1;R;";
    for (int i = 0; i < 1000; ++i)
        strays.append("x").append(std::to_string(i)).append(";");
    std::vector<std::string> lines{kHeader, strays};
    for (int i = 0; i < 5000; ++i)
        lines.push_back(std::string("999;b").append(std::to_string(i)).append(";0;0;1;1;;"));
    lines.push_back("0;last;0;0;1;1;;");
    Play(lines);
    EXPECT_TRUE(log.Contains("unexpected symbol: x0"));
    EXPECT_TRUE(log.Contains("\u2026 and 999 more unexpected symbols"));
    EXPECT_FALSE(log.Contains("unexpected symbol: x1"));
    EXPECT_LE(log.Lines().size(), SaveLoadMap::MAX_LOG_LINES + 10);
    EXPECT_TRUE(log.Contains("more lines about " + (data.path / "maps" / "test.qxmap").string()));
    EXPECT_NE(Obj("last"), nullptr); // the load still went on to the end
}

TEST_F(LoadMapTest, APushBlockEvaluatesItsExpressionsAsItsOwnRecord) {
    Play({kHeader, "14;10;3;4;1;1;;¶;2;1;¶;×;;THIS+1;×;"});
    EXPECT_FALSE(log.Contains("parameters not fully applied"));
    const auto* pusher = Obj("10")->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    EXPECT_EQ(pusher->speedM, 11); // the record id 10, plus one
}

TEST(MapInfoRanges, ValuesTheGameCannotShowOrPlayAreBroughtIntoRange) {
    constexpr int none = MapInfo::NO_MAX;
    const struct {
        const char* header;
        int cameraSize, maxX, maxY, minX, minY, graveMode, CPmode;
        const char* logged;
    } cases[] = {
        {"2;1;1;808080FF;2147483520;;;;;1;0;", MapInfo::MAX_CAMERA_SIZE, none, none, -none, -none, 1, 0,
         "camera size 2147483520 limited to 1000"},
        {"2;1;1;808080FF;-3;;;;;1;0;", MapInfo::MIN_CAMERA_SIZE, none, none, -none, -none, 1, 0,
         "camera size -3 limited to 1"},
        {"2;1;1;808080FF;15;5;50;10;-50;1;0;", 15, none, 50, -none, -50, 1, 0,
         "x bounds that cross (min 10, max 5) dropped"},
        {"2;1;1;808080FF;15;900000;20;-900000;-20;1;0;", 15, none, 20, -none, -20, 1, 0,
         "maxX 900000 limited to 100000"},
        // Modes past the named ones mean "off" and "neither" as they stand.
        {"2;1;1;808080FF;15;;;;;2147483647;2147483647;", 15, none, none, -none, -none, 2147483647, 2147483647,
         nullptr},
        {"info;1;1;50;50;50;0;0;100;100;-100;-100;", 1, 100, 100, -100, -100, 1, 0,
         "camera size 0 limited to 1"},
        {"2;1;1;808080FF;20;30;40;-30;-40;0;1;", 20, 30, 40, -30, -40, 0, 1, nullptr},
    };
    for (const auto& c : cases) {
        qx::LogCapture log;
        MapInfo info;
        info.Set(c.header);
        EXPECT_EQ(info.cameraSize, c.cameraSize) << c.header;
        EXPECT_EQ((std::vector<int>{info.maxX, info.maxY, info.minX, info.minY}),
                  (std::vector<int>{c.maxX, c.maxY, c.minX, c.minY}))
            << c.header;
        EXPECT_EQ(info.graveMode, c.graveMode) << c.header;
        EXPECT_EQ(info.CPmode, c.CPmode) << c.header;
        if (c.logged)
            EXPECT_TRUE(log.Contains(std::string("map header: ") + c.logged)) << c.header;
        else
            EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u) << c.header;
        info.ChangeCPMode(); // no overflow from any value read
        info.ChangeGraveMode();
        EXPECT_EQ(info.CPmode, c.CPmode >= 1 ? 0 : c.CPmode + 1) << c.header;
    }
    MapInfo nan;
    nan.Set("NaN;1;1;808080FF;15;;;;;1;0;");
    EXPECT_EQ(nan.version, 0);
}
