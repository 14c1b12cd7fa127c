#include "LoadMapFixture.h"

#include "world/MoveGO.h"
#include "world/ShifTriggerScr.h"

// Maps come from other players: every bad record is skipped or defaulted with a log line naming
// its file line, and the records after it still load.
TEST_F(LoadMapTest, BadRecordsAreReportedByLineAndTheLoadGoesOn) {
    const struct {
        const char* record;
        const char* logged;
        bool built;
    } cases[] = {
        {"999;1;0;0;1;1;;", "unknown type code '999'", false},
        {"-1;2;0;0;1;1;;", "unknown type code '-1'", false},
        {"9999;3;0;0;1;1;;", "unknown type code '9999'", false},
        {"0;4;0;0;1;", "six leading fields, this one has 5", false},
        {"0;5;0;0;1;1;;", nullptr, true},
        {"0;5;9;9;1;1;;", "id '5' is already taken", false},
        {"0;6;0;0;1;1;;M;0;5;1;2;3;M;", "odd number of coordinates", true},
        {"0;7;0;0;1;1;;C;255;0;0;C;", "colour group of three items", true},
        {"14;8;0;0;1;1;;¶;2;3;¶;×;1+;;×;", "expression 0 '1+' is rejected", true},
        // Reads fine, fails on the value it meets: a missing object's rotation is not a number.
        {"14;9;0;0;1;1;;¶;2;3;¶;×;;1 & rotation(999);×;", "parameters not fully applied", true},
        {"0;10;NaN;0;1;1;;", "x 'NaN' is not a finite number", true},
        {"0;11;0;0;1;1;12;", "parent id '12' names no object", true},
        {"0;13;4;NaN;1;1;;", "y 'NaN' is not a finite number", true},
    };
    std::vector<std::string> lines{kHeader};
    for (const auto& c : cases)
        lines.push_back(c.record);
    lines.push_back("0;99;0;0;1;1;;");
    SaveLoadMap& map = Play(lines);

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        if (c.logged) {
            const std::string line = "line " + std::to_string(i + 2) + ": ";
            bool found = false;
            for (const auto& l : log.Lines())
                found = found || (l.text.find(line) != std::string::npos &&
                                  l.text.find(c.logged) != std::string::npos);
            EXPECT_TRUE(found) << c.record << " should log '" << line << c.logged << "'";
        }
    }
    EXPECT_NE(Obj("99"), nullptr); // the last record still loads
    EXPECT_EQ(map.WorldList().size(), 9u);
    // The duplicate did not replace the first object of its id.
    EXPECT_EQ(Obj("5")->transform()->position(), (qx::Vector3{0, 0, 0}));
    // Defaults where a group could not be applied in full.
    ASSERT_TRUE(Obj("6")->GetComponent<MoveGO>()->posQueue.has_value());
    EXPECT_EQ(Obj("6")->GetComponent<MoveGO>()->posQueue->size(), 1u);
    EXPECT_EQ(Sos("7")->objectColor, qx::Color::white());
    EXPECT_EQ(Obj("10")->transform()->position().x, 0);
    EXPECT_EQ(Obj("13")->transform()->position(), (qx::Vector3{4, 0, 0}));
    // The rejected expression left the record's constant in place.
    auto pusher = [&](const char* id) {
        return Obj(id)->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    };
    EXPECT_EQ(pusher("8")->GetAngle(), 2);
    EXPECT_EQ(pusher("8")->speedM, 3);
}

TEST_F(LoadMapTest, FillsAndPathsBeyondTheLimitsAreRefused) {
    const std::string longPath = [] {
        std::string s = "0;2;0;0;1;1;;M;0;5;";
        for (int i = 0; i <= SetObjScr::MAX_PATH_POINTS; ++i)
            s += "1;1;";
        return s + "M;";
    }();
    SaveLoadMap& map = Play({kHeader, "4;1;0;0;400;300;;", longPath, "4;3;0;0;3;2;;"});
    EXPECT_TRUE(log.Contains("line 2: a cell fill of 400 x 300 would pass the map's limit of 100000"));
    EXPECT_TRUE(log.Contains("line 3: a path of 100001 points passes the limit"));
    EXPECT_TRUE(Sos("1")->CellCopies().empty());
    EXPECT_EQ(Obj("1")->transform()->position(), (qx::Vector3{0, 0, 0})); // not moved to a corner
    EXPECT_EQ(Obj("2")->GetComponent<MoveGO>(), nullptr);
    EXPECT_EQ(Sos("3")->CellCopies().size(), 5u);
    EXPECT_EQ(map.WorldList().size(), 3u);
}

TEST_F(LoadMapTest, RecordsPastTheObjectLimitAreSkippedWithOneLine) {
    struct Limit {
        Limit() { SaveLoadMap::maxMapObjects = 10; }
        ~Limit() { SaveLoadMap::maxMapObjects = SaveLoadMap::MAX_MAP_OBJECTS; }
    } limit;
    std::vector<std::string> lines{kHeader, "4;1;0;0;2;2;;"};
    for (int id = 2; id <= 12; ++id)
        lines.push_back("0;" + std::to_string(id) + ";0;0;1;1;;");
    SaveLoadMap& map = Play(lines);
    // Records are built first, so the ten records leave nothing for the cells.
    EXPECT_EQ(map.WorldList().size(), 10u);
    EXPECT_EQ(Obj("11"), nullptr);
    EXPECT_TRUE(log.Contains("line 12: the map's limit of 10 objects is reached"));
    EXPECT_TRUE(log.Contains("2 records skipped over the limit"));
    EXPECT_TRUE(log.Contains("line 2: a cell fill of 2 x 2 would pass the map's limit of 10"));
    EXPECT_TRUE(Sos("1")->CellCopies().empty());
}

TEST_F(LoadMapTest, RefilledCellBlocksGiveTheirOldCopiesBack) {
    struct Limit {
        Limit() { SaveLoadMap::maxMapObjects = 10; }
        ~Limit() { SaveLoadMap::maxMapObjects = SaveLoadMap::MAX_MAP_OBJECTS; }
    } limit;
    // Two records and five copies: seven of the ten objects.
    SaveLoadMap& map = Play({kHeader, "4;1;10;5;3;2;;", "0;2;0;0;1;1;;"});
    SetObjScr* cells = Sos("1");
    ASSERT_EQ(cells->CellCopies().size(), 5u);
    cells->SaveOldTr();
    // Respawns and size setters refill the block again and again; each refill replaces the last.
    for (int refill = 0; refill < 20; ++refill) {
        cells->RefreshSize();
        ASSERT_EQ(cells->CellCopies().size(), 5u) << "refill " << refill;
    }
    EXPECT_EQ(map.LoadContext()->budget->Used(), 7);
    EXPECT_EQ(Obj("1")->transform()->position(), (qx::Vector3{9, 4.5f, 0}));
    EXPECT_FALSE(log.Contains("would pass the map's limit"));
}

TEST_F(LoadMapTest, AnOverlongExpressionIsRefusedInOneShortLine) {
    std::string huge = "1";
    for (int i = 0; i < 500000; ++i)
        huge += "+1";
    Play({kHeader, "14;8;0;0;1;1;;¶;2;3;¶;×;" + huge + ";;×;"});
    int refusals = 0;
    for (const auto& l : log.Lines()) {
        EXPECT_LT(l.text.size(), 1000u) << l.text.substr(0, 80);
        refusals += l.text.find("line 2: ") != std::string::npos && l.text.find("too long") != std::string::npos;
    }
    EXPECT_EQ(refusals, 1);
    const auto* pusher = Obj("8")->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    EXPECT_EQ(pusher->GetAngle(), 2); // the constant stays
}
