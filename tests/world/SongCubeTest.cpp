// Song cubes: note texts, samples and pitch, the camera gate and the flash.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/LevelFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/SongCubeScr.h"
#include "world/SoundVolumeOnEnableControl.h"
#include "world/stuff/SuperRbStuffScr.h"

namespace {
// The level holds two cubes with the same note: 10 at x = 3, near the hero and with volume 0.5,
// and 11 at x = 300, far outside the camera's view and without a volume.
class SongCubeTest : public LevelTest {
protected:
    SongCubeTest() {
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "25;10;3;2;1;1;;¶;C5;0.5;¶;", "25;11;300;2;1;1;;¶;C5;¶;"});
        cube = Obj("10")->GetComponent<SongCubeScr>();
    }
    SongCubeScr* cube = nullptr;
};
// Pitch factor for a shift of n semitones: the one-semitone ratio to the power n, so 0 gives 1 and
// a negative n lowers the sound.
float Semitones(int n) {
    return static_cast<float>(std::pow(static_cast<double>(MyConst::SONG_BLOCK_PITCH_UP), n));
}
} // namespace

TEST_F(SongCubeTest, NoteTextsGiveNoteNumbersSamplesAndPitch) {
    EXPECT_EQ(cube->midi, 60);
    EXPECT_FLOAT_EQ(cube->volume, 0.5f);
    EXPECT_EQ(cube->GetParameters(), (std::vector<std::string>{"C5", "0.5"}));
    ASSERT_EQ(cube->notes.size(), 18u);
    struct Row {
        const char* text;
        int midi, sample, semitones;
    };
    // The number is 12 times the octave plus the place in it: A#3 is 36 + 10 = 46. Samples lie
    // five semitones apart from 23 up, so sample 5 is 48 and A#3 plays it two lower. H9 is 119,
    // one above slot 19 at 118; the sample is capped at 17 but the shift stays 1.
    const Row rows[] = {
        {"A#3", 46, 5, -2}, {"B4", 59, 7, 1}, {"H4", 59, 7, 1}, {"H1", 23, 0, 0}, {"A1", 21, 0, -2},
        {"C#2", 25, 0, 2}, {"D2", 26, 1, -2}, {"H9", 119, 17, 1}, // above the bank: the last sample
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        cube->SetSong(row.text);
        EXPECT_EQ(cube->midi, row.midi);
        EXPECT_EQ(cube->toPlay, cube->notes[static_cast<size_t>(row.sample)]);
        EXPECT_NEAR(cube->aus->pitch, Semitones(row.semitones), 1e-5);
    }
    cube->SetSong("B4");
    // B and H name the same note, and H is the spelling written back. Its colour is entry 11, its
    // place counted from C as 0.
    EXPECT_EQ(cube->GetParameters()[0], "H4");
    EXPECT_EQ(cube->GetComponent<qx::SpriteRenderer>()->color, MyConst::SONG_COLOR()[11]);
    cube->SetSong("c5"); // not a name: keeps H, takes the octave
    EXPECT_EQ(cube->midi, 11 + 60);
    cube->SetParameters({"F#2"}, 25);
    EXPECT_FLOAT_EQ(cube->volume, 1) << "no volume given";
    // This numbering lies 21 above midi: 60 - 21 = 39, which is 36 + 3, D# of octave 3.
    EXPECT_EQ(SongCubeScr::GetNoteFromInt(60), "D#3");
}

TEST_F(SongCubeTest, OnlyACubeInViewPlaysAndFlashesWhiteForAboutHalfASecond) {
    auto* far = Obj("11")->GetComponent<SongCubeScr>();
    far->Act();
    EXPECT_EQ(far->aus->PlayCount(), 0);
    EXPECT_EQ(far->GetComponent<qx::SpriteRenderer>()->color, far->startColor);

    auto* sr = cube->GetComponent<qx::SpriteRenderer>();
    cube->Act();
    EXPECT_EQ(cube->aus->PlayCount(), 1);
    // 15 frames up to white and 20 more for the way back, about 0.58 s at 60 frames a second. The
    // end colour is compared exactly, so the fade must finish on startColor and not merely come
    // near it.
    engine.RunFrames(15); // t reaches 1
    EXPECT_GT(sr->color.g, 0.95f);
    EXPECT_GT(sr->color.b, 0.95f);
    engine.RunFrames(20);
    EXPECT_EQ(sr->color, cube->startColor);
}

TEST_F(SongCubeTest, ATeleportOnlyBodyPlaysTheCubeThroughItsTriggerAndNothingElseDoes) {
    qx::GameObject* super = engine.CreateGameObject("super");
    auto* superCol = super->AddComponent<qx::BoxCollider2D>();
    super->AddComponent<SuperRbStuffScr>();
    qx::GameObject* plain = engine.CreateGameObject("plain");
    auto* plainCol = plain->AddComponent<qx::BoxCollider2D>();
    // The handler is called directly, so no physics step is needed. The plain body goes first: the
    // count must still be 0 when the other one arrives.
    cube->OnTriggerEnter2D(plainCol);
    EXPECT_EQ(cube->aus->PlayCount(), 0);
    cube->OnTriggerEnter2D(superCol);
    EXPECT_EQ(cube->aus->PlayCount(), 1);
}

TEST_F(SongCubeTest, AnExpressionPicksTheNoteFromItsNumberAndTheVolumeForTheNextNote) {
    cube->SetExpressions({"60", "0.25"});
    cube->ReplaceConstantsWithExpressions();
    EXPECT_EQ(cube->GetParameters()[0], "D#3");
    EXPECT_FLOAT_EQ(cube->volume, 0.25f);
    EXPECT_FLOAT_EQ(cube->aus->volume, 0.5f) << "heard from the next note on";
    // 60 gave D#3 above; 20 lies below the lowest number that stands for a note, so the earlier
    // one is kept.
    cube->SetExpressions({"20"});
    cube->ReplaceConstantsWithExpressions();
    EXPECT_EQ(cube->GetParameters()[0], "D#3") << "below 21 the note stays";
}

TEST_F(SongCubeTest, TheVolumeControlMutesWhileSoundIsOff) {
    qx::GameObject* go = engine.CreateGameObject("speaker");
    auto* aus = go->AddComponent<qx::AudioSource>();
    // Set before the control is added, because the control has to know 0.7 to bring it back after
    // the source itself was put to 0.
    aus->volume = 0.7f;
    go->AddComponent<SoundVolumeOnEnableControl>();
    MyConst::isSound = false;
    // The control acts when its object is enabled, so each change of isSound is followed by
    // switching the object off and on.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(aus->volume, 0);
    MyConst::isSound = true;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(aus->volume, 0.7f);
}
