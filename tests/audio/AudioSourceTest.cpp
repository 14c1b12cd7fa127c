/*
 * Steps a real Engine by hand and checks what an AudioSource reports about its playback, with no
 * sound output attached. The tests take a source from the fixture or from JSON content, start it
 * and advance whole frames, so expected positions follow from frame counts at 1/60 second each.
 * Enabling, disabling and destroying sources is checked against the list kept by the AudioWorld
 * module. The clock and the clip registry are static, so the fixture resets the one and the
 * content test the other.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioWorld.h"

using qx::AudioClip;
using qx::AudioSource;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    // Runs after the engine member is built, and the reset in the destructor runs before the
    // engine goes.
    AudioSourceTest() { qx::Time::Reset(); }
    ~AudioSourceTest() override { qx::Time::Reset(); }

    // A silent clip of the given length at 600 frames per second.
    static std::shared_ptr<AudioClip> Clip(float seconds, const char* name = "clip") {
        // One 1/60 second frame covers 10 samples at this rate, and 0.5 s gives 300, so clip
        // lengths and frame steps divide evenly.
        return AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * 600)), 1, 600);
    }
    AudioSource* Source(float seconds) {
        auto* s = engine.CreateGameObject("speaker")->AddComponent<AudioSource>();
        s->clip = Clip(seconds);
        return s;
    }
    qx::Engine engine;
};

} // namespace

TEST_F(AudioSourceTest, PlayRunsToTheEndOfTheClipThenStops) {
    auto* s = Source(0.5f);
    EXPECT_FLOAT_EQ(s->clip->length(), 0.5f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(s->time(), 0.f) << "the frame that started it has heard nothing yet";
    engine.RunFrames(15);
    EXPECT_NEAR(s->time(), 0.25f, 1e-4);
    // The starting frame adds no time, so 1 + 15 + 14 frames stand at 29/60 = 0.483 s, just short
    // of the end. The next one reaches 0.5 s, which stops the source and rewinds it.
    engine.RunFrames(14);
    EXPECT_TRUE(s->isPlaying());
    engine.RunFrames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f);
}

TEST_F(AudioSourceTest, LoopPitchPauseAndPosition) {
    auto* s = Source(0.5f);
    s->loop = true;
    s->pitch = 2.f;
    s->Play();
    engine.RunFrames(1 + 18);  // 0.6 s of the clip at twice the speed
    EXPECT_TRUE(s->isPlaying());
    // 0.6 s less one full lap of 0.5 s leaves 0.1 s.
    EXPECT_NEAR(s->time(), 0.1f, 1e-4) << "a loop wraps round";

    s->Pause();
    engine.RunFrames(10);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
    s->Play();  // a paused source goes on where it stood
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);

    s->SetTime(0.4f);
    EXPECT_FLOAT_EQ(s->time(), 0.4f);
    s->SetTime(7.f);
    EXPECT_LT(s->time(), 0.5f) << "a position stays within the clip";
    // The source is already playing here, unlike at the Play after Pause above, so this call
    // rewinds.
    s->Play();  // playing again starts over
    EXPECT_EQ(s->time(), 0.f);

    s->pitch = 0.f;
    // More than one frame is needed, since the first frame after Play stays at 0 whatever the
    // pitch.
    engine.RunFrames(5);
    EXPECT_EQ(s->time(), 0.f) << "pitch 0 holds the position";
}

TEST_F(AudioSourceTest, SoundGoesOnWhileTheGameIsPaused) {
    auto* s = Source(2.f);
    s->Play();
    engine.RunFrames(1);
    qx::Time::timeScale = 0.f;
    // 30 frames give 0.5 s only if the position follows unscaled time.
    engine.RunFrames(30);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
}

TEST_F(AudioSourceTest, DisabledSourcesAreSilentAndClipSwapsStop) {
    auto* s = Source(1.f);
    s->Play();
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "an inactive source does not play";
    s->gameObject()->SetActive(true);
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    s->SetEnabled(true);

    s->playOnAwake = true;
    s->SetEnabled(false);
    s->SetEnabled(true);
    EXPECT_TRUE(s->isPlaying()) << "plays whenever it becomes enabled";

    s->clip = Clip(1.f, "other");
    // The swap is a plain assignment, so a frame is run before the stop is expected.
    engine.RunFrames(1);
    EXPECT_FALSE(s->isPlaying()) << "a new clip is silent until played";
    s->clip = nullptr;
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "nothing to play";

    auto& world = engine.Module<qx::AudioWorld>();
    // A source is listed for being enabled, not for playing: this one is silent and has no clip by
    // now.
    EXPECT_EQ(world.Sources().size(), 1u);
    qx::DestroyImmediate(s->gameObject());
    EXPECT_TRUE(world.Sources().empty());
}

TEST_F(AudioSourceTest, ContentFieldsAndCopies) {
    auto clip = Clip(1.f, "fromContent");
    qx::AudioClips::Register(clip);
    nlohmann::json node = {{"name", "music"},
                           {"components",
                            {{{"type", "AudioSource"},
                              {"clip", "fromContent"},
                              {"volume", 0.25},
                              {"pitch", 1.5},
                              {"loop", true},
                              {"playOnAwake", true}}}}};
    auto* go = engine.InstantiateJson(node, "test");
    auto* s = go->GetComponent<AudioSource>();
    EXPECT_EQ(s->clip, clip);
    EXPECT_FLOAT_EQ(s->volume, 0.25f);
    EXPECT_FLOAT_EQ(s->pitch, 1.5f);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->isPlaying());
    auto* copy = engine.Instantiate(go)->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip, clip);
    EXPECT_TRUE(copy->isPlaying());
    qx::AudioClips::Reset();
}

TEST_F(AudioSourceTest, TheWorldKeepsItsSourcesInOrderAsTheyLeaveAndComeBack) {
    std::vector<AudioSource*> s;
    for (int i = 0; i < 6; ++i) s.push_back(Source(1.f));
    auto& world = engine.Module<qx::AudioWorld>();
    using List = std::vector<AudioSource*>;
    EXPECT_EQ(world.Sources(), List(s.begin(), s.end()));
    // Front first, as a teardown goes, then one from the middle; one comes back at the end.
    s[0]->SetEnabled(false);
    s[1]->SetEnabled(false);
    s[4]->SetEnabled(false);
    // Coming back appends: 2, 3 and 5 are left, and 0 goes behind them instead of to its old
    // place.
    s[0]->SetEnabled(true);
    EXPECT_EQ(world.Sources(), (List{s[2], s[3], s[5], s[0]}));
    s[3]->SetEnabled(false);
    qx::DestroyImmediate(s[2]->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(world.Sources(), (List{s[5], s[0]}));
    s[5]->SetEnabled(false);
    s[0]->SetEnabled(false);
    EXPECT_TRUE(world.Sources().empty());
}
