/*
 * Checks both forms of a map file: a six-byte signature followed by a ZIP archive, and bare text.
 * Texts go out through MapFormat::WriteMapFile and back through ReadMapFile, while
 * SaveLoadMap::PackMap and UnpackMap are tested beneath them on lists of named entries.
 * SplitTextMap then cuts the text into a header, records and their line numbers. The tests share
 * constants and byte helpers but no changing state, so they can run in any order.
 */
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"

#include "platform/codecs/Deflate.h"

#include <gtest/gtest.h>

#include <string>

using qx::AsBytes;
using qx::Bytes;
using qx::CodecError;

namespace {

const std::string kMapText = "2;1;0;336699FF;20;;;;;1;0;\n"
                             "5;3;0;0;1;1;;R;45;R;\n"
                             "1;7;2;-1;1;1;;\u00B6;Привет\u2016\u00A7\u2016\u00A5\u2709;\u00B6;\n";
const std::string kState = "12.5;-3;7";

// The top byte is widened to unsigned before the shift, since a byte of 0x80 or more shifted by 24
// does not fit a signed int. The bytes 50 4B 03 04 give 0x04034B50. The caller must keep at + 3
// inside the buffer.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}
std::uint16_t Le16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Written by another ZIP writer (Python's zipfile) into a pipe, so every entry has a data descriptor
// and zero sizes in its local header. Entries: "readme.txt" (stored), "levels/first.qxmap",
// "view.qxes", "second.qxmap" (all three deflated).
const Bytes kForeignZip =
    FromHex("504b0304140008000000000021500000000000000000000000000a000000726561646d652e7478746e6f742061206d61"
            "700a504b0708ec5903050a0000000a000000504b03041400080008000000215000000000000000000000000012000000"
            "6c6576656c732f66697273742e71786d617033b236b436b036363633b3b47473b33632b00601901897a9b53190320072"
            "0cadadb90cadcdad8dac750d21dc43dbac2fccbfd87061c7854d17b65e6c7ad4300d8840a25c00504b070803e6db3b45"
            "00000051000000504b03041400080008000000215000000000000000000000000009000000766965772e717865733334"
            "d233b5d635b6360700504b07086aaf15f50b00000009000000504b030414000800080000002150000000000000000000"
            "0000000c0000007365636f6e642e71786d617033b2360041307073b3b6b4060143a0101700504b07086b2c9570120000"
            "001a000000504b0102140314000800000000002150ec5903050a0000000a0000000a0000000000000000000000800100"
            "000000726561646d652e747874504b010214031400080008000000215003e6db3b450000005100000012000000000000"
            "00000000008001420000006c6576656c732f66697273742e71786d6170504b01021403140008000800000021506aaf15"
            "f50b000000090000000900000000000000000000008001c7000000766965772e71786573504b01021403140008000800"
            "000021506b2c9570120000001a0000000c00000000000000000000008001090100007365636f6e642e71786d6170504b"
            "05060000000004000400e9000000550100000000");
const std::string kForeignMap =
    "2;1;0;336699FF;20;;;;;1;0;\n5;3;0;0;1;1;;\n1;7;2;-1;1;1;;\u00B6;Привет\u2016\u2016;\u00B6;\n";

} // namespace

// Walks the bytes by hand instead of using the reader, so a mistake shared by writer and reader
// would still show. The offset steps over each local entry and must end where the directory
// begins.
TEST(MapContainer, WrittenFileLayout) {
    const Bytes file = MapFormat::WriteMapFile(kMapText, kState);
    // Six signature bytes, two fixed local headers of 30 and an end record of 22 make 88. This is
    // an ASSERT because the reads below index without a bounds check.
    ASSERT_GT(file.size(), 6u + 2 * 30 + 22);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 6), (Bytes{0x89, 'Q', 'X', 'M', 'a', 'p'}));
    // Offsets inside a ZIP archive count from its own start, so the signature comes off first;
    // otherwise the directory offset checked below would be 6 away from the walk's.
    const Bytes zip(file.begin() + 6, file.end());

    // Local entries in order, each Deflate at the normal level, holding exactly the texts.
    std::size_t at = 0;
    const std::pair<std::string, std::string> want[] = {{"map.qxmap", kMapText}, {"state.qxes", kState}};
    for (const auto& [name, text] : want) {
        ASSERT_EQ(Le32(zip, at), 0x04034b50u) << name;
        EXPECT_EQ(Le16(zip, at + 6) & 6, 0) << name; // level bits: neither fast nor maximum
        EXPECT_EQ(Le16(zip, at + 8), 8) << name;
        const std::uint16_t nameLen = Le16(zip, at + 26);
        // The name and the extra field both lie before the data. For map.qxmap, nine letters, and
        // no extra field the data starts 39 bytes after the entry.
        const std::size_t data = at + 30 + nameLen + Le16(zip, at + 28);
        EXPECT_EQ(std::string(zip.begin() + at + 30, zip.begin() + at + 30 + nameLen), name);
        // The walk needs the packed size in the local header itself; a zero there, with the size
        // in a data descriptor, would break the step to the next entry.
        const std::uint32_t packed = Le32(zip, at + 18);
        const Bytes inflated = qx::Deflate::InflateRaw(qx::ByteView(zip).subspan(data, packed));
        EXPECT_EQ(std::string(inflated.begin(), inflated.end()), text);
        EXPECT_EQ(Le32(zip, at + 22), text.size());
        at = data + packed;
    }
    // Then the directory with the same two entries, and the end record closing the file.
    EXPECT_EQ(Le32(zip, at), 0x02014b50u);
    const std::size_t end = zip.size() - 22;
    EXPECT_EQ(Le32(zip, end), 0x06054b50u);
    EXPECT_EQ(Le16(zip, end + 10), 2);
    EXPECT_EQ(Le32(zip, end + 16), at);

    const auto read = MapFormat::ReadMapFile(file);
    EXPECT_TRUE(read.archived);
    EXPECT_EQ(read.mapText, kMapText);
    EXPECT_EQ(read.stateText, kState);
}

TEST(MapContainer, PackAndUnpackKeepEntriesAndTexts) {
    const SaveLoadMap::MapEntries entries = {{"state.qxes", "0;0;15"},
                                             {"map.qxmap", kMapText},
                                             {"notes/пусто.txt", ""},
                                             {"big", std::string(200000, '#')}};
    EXPECT_EQ(SaveLoadMap::UnpackMap(SaveLoadMap::PackMap(entries)), entries);
    EXPECT_TRUE(SaveLoadMap::UnpackMap(SaveLoadMap::PackMap({})).empty());
}

TEST(MapContainer, ReadsArchivesOfOtherWriters) {
    // With zero sizes in the local headers, the reader has to take each entry's size from the
    // directory or the descriptor.
    const auto entries = SaveLoadMap::UnpackMap(kForeignZip);
    const SaveLoadMap::MapEntries want = {{"readme.txt", "not a map\n"},
                                          {"levels/first.qxmap", kForeignMap},
                                          {"view.qxes", kState},
                                          {"second.qxmap", "2;0;0;000000FF;9;;;;;1;0;\n"}};
    EXPECT_EQ(entries, want);

    // The first entry by suffix wins, whatever its folder; the rest is ignored.
    const auto file = MapFormat::ReadMapFile(Concat({0x89, 'Q', 'X', 'M', 'a', 'p'}, kForeignZip));
    EXPECT_TRUE(file.archived);
    EXPECT_EQ(file.mapText, kForeignMap);
    EXPECT_EQ(file.stateText, kState);
}

// The name map.txt lacks the suffix looked for, so the entry is passed over whatever its text. The
// archive itself can be read, so the result is marked archived with both texts unset, and no
// CodecError is thrown.
TEST(MapContainer, ArchiveWithoutEntriesOfInterest) {
    const Bytes file = Concat({0x89, 'Q', 'X', 'M', 'a', 'p'}, SaveLoadMap::PackMap({{"map.txt", "2;1;1;"}}));
    const auto read = MapFormat::ReadMapFile(file);
    EXPECT_TRUE(read.archived);
    EXPECT_FALSE(read.mapText);
    EXPECT_FALSE(read.stateText);
}

TEST(MapContainer, BareTextMapsReadLikeArchivedOnes) {
    const std::string text = "2;1;1;FFFFFFFF;15;;;;;1;0;\n5;3;0;0;1;1;;\n\n   \n7;4;1;1;1;1;;C;FF0000FF;C;\n";
    const auto archived = MapFormat::ReadMapFile(MapFormat::WriteMapFile(text, ""));
    std::u16string wide =
        u"\uFEFF2;1;1;FFFFFFFF;15;;;;;1;0;\n5;3;0;0;1;1;;\n\n   \n7;4;1;1;1;1;;C;FF0000FF;C;\n";
    Bytes utf16;
    // Low byte first turns the leading U+FEFF into FF FE, the little-endian mark. One unit per
    // character is enough because the rest of the text is ASCII.
    for (char16_t c : wide)
        utf16.push_back(c & 0xFF), utf16.push_back(c >> 8);
    const struct {
        const char* what;
        Bytes bytes;
    } bare[] = {
        {"plain", Bytes(text.begin(), text.end())},
        {"utf-8 mark", Concat({0xEF, 0xBB, 0xBF}, Bytes(text.begin(), text.end()))},
        {"utf-16 mark", utf16},
    };
    for (const auto& c : bare) {
        const auto read = MapFormat::ReadMapFile(c.bytes);
        EXPECT_FALSE(read.archived) << c.what;
        EXPECT_FALSE(read.stateText) << c.what;
        ASSERT_TRUE(read.mapText) << c.what;
        EXPECT_EQ(*read.mapText, *archived.mapText) << c.what;
        const auto map = MapFormat::SplitTextMap(*read.mapText);
        EXPECT_EQ(map.header, "2;1;1;FFFFFFFF;15;;;;;1;0;") << c.what;
        EXPECT_EQ(map.records, (std::vector<std::string>{"5;3;0;0;1;1;;", "7;4;1;1;1;1;;C;FF0000FF;C;"}))
            << c.what;
    }
}

TEST(MapContainer, SignatureDecidesTheForm) {
    const struct {
        const char* what;
        Bytes bytes;
        bool archive;
    } cases[] = {
        {"empty", {}, false},
        {"five bytes of the signature", {0x89, 'Q', 'X', 'M', 'a'}, false},
        {"signature alone", {0x89, 'Q', 'X', 'M', 'a', 'p'}, true},
        {"lower case", {0x89, 'q', 'x', 'm', 'a', 'p', 'P', 'K'}, false},
        {"no high byte", {'Q', 'X', 'M', 'a', 'p', ';'}, false},
        {"signature and junk", {0x89, 'Q', 'X', 'M', 'a', 'p', 1, 2, 3}, true},
    };
    // IsArchive judges by the six leading bytes: the signature with nothing or junk behind it
    // still counts, while five bytes of it or another letter case do not.
    for (const auto& c : cases)
        EXPECT_EQ(SaveLoadMap::IsArchive(c.bytes), c.archive) << c.what;
    // Short files are bare text; a signature before anything but a ZIP archive is an error.
    EXPECT_EQ(MapFormat::ReadMapFile(Bytes{'2', ';'}).mapText, "2;");
    // IsArchive accepts these bytes, so reading must fail rather than fall back to treating them
    // as text.
    EXPECT_THROW(MapFormat::ReadMapFile(Bytes{0x89, 'Q', 'X', 'M', 'a', 'p', 1, 2, 3}), CodecError);
    const Bytes good = MapFormat::WriteMapFile(kMapText, kState);
    // Dropping 30 bytes takes away the 22-byte end record and the last 8 bytes of the directory
    // before it.
    EXPECT_THROW(MapFormat::ReadMapFile(Bytes(good.begin(), good.end() - 30)), CodecError);
}

// The first line is the header even when it is empty, while a text of no characters has no header
// at all. Lines may end in \r\n, \r or \n, and \r\n counts as one end.
TEST(MapContainer, SplittingTheTextMap) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        std::optional<std::string> header;
        Lines records;
        std::vector<int> lines; // the file line of each record
    } cases[] = {
        {"", std::nullopt, {}, {}},
        {"h", "h", {}, {}},
        {"h\n", "h", {}, {}},
        {"\n5;1;", "", {"5;1;"}, {2}},
        {"h\r\na\r\n\r\n \t \nb", "h", {"a", "b"}, {2, 5}},
        {"h\ra\rb\n", "h", {"a", "b"}, {2, 3}},
        {"h\n\r\ra\r\n\nb\r", "h", {"a", "b"}, {4, 6}},
        {"h\n a;\n", "h", {" a;"}, {2}}, // records are not trimmed
    };
    for (const auto& c : cases) {
        const auto map = MapFormat::SplitTextMap(c.text);
        EXPECT_EQ(map.header, c.header) << c.text;
        EXPECT_EQ(map.records, c.records) << c.text;
        EXPECT_EQ(map.recordLines, c.lines) << c.text;
    }
}
