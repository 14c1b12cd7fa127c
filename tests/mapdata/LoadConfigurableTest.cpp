// The configuration calls of the play load, watched through a small catalogue of test objects.
#include <gtest/gtest.h>

#include "editor/ConstructorObjScr.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "mapdata/IParameters.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/RotationGO.h"

#include <filesystem>
#include "support/TestsDir.h"

namespace {

// A function-local static, so calls from different probes land in one list in the order they
// happen. The list outlives a test, which is why the fixture's constructor clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records every configuration call as "<id>.<call>"; its parameters after the first are target ids.
class ProbeParams : public qx::Component, public IParameters {
public:
    std::vector<std::string> params;
    std::vector<std::string> expressions;
    int inits = 0;
    size_t targetsFound = 0;

    std::string Id() const { return gameObject()->name; }
    std::vector<std::string> GetParameters() override { return params; }
    // The log line is built before the move, since par must not be read after it has been moved
    // from.
    void SetParameters(std::vector<std::string> par, int objType) override {
        Calls().push_back(Id() + ".SetParameters " + std::to_string(objType) + " " + MyFunc::JoinList(par));
        params = std::move(par);
    }
    void SetExpressions(const std::vector<std::string>& e) override {
        Calls().push_back(Id() + ".SetExpressions " + MyFunc::JoinList(e));
        expressions = e;
    }
    void ReplaceConstantsWithExpressions() override {}
    void Init() override {
        ++inits;
        // The first parameter is not an id and is skipped: {x, 3, 5, 9} gives 3, 5, 9. With no
        // parameters the offset is 0, because begin() + 1 would pass end().
        std::vector<std::string> ids(params.begin() + (params.empty() ? 0 : 1), params.end());
        targetsFound = 0;
        // GetObjects gives one entry per id and null for an id that names nothing, so the null
        // test is what makes this a count of objects found.
        for (qx::GameObject* go : SaveLoadMap::instance->GetObjects(ids))
            targetsFound += go != nullptr;
        Calls().push_back(Id() + ".Init");
    }
};

} // namespace

QX_COMPONENT(ProbeParams) {}

class LoadConfigurableTest : public ::testing::Test {
protected:
    LoadConfigurableTest() {
        Calls().clear();
        qx::Layers::Names(); // the real layer table, before the content root moves
        qx::Content::OverrideRoot(qx::test::TestsDir() / "mapdata" / "content");
        SaveLoadMap::stuffPath = "qxtest/stuff";
    }
    // These settings are static and would carry over into the next test. This body runs before the
    // members are destroyed, so the engine goes down with the defaults already restored.
    ~LoadConfigurableTest() override {
        SaveLoadMap::stuffPath = "constructor/stuff";
        SaveLoadMap::loadMap.clear();
        qx::Content::OverrideRoot({});
    }

    // Builds the scene by hand instead of loading one. The map file, loadMap, "world", the
    // checkpoint list and GameScr are set up before SaveLoadMap is added, because adding it runs
    // the load: tests read the results right after this returns, without stepping a frame.
    SaveLoadMap& Play(const std::vector<std::string>& lines) {
        std::string text;
        for (const auto& l : lines)
            text += l + "\n";
        EXPECT_TRUE(
            qx::Storage::WriteFileAtomic(data.path / "maps" / "probe.qxmap",
                                         std::string(qx::AsText(MapFormat::WriteMapFile(text, "")))));
        SaveLoadMap::loadMap = "probe";
        engine.CreateGameObject("world");
        qx::GameObject* controller = engine.CreateGameObject("GameController");
        engine.CreateGameObject("checkPointsList", controller->transform());
        controller->AddComponent<GameScr>();
        return *controller->AddComponent<SaveLoadMap>();
    }
    // The id must name a loaded object, since the result of GetObject is used without a null
    // check.
    ProbeParams* Probe(const char* id) {
        return SaveLoadMap::instance->GetObject(id)->GetComponent<ProbeParams>();
    }

    // Members are destroyed in reverse order, so the engine and its objects go while the log
    // capture and the data folder still exist.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
};

// Record 1 gets its expressions before its parameters, with its type 4 passed along; its empty
// second expression leaves the trailing separator in "2+2‖". Record 9 has no parameter group and
// so no SetParameters call, and record 3 has neither group and gets Init alone. The Init calls
// come after the last record is configured, in file order.
TEST_F(LoadConfigurableTest, ExpressionsThenParametersPerRecordThenEveryInitOnce) {
    Play({"2;1;1;808080FF;15;;;;;1;0;",
          // Targets 3 and 9 come later in the file; 5 names nothing.
          "4;1;0;0;1;1;;¶;x;3;5;9;¶;×;2+2;;×;", "1;2;0;0;1;1;;¶;ignored;¶;", "0;3;0;0;1;1;;",
          "0;9;0;0;1;1;;×;1;×;"});
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "1.SetExpressions 2+2‖",
                           "1.SetParameters 4 x‖3‖5‖9",
                           "9.SetExpressions 1",
                           "1.Init",
                           "3.Init",
                           "9.Init",
                       }));
    EXPECT_EQ(Probe("1")->inits, 1);
    // Ids 3 and 9 resolve although their records follow record 1 in the file; 5 stays null, which
    // leaves 2.
    EXPECT_EQ(Probe("1")->targetsFound, 2u);
}

// RefreshParams sends the saved list back through SetParameters with type 0, whatever type the
// record has: record 1 is type 4. An object with no snapshot is sent an empty list.
TEST_F(LoadConfigurableTest, ParameterSnapshotsRestoreWithTypeZero) {
    Play({"2;1;1;808080FF;15;;;;;1;0;", "4;1;0;0;1;1;;¶;a;b;¶;", "0;2;0;0;1;1;;"});
    SetObjScr* recorded = SaveLoadMap::instance->GetSOS("1");
    recorded->SaveOldParams();
    Probe("1")->params = {"changed"};
    recorded->SaveOldParams(); // the first snapshot stays
    // Drops the calls logged by the load, leaving just those made by the refresh.
    Calls().clear();
    recorded->RefreshParams();
    SaveLoadMap::instance->GetSOS("2")->RefreshParams(); // never recorded
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1.SetParameters 0 a‖b", "2.SetParameters 0 "}));
}

// Both records ask for speed 90. Object 1 keeps a single rotator at 7, so the record neither
// overwrites it nor adds a second one; object 2 ends up with a rotator at the record's 90.
TEST_F(LoadConfigurableTest, ATemplatesOwnRotatorKeepsItsSpeed) {
    Play({"2;1;1;808080FF;15;;;;;1;0;", "3;1;0;0;1;1;;R;90;R;", "1;2;0;0;1;1;;R;90;R;"});
    const auto own = SaveLoadMap::instance->GetObject("1")->GetComponents<RotationGO>();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->speed, 7);
    ASSERT_NE(SaveLoadMap::instance->GetObject("2")->GetComponent<RotationGO>(), nullptr);
    EXPECT_EQ(SaveLoadMap::instance->GetObject("2")->GetComponent<RotationGO>()->speed, 90);
}

// The C group carries the colour FF0000FF and layer 4. The sprite takes order 4 itself, while the
// particles go to 9 and the mask spans 7 to 9, which keeps the particles' order within the mask's
// range.
TEST_F(LoadConfigurableTest, ParticlesFollowTheLayerAndMasksFrameThem) {
    Play({"2;1;1;808080FF;15;;;;;1;0;", "5;1;0;0;1;1;;C;FF0000FF;4;C;"});
    qx::GameObject* glow = SaveLoadMap::instance->GetObject("1");
    const auto* sprite = glow->GetComponent<qx::SpriteRenderer>();
    const auto* sparks = glow->transform()->Find("sparks")->gameObject()->GetComponent<qx::ParticleSystem>();
    const auto* mask = glow->transform()->Find("window")->gameObject()->GetComponent<qx::SpriteMask>();
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_EQ(sparks->sortingOrder, 9);
    EXPECT_EQ(mask->backSortingOrder, 7);
    EXPECT_EQ(mask->frontSortingOrder, 9);
    // The template keeps its sprites' colours but its particles still take the record's.
    EXPECT_EQ(sprite->color, qx::Color::white());
    EXPECT_EQ(sparks->main.startColor, (qx::Color{1, 0, 0, 1}));
}

// A broken entry keeps its place, so entry 1 still answers with type 1 and entry 2 is not shifted
// down to 1. An index past the last entry, here 3, gives null.
TEST_F(LoadConfigurableTest, ABrokenCatalogueEntryIsLoggedAndTheOthersKeepTheirTypeCodes) {
    SaveLoadMap::stuffPath = "qxtest/badstuff";
    // Twice: the second load reads the catalogue as the templates stand loaded.
    for (int round = 0; round < 2; ++round) {
        // Without this the second round could pass on the message left by the first.
        log.Clear();
        SaveLoadMap& slm = Play({"2;1;1;808080FF;15;;;;;1;0;"});
        ASSERT_NE(slm.Catalogue(2), nullptr);
        EXPECT_EQ(slm.Catalogue(2)->type, 2);
        EXPECT_TRUE(slm.Catalogue(2)->isCell) << round;
        EXPECT_EQ(slm.Catalogue(3), nullptr);
        // An entry is read when first asked for, and a broken one says so then.
        ASSERT_NE(slm.Catalogue(1), nullptr);
        EXPECT_TRUE(log.Contains("catalogue entry 1")) << round;
        EXPECT_EQ(slm.Catalogue(1)->type, 1);
        EXPECT_FALSE(slm.Catalogue(0)->isCell);
        const std::vector<qx::Transform*> roots = engine.Roots();
        // Empties the scene for the next round, whose Play creates its own "world" and
        // "GameController". The objects go at once because no frame is stepped between rounds.
        for (qx::Transform* r : roots) engine.DestroyImmediate(r->gameObject());
    }
}
