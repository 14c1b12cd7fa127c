/*
 * Turns the bytes of a WAVE or Ogg Vorbis file into an AudioClip of interleaved 16-bit samples.
 * Decode picks the parser by the leading bytes; both parsers check channels and rate through
 * CheckShape and test the sample limit before they store samples. Refusals are thrown as
 * CodecError, while sound that is merely cut short is kept as far as it goes.
 */
#include "platform/audio/ClipDecoder.h"

#include <climits>
#include <cstring>

#include "platform/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace qx {

namespace {

// Built byte by byte, so it reads little-endian values at any alignment on any host. The top byte
// is made unsigned first, because shifting it as an int could run into the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void CheckShape(int channels, long frequency) {
    if (channels < 1 || channels > ClipDecoder::MAX_CHANNELS)
        throw CodecError(std::string("unsupported channel count ").append(std::to_string(channels)));
    if (frequency < ClipDecoder::MIN_FREQUENCY || frequency > ClipDecoder::MAX_FREQUENCY)
        throw CodecError(std::string("unsupported sample rate ").append(std::to_string(frequency)));
}

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Clamps at full scale; values between are scaled and cut toward zero, so 0.5 gives 16383.
int16_t FromFloat(float f) {
    if (!(f == f)) return 0;  // NaN
    if (f >= 1.f) return 32767;
    if (f <= -1.f) return -32768;
    return static_cast<int16_t>(f * 32767.f);
}

} // namespace

std::shared_ptr<AudioClip> ClipDecoder::Decode(ByteView bytes, std::string name, std::size_t maxSamples) {
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0)
        return DecodeWav(bytes, std::move(name), maxSamples);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(bytes, std::move(name), maxSamples);
    throw CodecError("neither a WAVE nor an Ogg file");
}

std::shared_ptr<AudioClip> ClipDecoder::DecodeWav(ByteView bytes, std::string name, std::size_t maxSamples) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw CodecError("not a RIFF WAVE file");
    const uint8_t* fmt = nullptr;
    size_t fmtSize = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // The first chunk follows the 12-byte header of "RIFF", a size and "WAVE".
    size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = U32(chunk + 4);
        size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "data", 4) == 0) {
            // Writers that stream leave the size unknown: take what is there.
            data = chunk + 8;
            dataSize = std::min(size, avail);
            // A data chunk that comes before the format is remembered, and the walk goes on until
            // the format turns up.
            if (fmt) break;
        } else if (size > avail) {
            throw CodecError("a chunk runs past the end of the file");
        } else if (std::memcmp(chunk, "fmt ", 4) == 0) {
            fmt = chunk + 8;
            fmtSize = size;
        }
        // Only a data chunk longer than the file, with no format seen yet, gets here; nothing can
        // follow it.
        if (size > avail) break;
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (!fmt || fmtSize < 16) throw CodecError("no format chunk");
    if (!data) throw CodecError("no data chunk");
    uint16_t format = U16(fmt);
    const int channels = U16(fmt + 2);
    const long frequency = static_cast<long>(U32(fmt + 4));
    const int bits = U16(fmt + 14);
    if (format == kExtensible) {
        if (fmtSize < 40) throw CodecError("short extensible format chunk");
        format = U16(fmt + 24);  // the sub-format's first two bytes name the coding
    }
    // Has to come before the division by channels below, as it rules out zero.
    CheckShape(channels, frequency);
    const bool isFloat = format == kFloat;
    if (!(format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !(isFloat && bits == 32))
        throw CodecError(std::string("unsupported coding ").append(std::to_string(format)).append(" with ")
                             .append(std::to_string(bits)).append(" bits"));
    const size_t width = static_cast<size_t>(bits / 8);
    // Whole frames only: 11 bytes of 16-bit stereo hold 5 samples, which round down to 4.
    const size_t count = dataSize / width / channels * channels;
    if (count > maxSamples) throw CodecError("longer than the clip limit");
    std::vector<int16_t> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = data + i * width;
        switch (bits) {
            // 8-bit samples are unsigned with silence at 128: 128 becomes 0 and 255 becomes 127 *
            // 256 = 32512.
            case 8: out[i] = static_cast<int16_t>((int(s[0]) - 128) << 8); break;
            case 16: out[i] = static_cast<int16_t>(U16(s)); break;
            // Wider integers keep their upper 16 bits: the low byte is skipped here, the low two
            // for 32 bits.
            case 24: out[i] = static_cast<int16_t>(U16(s + 1)); break;
            default:
                if (isFloat) {
                    float f;
                    uint32_t u = U32(s);
                    // Copying the bits reads them as a float without breaking the aliasing rules.
                    std::memcpy(&f, &u, 4);
                    out[i] = FromFloat(f);
                } else {
                    out[i] = static_cast<int16_t>(U16(s + 2));
                }
        }
    }
    return AudioClip::Create(std::move(name), std::move(out), channels, static_cast<int>(frequency));
}

std::shared_ptr<AudioClip> ClipDecoder::DecodeOgg(ByteView bytes, std::string name, std::size_t maxSamples) {
    // The decoder takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) throw CodecError("file too large");
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr);
    if (!v) throw CodecError(std::string("not a readable Ogg Vorbis stream (error ").append(std::to_string(error)).append(")"));
    // Closes the decoder on each way out, including the throws below.
    struct Closer {
        stb_vorbis* v;
        ~Closer() { stb_vorbis_close(v); }
    } closer{v};
    stb_vorbis_info info = stb_vorbis_get_info(v);
    CheckShape(info.channels, static_cast<long>(info.sample_rate));
    std::vector<int16_t> out;
    std::vector<short> frame(4096 * info.channels);
    for (;;) {
        int got = stb_vorbis_get_frame_short_interleaved(v, info.channels, frame.data(), static_cast<int>(frame.size()));
        if (got <= 0) break;
        // The decoder counts samples per channel: 1024 in stereo are 2048 values in the frame
        // buffer.
        size_t n = static_cast<size_t>(got) * info.channels;
        if (out.size() + n > maxSamples) throw CodecError("longer than the clip limit");
        out.insert(out.end(), frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // An error after some sound has come out is let pass, and what was decoded until then becomes
    // the clip.
    if (stb_vorbis_get_error(v) != VORBIS__no_error && out.empty()) throw CodecError("broken Vorbis data");
    if (out.empty()) throw CodecError("no audio in the stream");
    return AudioClip::Create(std::move(name), std::move(out), info.channels, static_cast<int>(info.sample_rate));
}

} // namespace qx
