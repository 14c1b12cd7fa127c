// The player's own maps in the menu: listing, searching, importing, exporting, deleting, making the
// own floor and starting a new map, with typed names checked.
#include "MenuFixture.h"

#include "menus/CustomMapListForEditScr.h"
#include "menus/ListOfButtons.h"
#include "menus/LocalMaps.h"
#include "platform/ui/InputField.h"

namespace fs = std::filesystem;

namespace {

// Import() accepts this text as a map as it stands, without the container that
// MapFormat::WriteMapFile puts around it.
const std::string kMapText = "2;1;1;FFFFFFFF;15;;;;;1;0;\n0;1;0;0;1;1;;\n";

class LocalMapsTest : public MenuTest {
protected:
    void Put(const fs::path& file, std::string_view bytes) { ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, bytes)); }
    // A missing file reads as a marker text, so it cannot be mistaken for the empty file that
    // CreateEmpty() makes.
    static std::string Read(const fs::path& file) { return qx::Storage::ReadFile(file).value_or("<none>"); }
    // The menu's own start writes its built-in maps; the tests add theirs after it.
    void Start() {
        OpenMenu();
        // With the built-in maps gone, a test can compare List() in full with the files it put
        // there itself.
        for (const std::string& name : LocalMaps::List()) LocalMaps::Delete(name);
    }
    // Showing the window fills its list from the folder, so a test puts its files there first. The
    // menu must already be open, which Start() sees to.
    CustomMapListForEditScr& Window() {
        qx::GameObject* window = engine.Find("MenuUI")->transform()->Find("localMaps")->gameObject();
        window->SetActive(true);
        return *window->GetComponent<CustomMapListForEditScr>();
    }
    // A row reference can be empty once its object is gone; such entries are skipped.
    std::vector<std::string> Rows(CustomMapListForEditScr& w) {
        std::vector<std::string> out;
        for (const auto& row : w.list->GetList())
            if (row) out.push_back(row->GetComponent<CustomMapEditButtonScr>()->text);
        return out;
    }
};

TEST_F(LocalMapsTest, OnlyMapFilesDirectlyInTheFolderAreListedAndSearched) {
    Start();
    Put(Maps() / "a.qxmap", kMapText);
    Put(Maps() / "map1.qxmap", kMapText);
    Put(Maps() / "Map2.qxmap", kMapText);
    Put(Maps() / "b.txt", kMapText);
    Put(Maps() / ".qxmap", kMapText);
    // Names come without their extension and with capitals sorted before small letters. b.txt has
    // the wrong extension and .qxmap has no name in front of it, so neither is listed.
    EXPECT_EQ(LocalMaps::List(), (std::vector<std::string>{"Map2", "a", "map1"}));

    CustomMapListForEditScr& w = Window();
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"Map2", "a", "map1"}));
    w.if_findMap->SetText("map"); // the field asks for the filter on every change
    // The search respects case: "map" finds map1 but not Map2. The list follows at once, without a
    // step.
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"map1"}));
    w.if_findMap->SetText("");
    EXPECT_EQ(Rows(w).size(), 3u);
}

TEST_F(LocalMapsTest, TypedNamesAreRefusedBeforeAnyFileIsTouched) {
    Start();
    Put(Maps() / "a.qxmap", kMapText);
    // A typed name becomes part of a file path, so the empty name, the two dot names, names with a
    // slash or backslash and one with a control character must all be refused. Each call that
    // takes a name has to throw by itself, whether or not the caller asked IsMapName() first.
    for (std::string_view bad : {"", ".", "..", "a/b", "..\\a", "../a", "new\tline"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(LocalMaps::IsMapName(bad));
        EXPECT_THROW(LocalMaps::CreateEmpty(bad), LocalMaps::Refused);
        EXPECT_THROW(LocalMaps::Delete(bad), LocalMaps::Refused);
        EXPECT_THROW(LocalMaps::MakeOwnFloor(bad), LocalMaps::Refused);
        EXPECT_THROW(LocalMaps::Export(bad, data.path), LocalMaps::Refused);
    }
    // Spaces, and a dot inside a longer name, are allowed.
    EXPECT_TRUE(LocalMaps::IsMapName("my level 2.0"));
    // The existing map is read back unchanged, and no copy of it may have turned up in the folder
    // given to Export().
    EXPECT_EQ(Read(Maps() / "a.qxmap"), kMapText);
    EXPECT_FALSE(fs::exists(data.path / "a.qxmap"));
}

TEST_F(LocalMapsTest, ImportsKeepThePickedFileAndRefuseWhatIsNoMap) {
    Start();
    const fs::path outside = data.path / "downloads";
    // A map in its container form. Import() has to copy these bytes as they are, neither unpacked
    // nor rewritten.
    const std::string container(qx::AsText(MapFormat::WriteMapFile(kMapText, "0;0;7")));
    Put(outside / "level.qxmap", container);
    EXPECT_EQ(LocalMaps::Import(outside / "level.qxmap"), "level");
    EXPECT_EQ(Read(Maps() / "level.qxmap"), container);
    EXPECT_EQ(Read(outside / "level.qxmap"), container);
    // A map of that name stays: the second import is listed beside it.
    Put(outside / "level.qxmap", kMapText);
    // The name clash is settled by a number after the name. The plain text form is accepted just
    // like the container.
    EXPECT_EQ(LocalMaps::Import(outside / "level.qxmap"), "level (2)");
    EXPECT_EQ(Read(Maps() / "level.qxmap"), container);
    EXPECT_EQ(Read(Maps() / "level (2).qxmap"), kMapText);

    // The first four fail by content: a picture, plain words, nothing at all, and a container cut
    // after 30 bytes. The last two hold a good map but fail by file name. The picture needs its
    // length of 16 spelled out, because its bytes include zeros and a plain literal would end at
    // the first one.
    const struct {
        const char* file;
        std::string bytes;
    } refused[] = {
        {"picture.qxmap", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"words.qxmap", "hello there"},
        {"empty.qxmap", ""},
        {"cut.qxmap", container.substr(0, 30)},
        {"level.txt", kMapText},
        {".qxmap", kMapText},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.file);
        Put(outside / r.file, r.bytes);
        EXPECT_THROW(LocalMaps::Import(outside / r.file), LocalMaps::Refused);
    }
    // A path with no file behind it is refused in the same way. The list afterwards shows that no
    // failed import left an entry behind.
    EXPECT_THROW(LocalMaps::Import(outside / "missing.qxmap"), LocalMaps::Refused);
    EXPECT_EQ(LocalMaps::List(), (std::vector<std::string>{"level", "level (2)"}));

    // Through the window: the path field names the file, and the list shows the new row.
    CustomMapListForEditScr& w = Window();
    Put(outside / "tower.qxmap", kMapText);
    w.if_path->SetText((outside / "tower.qxmap").string());
    w.clickImport();
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"level", "level (2)", "tower"}));
    // In the window a refused import does not throw at the caller. It leaves the rows alone and
    // raises an error box, which can be read after one step.
    w.if_path->SetText((outside / "words.qxmap").string());
    w.clickImport();
    EXPECT_EQ(Rows(w).size(), 3u);
    Steps(1);
    const std::vector<std::string> errors = Boxes("ErrorMsg");
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("not a map"), std::string::npos) << errors.back();
}

TEST_F(LocalMapsTest, RowsExportDeleteAndBecomeTheOwnFloor) {
    Start();
    // The name is added to the text, so each file has its own bytes and a mix-up between rows
    // would show.
    for (const char* name : {"a", "b", "c"}) Put(Maps() / (std::string(name) + ".qxmap"), kMapText + name);
    CustomMapListForEditScr& w = Window();
    // Looks the row up by position on each call, since the list can be rebuilt in between: after b
    // is deleted, index 1 is c.
    auto row = [&](int i) { return w.list->GetList()[static_cast<size_t>(i)]->GetComponent<CustomMapEditButtonScr>(); };

    // The third row, confirmed, replaces the own offline floor the floor window plays.
    row(2)->TransferMap();
    EXPECT_TRUE(w.sureObject->activeSelf());
    w.ApproveTransfer();
    EXPECT_FALSE(w.sureObject->activeSelf());
    EXPECT_EQ(Read(Maps() / "myfloor" / "-1.qxmap"), kMapText + "c");

    // Export writes the bytes into a folder, and never over a file that is there.
    const fs::path out = data.path / "exports";
    fs::create_directories(out);
    // The path field serves both directions: for an export it names the target folder, and the
    // file takes the map's name.
    w.if_path->SetText(out.string());
    row(0)->clickExport();
    EXPECT_EQ(Read(out / "a.qxmap"), kMapText + "a");
    Put(out / "b.qxmap", "someone's file");
    row(1)->clickExport();
    EXPECT_EQ(Read(out / "b.qxmap"), "someone's file");
    // A target that is not a folder is taken as the full file name, and the call returns the path
    // it wrote.
    EXPECT_EQ(LocalMaps::Export("b", out / "copy.qxmap"), out / "copy.qxmap");
    EXPECT_EQ(Read(out / "copy.qxmap"), kMapText + "b");

    row(1)->clickDelete();
    EXPECT_FALSE(fs::exists(Maps() / "b.qxmap"));
    EXPECT_EQ(Rows(w), (std::vector<std::string>{"a", "c"}));
    EXPECT_NO_THROW(LocalMaps::Delete("b")); // gone already
}

TEST_F(LocalMapsTest, ANewMapOpensTheEditorAndNeverEmptiesAMap) {
    Start();
    Put(Maps() / "a.qxmap", kMapText);
    qx::GameObject* window = Window().gameObject();
    auto* maker = window->GetComponent<CustomMapsMenuScr>();
    // A refused name must start no scene change, so the menu is still the active scene a step
    // later.
    maker->ifName->SetText("a/../../x");
    maker->clkCreateNewMap();
    Steps(1);
    EXPECT_EQ(engine.ActiveSceneName(), "Menu");

    // Typing the name of an existing map opens that map with its content kept.
    maker->ifName->SetText("a");
    maker->clkCreateNewMap();
    EXPECT_EQ(Read(Maps() / "a.qxmap"), kMapText);
    EXPECT_EQ(ConstructionScr::loadMap, "a");

    // True means the file was made, false that it was there already.
    EXPECT_TRUE(LocalMaps::CreateEmpty("x"));
    EXPECT_FALSE(LocalMaps::CreateEmpty("x"));
    EXPECT_EQ(Read(Maps() / "x.qxmap"), "");
    ASSERT_TRUE(SaveLoadMap::loadMapInfo);
    EXPECT_EQ(SaveLoadMap::loadMapInfo->floorType, FloorType::custom_map);
    // The scene changes during the steps, not in the click. The editor has to take over the name a
    // from the click, not x, which was merely created as a file in between.
    Steps(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Constructor");
    EXPECT_EQ(SaveLoadMap::loadMap, "a");
}

} // namespace
