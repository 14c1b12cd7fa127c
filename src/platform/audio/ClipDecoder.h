#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/codecs/Codec.h"

namespace qx {

class AudioClip;

// Sound files into clips: RIFF WAVE (PCM 8/16/24/32-bit, 32-bit float) and Ogg Vorbis.
class ClipDecoder {
public:
    // A decoded clip holds at most this many samples (all channels): about three minutes of
    // 44.1 kHz stereo, far above any sound of the game.
    static constexpr std::size_t MAX_CLIP_SAMPLES = std::size_t{16} << 20;
    static constexpr int MAX_CHANNELS = 2;
    static constexpr int MIN_FREQUENCY = 1000;
    static constexpr int MAX_FREQUENCY = 192000;

    // By the file's own signature; throws CodecError saying what is wrong, also when the clip
    // would hold more than `maxSamples`.
    static std::shared_ptr<AudioClip> Decode(ByteView bytes, std::string name,
                                             std::size_t maxSamples = MAX_CLIP_SAMPLES);
    static std::shared_ptr<AudioClip> DecodeWav(ByteView bytes, std::string name,
                                                std::size_t maxSamples = MAX_CLIP_SAMPLES);
    static std::shared_ptr<AudioClip> DecodeOgg(ByteView bytes, std::string name,
                                                std::size_t maxSamples = MAX_CLIP_SAMPLES);
};

} // namespace qx
