#include "EditorScreen.h"

#include "editor/CurveField.h"
#include "editor/CurveManager.h"
#include "editor/CustomSpriteManager.h"
#include "foundation/MyConst.h"
#include "mapdata/TypeCode.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The curve library and the custom sprites, reached through their buttons in the editor scene.
class LibraryWindowsTest : public EditorScreenTest {
protected:
    void SetUp() override {
        MyConst::PATH_TO_CURVES.clear(); // the curve folder follows this test's data folder
        EditorScreenTest::SetUp();
    }
    void TearDown() override {
        EditorScreenTest::TearDown();
        MyConst::PATH_TO_CURVES.clear();
    }

    // A finger down and up at fractions of the point area's width from its lower left corner.
    void TapField(float x, float y) {
        const qx::Rect r = qx::RectTransform::Of(Widget("Curves/Window/Field/Points"))->ScreenRect();
        const qx::Vector2 at{r.x + x * r.width, r.y + y * r.width};
        qx::Input::FeedTouch(0, at, true);
        engine.Step();
        qx::Input::FeedTouch(0, at, false);
        engine.Step();
    }
    void Type(std::string_view path, const std::string& text) {
        Widget(path)->GetComponent<qx::InputField>()->SetText(text);
    }
    // Where each marker stands in the area, as fractions of its width.
    std::vector<qx::Vector2> Markers() {
        std::vector<qx::Vector2> at;
        const CurveField& field = *CurveField::instance;
        for (const auto& [id, p] : field.points)
            at.push_back(p->rt->anchoredPosition / field.curvePointsRootWidth);
        return at;
    }
    qx::GameObject* Entry(const std::string& list, int position) {
        return Widget(list)->transform()->GetChild(position)->gameObject();
    }
    std::string EntryName(const std::string& list, int position) {
        return Entry(list, position)->GetComponent<CurveButton>()->CurveName;
    }
    static qx::Rect Rect(qx::GameObject* go) { return qx::RectTransform::Of(go)->ScreenRect(); }
    int Entries(const std::string& list) { return Widget(list)->transform()->childCount(); }
    std::filesystem::path CurveFile(const std::string& name) const {
        return data.path / "curves" / (name + ".curve");
    }

    static constexpr const char* DEVICE = "Curves/Window/DeviceList/Entries";
    static constexpr const char* MAP = "Curves/Window/MapList/Entries";
};

bool Near(qx::Vector2 a, qx::Vector2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }

} // namespace

// A level maker opens the library, taps two points into the field, names the curve and saves it
// on the device; picks it again and sees both points; hands it to the map; closes the window and
// goes on placing objects.
TEST_F(LibraryWindowsTest, CurveDrawnInTheFieldIsSavedPickedAndTransferred) {
    EXPECT_FALSE(Widget("Curves/Window")->activeInHierarchy());
    Press("Curves/Open");
    ASSERT_TRUE(Widget("Curves/Window")->activeInHierarchy());
    ASSERT_TRUE(Widget("Curves/Window/Field")->activeInHierarchy());
    // Position 0 of both lists is the row for no curve.
    EXPECT_EQ(Entries(DEVICE), 1);
    EXPECT_EQ(EntryName(MAP, 0), "(none)");

    TapField(0.25f, 0.5f);
    TapField(0.75f, 0.125f);
    CurveField& field = *CurveField::instance;
    ASSERT_EQ(field.points.size(), 2u);
    EXPECT_EQ(field.GetData(), "0.25;0.5;0.75;0.125");
    // The last tapped point is the chosen one, alone in green.
    EXPECT_EQ(CurveField::selectedPoint, 1);
    EXPECT_EQ(field.points.at(0)->img->color, MyConst::MAIN_UI_COLOR);
    EXPECT_EQ(field.points.at(1)->img->color, (qx::Color{0, 1, 0, 1}));
    // A tap on a marker chooses it instead of adding a point.
    Press(field.points.at(0)->gameObject());
    EXPECT_EQ(CurveField::selectedPoint, 0);
    EXPECT_EQ(field.points.size(), 2u);

    // A name that cannot be a file name is refused in the field, which stays open to fix it.
    Type("Curves/Window/Field/name", "../hills");
    Press("Curves/Window/Field/Save");
    EXPECT_TRUE(Widget("Curves/Window/Field")->activeSelf());
    EXPECT_NE(Widget("Curves/Window/Field/status")->GetComponent<qx::Text>()->text, "");
    EXPECT_EQ(Entries(DEVICE), 1);

    Type("Curves/Window/Field/name", "hills");
    Press("Curves/Window/Field/Save");
    EXPECT_EQ(Widget("Curves/Window/Field/status")->GetComponent<qx::Text>()->text, "");
    EXPECT_FALSE(Widget("Curves/Window/Field")->activeSelf());
    EXPECT_EQ(qx::Storage::ReadFile(CurveFile("hills")).value_or(""),
              std::string("\x89QXCrrv1", 8) + "0.25;0.5;0.75;0.125");
    ASSERT_EQ(Entries(DEVICE), 2);
    EXPECT_EQ(EntryName(DEVICE, 1), "hills");
    EXPECT_EQ(Entry(DEVICE, 1)->GetComponentInChildren<qx::Text>()->text, "hills");
    EXPECT_LE(Rect(Entry(DEVICE, 1)).y + Rect(Entry(DEVICE, 1)).height, Rect(Entry(DEVICE, 0)).y); // under the none row

    // Picked from its list and shown: the field opens with both markers where they were drawn.
    Press(Entry(DEVICE, 1));
    EXPECT_EQ(CurveManager::instance->selectedIndex, 1);
    EXPECT_NE(Entry(DEVICE, 1)->GetComponent<qx::Graphic>()->color, MyConst::MAIN_UI_COLOR);
    Press("Curves/Window/Show");
    ASSERT_TRUE(Widget("Curves/Window/Field")->activeInHierarchy());
    const std::vector<qx::Vector2> shown = Markers();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(Near(shown[0], {0.25f, 0.5f}));
    EXPECT_TRUE(Near(shown[1], {0.75f, 0.125f}));
    EXPECT_EQ(Widget("Curves/Window/Field/name")->GetComponent<qx::InputField>()->text, "hills");

    // Into the map's list under the same name, once however often it is sent.
    Press("Curves/Window/ToMap");
    Press("Curves/Window/ToMap");
    ASSERT_EQ(Entries(MAP), 2);
    EXPECT_EQ(EntryName(MAP, 1), "hills");
    EXPECT_EQ(CurveManager::instance->mapCurves.at("hills").data,
              CurveManager::CURVE_SIGNATURE + "0.25;0.5;0.75;0.125");

    // Deleted from the map's list, the device keeps its file.
    Press(Entry(MAP, 1));
    Press("Curves/Window/Delete");
    EXPECT_EQ(Entries(MAP), 1);
    EXPECT_TRUE(std::filesystem::exists(CurveFile("hills")));

    Press("Curves/Window/Close");
    EXPECT_FALSE(Widget("Curves/Window")->activeInHierarchy());
    ConstructorObjScr* placed = Build(TypeCode::BLOCK, {2, 2}, {2, 2});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(CurveField::instance->points.size(), 2u); // the field took none of those taps
}

// A tap anywhere on the open curve window stays in it: no object is placed under it.
TEST_F(LibraryWindowsTest, TapsOnTheOpenWindowPlaceNothing) {
    Press("Top/Build");
    ChooseStuff(TypeCode::BLOCK);
    Press("Curves/Open");
    const int objects = SaveLoadMap::instance->world->transform()->childCount();
    TapField(0.5f, 0.5f);
    Press("Curves/Window/title");
    EXPECT_EQ(SaveLoadMap::instance->world->transform()->childCount(), objects);
    EXPECT_EQ(CurveField::instance->points.size(), 1u);
    Press("Curves/Open"); // the opening button shuts it again
    EXPECT_FALSE(Widget("Curves/Window")->activeInHierarchy());
    // The same tap with the window shut places a block there.
    TapField(0.5f, 0.5f);
    EXPECT_EQ(SaveLoadMap::instance->world->transform()->childCount(), objects + 1);
    EXPECT_EQ(CurveField::instance->points.size(), 1u);
}

// A level maker imports a picture by its typed path, sees its button under its name, imports the
// same picture under another name without a second button, then chooses it and deletes it.
TEST_F(LibraryWindowsTest, SpritesAreImportedByTypedPathChosenAndDeleted) {
    qx::Texture2D picture(3, 2);
    picture.SetPixel32(1, 1, {200, 30, 30, 255});
    const std::string png = picture.EncodeToPNG();
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "Tree.png", png));
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "Copy.png", png));

    EXPECT_FALSE(Widget("Sprites/Window")->activeInHierarchy());
    Press("Sprites/Open");
    ASSERT_TRUE(Widget("Sprites/Window")->activeInHierarchy());
    EXPECT_FALSE(Widget("Sprites/Window/Dialog")->activeInHierarchy());
    qx::Transform* store = Widget("Sprites/Window/List/Store")->transform();

    Press("Sprites/Window/Import");
    ASSERT_TRUE(Widget("Sprites/Window/Dialog")->activeInHierarchy());
    EXPECT_EQ(Widget("Sprites/Window/Dialog/title")->GetComponent<qx::Text>()->text, "Load");
    Type("Sprites/Window/Dialog/path", (data.path / "Tree.png").string());
    Press("Sprites/Window/Dialog/Select");
    EXPECT_FALSE(Widget("Sprites/Window/Dialog")->activeInHierarchy());
    ASSERT_EQ(store->childCount(), 1);
    qx::GameObject* tree = store->GetChild(0)->gameObject();
    EXPECT_EQ(tree->transform()->Find("label")->gameObject()->GetComponent<qx::Text>()->text, "Tree");

    // The same pixels under another name: still one button; the dialog stays for another path.
    Press("Sprites/Window/Import");
    Type("Sprites/Window/Dialog/path", (data.path / "Copy.png").string());
    Press("Sprites/Window/Dialog/Select");
    EXPECT_EQ(store->childCount(), 1);
    EXPECT_EQ(CustomSpriteManager::instance->mapSprites.count("Copy"), 0u);
    EXPECT_NE(Widget("Sprites/Window/Dialog/status")->GetComponent<qx::Text>()->text.find("same picture"),
              std::string::npos);
    Press("Sprites/Window/Dialog/Cancel");
    EXPECT_FALSE(Widget("Sprites/Window/Dialog")->activeInHierarchy());

    // Another picture gets a button of its own beside the first; deleting the first moves it up.
    qx::Texture2D other(3, 2);
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "Bush.png", other.EncodeToPNG()));
    Press("Sprites/Window/Import");
    Type("Sprites/Window/Dialog/path", (data.path / "Bush.png").string());
    Press("Sprites/Window/Dialog/Select");
    ASSERT_EQ(store->childCount(), 2);
    qx::GameObject* bush = store->GetChild(1)->gameObject();
    EXPECT_GE(Rect(bush).x, Rect(tree).x + Rect(tree).width);
    const qx::Rect first = Rect(tree);

    Press(tree);
    EXPECT_EQ(CustomSpriteManager::selectedSprite, "Tree");
    EXPECT_TRUE(tree->transform()->Find("selection")->gameObject()->activeSelf());
    Press("Sprites/Window/Delete");
    ASSERT_EQ(store->childCount(), 1);
    EXPECT_EQ(CustomSpriteManager::instance->mapSprites.count("Tree"), 0u);
    EXPECT_EQ(CustomSpriteManager::selectedSprite, "");
    EXPECT_EQ(Rect(bush).x, first.x);
    EXPECT_EQ(Rect(bush).y, first.y);

    Press("Sprites/Window/Close");
    EXPECT_FALSE(Widget("Sprites/Window")->activeInHierarchy());
    EXPECT_NE(Build(TypeCode::BLOCK, {1, 1}, {1, 1}), nullptr);
}
