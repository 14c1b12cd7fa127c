#include <gtest/gtest.h>

#include "editor/CurveField.h"
#include "editor/CurveManager.h"
#include "editor/UserFileName.h"
#include "foundation/MyConst.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/ui/InputField.h"
#include "support/TempDataFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

using nlohmann::json;

namespace {

class CurveLibraryTest : public ::testing::Test {
protected:
    CurveLibraryTest() { MyConst::PATH_TO_CURVES.clear(); }
    ~CurveLibraryTest() override { MyConst::PATH_TO_CURVES.clear(); }

    // The library window with its two lists, and the point field with its name box.
    void Open() {
        json node = {{"name", "library"},
                     {"components",
                      {{{"type", "CurveManager"},
                        {"deviceCurveButtonsRoot", "device"},
                        {"mapCurveButtonsRoot", "map"}}}},
                     {"children",
                      {{{"name", "device"}},
                       {{"name", "map"}},
                       {{"name", "field"},
                        {"components", {{{"type", "CurveField"}, {"curveName", "field/name"}}}},
                        {"children", {{{"name", "name"}, {"components", {{{"type", "InputField"}}}}}}}}}}};
        if (root) engine.DestroyImmediate(root);
        root = engine.InstantiateJson(node, "curve test");
        library = root->GetComponent<CurveManager>();
        field = root->transform()->Find("field")->gameObject()->GetComponent<CurveField>();
    }
    void Name(const std::string& n) { field->curveName->SetText(n); }
    std::filesystem::path File(const std::string& n) const { return data.path / "curves" / (n + ".curve"); }
    int Position(const std::string& name) const {
        return library->deviceCurves.at(name).button->transform()->GetSiblingIndex();
    }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    qx::GameObject* root = nullptr;
    CurveManager* library = nullptr;
    CurveField* field = nullptr;
};

} // namespace

TEST_F(CurveLibraryTest, SavedCurveIsSignatureAndPointsAndReadsBack) {
    Open();
    field->Add(0.25f, 0.5f, false);
    field->Add(1, 0, false);
    Name("hills");
    field->Save();
    EXPECT_EQ(qx::Storage::ReadFile(File("hills")).value_or(""),
              std::string("\x89QXCrrv1", 8) + "0.25;0.5;1;0");
    EXPECT_EQ(MyConst::PATH_TO_CURVES, (data.path / "curves").string());

    // A library opened later lists it by name and shows both points.
    Open();
    ASSERT_EQ(library->deviceCurves.count("hills"), 1u);
    EXPECT_EQ(field->points.size(), 0u);
    library->isDeviceCurveSelected = true;
    library->selectedIndex = Position("hills");
    EXPECT_EQ(library->selectedIndex, 1); // position 0 is the entry for no curve
    library->ParseCurve();
    ASSERT_EQ(field->points.size(), 2u);
    EXPECT_EQ(field->GetData(), "0.25;0.5;1;0");
    EXPECT_EQ(field->curveName->text, "hills");

    // Chosen for an object, a device curve is copied into the map's list.
    library->SelectCurve();
    ASSERT_EQ(library->mapCurves.count("hills"), 1u);
    EXPECT_EQ(library->mapCurves.at("hills").data, library->deviceCurves.at("hills").data);
}

TEST_F(CurveLibraryTest, SameNameReplacesAndSamePointStaysOne) {
    Open();
    field->Add(0.5f, 0.5f, true);
    field->Add(0.5f, 0.5f, false); // the same place: one point
    EXPECT_EQ(field->GetData(), "0.5;0.5");
    Name("ramp");
    field->Save();
    field->Add(0.1f, 0.2f, false);
    field->Save();
    EXPECT_EQ(library->deviceCurves.size(), 1u);
    EXPECT_EQ(library->deviceCurveButtonsRoot->childCount(), 2); // the blank entry and ramp
    EXPECT_EQ(library->deviceCurves.at("ramp").data, CurveManager::CURVE_SIGNATURE + "0.5;0.5;0.1;0.2");

    // Into the map's list the same way, without a file.
    library->isDeviceCurveSelected = false;
    Name("local");
    field->Save();
    EXPECT_EQ(library->mapCurves.count("local"), 1u);
    EXPECT_FALSE(std::filesystem::exists(File("local")));

    // Removed from the device, the file goes too.
    library->RemoveFromDevice("ramp");
    EXPECT_FALSE(std::filesystem::exists(File("ramp")));
    EXPECT_EQ(library->deviceCurves.count("ramp"), 0u);
}

TEST_F(CurveLibraryTest, ContentWithoutSignatureChangesNothing) {
    std::filesystem::create_directories(data.path / "curves");
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(File("plain"), "0.1;0.2"));
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "curves" / "notes.txt", "x"));
    Open();
    EXPECT_EQ(library->deviceCurves.size(), 1u); // other extensions are not curves
    field->Add(0.3f, 0.3f, false);
    library->selectedIndex = Position("plain");
    library->ParseCurve();
    EXPECT_EQ(field->GetData(), "0.3;0.3");
    // A leftover single number at the end is ignored.
    library->AddToMap("odd", CurveManager::CURVE_SIGNATURE + "0.1;0.2;0.7");
    library->isDeviceCurveSelected = false;
    library->selectedIndex = 1;
    library->ParseCurve();
    EXPECT_EQ(field->GetData(), "0.1;0.2");
}

// A hand-edited file: points that are not finite, and more points than a field shows, are left out
// with one warning, so a huge file cannot stall the editor comparing each point with every other.
TEST_F(CurveLibraryTest, PointsNotFiniteOrPastTheLimitAreLeftOut) {
    std::string text = "NaN;0.5;0.2;-Infinity;0.1;0.2";
    for (size_t i = 1; i <= CurveManager::MAX_CURVE_POINTS + 5; ++i) text.append(";").append(std::to_string(i)).append(";0");
    Open();
    library->AddToMap("wild", CurveManager::CURVE_SIGNATURE + text);
    library->isDeviceCurveSelected = false;
    library->selectedIndex = 1;
    library->ParseCurve();
    EXPECT_EQ(field->points.size(), CurveManager::MAX_CURVE_POINTS);
    EXPECT_EQ(field->GetData().rfind("0.1;0.2;1;0;2;0", 0), 0u) << "finite points keep their order";
    size_t warnings = 0;
    for (const auto& l : log.Lines())
        if (l.level == qx::LogLevel::Warning && l.text.find("\"wild\": 8 points left out") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(CurveLibraryTest, TypedNamesAreCheckedBeforeAnyFileIsWritten) {
    const struct {
        std::string name;
        bool valid;
    } cases[] = {
        {"hills", true},
        {"Big ramp_2-b.v1", true},
        {"", false},
        {"..", false},
        {"../evil", false},
        {"a/b", false},
        {"a\\b", false},
        {".hidden", false},
        {"trailing.", false},
        {" lead", false},
        {"tab\tname", false},
        {"n\xC3\xA4me", false},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserFileName::IsValid(c.name), c.valid) << c.name;

    Open();
    field->Add(0.5f, 0.5f, false);
    Name("../evil");
    field->Save();
    EXPECT_TRUE(library->deviceCurves.empty());
    EXPECT_FALSE(std::filesystem::exists(data.path / "evil.curve"));
    EXPECT_TRUE(log.Contains("is refused"));
    EXPECT_TRUE(field->gameObject()->activeSelf()); // still open, to fix the name

    // The map's list takes only the names a file could have, so a curve can move to the device.
    library->isDeviceCurveSelected = false;
    for (const char* name : {"", "a/b"}) {
        Name(name);
        field->Save();
    }
    EXPECT_TRUE(library->mapCurves.empty());
}
