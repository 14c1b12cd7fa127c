// Saved object groups: written from the selection, browsed in folders under "myobject", and placed
// into any map with fresh ids and their links restored.
#include "EditorScreen.h"

#include "editor/AMIWindows.h"
#include "editor/AddMyItemScr.h"
#include "editor/MyObjectButtonScr.h"
#include "editor/ParameterSetter.h"
#include "editor/SuperParentScr.h"
#include "foundation/MyConst.h"
#include "mapdata/TypeCode.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The chosen group's id and the library's path are static and outlive a test's engine, so they are
// cleared around each test. The tests write group files into the data folder, tap the library's
// entries and look at what lands in the map.
class SavedGroupsTest : public EditorScreenTest {
protected:
    void SetUp() override {
        // This has to come before the base set-up, which brings up the library fetched below; a
        // path left from an earlier test would send it to another folder.
        MyConst::PATH_TO_MY_OBJECT.clear(); // the editor takes the data folder's "myobject"
        EditorScreenTest::SetUp();
        library = AddMyItemScr::instance.get();
        ASSERT_NE(library, nullptr);
    }
    void TearDown() override {
        AddMyItemScr::myId.clear();
        MyConst::PATH_TO_MY_OBJECT.clear();
        EditorScreenTest::TearDown();
    }
    fs::path Top() const { return data.path / "myobject"; }
    // A file that cannot be opened gives no lines at all, so comparing with a list that starts
    // with "info;" fails for a missing file too. Only the newline is cut; a carriage return would
    // stay in the line.
    static std::vector<std::string> FileLines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    // Finds only what the library lists at the moment, in the folder it now shows. The list owns
    // the entries, so the tests ask again after each change of folder and do not keep the pointer.
    MyObjectButtonScr* Entry(std::string_view id) const {
        for (const auto& e : library->mobsList)
            if (e && e->id == id) return e.get();
        return nullptr;
    }
    // The library's entry tapped, then a press on the field in Build.
    void PlaceAt(std::string_view id, qx::Vector2 at) {
        // Tapping the chosen entry again lets it go, so it is tapped only when another or none is
        // chosen. The entry must be listed, which is why tests that write files directly refresh
        // the list first.
        if (AddMyItemScr::myId != id) library->Click(Entry(id));
        // A fatal check in a helper ends the helper, not the test that called it, so the tap is
        // skipped and the caller's own checks still run.
        ASSERT_EQ(AddMyItemScr::myId, id);
        if (ConstructionScr::mode != ConstructorMode::Build) ui->setMode(ConstructorMode::Build);
        finger.Tap(at);
    }
    // The library's list holds the last placement only: after a second one it again has three
    // objects, not six.
    std::vector<ConstructorObjScr*> Placed() const {
        std::vector<ConstructorObjScr*> made;
        for (const auto& c : library->cosList)
            if (c) made.push_back(c.get());
        return made;
    }

    // Borrowed from the running editor and fetched again whenever another map is opened.
    AddMyItemScr* library = nullptr;
};

TEST_F(SavedGroupsTest, AParentWithTwoChildrenIsPlacedTwiceWithFreshIdsAndItsLinks) {
    // A block with a block and an enable setter under it; the setter switches the child block.
    ConstructorObjScr* parent = Place(0, {0, 0});
    ConstructorObjScr* child = Place(0, {2, 0});
    ConstructorObjScr* setter = Place(TypeCode::ENABLE_SETTER, {0, 2});
    parent->addChild(child->gameObject());
    parent->addChild(setter->gameObject());
    // The file's ids are 50, 51 and 52.
    for (auto [c, id] : {std::pair{parent, 50}, std::pair{child, 51}, std::pair{setter, 52}}) {
        // Reading a map names each object after its id, so both are changed together here.
        c->id = id;
        c->gameObject()->name = std::to_string(id);
    }
    // The link is made after the new ids are set, so no earlier id of the child can end up in the
    // setter's record.
    setter->ParamAs<ParameterSetter>()->AddCOS(child, false);
    cs->Select(parent);
    ASSERT_TRUE(library->SaveItem("gate"));
    const std::vector<std::string> lines = FileLines(Top() / "gate.oqxmap");
    // One header line and three records. They are compared with getInfo, so a group file uses the
    // same record form as a map.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "info;");
    EXPECT_EQ(lines[1], parent->getInfo()) << "the parent first, then its children in order";
    EXPECT_EQ(lines[2], child->getInfo());
    EXPECT_EQ(lines[3], setter->getInfo());
    ASSERT_NE(Entry("gate"), nullptr);

    // Another map, whose largest id is 10.
    WriteMap("other", Lines({kHeader, "0;10;-6;-2;1;1;;"}));
    Open("other");
    engine.Step();
    // The screen and the library belong to the map that was open before, so both pointers are
    // taken anew once the engine has made a step.
    ui = ConstructionUIScr::instance.get();
    library = AddMyItemScr::instance.get();

    // New ids go past the largest in the map, 10, and the largest in the file, 52: the first
    // placement gets 53 to 55. The second starts from 55 and gets 56 to 58, so no copy shares an
    // id with another.
    for (const auto& [at, ids] : {std::pair{qx::Vector2{3, 1}, std::vector<int>{53, 54, 55}},
                                  std::pair{qx::Vector2{-2.6f, 3.9f}, std::vector<int>{56, 57, 58}}}) {
        PlaceAt("gate", at);
        const std::vector<ConstructorObjScr*> made = Placed();
        ASSERT_EQ(made.size(), 3u);
        const std::vector<int> got{made[0]->id, made[1]->id, made[2]->id};
        EXPECT_EQ(got, ids);
        // The first record's object at the whole cell under the pointer, the others at their offsets.
        const qx::Vector3 cell{std::trunc(at.x), std::trunc(at.y), 0};
        EXPECT_EQ(made[0]->GetPosition(), cell);
        EXPECT_EQ(made[1]->GetPosition(), (made[0]->GetPosition() + qx::Vector3{2, 0, 0}));
        EXPECT_EQ(made[1]->ParentCos(), made[0]);
        EXPECT_EQ(made[2]->ParentCos(), made[0]);
        // The setter's target is the new copy of the child, by its new id.
        auto* model = made[2]->ParamAs<ParameterSetter>();
        ASSERT_EQ(model->objects.size(), 1u);
        EXPECT_EQ(model->objects[0].get(), made[1]);
        // The id is searched with its semicolons, so it cannot match as a part of a longer number.
        EXPECT_NE(made[2]->getInfo().find(";" + std::to_string(ids[1]) + ";"), std::string::npos) << made[2]->getInfo();
    }
    // The map's own block and two placements of three objects make 1 + 2 * 3 = 7.
    EXPECT_EQ(ConstructionScr::instance->cosList.size(), 7u);
    EXPECT_FALSE(AddMyItemScr::isCreate);
}

// In the first row parent and child are both caught, and the child must come once, below its
// parent, not again as a member of its own. In the second the caught object's parent lies outside
// the rectangle, so it is no top member and only the header is written.
TEST_F(SavedGroupsTest, AMultiSelectionWritesEachTopMemberWithItsDescendantsOnce) {
    ConstructorObjScr* parent = Place(0, {0, 0});
    ConstructorObjScr* child = Place(0, {1, 0});
    ConstructorObjScr* other = Place(0, {4, 0});
    ConstructorObjScr* orphan = Place(0, {6, 0});
    parent->addChild(child->gameObject());
    other->addChild(orphan->gameObject());
    Press("Top/Edit");
    Press("Multi");
    SuperParentScr* group = SuperParentScr::instance.get();
    struct Row {
        const char* what;
        qx::Vector2 from, to;
        std::vector<std::string> records;
    };
    const Row rows[] = {
        {"a parent and its own child", {-1, -1}, {2, 1}, {parent->getInfo(), child->getInfo()}},
        {"only a child of an unselected object", {5, -1}, {7, 1}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        group->CatchObjects(r.from, r.to);
        ConstructionUIScr::selCos = group;
        // Both rows save under one name, so the second also shows that saving replaces the file:
        // no record of the first may remain.
        ASSERT_TRUE(library->SaveItem("multi"));
        std::vector<std::string> want{"info;"};
        want.insert(want.end(), r.records.begin(), r.records.end());
        EXPECT_EQ(FileLines(Top() / "multi.oqxmap"), want);
    }
}

TEST_F(SavedGroupsTest, NamesThatLeaveTheFolderAreRefusedAndNothingIsWritten) {
    Place(0, {0, 0});
    // With an object selected, a refusal can only come from the name and not from having nothing
    // to save.
    cs->Select(cs->cosList.front().get());
    // This folder lies beside "myobject", just where a name with ".." would lead, and serves as
    // the thing that must survive the deletes below.
    fs::create_directories(data.path / "keep");
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "keep" / "x.oqxmap", "info;\n"));
    for (const char* name : {"../x", "..", "a/b", "/tmp/x", "", "."}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(library->SaveItem(name));
        EXPECT_FALSE(library->CreateFolder(name));
    }
    EXPECT_FALSE(fs::exists(data.path / "x.oqxmap"));
    EXPECT_FALSE(fs::exists(data.path / "x"));
    EXPECT_FALSE(fs::exists(Top() / "a"));

    // The save window keeps its warning up and writes nothing for such a name.
    AMIWindows* windows = library->windows.get();
    windows->ShowSaveObject();
    windows->if_Object->text = "../x";
    // The text is set directly on the field, so the check that raises the warning is called by
    // hand.
    windows->CheckMyObjects();
    EXPECT_TRUE(windows->warningtextObj->activeSelf());
    windows->SaveItem();
    EXPECT_TRUE(windows->goObject->activeSelf());
    EXPECT_FALSE(fs::exists(data.path / "x.oqxmap"));

    // A delete named past the folder removes nothing outside it.
    for (const auto& [name, type] : {std::pair{"..", 1}, std::pair{"../keep", 1}, std::pair{"../keep/x", 0}}) {
        // SureDelete takes the name and RemoveItem, without arguments, acts on it, so the two are
        // called as a pair. Type 1 goes with folders and 0 with a file named without its
        // extension.
        library->SureDelete(name, type);
        library->RemoveItem();
    }
    EXPECT_TRUE(fs::exists(data.path / "keep" / "x.oqxmap"));
    EXPECT_TRUE(fs::exists(Top()));
    EXPECT_TRUE(fs::exists(MapPath("blank")));
}

TEST_F(SavedGroupsTest, EveryLineIsCheckedAndTheFileIsBounded) {
    // Of the five records only 5 and 7 are usable. The lines end in a carriage return and a
    // newline, which must not spoil the last field. Record 7 keeps its offset of 2 from the first
    // record although its parent 4 is missing.
    fs::create_directories(Top());
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(
        Top() / "mixed.oqxmap", "info;\r\n0;5;0;0;1;1;;\r\n99999;6;1;0;1;1;;\r\nnot a record\r\n0;7;2;0;1;1;4;\r\n0;8;3;0\r\n"));
    library->RefreshList("");
    PlaceAt("mixed", {0, 0});
    const std::vector<ConstructorObjScr*> made = Placed();
    ASSERT_EQ(made.size(), 2u) << "unknown types, stray text and short records are skipped";
    EXPECT_EQ(made[1]->GetPosition(), (qx::Vector3{2, 0, 0}));
    EXPECT_FALSE(made[1]->IsChild()) << "a parent not in the file leaves the object at the top";

    std::string big = "info;\n";
    // The text stops growing with the first record that takes it past the limit. Each line is a
    // valid record, so the size alone is the reason nothing is placed.
    while (big.size() <= AddMyItemScr::MAX_FILE_BYTES)
        big += "0;1;0;0;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Top() / "big.oqxmap", big));
    library->RefreshList("");
    const size_t before = cs->cosList.size();
    PlaceAt("big", {0, 0});
    EXPECT_EQ(cs->cosList.size(), before);

    // A chosen file that is gone places nothing.
    fs::remove(Top() / "mixed.oqxmap");
    // The list is not refreshed after the file is removed, so the entry can still be tapped and
    // the missing file is met only on reading.
    PlaceAt("mixed", {3, 3});
    EXPECT_EQ(cs->cosList.size(), before);
}

TEST_F(SavedGroupsTest, FoldersOpenGoBackAndDeleteByAHold) {
    ASSERT_TRUE(library->CreateFolder("trees"));
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Top() / "trees" / "oak.oqxmap", "info;\n0;1;0;0;1;1;;\n"));
    ASSERT_NE(Entry("trees"), nullptr);
    EXPECT_FALSE(library->backButton->interactable) << "at the top there is no way back";
    // The file inside was written past the library, so its entry shows that opening a folder reads
    // the disk again.
    library->Click(Entry("trees"));
    EXPECT_EQ(library->nowPath, library->TopFolder() + "trees/");
    EXPECT_TRUE(library->backButton->interactable);
    ASSERT_NE(Entry("oak"), nullptr);
    library->ClickBack();
    // The second step back is made at the top already and must change nothing; the path may not
    // climb above the library's folder.
    library->ClickBack();
    EXPECT_EQ(library->nowPath, library->TopFolder());

    // A press of 0.9 s opens the folder; one of 1 s asks to delete it and the release does nothing more.
    auto hold = [this](MyObjectButtonScr* e, int frames) {
        e->MDown();
        for (int i = 0; i < frames; ++i)
            engine.Step();
        e->MUp();
    };
    hold(Entry("trees"), 54);
    EXPECT_EQ(library->nowPath, library->TopFolder() + "trees/");
    library->ClickBack();
    hold(Entry("trees"), 62);
    EXPECT_EQ(library->nowPath, library->TopFolder());
    EXPECT_TRUE(library->windows->goDeleteObject->activeSelf());
    // The hold only opens the question; the folder, with the file in it, goes once the window
    // confirms. The entry then disappears without a refresh by the test.
    library->windows->RemoveItem();
    EXPECT_FALSE(fs::exists(Top() / "trees"));
    EXPECT_EQ(Entry("trees"), nullptr);
    EXPECT_TRUE(fs::exists(Top()));
}

// A press on the field can place either a catalogue object or a saved group, so one choice at most
// may stand. An id of -1 means no catalogue object is chosen, and an empty name no group.
TEST_F(SavedGroupsTest, ACatalogueChoiceAndAGroupChoiceDropEachOther) {
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(Top() / "one.oqxmap", "info;\n0;1;0;0;1;1;;\n"));
    library->RefreshList("");
    ChooseStuff(4);
    library->Click(Entry("one"));
    EXPECT_EQ(ConstructionScr::stuffId, -1);
    EXPECT_EQ(AddMyItemScr::myId, "one");
    ChooseStuff(6);
    EXPECT_TRUE(AddMyItemScr::myId.empty());
    EXPECT_EQ(ConstructionScr::stuffId, 6);
    library->Click(Entry("one"));
    library->Click(Entry("one")); // again: let go
    EXPECT_TRUE(AddMyItemScr::myId.empty());
}

} // namespace
