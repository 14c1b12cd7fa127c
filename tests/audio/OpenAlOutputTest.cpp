#include "platform/audio/OpenAlOutput.h"

#include <cmath>
#include <dlfcn.h>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"

namespace {

double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

// Below -80 dB: OpenAL fades a voice out over a few samples instead of cutting it.
constexpr double kQuiet = 1e-4;

// Frames of one 60 Hz frame at the loopback rate.
constexpr int kFrameSamples = qx::OpenAlOutput::LOOPBACK_FREQUENCY / 60;

class OpenAlOutputTest : public ::testing::Test {
protected:
    OpenAlOutputTest() { qx::Time::Reset(); }
    // One engine frame, then the sound OpenAL mixed for it.
    std::vector<float> Frame() {
        engine.Step();
        return output.Render(kFrameSamples);
    }
    qx::Engine engine;
    qx::OpenAlOutput output{engine, qx::OpenAlOutput::Mode::Loopback};
};

} // namespace

// Through OpenAL Soft itself: the game's own coin sound reaches the mix, stopping silences it,
// and the model's volume is what OpenAL plays.
TEST_F(OpenAlOutputTest, CoinSoundIsHeardAndAStoppedSourceGoesQuiet) {
    ASSERT_TRUE(output.ok()) << output.Error();
    auto* s = engine.CreateGameObject("coin")->AddComponent<qx::AudioSource>();
    s->clip = qx::AudioClips::Get("coin");
    ASSERT_TRUE(s->clip) << "the build synthesises the coin sound";

    EXPECT_EQ(Rms(Frame()), 0.0) << "nothing plays yet";
    s->Play();
    double loud = 0;
    for (int i = 0; i < 6; ++i) loud = std::max(loud, Rms(Frame()));
    EXPECT_GT(loud, 0.02) << "the coin is heard";

    s->Stop();
    Frame();  // what was already mixed ahead
    for (int i = 0; i < 3; ++i) EXPECT_LT(Rms(Frame()), kQuiet) << "stopped means silent";

    s->loop = true;
    s->Play();
    Frame();
    s->volume = 0.f;
    Frame();
    EXPECT_LT(Rms(Frame()), kQuiet) << "volume 0 is silent";
    s->volume = 1.f;
    Frame();
    EXPECT_GT(Rms(Frame()), 0.01);
    qx::DestroyImmediate(s->gameObject());
    Frame();
    EXPECT_LT(Rms(Frame()), kQuiet) << "a destroyed source leaves the mix";
}

TEST_F(OpenAlOutputTest, PausedSourcesHoldAndResume) {
    ASSERT_TRUE(output.ok()) << output.Error();
    auto* s = engine.CreateGameObject("tone")->AddComponent<qx::AudioSource>();
    std::vector<int16_t> tone(44100);
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(12000 * std::sin(i * 0.05));
    s->clip = qx::AudioClip::Create("tone", tone, 1, 44100);
    s->Play();
    Frame();
    EXPECT_GT(Rms(Frame()), 0.05);
    s->Pause();
    Frame();
    EXPECT_LT(Rms(Frame()), kQuiet);
    s->UnPause();
    Frame();
    EXPECT_GT(Rms(Frame()), 0.05);
}

TEST(AlsaErrors, AFailedProbeOfTheSoundSystemWritesNothingOnceQuieted) {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) GTEST_SKIP() << "no ALSA library on this machine";
    using Open = int (*)(void**, const char*, int, int);
    auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    auto probe = [&] {
        void* pcm = nullptr;
        testing::internal::CaptureStderr();
        EXPECT_LT(open(&pcm, "qx_no_such_device", 0, 0), 0);
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_NE(probe().find("qx_no_such_device"), std::string::npos) << "ALSA reports a failed probe by itself";
    ASSERT_TRUE(qx::OpenAlOutput::QuietAlsa());
    EXPECT_EQ(probe(), "");
}
