// The sound block: a library sound with its own settings, played when fired and silenced at a respawn.
#include "logic/LogicFixture.h"
#include "logic/SoundMacro.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "presentation/sound/SoundDatabase.h"

namespace {
std::shared_ptr<qx::AudioClip> Clip(const char* name) {
    return qx::AudioClip::Create(name, std::vector<int16_t>(3000), 1, 600); // five seconds
}
// A library of three sounds, ids 1 … 3.
std::shared_ptr<SoundDatabase> Library() {
    auto db = std::make_shared<SoundDatabase>();
    // Ids follow the order of adding, so "one" is 1 and "three" is 3; reordering the names would
    // change which clip an id gives.
    for (const char* name : {"one", "two", "three"})
        db->AddSound(Clip(name));
    return db;
}
} // namespace

TEST_F(LogicTest, TheSoundBlockTakesAClampedLibrarySoundOrKeepsItsOwnAndPlaysFromItsStart) {
    // The parameters are sound id, volume, pitch, loop and start time. Id 5 is clamped to 3, the
    // last in the library, and volume 1.7 to 1; volume -1 becomes 0. Ids 0 and -4 both mean the
    // block's own clip and are stored as "-1".
    struct Case {
        std::vector<std::string> par;
        int clipId; // 0: the template's own clip
        float volume;
        bool loop;
        float at;
        std::vector<std::string> stored;
    } cases[] = {
        {{"5", "1.7", "1", "1", "2.5"}, 3, 1, true, 2.5f, {"3", "1", "1", "1", "2.5"}},
        {{"2", "-1", "1", "0", "0"}, 2, 0, false, 0, {"2", "0", "1", "0", "0"}},
        {{"0", "0.5", "1", "0", "0"}, 0, 0.5f, false, 0, {"-1", "0.5", "1", "0", "0"}},
        {{"-4", "0.5", "2", "0", "1"}, 0, 0.5f, false, 1, {"-1", "0.5", "2", "0", "1"}},
    };
    for (const Case& c : cases) {
        Logic({"90;60;30;30;1;1;;¶;0;1;1;0;0;¶;"});
        auto* block = Block<SoundMacro>("60");
        // The library and the own clip are both set before the settings arrive, so that a library
        // id can be resolved and an id below 1 has a recognisable clip to keep.
        block->library = Library();
        qx::AudioSource* source = block->GetComponent<qx::AudioSource>();
        ASSERT_NE(source, nullptr);
        auto own = Clip("own");
        source->clip = own;
        block->SetParameters(c.par, 0);
        block->DoIt();
        SCOPED_TRACE(c.par[0]);
        EXPECT_EQ(source->clip, c.clipId ? block->library->GetSoundById(c.clipId) : own);
        EXPECT_EQ(source->volume, c.volume);
        EXPECT_EQ(source->loop, c.loop);
        EXPECT_TRUE(source->isPlaying());
        // No frame runs between the fire and this check, so the time is still exactly the start
        // position.
        EXPECT_FLOAT_EQ(source->time(), c.at);
        EXPECT_EQ(block->GetParameters(), c.stored);
        block->StopSound();
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(LogicTest, TheSoundBlockRestartsEachFireAndARespawnSilencesItAndRestoresTheMapsSettings) {
    Logic({"90;60;30;30;1;1;;¶;0;0.5;1;0;0;¶;×;;;;;1.5;×;"});
    auto* block = Block<SoundMacro>("60");
    qx::AudioSource* source = block->GetComponent<qx::AudioSource>();
    EXPECT_EQ(block->GetParameters().at(0), "-1"); // the template has no clip
    const auto mapClip = source->clip;
    block->library = Library();
    block->SetParameters({"1", "0.8", "1", "1", "0"}, 0);
    block->DoIt();
    // The parameter given for the start is 0, but the map's fifth expression, 1.5, still applies
    // after SetParameters and wins.
    EXPECT_FLOAT_EQ(source->time(), 1.5f); // the start expression
    // Lets playback move past 1.5, so that finding 1.5 again after the second fire proves a
    // restart.
    engine.RunFrames(30);
    const int plays = source->PlayCount();
    block->DoIt();
    EXPECT_EQ(source->PlayCount(), plays + 1);
    EXPECT_FLOAT_EQ(source->time(), 1.5f);
    Gs().RespawnFromStage();
    EXPECT_FALSE(source->isPlaying());
    // Clip, volume and loop were all changed in play (sound 1, 0.8, looping); the respawn must
    // bring back the map's values, not just stop the sound.
    EXPECT_EQ(source->clip, mapClip);
    EXPECT_EQ(source->volume, 0.5f);
    EXPECT_FALSE(source->loop);
}

TEST_F(LogicTest, AFailingSoundExpressionKeepsTheSettingsBeforeItAndDoesNotStartTheSound) {
    // The first expression is empty, so the id stays 1. The second sets the volume to 0.25. The
    // third, for the pitch, fails: the pitch keeps its 1 and the fire ends there without playing,
    // though the volume already changed stays.
    Logic({"90;60;30;30;1;1;;¶;0;1;1;0;0;¶;×;;0.25;xmp(-1,0);×;"});
    auto* block = Block<SoundMacro>("60");
    block->library = Library();
    block->SetParameters({"1", "1", "1", "0", "0"}, 0);
    qx::AudioSource* source = block->GetComponent<qx::AudioSource>();
    block->DoIt();
    EXPECT_EQ(source->volume, 0.25f);
    EXPECT_EQ(source->pitch, 1.f);
    EXPECT_FALSE(source->isPlaying());
}
