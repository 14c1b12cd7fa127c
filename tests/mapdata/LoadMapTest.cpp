/*
 * Turns short map texts into loaded scenes and compares the result with what the header and
 * records say: parents, checkpoints, cell copies, lookups, header settings and expressions. Many
 * tests run a table of cases through one engine, and each case loads the scene anew, so pointers
 * taken in one case must not be used in the next. The tests reach the loaded map through the
 * static SaveLoadMap::instance, and those that load by name set the static loadMap before asking
 * for the scene.
 */
#include "LoadMapFixture.h"

#include "gameplay/FirstAwaker.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameScr.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "world/MoveGO.h"

#include <cmath>

namespace {

std::vector<std::string> ChildNames(const qx::Transform* t) {
    std::vector<std::string> names;
    for (const qx::Transform* c : t->Children())
        names.push_back(c->gameObject()->name);
    return names;
}

// Compares world positions, not local ones, so the check holds whatever the object's parent is.
void ExpectAt(const qx::Transform* t, float x, float y, const std::string& what) {
    EXPECT_NEAR(t->position().x, x, 1e-4) << what;
    EXPECT_NEAR(t->position().y, y, 1e-4) << what;
}

} // namespace

// A record's seventh field is the parent's id, and its position is in world space: object 2 must
// stand at (3, 1) under a parent at (5, 5), not at (8, 6) as it would if 3;1 were an offset. A
// child read before its parent must end up linked the same way.
TEST_F(LoadMapTest, ParentsMayComeBeforeOrAfterTheirChildren) {
    const struct {
        const char* what;
        std::vector<std::string> records;
    } cases[] = {
        {"parent first", {"0;1;5;5;1;1;;", "0;2;3;1;1;1;1;"}},
        {"parent later in the file", {"0;2;3;1;1;1;1;", "0;1;5;5;1;1;;"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines{kHeader};
        lines.insert(lines.end(), c.records.begin(), c.records.end());
        Play(lines);
        ASSERT_NE(Obj("2"), nullptr) << c.what;
        EXPECT_EQ(Obj("2")->transform()->parent(), Obj("1")->transform()) << c.what;
        EXPECT_EQ(Sos("2")->RealParent(), Sos("1")) << c.what;
        ExpectAt(Obj("2")->transform(), 3, 1, c.what); // the record's world position survives
        // An empty parent field puts the object directly under the world.
        EXPECT_EQ(Obj("1")->transform()->parent(), World()) << c.what;
    }
}

// RealParent must not hand out a destroyed record, whether the record component or its whole
// object goes, and whether that happens at once or at the end of the frame.
TEST_F(LoadMapTest, ARecordsParentReadsNullOnceTheParentRecordOrItsObjectIsGone) {
    const struct {
        const char* what;
        bool wholeObject; // else only the parent's record component
        bool atFrameEnd;  // else at once
    } cases[] = {
        {"the parent record destroyed at once", false, false},
        {"the parent record destroyed at the frame's end", false, true},
        {"the parent object destroyed at once", true, false},
        {"the parent object destroyed at the frame's end", true, true},
    };
    for (const auto& c : cases) {
        Play({kHeader, "0;1;5;5;1;1;;", "0;2;3;1;1;1;1;", "0;3;7;1;1;1;1;"});
        SetObjScr* parent = Sos("1");
        SetObjScr* child = Sos("2");
        ASSERT_NE(child, nullptr) << c.what;
        ASSERT_EQ(child->RealParent(), parent) << c.what;
        // Out from under the parent, so that the child outlives its object.
        child->transform()->SetParent(World(), true);
        // The two branches have different pointer types, so one is cast to the common base to let
        // the conditional compile.
        qx::Object* target = c.wholeObject ? static_cast<qx::Object*>(parent->gameObject()) : parent;
        if (c.atFrameEnd) {
            engine.Destroy(target);
            EXPECT_EQ(child->RealParent(), parent) << "still there until the frame ends: " << c.what;
            // Destroy only takes effect when the frame ends, so the step is needed before the null
            // check below.
            engine.Step();
        } else {
            engine.DestroyImmediate(target);
        }
        EXPECT_EQ(child->RealParent(), nullptr) << c.what;
        if (c.wholeObject) {
            // Object 3 was left under the parent and is destroyed with it. Object 2 survives
            // because it was moved out, which keeps the child pointer valid.
            EXPECT_EQ(Obj("3"), nullptr) << "gone with the parent's object: " << c.what;
            continue;
        }
        // The object stays, and so does the other child under it, which reads the same.
        EXPECT_NE(Obj("1"), nullptr) << c.what;
        ASSERT_NE(Sos("3"), nullptr) << c.what;
        EXPECT_EQ(Sos("3")->RealParent(), nullptr) << c.what;
    }
}

// Records of type 2 go under the checkpoint list and the type 0 record goes to the world. The ids
// 10, 5, 7 are deliberately unsorted, so an order by id would fail here.
TEST_F(LoadMapTest, CheckpointsGoToTheirContainerInFileOrder) {
    SaveLoadMap& map = Play({kHeader, "2;10;0;0;1;1;;", "0;11;1;0;1;1;;", "2;5;4;0;1;1;;", "2;7;8;0;1;1;;"});
    ASSERT_NE(map.cp, nullptr);
    EXPECT_EQ(map.cp->gameObject()->name, "checkPointsList");
    EXPECT_EQ(ChildNames(map.cp.get()), (std::vector<std::string>{"10", "5", "7"}));
    EXPECT_EQ(ChildNames(World()), (std::vector<std::string>{"11"}));
    ExpectAt(Obj("5")->transform(), 4, 0, "checkpoint 5");
    EXPECT_TRUE(log.Contains("setPos: (4, 0, 0)"));
}

// The record's position is the centre of the rectangle and the object itself takes the lowest
// corner cell. For 3 by 2 at (10, 5) that is x = 10 - (3 - 1) / 2 = 9 and y = 5 - (2 - 1) / 2 =
// 4.5. The other five cells are copies, filled column by column with y running fastest.
TEST_F(LoadMapTest, CellRecordsFillTheirRectangle) {
    const struct {
        const char* record;
        qx::Vector2 first;               // the object itself
        std::vector<qx::Vector2> copies; // local positions of the copies, in fill order
    } cases[] = {
        {"4;1;10;5;3;2;;", {9, 4.5f}, {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
        {"7;1;0;0;2;1;;", {-0.5f, 0}, {{1, 0}}},
        {"4;1;0;0;1;1;;", {0, 0}, {}},
        // Part cells count whole: i = 0, 1, 2 while i < 2.5.
        {"4;1;0;0;2.5;1;;", {-0.75f, 0}, {{1, 0}, {2, 0}}},
        {"4;1;0;0;0;3;;", {0.5f, -1}, {}},
    };
    // The same formula covers odd sizes. Width 2.5 starts at -(2.5 - 1) / 2 = -0.75 and makes
    // three columns. Width 0 starts at +0.5 and makes no copies, because no column satisfies i <
    // 0, but the object itself remains.
    for (const auto& c : cases) {
        Play({kHeader, c.record});
        SetObjScr* sos = Sos("1");
        ASSERT_NE(sos, nullptr) << c.record;
        ExpectAt(sos->transform(), c.first.x, c.first.y, c.record);
        ASSERT_EQ(sos->CellCopies().size(), c.copies.size()) << c.record;
        for (size_t i = 0; i < c.copies.size(); ++i) {
            const qx::Transform* copy = sos->CellCopies()[i]->transform();
            EXPECT_EQ(copy->parent(), sos->transform()) << c.record;
            // Copies are children of the first cell, so their local positions are whole cell steps
            // and can be compared exactly.
            EXPECT_EQ(copy->localPosition(), (qx::Vector3{c.copies[i].x, c.copies[i].y, 0}))
                << c.record << " copy " << i;
        }
        // Obj() is the last copy filled, or the record's own object when there are no copies.
        EXPECT_EQ(sos->Obj(), c.copies.empty() ? sos->gameObject() : sos->CellCopies().back().get())
            << c.record;
        EXPECT_EQ(SaveLoadMap::instance->WorldList().size(), 1u) << c.record; // copies are not records
    }
}

// When the last copy is destroyed, Obj() reads null; it does not fall back to the copy before it
// or to the record's own object. Callers have to allow for that until setSize refills the cells.
TEST_F(LoadMapTest, TheLastCellCopyIsWhatTheRecordActsOnUntilItIsGone) {
    Play({kHeader, "4;1;0;0;3;1;;"});
    SetObjScr* sos = Sos("1");
    ASSERT_NE(sos, nullptr);
    ASSERT_EQ(sos->CellCopies().size(), 2u);
    qx::DestroyImmediate(sos->CellCopies().back().get());
    EXPECT_EQ(sos->Obj(), nullptr) << "a destroyed copy is not acted on";
    EXPECT_EQ(sos->Rotator(), nullptr);
    sos->setSize(2, 1); // a refill makes new copies and acts on the last of them
    ASSERT_EQ(sos->CellCopies().size(), 1u);
    EXPECT_EQ(sos->Obj(), sos->CellCopies().back().get());
    // One cell needs no copies, so the old one is dropped and the record acts on its own object
    // again.
    sos->setSize(1, 1);
    EXPECT_TRUE(sos->CellCopies().empty());
    EXPECT_EQ(sos->Obj(), sos->gameObject());
}

// Text ids are compared as written, so "07" and "7" are two records and "012" does not find 12. An
// integer is looked up by its plain decimal text, which means 7 can never reach "07".
TEST_F(LoadMapTest, IdsAreFoundByTheirTextAndIntegersByTheirDecimalForm) {
    Play({kHeader, "0;07;0;0;1;1;;", "0;7;1;0;1;1;;", "0;12;2;0;1;1;;"});
    SaveLoadMap& map = *SaveLoadMap::instance;
    const struct {
        qx::GameObject* found;
        qx::GameObject* expected;
        const char* what;
    } cases[] = {
        {map.GetObject("07"), map.WorldList()[0].second.get(), "text 07"},
        {map.GetObject("7"), map.WorldList()[1].second.get(), "text 7"},
        {map.GetObject(7), map.WorldList()[1].second.get(), "integer 7"},
        {map.GetObject(12), map.WorldList()[2].second.get(), "integer 12"},
        {map.GetObject("012"), nullptr, "text 012"},
        {map.GetObject(99), nullptr, "integer 99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, c.expected) << c.what;
    EXPECT_EQ(map.GetSOS(7)->BlockID(), 7);
    // BlockID is numeric, so records "07" and "7" share the value 7 and it cannot tell them apart.
    EXPECT_EQ(map.GetSOS("07")->BlockID(), 7);
    EXPECT_EQ(map.GetSOS("99"), nullptr);
}

// Results line up with the requested ids by index: an unknown id leaves a null in its place and a
// repeated id is returned again. Callers can pair both lists but must check each entry.
TEST_F(LoadMapTest, GetObjectsKeepsOneEntryPerIdInOrder) {
    SaveLoadMap& map = Play({kHeader, "0;3;0;0;1;1;;", "0;5;1;0;1;1;;"});
    const auto found = map.GetObjects({"3", "99", "5", "3"});
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0], Obj("3"));
    EXPECT_EQ(found[1], nullptr);
    EXPECT_EQ(found[2], Obj("5"));
    EXPECT_EQ(found[3], Obj("3"));
    EXPECT_TRUE(map.GetObjects({}).empty());
}

// Each case is a header with no records, so what is checked comes from the header or the scene.
// After the camera width come the maximum x and y, then the minimum: 50;40;-5;-6 gives max (50,
// 40) and min (-5, -6), and empty bounds become 100000 either way. The "info" form gives its
// colour in percent, so 50;0;100 reads as 0.5, 0, 1.
TEST_F(LoadMapTest, TheHeaderReachesTheLevelBeforeAnyObject) {
    const struct {
        const char* header;
        qx::Color sky;
        bool hook, grave, oneWay, deathCount;
        float width;
        qx::Vector2 min, max;
    } cases[] = {
        // Graves off, checkpoints show the death count.
        {"2;1;0;336699FF;20;;;;;0;1;",
         {0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1},
         false,
         false,
         false,
         true,
         20,
         {-100000, -100000},
         {100000, 100000}},
        {"2;1;1;FFFFFFFF;15;50;40;-5;-6;1;0;", {1, 1, 1, 1}, true, true, true, false, 15, {-5, -6}, {50, 40}},
        // Version 0 keeps the scene's play options.
        {"0;1;0;000000FF;12;;;;;0;1;",
         {0, 0, 0, 1},
         false,
         true,
         true,
         false,
         12,
         {-100000, -100000},
         {100000, 100000}},
        {"info;1;1;50;0;100;0;15;100;100;-100;-100;",
         {0.5f, 0, 1, 1},
         true,
         true,
         true,
         false,
         15,
         {-100, -100},
         {100, 100}},
    };
    for (const auto& c : cases) {
        SaveLoadMap& map = Play(std::string(c.header) + "\n");
        EXPECT_TRUE(map.WorldList().empty()) << c.header;
        EXPECT_EQ(World()->childCount(), 0) << c.header;
        EXPECT_EQ(map.cp->childCount(), 0) << c.header;
        const qx::Color sky = qx::Camera::main()->backgroundColor;
        EXPECT_NEAR(sky.r, c.sky.r, 1e-5) << c.header;
        EXPECT_NEAR(sky.g, c.sky.g, 1e-5) << c.header;
        EXPECT_NEAR(sky.b, c.sky.b, 1e-5) << c.header;
        EXPECT_EQ(GameScr::instance->isHook, c.hook) << c.header;
        // The play options sit on the same object as SaveLoadMap.
        auto* options = map.GetComponent<GameParameter>();
        EXPECT_EQ(options->SetGrave, c.grave) << c.header;
        EXPECT_EQ(options->OneWaySave, c.oneWay) << c.header;
        EXPECT_EQ(options->CPShowDeathCount, c.deathCount) << c.header;
        // The camera woke after the header and took its width from it.
        EXPECT_EQ(MyCameraScr::instance->needWidth, c.width) << c.header;
        EXPECT_EQ(MyCameraScr::instance->fixWidth, c.width) << c.header;
        EXPECT_EQ(CameraFollowScr::instance->minXAndY, c.min) << c.header;
        EXPECT_EQ(CameraFollowScr::instance->maxXAndY, c.max) << c.header;
        EXPECT_EQ(FirstAwaker::instance->GetCFS(), CameraFollowScr::instance.get()) << c.header;
    }
}

// Passing false writes the text to the file unpacked. The empty line and the line of spaces are
// skipped, which leaves two records.
TEST_F(LoadMapTest, BareTextMapsLoadLikeArchives) {
    Play(kHeader + "\n0;1;2;3;1;1;;\n\n   \n0;2;4;3;1;1;;\n", false);
    EXPECT_EQ(SaveLoadMap::instance->WorldList().size(), 2u);
    ExpectAt(Obj("2")->transform(), 4, 3, "second record");
}

TEST_F(LoadMapTest, AFileWithoutAMapBuildsNothingAndKeepsTheScene) {
    // Loads the scene once with no map named, to learn the sky colour that the failing loads below
    // must leave alone.
    const qx::Color sceneSky = [&] {
        engine.LoadSceneNow("LoadMap");
        return qx::Camera::main()->backgroundColor;
    }();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"archive without a text map",
         std::string(qx::AsText(SaveLoadMap::qxmap)) +
             std::string(qx::AsText(SaveLoadMap::PackMap({{"state.qxes", "0;0;5"}})))},
        {"damaged archive", std::string(qx::AsText(SaveLoadMap::qxmap)) + "PK broken"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps" / "test.qxmap", c.bytes));
        SaveLoadMap::loadMap = "test";
        engine.LoadSceneNow("LoadMap");
        EXPECT_TRUE(SaveLoadMap::instance->WorldList().empty()) << c.what;
        EXPECT_EQ(qx::Camera::main()->backgroundColor.r, sceneSky.r) << c.what;
    }
    // A name with no file behind it, a path and an empty name build nothing either, even though
    // maps/test.qxmap exists at this point.
    for (const char* name : {"missing", "../test", "/etc/passwd", ""}) {
        SaveLoadMap::loadMap = name;
        engine.LoadSceneNow("LoadMap");
        EXPECT_TRUE(SaveLoadMap::instance->WorldList().empty()) << name;
    }
}

// Object 5's M group ends in the points (3, 3), (4, 4), (5, 5), counted from 0, so maxpoint is 2
// and point 1 has x = 4. The R group gives 45, and the C group gives layer 6 and red FF = 255.
// Object 1 has no rotation or path, and its queries yield NaN, not 0.
TEST_F(LoadMapTest, ExpressionsReadTheLoadedObjects) {
    SaveLoadMap& map =
        Play({kHeader, "0;1;0;0;1;1;;", "0;5;2;3;4;1;1;M;1;2;3;3;4;4;5;5;M;R;45;R;C;FF0000FF;6;C;"});
    // A mover that no path group added is not a path.
    map.GetObject("1")->AddComponent<MoveGO>();
    const struct {
        const char* expr;
        double value;
    } cases[] = {
        {"rotation(5)", 45}, {"maxpoint(5)", 2},       {"xmp(5,1)", 4},
        {"xof(5)", 2},       {"parentof(5)", 1},       {"layerof(5)", 6},
        {"widthof(5)", 4},   {"red(colorof(5))", 255}, {"isnan(rotation(1))", 1},
        {"isnan(maxpoint(1))", 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(map.mparser.Parse(c.expr, "5"), c.value, 1e-4) << c.expr;
}

TEST_F(LoadMapTest, CameraSizeIsWhatTheCameraComponentKeeps) {
    // The vector is spelled out so that the overload taking lines is chosen.
    SaveLoadMap& map = Play(std::vector<std::string>{kHeader});
    MyCameraScr* cam = MyCameraScr::instance.get();
    ASSERT_NE(cam, nullptr);
    // A size the lens does not show (the editor keeps twice the width): the component's size is read.
    cam->size = {7, 3};
    EXPECT_EQ(map.mparser.Parse("widthof(CAMERA)", "0"), 7);
    EXPECT_EQ(map.mparser.Parse("heightof(CAMERA)", "0"), 3);
    qx::DestroyImmediate(cam);
    // With the camera component gone the size reads 0; cam itself must not be used after it is
    // destroyed.
    EXPECT_EQ(map.mparser.Parse("widthof(CAMERA)", "0"), 0);
}

// A scene reload replays the file last given to PlayMapFile. Loading by name ends that for good:
// once "other" has been played, clearing the name does not bring the first file back.
TEST_F(LoadMapTest, AMapFileIsPlayedAgainOnRestartsUntilAMapIsAskedForByName) {
    Play({kHeader, "0;1;0;0;1;1;;"});
    engine.LoadSceneNow("LoadMap"); // a restart reloads the scene
    EXPECT_NE(Obj("1"), nullptr);

    const std::string other = kHeader + "\n0;2;0;0;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps" / "other.qxmap", other));
    SaveLoadMap::loadMap = "other";
    engine.LoadSceneNow("LoadMap");
    EXPECT_EQ(Obj("1"), nullptr);
    EXPECT_NE(Obj("2"), nullptr);

    SaveLoadMap::loadMap.clear();
    engine.LoadSceneNow("LoadMap");
    // The empty name is refused and logged, and neither "other" nor the first map is built.
    EXPECT_TRUE(SaveLoadMap::instance->WorldList().empty());
    EXPECT_TRUE(log.Contains("refused map name ''"));
}
