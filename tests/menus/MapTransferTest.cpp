// The lobby's map transfer pieces: chunks of the five-slot message, what a received text must be to be
// written, and the shapes of a peer's map names and descriptors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/MyFileManager.h"
#include "menus/MapTransfer.h"

namespace {

TEST(MapTransferTest, TextIsCutIntoFiveChunksOrNotSentAtAll) {
    // A slot holds 32000 characters, so 70000 splits into 32000 + 32000 + 6000 and two empty
    // slots, and 160000 fills all five. One character more and the whole text is refused, not cut
    // short. An empty text is still sent, as five empty slots.
    struct Case {
        size_t length;
        std::vector<size_t> chunks;  // empty: not sent
    } cases[] = {
        {0, {0, 0, 0, 0, 0}},
        {70000, {32000, 32000, 6000, 0, 0}},
        {160000, {32000, 32000, 32000, 32000, 32000}},
        {160001, {}},
    };
    for (const auto& c : cases) {
        std::string text(c.length, 'A');
        // The letters repeat every 26 characters. As 32000 % 26 is 20, slot 1 starts at U and not
        // at A, so slots joined in the wrong order would not give the same text.
        for (size_t i = 0; i < text.size(); ++i) text[i] = char('A' + i % 26);
        auto chunks = MapTransfer::Split(text);
        if (c.chunks.empty()) {
            EXPECT_FALSE(chunks) << c.length;
            continue;
        }
        ASSERT_TRUE(chunks) << c.length;
        for (size_t i = 0; i < MapTransfer::SLOTS; ++i) EXPECT_EQ((*chunks)[i].size(), c.chunks[i]) << c.length << " slot " << i;
        EXPECT_EQ(MapTransfer::Join(*chunks), text);
    }
}

TEST(MapTransferTest, OnlyATextThatDecodesToAMapIsAccepted) {
    const std::string map = "header;\nrecord 1;\nrecord 2;\n";
    // Decode() undoes MyFileManager::Compress and returns the bytes or nothing. The second
    // argument may be left out; when given, it receives the reason for a refusal.
    auto bytes = MapTransfer::Decode(MyFileManager::Compress(map));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), map);

    std::string why;
    EXPECT_FALSE(MapTransfer::Decode("", &why));
    EXPECT_EQ(why, "the text is empty");
    EXPECT_FALSE(MapTransfer::Decode("not base64 at all!", &why));
    // An empty map still compresses to a text that is not empty, so it gets past the first check
    // and is refused only after inflating.
    EXPECT_FALSE(MapTransfer::Decode(MyFileManager::Compress(std::string()), &why));
    EXPECT_EQ(why, "the map inflates to nothing");
    // A small text that would inflate past the cap.
    const std::string bomb = MyFileManager::Compress(std::string(MapTransfer::MAX_MAP_BYTES + 1, 'x'));
    // Confirms that the compressed text is itself short enough, so the refusal below comes from
    // the inflated size, one byte over the cap.
    ASSERT_LE(bomb.size(), MapTransfer::MAX_TEXT);
    EXPECT_FALSE(MapTransfer::Decode(bomb, &why));
    EXPECT_EQ(why, "the text does not decode");
}

TEST(MapTransferTest, AReceivedMapIsKeptUnderTheRoomsFolderByAPlainName) {
    // The result has the room folder in front and no extension. Separators, a colon, a tab and the
    // dot names are refused, as the name comes from another player.
    EXPECT_EQ(MapTransfer::ReceivedName("bridge"), "roommaps/bridge");
    EXPECT_EQ(MapTransfer::ReceivedName("MY FIRST FLOOR"), "roommaps/MY FIRST FLOOR");
    for (const char* bad : {"", ".", "..", "../bridge", "a/b", "a\\b", "/etc/passwd", "c:x", "tab\there"})
        EXPECT_FALSE(MapTransfer::ReceivedName(bad)) << bad;
}

TEST(MapTransferTest, ADescriptorFromAPeerHasOneOfTheShapesRoomsAreMadeWith) {
    // The arguments run id, path, name, type, and the name fills both the name and floorName
    // fields.
    auto info = [](int id, std::string path, std::string name, int type) {
        return nlohmann::json{{"floor_id", id}, {"name", name}, {"path", path}, {"creator", "x"},
                               {"floorName", name}, {"floorType", type}}
            .dump();
    };
    // Type 1 needs cm and a number as its path. Type 0 is rewritten from the id: myfloor/57.qxmap
    // with id 57 becomes otherfloor/57, while otherfloor/58 does not match that id and id 0 is
    // refused. Type 2 takes a plain name, and a slash in either path or name refuses it. The last
    // two entries are a text that is no JSON, and JSON that is no object.
    struct Case {
        std::string json;
        bool accepted;
        std::string path;
    } cases[] = {
        {info(0, "cm3", "cm3", 1), true, "cm3"},
        {info(0, "cm3x", "cm3x", 1), false, ""},
        {info(0, "../cm3", "cm3", 1), false, ""},
        {info(57, "myfloor/57.qxmap", "fun", 0), true, "otherfloor/57"},
        {info(57, "otherfloor/57", "fun", 0), true, "otherfloor/57"},
        {info(57, "otherfloor/58", "fun", 0), false, ""},
        {info(0, "otherfloor/0", "fun", 0), false, ""},
        {info(0, "bridge", "bridge", 2), true, "bridge"},
        {info(0, "../../home/bridge", "bridge", 2), false, ""},
        {info(0, "bridge", "a/b", 2), false, ""},
        {"not json", false, ""},
        {"[1, 2]", false, ""},
    };
    for (const auto& c : cases) {
        auto checked = MapTransfer::CheckedInfo(c.json);
        EXPECT_EQ(bool(checked), c.accepted) << c.json;
        // An accepted path can differ from the one sent, so the resulting path is compared as
        // well.
        if (checked) {
            EXPECT_EQ(checked->path, c.path) << c.json;
        }
    }
}

} // namespace
