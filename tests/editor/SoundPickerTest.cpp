/*
 * Follows a sound's number from the picker to the block and the panel's label. The picker holds a
 * choice of its own, which opening it sets from the selected block and Confirm writes to the
 * block's first value. A number typed in the panel reaches the same value without the picker. The
 * tests share the selected object as state, so a sound block has to be placed before the picker is
 * opened, and with no selection an edit must leave the block alone.
 */
#include "EditorScreen.h"

#include "editor/ConParam.h"
#include "editor/DownParamsScr.h"
#include "editor/DownSoundParameters.h"
#include "editor/SoundPicker.h"
#include "mapdata/TypeCode.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "presentation/sound/SoundDatabase.h"

#include <algorithm>

// Numbers count from 1, so three empty slots make the clip number 4. Empty text and text that is
// no number both read as 0, which means no sound, while 9 is kept and shown as missing.
TEST(SoundLabelTest, NumberAndUpperCasedClipName) {
    SoundDatabase library;
    library.AddEmptySlot();
    library.AddEmptySlot();
    library.AddEmptySlot();
    library.AddSound(qx::AudioClip::Create("Jump", std::vector<int16_t>(8, 0), 1, 8000));
    const struct {
        const char* value;
        const char* label;
    } cases[] = {
        {"4", "(4) JUMP"},    {"0", "(0) NONE"},    {"", "(0) NONE"},
        {"junk", "(0) NONE"}, {"9", "(9) MISSING"}, // a number that names no sound says so
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownSoundParameters::Label(library, c.value), c.label) << c.value;
}

class SoundPickerTest : public EditorScreenTest {
protected:
    SoundPicker& Picker() { return *SoundPicker::instance; }
    // Searches by sound number instead of by position and returns null when no button has it.
    SoundButton* ButtonFor(int number) {
        for (const auto& b : Picker().buttons)
            if (b && b->id == number) return b.get();
        return nullptr;
    }
    std::string Label() { return Widget("Params/Sound/name")->GetComponent<qx::Text>()->text; }
    ConstructorObjScr* PlaceSoundBlock() {
        // The catalogue's entry lies beyond its visible part: chosen as its button would.
        Press("Top/Build");
        ui->clkStuff(TypeCode::SOUND_BLOCK);
        finger.Tap({1, 1});
        ConstructorObjScr* block = ConstructionUIScr::selCos.get();
        // EXPECT is used because ASSERT needs a function that returns void. Tests that go on to
        // use the block check it for null themselves.
        EXPECT_NE(block, nullptr);
        return block;
    }
};

// A level maker places a sound block, opens the picker from its panel, taps a sound and confirms:
// the block's first value and the label show that sound's number at once, and the map keeps it.
TEST_F(SoundPickerTest, PickingASoundWritesItsNumberIntoTheBlock) {
    ConstructorObjScr* block = PlaceSoundBlock();
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(Widget("Params")->activeInHierarchy());
    ASSERT_TRUE(Widget("Params/Sound")->activeInHierarchy());
    EXPECT_EQ(Label(), "(0) NONE");

    Press("Params/Sound/Select");
    qx::GameObject* window = Widget("SoundPicker/Window");
    ASSERT_TRUE(window->activeInHierarchy());
    // Every library sound has a button, after the one for no sound.
    const SoundDatabase& library = Picker().GetSoundDatabase();
    ASSERT_EQ(Picker().buttons.size(), library.sounds.size() + 1);
    EXPECT_EQ(Picker().buttons.front()->id, 0);

    SoundButton* four = ButtonFor(4);
    ASSERT_NE(four, nullptr);
    // The space after the digit is part of the match, so a label that starts with 40 would not
    // pass for 4.
    EXPECT_EQ(four->text->text.rfind("4 ", 0), 0u) << four->text->text;
    Press(four->gameObject());
    EXPECT_TRUE(four->highlight->activeSelf());
    Press("SoundPicker/Window/Confirm");

    EXPECT_FALSE(window->activeInHierarchy());
    EXPECT_EQ(block->parameters->param.at(0), "4");
    std::string name = library.GetSoundById(4)->name;
    // The lambda takes an unsigned char because toupper is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_EQ(Label(), "(4) " + name);
    EXPECT_TRUE(log.Contains("Selected sound index: 4"));
    EXPECT_FALSE(four->highlight->activeSelf()); // the picker starts again from no sound

    Press("Top/Save");
    const std::vector<std::string> saved = SavedRecords("blank");
    ASSERT_EQ(saved.size(), 1u);
    // The chosen 4 is the first of five values; the other four, 1;1;0;0, are written along with
    // it.
    EXPECT_NE(saved[0].find(MapFormat::parameter_symbol + ";4;1;1;0;0;" + MapFormat::parameter_symbol),
              std::string::npos)
        << saved[0];
}

TEST_F(SoundPickerTest, OpeningStartsFromTheBlocksNumberAndATypedNumberRelabels) {
    ConstructorObjScr* block = PlaceSoundBlock();
    ASSERT_NE(block, nullptr);
    block->SetParameter(0, "6");
    // SetParameter changes the block without going through the panel, so the label is brought up
    // to date by hand.
    DownParamsScr::instance->Refresh();
    EXPECT_EQ(Label().rfind("(6) ", 0), 0u) << Label();

    Press("Params/Sound/Select");
    EXPECT_EQ(Picker().SelectedIndex(), 6);
    EXPECT_TRUE(ButtonFor(6)->highlight->activeSelf());
    // Choosing another moves the highlight.
    Press(ButtonFor(2)->gameObject());
    EXPECT_FALSE(ButtonFor(6)->highlight->activeSelf());
    EXPECT_TRUE(ButtonFor(2)->highlight->activeSelf());
    // Choosing no sound writes 0.
    Press(ButtonFor(0)->gameObject());
    Press("SoundPicker/Window/Confirm");
    EXPECT_EQ(block->parameters->param.at(0), "0");
    EXPECT_EQ(Label(), "(0) NONE");

    // The number row takes a typed number too.
    DownSoundParameters::instance->ChangeParam(0, "3");
    EXPECT_EQ(block->parameters->param.at(0), "3");
    EXPECT_EQ(Label().rfind("(3) ", 0), 0u);
}

TEST_F(SoundPickerTest, OnlyOneSoundPlaysAtATime) {
    PlaceSoundBlock();
    Press("Params/Sound/Select");
    Press(ButtonFor(1)->gameObject());
    Press("SoundPicker/Window/Play");
    EXPECT_TRUE(ButtonFor(1)->source->isPlaying());
    Press(ButtonFor(3)->gameObject());
    Press("SoundPicker/Window/Play");
    // Starting sound 3 has to stop sound 1 without Stop being pressed. Each button has its own
    // audio source, so both could otherwise sound together.
    EXPECT_FALSE(ButtonFor(1)->source->isPlaying());
    EXPECT_TRUE(ButtonFor(3)->source->isPlaying());
    Press("SoundPicker/Window/Stop");
    EXPECT_FALSE(ButtonFor(3)->source->isPlaying());
    // -1 stands for nothing playing; 0 could not, since it is the id of the button for no sound.
    EXPECT_EQ(Picker().currentPlaying, -1);
    Press("SoundPicker/Window/Stop"); // nothing plays: nothing to stop
    EXPECT_EQ(Picker().currentPlaying, -1);
}

TEST_F(SoundPickerTest, WithoutASelectionThePanelChangesNothing) {
    ConstructorObjScr* block = PlaceSoundBlock();
    ASSERT_NE(block, nullptr);
    // Clears the selection while the block still exists, so the block's value can be read
    // afterwards and must still be the 0 it was placed with.
    ConstructionUIScr::selCos = nullptr;
    DownSoundParameters::instance->ChangeParam(0, "5");
    EXPECT_EQ(block->parameters->param.at(0), "0");
}
