// Opening a map for editing and saving it: the loading log, the view, ids, and what reaches the disk.
#include "EditorFixture.h"

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "mapdata/SetObjScr.h"
#include "platform/render/Camera.h"

namespace {

// A header and five records that between them use a parent, a path, a colour group and parameter
// blocks. The record with id 2 names id 1 as its parent in the seventh field. The play test at the
// end relies on that link, on the coordinates 3 and 2, and on there being five records.
const std::vector<std::string> kVaried = {
    kHeader,
    "0;1;0;0;4;1;;",
    "5;2;3;2;1;1;1;90;0;M;0;5;3;2;7;2;M;R;15;R;C;FF0000FF;3;C;",
    "44;3;-4;6.5;1;1;;¶;1;2;1;¶;×;;THIS+1;×;",
    "2;4;1;1;1;1;;",
    "14;5;6;0;1;1;;¶;3;4;¶;",
};

TEST_F(EditorTest, TheLoadingLogTellsWhatIsRead) {
    struct Row {
        const char* what;
        std::string bytes;
        std::vector<std::string> expected;
        // Fragments that no log line may contain. Matching is by substring, so "Reading" rules out
        // every line with that word in it.
        std::vector<std::string> absent;
    };
    const std::string bare = Lines({kHeader, "5;1;0;0;1;1;;", "5;2;1;0;1;1;;"});
    const std::vector<Row> rows = {
        {"an archive",
         std::string(qx::AsText(MapFormat::WriteMapFile(bare, "0;0;7"))),
         {"Initialization of the map", "Reading and separating info of the line 0",
          "Reading and separating info of the line 1"},
         {"Decoding", "ERROR"}},
        {"a bare text map", bare, {"Initialization of the map", "The map is qxmap. Decoding..."}, {"ERROR"}},
        {"an archive without a map",
         std::string("\x89QXMap").append(qx::AsText(MapFormat::PackMap({{"state.qxes", "0;0;7"}}))),
         {"<color=#ff0>WARNING: The map was not found in the qxmap</color>"},
         {"Reading"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows hold whole file contents, one of them no archive at all, so they go to disk as
        // they are; WriteMap would wrap them. The same name serves every row because Open clears
        // the kept log first.
        WriteBytes("log", r.bytes);
        Open("log");
        for (const auto& line : r.expected)
            EXPECT_TRUE(Shown(line)) << line;
        for (const auto& line : r.absent)
            EXPECT_FALSE(Shown(line)) << line;
    }
}

TEST_F(EditorTest, AnUnknownBlockIdStopsOnlyItsRecordAndSavingWaitsForConfirmation) {
    WriteMap("unknown",
             Lines({kHeader, "5;1;0;0;1;1;;", "999;2;1;0;1;1;;", "-1;3;1;0;1;1;;", "5;4;2;0;1;1;;"}));
    // Read before the editor opens the map, so that the refused save can be compared with the
    // untouched bytes.
    const std::string before = ReadFile("unknown");
    SaveLoadMap& loader = Open("unknown");
    EXPECT_TRUE(Shown("<color=#f00>ERROR: line 3: Unknown block ID</color>"));
    EXPECT_TRUE(Shown("line 4: Unknown block ID"));
    EXPECT_NE(Cos("1"), nullptr);
    EXPECT_NE(Cos("4"), nullptr); // the records after it are built too
    EXPECT_EQ(ConstructionScr::instance->cosList.size(), 2u);

    EXPECT_FALSE(loader.Save());
    EXPECT_TRUE(Shown("Confirm to save anyway."));
    EXPECT_EQ(ReadFile("unknown"), before);
    // Confirming only lifts the block; the file is written by the next Save. The two records with
    // unknown ids were never built, so they are gone from the saved map.
    loader.ConfirmSave();
    EXPECT_TRUE(loader.Save());
    EXPECT_EQ(SavedRecords("unknown"), (std::vector<std::string>{"5;1;0;0;1;1;;", "5;4;2;0;1;1;;"}));
}

TEST_F(EditorTest, MalformedRecordsAreSkippedByName) {
    WriteMap("bad", Lines({kHeader, "5;1;0;0;1;1;;",
                           "5;2;0;0;1;1;;C;1;2;3;C;",     // a colour group of three
                           "5;3;0;0;1;1;;M;0;5;1;2;3;M;", // an odd path
                           "5;4;0;0;",                    // too few fields
                           "5;6;0;0;1;1;;¶;1;¶;",         // parameters on an object without a model
                           "5;5;3;0;1;1;;"}));
    SaveLoadMap& loader = Open("bad");
    EXPECT_TRUE(Shown("line 3: the record '2' is skipped: a colour group of three items"));
    EXPECT_TRUE(Shown("line 4: the record '3' is skipped: the path has an odd number"));
    EXPECT_TRUE(Shown("line 5: the record '4' is skipped: a record needs six leading fields"));
    EXPECT_TRUE(Shown("line 6: the record '6' is skipped"));
    EXPECT_NE(Cos("5"), nullptr);
    EXPECT_EQ(ConstructionScr::instance->cosList.size(), 2u);
    // Cos asks the loader, while this searches the scene itself, so an object left half built
    // under that name would be found.
    EXPECT_EQ(engine.Find("2"), nullptr); // nothing of a skipped record stays
    EXPECT_NE(loader.SaveBlockReason(), "");
    EXPECT_FALSE(loader.Save());
}

TEST_F(EditorTest, AFailedLoadNeverOverwritesTheMap) {
    // The archive prefix and a ZIP signature with plain text after them: the file is taken for an
    // archive and then fails to unpack.
    const std::string damaged = "\x89QXMapPK\x03\x04 not really an archive";
    WriteBytes("damaged", damaged);
    SaveLoadMap& loader = Open("damaged");
    EXPECT_TRUE(Shown("ERROR"));
    EXPECT_FALSE(loader.Save());
    EXPECT_EQ(ReadFile("damaged"), damaged);

    // The name climbs out of the maps folder, so a save would land beside it in the data folder,
    // which is where the last check looks.
    SaveLoadMap& outside = Open("../outside");
    EXPECT_FALSE(outside.Save());
    EXPECT_FALSE(std::filesystem::exists(data.path / "outside.qxmap"));
}

TEST_F(EditorTest, ANewMapStartsEmptyAndSaves) {
    SaveLoadMap& loader = Open("fresh");
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(ConstructionScr::instance->cosList.empty());
    // Instantiating under the world transform is all it takes for the object to be saved. It gets
    // id 0, the first free one in an empty map.
    engine.Instantiate("constructor/stuff/5", ConstructionScr::instance->worldTr.get());
    ASSERT_TRUE(loader.Save());
    EXPECT_EQ(SavedRecords("fresh"), (std::vector<std::string>{"5;0;0;0;1;1;;"}));
}

TEST_F(EditorTest, SavingTwiceWithoutChangesGivesTheSameBytes) {
    WriteMap("same", Lines(kVaried), "3;4;9");
    ASSERT_TRUE(Open("same").Save());
    // The comparison is between two saves, not with the handwritten text, which the archive writer
    // need not reproduce byte for byte. The copy is needed because the second save goes to the
    // same path.
    const std::string first = ReadFile("same");
    ASSERT_TRUE(Open("same").Save());
    EXPECT_EQ(ReadFile("same"), first);
    // Exactly the text map and the view, in this order.
    const auto entries = MapFormat::UnpackMap(qx::AsBytes(first).subspan(MapFormat::qxmap.size()));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "map.qxmap");
    EXPECT_EQ(entries[1].first, "state.qxes");
    EXPECT_EQ(entries[1].second, "3;4;9");
}

TEST_F(EditorTest, ABareTextMapSavesAsAnArchive) {
    WriteBytes("bare", Lines({kHeader, "5;1;0;0;1;1;;"}));
    ASSERT_TRUE(Open("bare").Save());
    EXPECT_TRUE(MapFormat::IsArchive(qx::AsBytes(ReadFile("bare"))));
    EXPECT_EQ(SavedRecords("bare"), (std::vector<std::string>{"5;1;0;0;1;1;;"}));
}

TEST_F(EditorTest, TheViewIsRestoredFromTheMapAndSavedWithIt) {
    struct Row {
        const char* state;
        float x, y, size;
    };
    // The state text is x;y;size of the view.
    const std::vector<Row> rows = {
        {"3;4;9", 3, 4, 9},      {"-2.5;0;12", -2.5f, 0, 12},
        {"1;2;0.1", 1, 2, 0.5f}, // never smaller than half a tile
        {"1;2;500", 1, 2, 500},  // a stored wide view is kept as it was
        {"", 0, 0, 7},           // an empty text keeps the default view
        {"x;y;z", 0, 0, 7},      // unreadable values too
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.state);
        WriteMap("view", Lines({kHeader}), r.state);
        Open("view");
        qx::Camera* cam = qx::Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_FLOAT_EQ(cam->transform()->position().x, r.x);
        EXPECT_FLOAT_EQ(cam->transform()->position().y, r.y);
        EXPECT_FLOAT_EQ(cam->transform()->position().z, -10); // depth kept
        EXPECT_FLOAT_EQ(cam->orthographicSize, r.size);
    }
    // What the camera shows when saving is what comes back.
    qx::Camera* cam = qx::Camera::main();
    // The saved text has no depth: only 6, -1 and 11 come back out of it.
    cam->transform()->SetPosition({6, -1, -10});
    cam->orthographicSize = 11;
    ASSERT_TRUE(SaveLoadMap::instance->Save());
    EXPECT_EQ(MapFormat::ReadMapFile(qx::AsBytes(ReadFile("view"))).stateText, "6;-1;11");
}

TEST_F(EditorTest, DuplicateIdsAreRenumberedOnSave) {
    WriteMap("dups", Lines({kHeader, "5;5;0;0;1;1;;", "5;9;1;0;1;1;;", "5;5;2;0;1;1;;", "5;5;3;0;1;1;;",
                            "5;2;4;0;1;1;5;"}));
    SaveLoadMap& loader = Open("dups");
    // Id 5 occurs three times, so two records need a new id. The largest id is 9, which gives 10
    // and 11 in file order. Saving also puts a child right after its parent, so record 2 moves
    // from last place to second.
    EXPECT_EQ(ConstructionScr::instance->CheckCosIDs(), 2);
    ASSERT_TRUE(loader.Save());
    // The first 5 keeps its id, the others get the largest id plus 1, 2; the child of 5 stays its child.
    EXPECT_EQ(SavedRecords("dups"),
              (std::vector<std::string>{"5;5;0;0;1;1;;", "5;2;4;0;1;1;5;", "5;9;1;0;1;1;;", "5;10;2;0;1;1;;",
                                        "5;11;3;0;1;1;;"}));
}

TEST_F(EditorTest, AnOwnFloorIsSavedUnderItsIdWithItsPreview) {
    WriteMap("myfloor/12", Lines({kHeader, "0;1;0;0;1;1;;"}));
    FloorFileInfo floor;
    floor.floor_id = 12;
    floor.floorType = FloorType::from_lift;
    SaveLoadMap::loadMapInfo = floor;
    SaveLoadMap& loader = Open("myfloor/12");
    // Changed after opening so that the two possible targets differ: a from_lift floor must still
    // go to myfloor/12.
    ConstructionScr::loadMap = "another name";
    ASSERT_TRUE(loader.Save());
    EXPECT_EQ(SavedRecords("myfloor/12"), (std::vector<std::string>{"0;1;0;0;1;1;;"}));
    EXPECT_FALSE(std::filesystem::exists(MapPath("another name")));
    // The envelope sign takes three bytes in UTF-8 and the semicolon one, so the expected length
    // is 4 * 799 + 2 = 3198. Only the length is checked, not the content.
    EXPECT_EQ(qx::PlayerPrefs::GetString("myFloorNewPreview12").size(), std::string("✉;").size() * 799 + 2);

    // Any other floor is saved under the editor's map name.
    floor.floorType = FloorType::custom_map;
    // loadMapInfo holds its own copy, so changing the local floor has no effect until it is
    // assigned again.
    SaveLoadMap::loadMapInfo = floor;
    ASSERT_TRUE(loader.Save());
    EXPECT_TRUE(std::filesystem::exists(MapPath("another name")));
}

TEST_F(EditorTest, ASavedMapPlays) {
    WriteMap("play", Lines(kVaried));
    ASSERT_TRUE(Open("play").Save());
    SaveLoadMap::PlayMapFile(engine, MapPath("play").string());
    // Taken again after the play scene has loaded; the loader returned by Open belonged to the
    // editor scene.
    SaveLoadMap& play = *SaveLoadMap::instance;
    ASSERT_NE(play.GS.get(), nullptr);
    EXPECT_EQ(play.WorldList().size(), 5u);
    SetObjScr* child = play.GetSOS("2");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->RealParent(), play.GetSOS("1"));
    // The parent is 4 wide, yet the child stands at the 3 of its record: had the parent's size
    // multiplied it, x would be 12.
    EXPECT_FLOAT_EQ(child->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(child->transform()->position().y, 2);
    EXPECT_FALSE(child->gameObject()->activeSelf());
    EXPECT_EQ(child->objectLayer, 3);
    EXPECT_NE(play.GetSOS("3"), nullptr);
    // The capture spans the whole test, so this covers both the load in the editor and the load
    // for play.
    EXPECT_FALSE(log.Contains("skipped"));
}

} // namespace
