/*
 * Checks the touch control layout from its text form to the buttons on screen. SensorLayout turns
 * ten JSON lines into entries and back, SensorConfigurator loads them from the saved file or the
 * default into the static controls, and the interface places its buttons from there.
 * SensorCtrlEdit changes the same entries and writes the file again. The controls outlive a scene,
 * so tests that depend on a file write it before the level is started.
 */
#include "UiFixture.h"

#include <filesystem>
#include <fstream>

#include "gameplay/ButtonDrag.h"
#include "gameplay/SensorButtonControl.h"
#include "gameplay/SensorConfigurator.h"
#include "gameplay/SensorCtrlEdit.h"
#include "platform/Storage.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// One entry as it stands in the file: its JSON text closed by a newline, the form WriteLines has
// to reproduce exactly.
std::string Line(float x, float y, float w = 0, float h = 0) {
    return SensorButtonControl{x, y, w, h}.ToJson().append("\n");
}
// Ten entries; entry 1 (the left arrow) at (400, 300), 200 × 180.
std::string CustomLayout() {
    std::string text = Line(-60, -60);
    text.append(Line(400, 300, 200, 180));
    // Entries 2 to 5 get a size of 120 × 90 and 6 to 9 get 0 × 0. Positions follow the index, so
    // entry 9 is at (90, 45).
    for (int i = 2; i < 10; ++i)
        text.append(Line(10.f * i, 5.f * i, i <= 5 ? 120.f : 0.f, i <= 5 ? 90.f : 0.f));
    return text;
}
std::vector<SensorButtonControl> Default() {
    return *SensorLayout::ReadLines(SensorConfigurator::DefaultText());
}
} // namespace

// Missing members read as 0 and unknown ones are skipped. Refused are text that is not an object,
// a number given as a string, an unquoted key and 1e300, which does not fit a float.
TEST(SensorLayoutText, EntriesReadLenientlyButRefuseWhatIsNotAnEntry) {
    EXPECT_EQ(SensorButtonControl::Parse(R"({"posX":1.5,"posY":-2,"sizeX":3,"sizeY":4})"),
              (SensorButtonControl{1.5f, -2, 3, 4}));
    EXPECT_EQ(SensorButtonControl::Parse(R"({"posY":7,"colour":"red"})"), (SensorButtonControl{0, 7, 0, 0}));
    for (const char* bad : {"", "[1,2]", "{\"posX\":\"1\"}", "{\"posX\":1e300}", "{posX:1}", "12"})
        EXPECT_FALSE(SensorButtonControl::Parse(bad)) << bad;
    const SensorButtonControl c{-12.25f, 3.5f, 150, 0};
    EXPECT_EQ(c.ToJson(), R"({"posX":-12.25,"posY":3.5,"sizeX":150,"sizeY":0})");
    EXPECT_EQ(SensorButtonControl::Parse(c.ToJson()), c);
}

// Ten readable lines are needed; an eleventh is not even parsed, so it may be garbage. One bad
// line among the ten refuses the whole text rather than leaving a gap.
TEST(SensorLayoutText, AFileNeedsTenGoodLinesAndIgnoresWhatFollows) {
    const std::string ten = CustomLayout();
    ASSERT_TRUE(SensorLayout::ReadLines(ten));
    EXPECT_EQ(SensorLayout::ReadLines(ten + "not json\n")->size(), 10u);
    EXPECT_EQ(SensorLayout::WriteLines(*SensorLayout::ReadLines(ten)), ten);
    // The same ten lines with Windows line ends must still be accepted.
    std::string crlf;
    for (char ch : ten) {
        if (ch == '\n') crlf.push_back('\r');
        crlf.push_back(ch);
    }
    EXPECT_TRUE(SensorLayout::ReadLines(crlf));
    // Cutting at the last opening brace removes the tenth entry and leaves nine complete lines.
    const std::string nine = ten.substr(0, ten.rfind('{'));
    EXPECT_FALSE(SensorLayout::ReadLines(nine));
    // Replaces the opening brace of the second line, so the count of lines stays ten but entry 1
    // is unreadable.
    std::string broken = ten;
    broken[broken.find('\n') + 1] = 'x';
    EXPECT_FALSE(SensorLayout::ReadLines(broken));
    EXPECT_FALSE(SensorLayout::ReadLines(""));
    // The packed default is a run of objects with anything between them.
    std::string pieces;
    const auto entries = SensorLayout::ReadLines(ten);
    for (const auto& c : *entries)
        pieces.append(c.ToJson()).append(" ,\n\n");
    EXPECT_EQ(SensorLayout::ReadPieces(pieces), SensorLayout::ReadLines(ten));
    EXPECT_FALSE(SensorLayout::ReadPieces(nine));
}

class SensorLayoutTest : public UiLevelTest {
protected:
    std::filesystem::path File() { return data.path / "configs" / "SensorConfig.json"; }
    void WriteFile(const std::string& text) { ASSERT_TRUE(qx::Storage::WriteFileAtomic(File(), text)); }
    qx::RectTransform* Rt(qx::GameObject* go) { return qx::RectTransform::Of(go); }
};

// Starting a level without a configs folder creates the folder and the file, and the controls then
// hold the same entries as the written text.
TEST_F(SensorLayoutTest, FirstStartWritesTheDefaultFileAndThePlayControlsTakeItsPlaces) {
    ASSERT_FALSE(std::filesystem::exists(data.path / "configs"));
    Level(FlatLevel());
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(qx::Storage::ReadFile(File()), SensorConfigurator::DefaultText());
    ASSERT_EQ(SensorConfigurator::controls, Default());
    EXPECT_EQ(Rt(Ui().goLeft)->anchoredPosition, (qx::Vector2{Default()[1].posX, Default()[1].posY}));
}

// Entries 1 to 5 set both position and size, the others only the position. The 0 × 0 in entries 6
// to 9 must therefore not shrink the pause and zoom buttons to nothing.
TEST_F(SensorLayoutTest, ASavedFileIsAppliedPositionsAndOnlyTheFiveSizedButtonsResize) {
    WriteFile(CustomLayout());
    Level(FlatLevel());
    GameUIScr& ui = Ui();
    EXPECT_EQ(Rt(ui.goLeft)->anchoredPosition, (qx::Vector2{400, 300}));
    EXPECT_EQ(Rt(ui.goLeft)->sizeDelta, (qx::Vector2{200, 180}));
    EXPECT_EQ(Rt(ui.goPower2)->sizeDelta, (qx::Vector2{120, 90}));
    const qx::Vector2 pauseSize = Rt(ui.goPauseBtn)->sizeDelta;
    EXPECT_EQ(Rt(ui.goZoomOut)->anchoredPosition, (qx::Vector2{90, 45}));
    EXPECT_NE(Rt(ui.goZoomOut)->sizeDelta, (qx::Vector2{0, 0})) << "entry 9 never sizes its control";
    EXPECT_EQ(pauseSize, (qx::Vector2{80, 80}));
}

TEST_F(SensorLayoutTest, AShortOrBrokenFileFallsBackToTheDefaultAndIsKept) {
    const std::string nine = CustomLayout().substr(0, CustomLayout().rfind('{'));
    WriteFile(nine);
    Level(FlatLevel());
    EXPECT_EQ(SensorConfigurator::controls, Default());
    EXPECT_EQ(qx::Storage::ReadFile(File()), nine) << "the player's file is not overwritten";
    EXPECT_TRUE(log.Contains("default layout is used"));

    // The second half reloads within the running level. The controls are emptied first, so that
    // finding the default again proves this load put it there.
    std::string broken = CustomLayout();
    broken[broken.find('\n') + 1] = '[';
    WriteFile(broken);
    SensorConfigurator::controls.clear();
    SensorConfigurator::instance->LoadLayout();
    EXPECT_EQ(SensorConfigurator::controls, Default());
    EXPECT_EQ(qx::Storage::ReadFile(File()), broken);
}

// The file is changed after the first load, so a second read in the next scene would show the
// custom layout instead of the default.
TEST_F(SensorLayoutTest, TheLayoutIsReadOncePerRun) {
    Level(FlatLevel());
    WriteFile(CustomLayout());
    engine.LoadScene("LoadMap");
    engine.RunFrames(2);
    EXPECT_EQ(SensorConfigurator::controls, Default()) << "the copy in the next scene removes itself";
}

class SensorEditorTest : public SensorLayoutTest {
protected:
    // An editor with ten buttons; 1 to 5 have editable sizes, 0 cannot be selected.
    SensorCtrlEdit& Editor() {
        qx::GameObject* go = engine.CreateGameObject("editor");
        // Kept inactive while the ten buttons are added, so the editor starts with a full list
        // when it is switched on below.
        go->SetActive(false);
        auto* edit = go->AddComponent<SensorCtrlEdit>();
        // The panel is the editor's own object, so closing the panel after a save also switches
        // the editor off.
        edit->panel = go;
        for (int i = 0; i < 10; ++i) {
            qx::GameObject* b =
                engine.CreateGameObject(std::string("b").append(std::to_string(i)), go->transform());
            auto* drag = b->AddComponent<ButtonDrag>();
            drag->a = i >= 1 && i <= 5;
            drag->s = i == 0;
            qx::RectTransform::Of(b)->sizeDelta = {120, 90};
            edit->butons.emplace_back(drag);
        }
        go->SetActive(true);
        engine.RunFrames(2);
        return *edit;
    }
    qx::RectTransform* Button(SensorCtrlEdit& e, size_t i) { return Rt(e.butons[i]->gameObject()); }
};

// Follows a layout through the editor and back. Button 1 takes position and size from the file, is
// moved to (500, 320) and is stored with its size of 200 × 180. The next scene then places the
// left arrow from the shared controls.
TEST_F(SensorEditorTest, TheEditorShowsTheLayoutAndSavesItAtomicallyForTheNextScene) {
    WriteFile(CustomLayout());
    Level(FlatLevel());
    SensorCtrlEdit& edit = Editor();
    EXPECT_EQ(Button(edit, 1)->anchoredPosition, (qx::Vector2{400, 300}));
    EXPECT_EQ(Button(edit, 1)->sizeDelta, (qx::Vector2{200, 180}));
    EXPECT_EQ(Button(edit, 7)->sizeDelta, (qx::Vector2{120, 90})) << "not editable: keeps its size";
    Button(edit, 1)->anchoredPosition = {500, 320};
    Button(edit, 8)->anchoredPosition = {-7, 8};
    edit.SaveConfig();
    EXPECT_FALSE(edit.panel->activeSelf());
    const auto saved = SensorLayout::ReadLines(*qx::Storage::ReadFile(File()));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[1], (SensorButtonControl{500, 320, 200, 180}));
    EXPECT_EQ((*saved)[8], (SensorButtonControl{-7, 8, 0, 0}))
        << "a size that is not editable is stored as 0 × 0";
    EXPECT_EQ(SensorConfigurator::controls, *saved);
    // A leftover from the atomic write would lie beside the real file, so the folder may hold that
    // one name only.
    for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
        EXPECT_EQ(entry.path().filename(), "SensorConfig.json") << "no temporary file is left behind";

    engine.LoadScene("LoadMap");
    engine.RunFrames(2);
    EXPECT_EQ(Rt(Ui().goLeft)->anchoredPosition, (qx::Vector2{500, 320}));
}

// The first character is for the width, the second for the height: 1 adds 10, 2 takes 10 away, 0
// changes nothing. From 130 × 90 the command 22 gives 120 × 80.
TEST_F(SensorEditorTest, ResizingFollowsTheTwoCharacterCommandAndStopsBelowEighty) {
    Level(FlatLevel());
    SensorCtrlEdit& edit = Editor();
    // With no button selected the command must simply do nothing.
    edit.AddSize("11"); // nothing selected
    qx::PointerEventData e;
    edit.butons[0]->OnPointerUp(e);
    EXPECT_EQ(edit.currB, nullptr) << "button 0 cannot be selected";
    edit.butons[2]->OnPointerUp(e);
    ASSERT_EQ(edit.currB.get(), edit.butons[2].get());
    // The size is set by hand because the editor has already applied the default layout's size to
    // this button.
    Button(edit, 2)->sizeDelta = {120, 90};
    edit.AddSize("10");
    EXPECT_EQ(Button(edit, 2)->sizeDelta, (qx::Vector2{130, 90}));
    edit.AddSize("22");
    EXPECT_EQ(Button(edit, 2)->sizeDelta, (qx::Vector2{120, 80}));
    // A height of exactly 80 may still shrink, to 70. From then on the button is below 80 and
    // neither growing nor shrinking has an effect.
    edit.AddSize("02");
    EXPECT_EQ(Button(edit, 2)->sizeDelta, (qx::Vector2{120, 70}));
    edit.AddSize("11");
    edit.AddSize("02");
    EXPECT_EQ(Button(edit, 2)->sizeDelta, (qx::Vector2{120, 70})) << "below 80 the button keeps its size";
}

// A reset puts the default in the controls and on the buttons at once, but only removes the file.
// Loading another scene in the same run leaves it missing.
TEST_F(SensorEditorTest, TheDefaultCommandDeletesTheFileUntilTheNextStart) {
    WriteFile(CustomLayout());
    Level(FlatLevel());
    SensorCtrlEdit& edit = Editor();
    edit.ResetConfig();
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(SensorConfigurator::controls, Default());
    EXPECT_EQ(Button(edit, 1)->anchoredPosition, (qx::Vector2{Default()[1].posX, Default()[1].posY}));
    EXPECT_TRUE(edit.panel->activeSelf()) << "the panel stays open";
    engine.LoadScene("LoadMap");
    engine.RunFrames(2);
    EXPECT_FALSE(std::filesystem::exists(File())) << "the same run does not write it again";
}

// The pointer moves in screen pixels and the button in canvas units. At a scale of 2 the step (40,
// -20) becomes (20, -10), which takes the button from (10, 10) to (30, 0).
TEST_F(SensorEditorTest, DraggingMovesAButtonByThePointerOverTheCanvasScale) {
    Level(FlatLevel());
    SensorCtrlEdit& edit = Editor();
    auto* canvas = edit.gameObject()->AddComponent<qx::Canvas>();
    canvas->scaleMode = qx::CanvasScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2;
    edit.butons[3]->c = canvas;
    Button(edit, 3)->anchoredPosition = {10, 10};
    qx::PointerEventData e;
    e.delta = {40, -20};
    edit.butons[3]->OnDrag(e);
    EXPECT_EQ(Button(edit, 3)->anchoredPosition, (qx::Vector2{30, 0}));
}
