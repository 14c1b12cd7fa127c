/*
 * Feeds the decoder sound files built in memory by WavBytes, plus one Ogg fixture read from disk,
 * and checks the samples, channels and rate that come out or the CodecError that is thrown. The
 * last test puts the AudioClips registry on top, with files in a temporary folder: there a bad
 * file gives a null clip and one warning instead of an exception. The registry's folder is static
 * state, so that test clears it at the end.
 */
#include "platform/audio/ClipDecoder.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WavBytes.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

using qx::AsBytes;
using qx::ClipDecoder;
using qx::CodecError;

TEST(ClipDecoder, WaveCodingsBecomeSixteenBitSamples) {
    struct Case {
        const char* what;
        uint16_t format, channels, bits;
        std::string payload;
        std::vector<int16_t> expect;
    };
    // Copies the float's bits into an integer, so that Put can write them low byte first like the
    // other fields.
    auto f32 = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        std::string s;
        WavBytes::Put(s, u, 4);
        return s;
    };
    // 8-bit samples are centred on 128 and moved up 8 bits: 0x80 gives 0, 0xff gives 127 << 8 and
    // 0x00 gives -32768. 24-bit samples come low byte first and lose that byte, so 00 34 12
    // becomes 0x1234. The explicit string lengths keep the zero bytes, which would otherwise end
    // the literal.
    const Case cases[] = {
        {"16-bit mono", 1, 1, 16, WavBytes::Samples16({0, 1000, -1000, 32767}), {0, 1000, -1000, 32767}},
        {"8-bit is unsigned", 1, 1, 8, std::string("\x80\xff\x00", 3), {0, 127 << 8, -32768}},
        {"24-bit keeps the top bytes", 1, 1, 24, std::string("\x00\x34\x12\x00\x00\x80", 6), {0x1234, -32768}},
        {"32-bit float is clamped", 3, 1, 32, f32(0.5f) + f32(-2.f), {16383, -32768}},
        {"stereo frames", 1, 2, 16, WavBytes::Samples16({1, 2, 3, 4}), {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        WavBytes w{c.format, c.channels, 22050, c.bits, c.payload};
        auto clip = ClipDecoder::Decode(AsBytes(w.Build()), "x");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->data, c.expect) << c.what;
        EXPECT_EQ(clip->channels, c.channels) << c.what;
        EXPECT_EQ(clip->frequency, 22050) << c.what;
    }
    WavBytes w;
    // The defaults are mono at 8000 frames per second, so 16000 samples last 2 s.
    w.payload = WavBytes::Samples16(std::vector<int16_t>(16000));
    EXPECT_FLOAT_EQ(ClipDecoder::Decode(AsBytes(w.Build()), "two")->length(), 2.f);
}

TEST(ClipDecoder, WaveWithOtherChunksAndAnOpenEndedDataChunk) {
    WavBytes w;
    // A list chunk of odd size before the format, padded as the format says.
    std::string file = WavBytes::File({{"LIST", "abc"}, {"fmt ", w.Fmt()}, {"data", WavBytes::Samples16({5, 6, 7})}});
    // The LIST size says 3 but its body takes 4 bytes with the padding. A reader that skipped only
    // 3 would look for the next chunk one byte early and miss the format.
    EXPECT_EQ(ClipDecoder::Decode(AsBytes(file), "x")->data, (std::vector<int16_t>{5, 6, 7}));
    // A streaming writer's unknown data size: what is there is read.
    std::string streamed = WavBytes::File({{"fmt ", w.Fmt()}}) + "data" + std::string("\xff\xff\xff\xff", 4) +
                           WavBytes::Samples16({9, 8});
    // The RIFF size is no help either: File wrote it for the format chunk alone, so it says 28 and
    // ends before the data chunk begins.
    EXPECT_EQ(ClipDecoder::Decode(AsBytes(streamed), "x")->data, (std::vector<int16_t>{9, 8}));
}

TEST(ClipDecoder, MalformedFilesAreRefused) {
    WavBytes good;
    good.payload = WavBytes::Samples16({1, 2, 3, 4});
    // Each change works on a fresh copy of the good file, so a case breaks one field while Build
    // still writes matching chunk sizes.
    auto with = [&](auto change) {
        WavBytes w = good;
        change(w);
        return w.Build();
    };
    const std::string full = good.Build();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Cut at 10 bytes, the file ends in the middle of the word WAVE. A format chunk of 10 bytes
    // stops before the sample width, which sits at offset 14. The chunk past the end follows the
    // 12 header bytes and claims 0x10000000 bytes where only 2 are there; unlike an oversized data
    // chunk, it is refused.
    const Case cases[] = {
        {"empty", ""},
        {"not a sound", "hello world, not a sound file"},
        {"cut inside the header", full.substr(0, 10)},
        {"no format chunk", WavBytes::File({{"data", good.payload}})},
        {"no data chunk", WavBytes::File({{"fmt ", good.Fmt()}})},
        {"short format chunk", WavBytes::File({{"fmt ", good.Fmt().substr(0, 10)}, {"data", good.payload}})},
        {"chunk past the end", full.substr(0, 12) + "fmt " + std::string("\x00\x00\x00\x10", 4) + "xx"},
        {"compressed coding", with([](WavBytes& w) { w.format = 2; })},
        {"three channels", with([](WavBytes& w) { w.channels = 3; })},
        {"no channels", with([](WavBytes& w) { w.channels = 0; })},
        {"rate 0", with([](WavBytes& w) { w.rate = 0; })},
        {"12-bit samples", with([](WavBytes& w) { w.bits = 12; })},
        {"an Ogg page of garbage", "OggS" + std::string(200, '\x07')},
    };
    for (const Case& c : cases) EXPECT_THROW(ClipDecoder::Decode(AsBytes(c.bytes), "x"), CodecError) << c.what;
}

TEST(ClipDecoder, OutputIsCapped) {
    WavBytes w;
    w.payload = WavBytes::Samples16(std::vector<int16_t>(1000));
    // The cap counts samples and is inclusive: 1000 samples pass at 1000, while at 999 the file is
    // refused, not shortened.
    EXPECT_NO_THROW(ClipDecoder::Decode(AsBytes(w.Build()), "x", 1000));
    EXPECT_THROW(ClipDecoder::Decode(AsBytes(w.Build()), "x", 999), CodecError);
}

namespace {
// A file that cannot be read comes back empty, so the caller has to assert on that before
// decoding.
std::string ReadFixture(const char* name) {
    auto text = qx::Storage::ReadFile(qx::test::TestsDir() / "audio" / "data" / name);
    return text ? *text : std::string();
}
} // namespace

TEST(ClipDecoder, OggVorbis) {
    const std::string ogg = ReadFixture("chime.ogg");
    ASSERT_FALSE(ogg.empty());
    auto clip = ClipDecoder::Decode(AsBytes(ogg), "chime");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_NEAR(clip->length(), 0.3f, 0.01f);
    int16_t loudest = 0;
    for (int16_t s : clip->data) loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(s)));
    EXPECT_GT(loudest, 8000) << "the chime decodes to sound, not silence";

    EXPECT_THROW(ClipDecoder::Decode(AsBytes(ogg), "chime", clip->data.size() - 1), CodecError);
    // Cut anywhere, a stream never crashes the decoder: it is refused or gives what came before.
    for (size_t cut : {size_t{30}, ogg.size() / 3, ogg.size() / 2, ogg.size() - 7}) {
        // Both outcomes pass, but a refusal has to be a CodecError, as another exception would
        // fail the test. A decoded part may not hold more samples than the whole.
        try {
            auto part = ClipDecoder::Decode(AsBytes(std::string_view(ogg).substr(0, cut)), "cut");
            EXPECT_LE(part->data.size(), clip->data.size()) << cut;
        } catch (const CodecError&) {
        }
    }
}

TEST(AudioClips, FilesOfTheSoundFolderByName) {
    TempDataFolder data;
    auto dir = data.path / "sounds";
    std::filesystem::create_directories(dir);
    WavBytes w;
    w.payload = WavBytes::Samples16({1, 2, 3});
    qx::Storage::WriteFileAtomic(dir / "beep.wav", w.Build());
    qx::Storage::WriteFileAtomic(dir / "broken.wav", "RIFF....WAVEjunk");
    // The content of this file is good, so when the lookup below fails, its name is the reason.
    qx::Storage::WriteFileAtomic(data.path / "outside.wav", w.Build());
    qx::AudioClips::SetFolder(dir);

    qx::LogCapture log;
    auto beep = qx::AudioClips::Get("beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->name, "beep");
    EXPECT_EQ(qx::AudioClips::Get("beep"), beep) << "read once, then shared";
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_FALSE(qx::AudioClips::Get("broken"));
    EXPECT_TRUE(log.Contains("sound broken.wav: refused"));
    EXPECT_FALSE(qx::AudioClips::Get("../outside")) << "a name never leaves the folder";
    EXPECT_FALSE(qx::AudioClips::Get("missing"));
    // Asking again for two refused names adds no lines: five failed lookups in all leave three
    // warnings.
    EXPECT_FALSE(qx::AudioClips::Get("missing"));
    EXPECT_FALSE(qx::AudioClips::Get("broken"));
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 3u) << "one line per refused file, bad or missing name";
    // The broken file is listed although it does not decode, so a listed name can still give a
    // null clip.
    EXPECT_EQ(qx::AudioClips::Names(), (std::vector<std::string>{"beep", "broken"}));

    // Content names clips; a copy of the name reads back the same clip.
    nlohmann::json j = beep;
    EXPECT_EQ(j, "beep");
    EXPECT_EQ(j.get<std::shared_ptr<qx::AudioClip>>(), beep);
    qx::AudioClips::SetFolder({});
}
