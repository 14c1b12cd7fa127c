/*
 * Tests packing and unpacking of zip archives in memory, reading some header fields directly to
 * check the format as well as the round trip. Packing must be repeatable and refuse duplicate
 * names; unpacking must check the stored checksum and sizes and keep to limits on total output and
 * entry count. Refusals are CodecError. The offsets used here follow the zip layout and rely on
 * archives that end without a comment.
 */
#include "platform/codecs/ZipArchive.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <random>
#include <string>

using qx::AsBytes;
using qx::Bytes;
using qx::CodecError;
using qx::ZipArchive;
using qx::ZipInput;

namespace {

// Reads a little-endian value; the caller must make sure that four bytes are there. The top byte
// is widened to unsigned before the shift, since a value of 0x80 or more would not fit a signed
// int.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t Le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Lets a test write its entries as name and text pairs, in the order in which they should be
// stored.
Bytes Pack(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    std::vector<ZipInput> in;
    for (auto [name, text] : entries)
        in.push_back({name, AsBytes(text)});
    return ZipArchive::Pack(in);
}

} // namespace

TEST(CodecZip, RoundTripKeepsOrderNamesAndBytes) {
    // Noise that hardly shrinks next to 300000 equal letters covers both extremes, and the fixed
    // seed keeps the sizes stable.
    std::mt19937 rng(3);
    std::string noise(20000, '\0');
    for (char& c : noise)
        c = static_cast<char>(rng());
    const std::string big(300000, 'q');
    const Bytes archive = Pack({{"z.qxmap", "last name first"},
                                {"dir/ünï.txt", "Привет"},
                                {"empty", ""},
                                {"noise.bin", noise},
                                {"big", big}});
    const auto entries = ZipArchive::Unpack(archive);
    ASSERT_EQ(entries.size(), 5u);
    const std::pair<std::string, std::string> want[] = {{"z.qxmap", "last name first"},
                                                        {"dir/ünï.txt", "Привет"},
                                                        {"empty", ""},
                                                        {"noise.bin", noise},
                                                        {"big", big}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, want[i].first);
        EXPECT_EQ(std::string(entries[i].data.begin(), entries[i].data.end()), want[i].second)
            << want[i].first;
    }
    // The noise takes about its full 20000 bytes, which leaves 5000 for the headers, the short
    // entries and the 300000 letters.
    EXPECT_LT(archive.size(), noise.size() + 5000u); // the repeated entry really was compressed
}

TEST(CodecZip, EveryEntryIsDeflated) {
    const Bytes archive = Pack({{"a", ""}, {"b", "x"}, {"c", std::string(1000, 'c')}});
    // Walk the central directory from the end record (we write no archive comment).
    const std::size_t end = archive.size() - 22;
    // With no comment, the end record is the last 22 bytes. It starts with this signature, holds
    // the entry count at offset 10 and the start of the central directory at offset 16.
    ASSERT_EQ(Le32(archive, end), 0x06054b50u);
    ASSERT_EQ(Le16(archive, end + 10), 3);
    std::size_t at = Le32(archive, end + 16);
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_EQ(Le32(archive, at), 0x02014b50u);
        EXPECT_EQ(Le16(archive, at + 10), 8) << name; // method: Deflate
        EXPECT_EQ(std::string(archive.begin() + at + 46, archive.begin() + at + 46 + Le16(archive, at + 28)),
                  name);
        // A directory entry is 46 fixed bytes followed by the name, extra field and comment, whose
        // lengths stand at offsets 28, 30 and 32. Leaving one out would miss the next signature.
        at += 46 + Le16(archive, at + 28) + Le16(archive, at + 30) + Le16(archive, at + 32);
    }
}

// Entry dates are fixed, so packing the same entries later gives the same bytes (a map saved again
// unchanged is the same file). The zip clock ticks every two seconds.
TEST(CodecZip, PackingLaterGivesTheSameBytes) {
    const Bytes first = Pack({{"map.qxmap", "0;1;0;0;1;1;;"}, {"state.qxes", "0;0;15"}});
    // Waiting longer than one two-second tick means that a current time stamp would differ between
    // the two archives.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(Pack({{"map.qxmap", "0;1;0;0;1;1;;"}, {"state.qxes", "0;0;15"}}), first);
}

TEST(CodecZip, EmptyArchiveIsValid) {
    const Bytes archive = ZipArchive::Pack({});
    // Only the end record remains when there are no entries.
    EXPECT_EQ(archive.size(), 22u);
    EXPECT_TRUE(ZipArchive::Unpack(archive).empty());
}

TEST(CodecZip, DuplicateNamesAreRefused) {
    EXPECT_THROW(Pack({{"map.qxmap", "a"}, {"map.qxmap", "b"}}), CodecError);
}

TEST(CodecZip, DamagedArchivesThrow) {
    const std::string text = "2;1;0;336699FF;20;;;;;1;0;\n" + std::string(5000, '7');
    const Bytes good = Pack({{"map.qxmap", text}});
    Bytes flipped = good;
    // The local header takes 30 bytes and the name "map.qxmap" 9, so this hits a byte a little way
    // into the data.
    flipped[30 + 9 + 5] ^= 0x55; // inside the compressed data of the only entry
    // The directory's CRC and size of the entry, as a lying writer would leave them.
    const std::size_t dir = Le32(good, good.size() - 22 + 16);
    // In a directory entry the CRC is at offset 16 and the uncompressed size at 24. Changing one
    // bit leaves the archive well formed, so only a comparison with the real data shows the lie.
    Bytes badCrc = good;
    badCrc[dir + 16] ^= 1;
    Bytes badSize = good;
    badSize[dir + 24] ^= 1;
    // Declares 4294967295 bytes for an entry of about 5 KB; this must end in CodecError, not in an
    // attempt to reserve that much.
    Bytes hugeSize = good;
    for (int k = 0; k < 4; ++k)
        hugeSize[dir + 24 + k] = 0xFF;
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"not a zip", Bytes(text.begin(), text.end())},
        {"wrong checksum", badCrc},
        {"wrong size", badSize},
        {"huge declared size", hugeSize},
        {"truncated", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"damaged data", flipped},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ZipArchive::Unpack(c.data), CodecError) << c.what;
}

TEST(CodecZip, TotalOutputIsCapped) {
    const std::string chunk(600000, '\0');
    const Bytes one = Pack({{"a", chunk}});
    EXPECT_EQ(ZipArchive::Unpack(one, chunk.size()).size(), 1u);
    EXPECT_THROW(ZipArchive::Unpack(one, chunk.size() - 1), CodecError);
    // Each entry fits alone; together they do not.
    const Bytes two = Pack({{"a", chunk}, {"b", chunk}});
    // The limit applies to the sum: 600000 fits under 601000, but 1200000 does not.
    EXPECT_THROW(ZipArchive::Unpack(two, chunk.size() + 1000), CodecError);
}

TEST(CodecZip, EntryCountIsCapped) {
    const Bytes three = Pack({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    EXPECT_EQ(ZipArchive::Unpack(three, qx::kMaxDecodedBytes, 3).size(), 3u);
    // Caught by hand because the message matters here: it must name both the count found and the
    // limit.
    try {
        ZipArchive::Unpack(three, qx::kMaxDecodedBytes, 2);
        ADD_FAILURE() << "three entries passed a limit of two";
    } catch (const CodecError& e) {
        EXPECT_STREQ(e.what(), "unzip: 3 entries, more than the limit of 2");
    }
    // The default limit holds for an archive made to pass it.
    std::vector<std::string> names;
    // The <= makes one name more than the limit. The names are numbers and so distinct, which
    // matters because Pack refuses duplicates with the same CodecError that is expected below.
    for (std::size_t i = 0; i <= ZipArchive::kMaxEntries; ++i)
        names.push_back(std::to_string(i));
    std::vector<ZipInput> many;
    for (const std::string& n : names)
        many.push_back({n, AsBytes(n)});
    EXPECT_THROW(ZipArchive::Unpack(ZipArchive::Pack(many)), CodecError);
}
