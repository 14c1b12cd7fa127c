/*
 * Drives the map options panel in a running editor and checks that buttons, typed fields and
 * direct calls all end in the one live map header. Most checks read both sides, the header and the
 * label or field showing it, since either could change without the other. Saving and opening the
 * map again shows what reached the file. Renaming is tested on the disk as well as in the panel.
 */
#include "EditorScreen.h"

#include "editor/GlobalOptionsScr.h"
#include "mapdata/MapInfo.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <filesystem>

namespace {

class MapOptionsTest : public EditorScreenTest {
protected:
    // The base SetUp has to run first, as it brings up the screen that the panel is taken from. A
    // failed ASSERT here keeps the test body from running on a null panel.
    void SetUp() override {
        EditorScreenTest::SetUp();
        options = ConstructionScr::instance->gos.get();
        ASSERT_NE(options, nullptr);
        Press("Top/Options");
        ASSERT_TRUE(Widget("Options/Window")->activeInHierarchy());
    }
    // Looks the header up on each call, so after Open it gives the reopened map's values.
    MapInfo& Header() { return SaveLoadMap::instance->mapInfo; }
    std::string Shown(std::string_view path) { return Widget(path)->GetComponent<qx::Text>()->text; }
    std::string FieldText(std::string_view path) {
        return Widget(path)->GetComponent<qx::InputField>()->text;
    }

    // Borrowed from the screen that SetUp opened; a test that opens the map again has to fetch the
    // panel anew.
    GlobalOptionsScr* options = nullptr;
};

} // namespace

TEST_F(MapOptionsTest, ButtonsFlipTheHeaderAndTheLabels) {
    // The starting value is not assumed: the expected labels follow from it, and a second press
    // must restore it.
    const bool hook = Header().isHook;
    Press("Options/Window/hook");
    EXPECT_EQ(Header().isHook, !hook);
    EXPECT_EQ(Shown("Options/Window/hookState"), hook ? "OFF" : "ON");
    Press("Options/Window/hook");
    EXPECT_EQ(Header().isHook, hook);
    EXPECT_EQ(Shown("Options/Window/hookState"), hook ? "ON" : "OFF");

    // Written behind the panel's back, so the press has to flip the header's value and not what
    // the label last showed.
    Header().isDash = true;
    Press("Options/Window/dash");
    EXPECT_FALSE(Header().isDash);
    EXPECT_EQ(Shown("Options/Window/dashState"), "OFF");

    // Grave mode: a positive mode goes to 0, anything else grows by 1.
    Header().graveMode = 1;
    Press("Options/Window/grave");
    EXPECT_EQ(Header().graveMode, 0);
    EXPECT_EQ(Shown("Options/Window/graveState"), "OFF");
    Press("Options/Window/grave");
    EXPECT_EQ(Header().graveMode, 1);
    EXPECT_EQ(Shown("Options/Window/graveState"), "ON");

    // From mode 0 one press shows LAST and a second comes round to STD.
    Header().CPmode = 0;
    Press("Options/Window/checkpoint");
    EXPECT_EQ(Shown("Options/Window/cpState"), "LAST");
    Press("Options/Window/checkpoint");
    EXPECT_EQ(Shown("Options/Window/cpState"), "STD");
    // A mode the panel has no word for leaves the label as it was.
    Header().CPmode = 2;
    options->CheckCPMode();
    EXPECT_EQ(Shown("Options/Window/cpState"), "STD");
}

TEST_F(MapOptionsTest, NumberFieldsTakeOnlyWholeIntegers) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"12", true},   {"-7", true},   {"2147483647", true}, {"", false},   {"-", false},
        {"1.5", false}, {"12a", false}, {" 3", false},        {"+4", false}, {"2147483648", false},
    };
    for (const auto& c : cases) {
        // 55 is none of the typed numbers, so finding it afterwards proves the text was refused;
        // setting it on each pass keeps an earlier number from leaking in.
        Header().maxX = 55;
        options->ChangeCamMaxX(c.text);
        // std::stoi runs only for accepted texts; for "" or "-" it would throw. 2147483647 is the
        // largest 32-bit int, so one more is refused.
        EXPECT_EQ(Header().maxX, c.taken ? std::stoi(c.text) : 55) << c.text;
        EXPECT_EQ(GlobalOptionsScr::StrictInt(c.text).has_value(), c.taken) << c.text;
    }
    // A typed bound reaches the header through the field's end of edit.
    qx::InputField* minY = Widget("Options/Window/minY")->GetComponent<qx::InputField>();
    minY->SetText("-40");
    // The test raises the end-of-edit event itself, passing the field's text as its argument.
    minY->onEndEdit.Invoke(minY->text);
    EXPECT_EQ(Header().minY, -40);
    // A camera the game cannot show is refused.
    Header().cameraSize = 15;
    options->ChangeCamSize("0");
    EXPECT_EQ(Header().cameraSize, 15);
    options->ChangeCamSize("20");
    EXPECT_EQ(Header().cameraSize, 20);
}

TEST_F(MapOptionsTest, ResetPutsBackTheDefaultBoundsAndSize) {
    options->ChangeCamMinX("3");
    options->ChangeCamMaxY("9");
    options->ChangeCamSize("30");
    Press("Options/Window/reset");
    EXPECT_EQ(FieldText("Options/Window/minX"), "-100000");
    EXPECT_EQ(FieldText("Options/Window/minY"), "-100000");
    EXPECT_EQ(FieldText("Options/Window/maxX"), "100000");
    EXPECT_EQ(FieldText("Options/Window/maxY"), "100000");
    EXPECT_EQ(FieldText("Options/Window/size"), "15");
    // Fields and header are checked separately, because the reset must bring both back.
    EXPECT_EQ(Header().minX, MapInfo::NO_MIN);
    EXPECT_EQ(Header().maxY, MapInfo::NO_MAX);
    EXPECT_EQ(Header().cameraSize, 15);
}

TEST_F(MapOptionsTest, ChangesAreSavedWithTheMap) {
    Press("Options/Window/hook");
    // Read after the press, so this is the flipped value that the file must hold.
    const bool hook = Header().isHook;
    options->ChangeCamMaxX("77");
    options->setColor({0, 0, 1, 1});
    Widget("Options/Window/wordsField")->GetComponent<qx::InputField>()->SetText("Well done");
    Press("Options/Window/wordsOk");
    EXPECT_EQ(Shown("Options/Window/words"), "Well done");
    // The sky colour shows on the camera at once, before any save.
    EXPECT_EQ(qx::Camera::main()->backgroundColor, (qx::Color{0, 0, 1, 1}));
    Press("Top/Save");

    // Opening the map again makes the checks below read what was saved, not what was set in
    // memory.
    Open("blank");
    EXPECT_EQ(Header().isHook, hook);
    EXPECT_EQ(Header().maxX, 77);
    EXPECT_EQ(Header().lastWords, "Well done");
    EXPECT_EQ(Header().skyColor, (qx::Color{0, 0, 1, 1}));
    // The reopened panel shows the header it read.
    GlobalOptionsScr* again = ConstructionScr::instance->gos.get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->maxX->text, "77");
    EXPECT_EQ(again->lastWords->text, "Well done");
}

TEST_F(MapOptionsTest, TheNameChangesOnlyWhenTheFileIsRenamed) {
    // Saving first makes sure there is a file for the rename to move.
    Press("Top/Save");
    qx::InputField* name = Widget("Options/Window/nameField")->GetComponent<qx::InputField>();
    EXPECT_EQ(name->text, "blank");
    WriteMap("taken", Lines({kHeader}));

    // A name already in use, a path leading out of the folder and an empty name: each is refused,
    // and the field goes back to "blank".
    for (const char* refused : {"taken", "../out", ""}) {
        name->SetText(refused);
        Press("Options/Window/rename");
        EXPECT_EQ(Shown("Options/Window/name"), "blank") << refused;
        EXPECT_EQ(name->text, "blank") << refused;
        EXPECT_EQ(ConstructionScr::loadMap, "blank");
    }
    EXPECT_TRUE(std::filesystem::exists(MapPath("blank")));

    name->SetText("meadow");
    Press("Options/Window/rename");
    EXPECT_EQ(Shown("Options/Window/name"), "meadow");
    EXPECT_EQ(ConstructionScr::loadMap, "meadow");
    // The rename moves the file: the new path exists and the old one is gone.
    EXPECT_TRUE(std::filesystem::exists(MapPath("meadow")));
    EXPECT_FALSE(std::filesystem::exists(MapPath("blank")));
}
