/*
 * Exercises raw Deflate and gzip, both by round trips and against streams built by hand or by zlib
 * directly, so that a matching mistake in compressor and decompressor cannot hide. The raw
 * functions must accept only bare Deflate data, and the gzip reader must insist on its header and
 * trailer. Broken input and output over the size limit both end in CodecError. The tests share the
 * sample strings and pick some of them by index, so their order matters.
 */
#include "platform/codecs/Deflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>

using qx::AsBytes;
using qx::Bytes;
using qx::CodecError;
using qx::Deflate;

namespace {

std::string AsString(const Bytes& b) {
    return std::string(b.begin(), b.end());
}

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
Bytes RandomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& v : b)
        v = static_cast<std::uint8_t>(rng());
    return b;
}

const std::string kSamples[] = {
    "",
    "a",
    "2;1;0;336699FF;20;;;;;1;0;\n5;3;0;0;1;1;;R;45;R;\n",
    "‖¥✉ Привет, мир! ‖‖¥",
    std::string(100000, 'x') + "tail",
};

// zlib-wrapped stream of the data (what compress2 writes): header, Deflate data, Adler-32.
Bytes ZlibWrapped(const std::string& s, int level) {
    // compressBound gives the worst-case size for the buffer; compress2 then overwrites size with
    // the length really written, and the resize cuts the unused tail.
    uLongf size = compressBound(s.size());
    Bytes out(size);
    EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(s.data()), s.size(), level), Z_OK);
    out.resize(size);
    return out;
}

} // namespace

TEST(CodecDeflate, RawRoundTripAtEveryLevel) {
    for (const std::string& s : kSamples) {
        // Level -1 is zlib's own default; 0 stores without compressing and 9 is the strongest.
        for (int level = -1; level <= 9; ++level) {
            const Bytes packed = Deflate::CompressRaw(AsBytes(s), level);
            EXPECT_EQ(AsString(Deflate::InflateRaw(packed)), s) << "level " << level << " size " << s.size();
        }
    }
    // Random bytes hardly compress, so this covers output that is about as large as the input.
    const Bytes noise = RandomBytes(50000, 7);
    EXPECT_EQ(Deflate::InflateRaw(Deflate::CompressRaw(noise, Deflate::kFastestLevel)), noise);
}

TEST(CodecDeflate, RawStreamIsBareDeflate) {
    // An empty final fixed-Huffman block: two bytes, no header, no checksum.
    EXPECT_EQ(Deflate::CompressRaw({}, Deflate::kFastestLevel), (Bytes{0x03, 0x00}));
}

TEST(CodecDeflate, InflatesStreamsOfOtherCompressors) {
    // Hand-made: one final stored block "hello".
    const Bytes stored = {0x01, 0x05, 0x00, 0xFA, 0xFF, 'h', 'e', 'l', 'l', 'o'};
    // The first byte marks a final stored block. The length 5 follows in little-endian order as 05
    // 00, then its complement FA FF, then the text itself.
    EXPECT_EQ(AsString(Deflate::InflateRaw(stored)), "hello");
    // Two blocks: a non-final stored "ab", then a final fixed-Huffman "hello"; then trailing bytes.
    const Bytes twoBlocks = {0x00, 0x02, 0x00, 0xFD, 0xFF, 'a',  'b', 0xCB,
                             0x48, 0xCD, 0xC9, 0xC9, 0x07, 0x00, 0x55};
    // The last byte, 0x55, lies after the final block. The reader must stop at the end of that
    // block and not treat the rest as an error.
    EXPECT_EQ(AsString(Deflate::InflateRaw(twoBlocks)), "abhello");
}

TEST(CodecDeflate, RejectsBrokenStreams) {
    const Bytes good = Deflate::CompressRaw(AsBytes(kSamples[2]));
    // Wrapped streams fail because their headers make no sense as Deflate. A gzip member starts
    // with 0x1F, whose low three bits say "final block, reserved type". A zlib stream here starts
    // with 0x78, which reads as a stored block whose two length fields then disagree.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"empty input", {}},
        {"truncated", Bytes(good.begin(), good.end() - 3)},
        {"reserved block type", {0x07, 0x00}},
        {"stored lengths disagree", {0x01, 0x05, 0x00, 0x00, 0x00, 'h'}},
        {"zlib-wrapped fastest", ZlibWrapped(kSamples[2], 1)},
        {"zlib-wrapped default", ZlibWrapped(kSamples[3], 6)},
        {"zlib-wrapped best", ZlibWrapped(kSamples[4], 9)},
        {"zlib-wrapped empty", ZlibWrapped("", 6)},
        {"gzip member", Deflate::CompressGZip(AsBytes(kSamples[2]))},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Deflate::InflateRaw(c.data), CodecError) << c.what;
}

TEST(CodecDeflate, OutputIsCapped) {
    const Bytes zeros(1 << 20, 0);
    const Bytes packed = Deflate::CompressRaw(zeros);
    // The limit is inclusive: exactly the decoded size passes, and one byte less throws.
    EXPECT_EQ(Deflate::InflateRaw(packed, zeros.size()).size(), zeros.size());
    EXPECT_THROW(Deflate::InflateRaw(packed, zeros.size() - 1), CodecError);
    const Bytes zipped = Deflate::CompressGZip(zeros);
    EXPECT_EQ(Deflate::InflateGZip(zipped, zeros.size()).size(), zeros.size());
    EXPECT_THROW(Deflate::InflateGZip(zipped, zeros.size() - 1), CodecError);
}

TEST(CodecDeflate, DefaultCapStopsABomb) {
    // About 64 KiB of input that would grow past the limit.
    const Bytes bomb = Deflate::CompressRaw(Bytes(qx::kMaxDecodedBytes + 1, 0), 9);
    // Guards the premise of the test: the input must stay small, so that the default limit on
    // decoded bytes is what stops it.
    ASSERT_LT(bomb.size(), 100000u);
    EXPECT_THROW(Deflate::InflateRaw(bomb), CodecError);
}

TEST(CodecGZip, RoundTripAndHeader) {
    for (const std::string& s : kSamples) {
        const Bytes z = Deflate::CompressGZip(AsBytes(s));
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even around empty
        // data.
        ASSERT_GE(z.size(), 18u);
        EXPECT_EQ(z[0], 0x1F);
        EXPECT_EQ(z[1], 0x8B);
        EXPECT_EQ(z[2], 8); // Deflate
        EXPECT_EQ(AsString(Deflate::InflateGZip(z)), s);
    }
}

TEST(CodecGZip, ReadsHandMadeMembers) {
    // Header with no optional fields, a stored block "hello", then CRC-32 and size, little-endian.
    auto member = [](const std::string& text, bool badCrc) {
        // Ten header bytes, then 0x01 for a final stored block.
        Bytes m = {0x1F, 0x8B, 0x08, 0x00, 0, 0, 0, 0, 0x00, 0x03, 0x01};
        const auto n = static_cast<std::uint16_t>(text.size());
        // Writes the length and its complement, low byte first: 05 00 FA FF for "hello".
        for (std::uint16_t v : {n, static_cast<std::uint16_t>(~n)})
            m.push_back(v & 0xFF), m.push_back(v >> 8);
        m.insert(m.end(), text.begin(), text.end());
        // Flipping the lowest bit spoils the checksum while the data stays readable, so only a
        // reader that compares the CRC can reject it.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), text.size()) ^ (badCrc ? 1 : 0);
        for (int i = 0; i < 4; ++i)
            m.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
        for (int i = 0; i < 4; ++i)
            m.push_back(static_cast<std::uint8_t>(text.size() >> (8 * i)));
        return m;
    };
    EXPECT_EQ(AsString(Deflate::InflateGZip(member("hello", false))), "hello");
    // Gzip allows members to follow one another; the reader must go on after the first trailer and
    // join the outputs.
    Bytes two = member("hello ", false);
    const Bytes second = member("world", false);
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(AsString(Deflate::InflateGZip(two)), "hello world");
    EXPECT_THROW(Deflate::InflateGZip(member("hello", true)), CodecError);
}

TEST(CodecGZip, RejectsWhatIsNotGZip) {
    // The truncated case below drops the last four bytes, which are the size field: the compressed
    // data and CRC are still whole, yet the member must be refused.
    const Bytes z = Deflate::CompressGZip(AsBytes(kSamples[3]));
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"raw deflate", Deflate::CompressRaw(AsBytes(kSamples[3]))},
        {"zlib-wrapped", ZlibWrapped(kSamples[3], 6)},
        {"plain text", Bytes(kSamples[2].begin(), kSamples[2].end())},
        {"truncated", Bytes(z.begin(), z.end() - 4)},
    };
    for (const auto& c : cases)
        EXPECT_THROW(Deflate::InflateGZip(c.data), CodecError) << c.what;
}
