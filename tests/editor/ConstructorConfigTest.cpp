// The editor's settings file: created, merged, and refused when it is faulty.
#include <gtest/gtest.h>

#include "editor/ConstructorConfig.h"
#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace {

// The settings and the change event are static, so they outlive each test's engine. The fixture
// clears the settings before and after each test, since opening a component merges into what is
// already there.
class ConfigTest : public ::testing::Test {
protected:
    ConfigTest() { ConstructorConfig::EC() = {}; }
    ~ConfigTest() override {
        ConstructorConfig::EC() = {};
        // A listener may hold references to locals of its test, as the first test's does with its
        // vector, and must not stay behind to be called later.
        ConstructorConfig::lineAppearanceChangeEvent().RemoveAllListeners();
    }
    std::filesystem::path File() const { return data.path / "configs" / "ConstructorConfig.json"; }
    // The editor scene's component, created with the scene's default text.
    ConstructorConfig& Open(const std::string& defaultJson = ConstructorConfig::DEFAULT_JSON) {
        qx::GameObject* go = engine.CreateGameObject("config");
        // The object is inactive while the component is added, so that the default text is in
        // place before activation makes the component load the file.
        go->SetActive(false);
        auto* c = go->AddComponent<ConstructorConfig>();
        c->defaultJson = defaultJson;
        go->SetActive(true);
        return *c;
    }
    nlohmann::json OnDisk() const {
        return nlohmann::json::parse(qx::Storage::ReadFile(File()).value_or("null"));
    }
    const std::vector<float>& Steps() const { return ConstructorConfig::EC().csm; }
    LineAppeareanceType Mode() const { return ConstructorConfig::EC().lineAppeareance; }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
};

TEST_F(ConfigTest, AMissingFileIsCreatedFromTheDefaultAndTakesEffect) {
    std::vector<LineAppeareanceType> announced;
    ConstructorConfig::lineAppearanceChangeEvent().AddListener(
        [&](LineAppeareanceType t) { announced.push_back(t); });
    ConstructorConfig& c = Open(R"({"csm":[2,0.5],"lineAppeareance":1})");
    EXPECT_EQ(qx::Storage::ReadFile(File()), R"({"csm":[2,0.5],"lineAppeareance":1})");
    EXPECT_EQ(MyConst::PATH_TO_CONFIG, (data.path / "configs").string());
    EXPECT_EQ(Steps(), (std::vector<float>{2, 0.5f}));
    EXPECT_EQ(Mode(), LineAppeareanceType::AlwaysShow);
    EXPECT_EQ(announced, (std::vector<LineAppeareanceType>{LineAppeareanceType::AlwaysShow}));
    EXPECT_EQ(c.lineAppearanceText, "ALWAYS SHOW");
}

TEST_F(ConfigTest, StepsAreMergedZerosAndRepeatsSkipped) {
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), R"({"csm":[1,0.5,0.5,0,-2],"lineAppeareance":2})"));
    Open();
    // 1 and 0.5 are taken, the second 0.5 and the 0 are skipped, and -2 loses its sign and becomes
    // 2.
    EXPECT_EQ(Steps(), (std::vector<float>{1, 0.5f, 2}));
    EXPECT_EQ(Mode(), LineAppeareanceType::AlwaysHide);
    // Reopening the editor merges into what the run already has.
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), R"({"csm":[4,1],"lineAppeareance":0})"));
    Open();
    // The static list was not cleared in between: 4 goes to the end and 1 is already there.
    EXPECT_EQ(Steps(), (std::vector<float>{1, 0.5f, 2, 4}));
}

TEST_F(ConfigTest, FaultyFilesFallBackToTheDefaultsWithALogLine) {
    struct Row {
        const char* text;
        std::vector<float> steps;
        LineAppeareanceType mode;
        const char* logged;
    };
    // Text that is no JSON object brings back the whole default. Within an object each field
    // stands alone: a mode of 7 falls back while the step 3 is kept, and a csm that is no list
    // leaves the steps empty while the mode still counts. 1e300 is a valid JSON number but beyond
    // what a float can hold.
    const std::vector<Row> rows = {
        {"{not json", {1, 0.5f, 0.25f}, LineAppeareanceType::ShowOnSelection, "not a JSON object"},
        {"[1,2]", {1, 0.5f, 0.25f}, LineAppeareanceType::ShowOnSelection, "not a JSON object"},
        {R"({"csm":[3],"lineAppeareance":7})", {3}, LineAppeareanceType::ShowOnSelection, "is not 0, 1 or 2"},
        {R"({"csm":[3],"lineAppeareance":1.5})",
         {3},
         LineAppeareanceType::ShowOnSelection,
         "is not 0, 1 or 2"},
        {R"({"csm":[3,"x",1e300,null],"lineAppeareance":1})",
         {3},
         LineAppeareanceType::AlwaysShow,
         "is not a usable number"},
        {R"({"csm":"1","lineAppeareance":1})", {}, LineAppeareanceType::AlwaysShow, "is not a list"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        // Without these two resets the steps of one row would merge into the next, and a log line
        // from an earlier row could satisfy this one's check.
        ConstructorConfig::EC() = {};
        log.Clear();
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), r.text));
        ConstructorConfig& c = Open();
        EXPECT_EQ(Steps(), r.steps);
        EXPECT_EQ(Mode(), r.mode);
        EXPECT_TRUE(log.Contains(r.logged));
        EXPECT_FALSE(c.lineAppearanceText.empty());
    }
}

TEST_F(ConfigTest, AnEmptyFileChangesNothing) {
    // These values differ from the defaults, so a fallback to the defaults would show. An empty
    // file is thus told apart from a missing one, which is created from the default text.
    ConstructorConfig::EC().csm = {5};
    ConstructorConfig::EC().lineAppeareance = LineAppeareanceType::AlwaysHide;
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), ""));
    Open();
    EXPECT_EQ(Steps(), (std::vector<float>{5}));
    EXPECT_EQ(Mode(), LineAppeareanceType::AlwaysHide);
}

TEST_F(ConfigTest, ChangesAreSavedAtOnce) {
    ConstructorConfig& c = Open(R"({"csm":[],"lineAppeareance":0})");
    EXPECT_TRUE(c.AddSnap(-0.5f, true));
    // The -0.5 above was stored as 0.5, so this is a repeat; zero is refused too. With 2 added,
    // the file holds 0.5 and 2.
    EXPECT_FALSE(c.AddSnap(0.5f, true));
    EXPECT_FALSE(c.AddSnap(0, true));
    EXPECT_TRUE(c.AddSnap(2, true));
    EXPECT_EQ(OnDisk()["csm"], nlohmann::json::parse("[0.5,2.0]"));
    c.RemoveSnap(0.5f, true);
    EXPECT_EQ(OnDisk()["csm"], nlohmann::json::parse("[2.0]"));
    // The modes go round in a cycle of three: from 0, three presses return to 0 and a fourth gives
    // 1.
    for (int press = 0; press < 3; ++press)
        c.ChangeLineAppearanceType();
    EXPECT_EQ(Mode(), LineAppeareanceType::ShowOnSelection);
    EXPECT_EQ(OnDisk()["lineAppeareance"], 0);
    c.ChangeLineAppearanceType();
    EXPECT_EQ(OnDisk()["lineAppeareance"], 1);
    EXPECT_EQ(c.lineAppearanceText, "ALWAYS SHOW");
}

TEST_F(ConfigTest, TheHelpButtonSettingLivesInThePreferences) {
    ConstructorConfig& c = Open();
    EXPECT_TRUE(ConstructorConfig::IsHelp()); // no entry reads as shown
    c.SetIsHelp(false);
    // Stored as text under a key of its own, apart from the settings file.
    EXPECT_EQ(qx::PlayerPrefs::GetString("isConHelp"), "0");
    EXPECT_FALSE(ConstructorConfig::IsHelp());
    c.SetIsHelp(true);
    EXPECT_TRUE(ConstructorConfig::IsHelp());
}

} // namespace
