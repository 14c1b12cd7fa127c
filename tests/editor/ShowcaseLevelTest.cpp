// The showcase level of wired logic in content/maps is what a level maker builds with the editor's
// panels and taps alone: this run builds it, its records must be the file's, and it plays to the win.
// QX_WRITE_SHOWCASE=1 makes the run write the file instead, after a change to how it is built.
#include "EditorScreen.h"

#include "app/Headless.h"
#include "editor/DownParamsParent.h"
#include "editor/IFControllerParam.h"
#include "mapdata/TypeCode.h"

#include <cstdlib>
#include <filesystem>

namespace {

const char* const SHOWCASE = "12-wired-in-the-editor";

using ShowcaseLevelTest = EditorScreenTest;

TEST_F(ShowcaseLevelTest, TheShowcaseIsBuiltThroughThePanelsAndPlaysToTheWin) {
    // Ground on both sides of a gap three tiles wide; the bridge waits above the gap. Everything is
    // placed where no panel covers the field.
    Build(4, {-5, -3}, {0, -3});
    Build(4, {4, -3}, {9, -3});
    Build(TypeCode::CHECKPOINT, {-4, -2}, {-4, -2});
    Build(TypeCode::CHECKPOINT, {8, -2}, {8, -2});
    ConstructorObjScr* bridge = Place(0, {1, 0}, {3, 0});
    ConstructorObjScr* pad = Place(TypeCode::TRIGGER_BLOCK, {-2, -2}, {-2, -2});
    ConstructorObjScr* mover = Place(TypeCode::POSITION_SETTER, {-3, 1}, {-3, 1});
    ConstructorObjScr* starter = Place(TypeCode::ACTIVATION_SETTER, {-1, 1}, {-1, 1});
    ConstructorObjScr* label = Place(TypeCode::TEXT_LABEL, {-4, 0}, {-4, 0});
    ConstructorObjScr* piston = Place(TypeCode::PISTON, {6, 0}, {6, 0});
    for (float x : {5.f, 6.f, 7.f})
        Build(6, {x, -2}, {x, -2}); // coins on the far side
    ASSERT_TRUE(bridge && pad && mover && label && starter && piston);
    ASSERT_EQ(cs->cosList.size(), 13u) << "every tap placed its object";

    Select({-4, 0});
    ASSERT_TRUE(Widget("Params/Values")->activeInHierarchy());
    TypeRow("Params/Values", 0, "Step on the pad: the bridge comes down");

    Select({-2, -2});
    Link("Params/Trigger/cat0/add", {{-3, 1}, {-1, 1}});

    Select({-3, 1});
    TypeRow("Params/Setter", 0, "2");
    TypeRow("Params/Setter", 1, "-3");
    Link("Params/Setter/cat/add", {{2, 0}});

    Select({-1, 1});
    TypeRow("Params/Setter", 0, "1");
    Link("Params/Setter/cat/add", {{6, 0}});

    Press("Top/Save");
    const std::filesystem::path file = qx::Content::Root() / "maps" / (std::string(SHOWCASE) + ".qxmap");
    if (std::getenv("QX_WRITE_SHOWCASE")) {
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, ReadFile("blank")));
    }
    const std::string shipped = qx::Storage::ReadFile(file).value_or("");
    ASSERT_FALSE(shipped.empty()) << file;
    const auto shippedText = MapFormat::ReadMapFile(qx::AsBytes(shipped)).mapText.value_or("");
    EXPECT_EQ(MapFormat::SplitTextMap(shippedText).records, SavedRecords("blank"))
        << "the shipped showcase is not what the panels build: run with QX_WRITE_SHOWCASE=1";

    // The shipped map: the hero runs right over the bridge the pad brought down, to the finish.
    const std::filesystem::path script = data.path / "run-right.txt";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(script, "0 down RightArrow\n"));
    HeadlessOptions options;
    options.map = file.string();
    options.input = script.string();
    options.steps = 900;
    const nlohmann::json summary = RunHeadless(engine, options);
    EXPECT_EQ(summary["level"]["won"], true) << summary.dump();
    EXPECT_EQ(summary["level"]["deaths"], 0);
    EXPECT_EQ(summary["level"]["coins"], 3);
}

} // namespace
