/*
 * Checks the property tables that RoomProps builds for each kind of room, and its helpers that
 * read map names and colour channels. The tables are sent through a hub with three clients, so the
 * tests compare what a player in the lobby sees with what a player in the room gets.
 */
#include <gtest/gtest.h>

#include "multiplayer/RoomProps.h"
#include "platform/net/NetHub.h"

using qx::NetProps;

namespace {
// Creates a room with the options, then reads the lobby's entry and a joiner's table.
struct Seen {
    NetProps listed, joined;
};
// The order matters: the lobby client must be in the lobby to receive the list, and the room must
// exist before the joiner asks for it. If either step fails, its table stays empty and the
// caller's checks fail.
Seen Through(const qx::NetRoomOptions& options) {
    qx::NetHub hub;
    auto host = hub.NewClient("h"), lobby = hub.NewClient("l"), joiner = hub.NewClient("j");
    auto all = {host, lobby, joiner};
    auto frame = [&] {
        for (auto& c : all) c->Poll();
    };
    for (auto& c : all) c->Connect("");
    frame();
    frame();
    lobby->JoinLobby();
    host->CreateRoom("room", options);
    frame();
    joiner->JoinRoom("room");
    frame();
    Seen s;
    // Both tables are kept in the result because the hub and its clients end with this function.
    if (!lobby->RoomList().empty()) s.listed = lobby->RoomList()[0].props;
    if (joiner->CurrentRoom()) s.joined = joiner->CurrentRoom()->props;
    return s;
}
} // namespace

TEST(RoomProps, EachRoomKindListsOnlyItsLobbyKeys) {
    Seen floor = Through(RoomProps::LevelRoom("floor_57", "f", true));
    // Compares the whole table, so an extra listed key fails as well as a missing one.
    EXPECT_EQ(floor.listed, (NetProps{{"map", "floor_57"}, {"mode", 0}, {"type", "f"}}));

    Seen team = Through(RoomProps::TeamRoom(6, "bridge", "0123456789abcdef0123456789abcdef", "{\"floor_id\":0}", 42, "c"));
    EXPECT_EQ(team.listed, (NetProps{{"mode", 1}, {"type", "c"}, {"floorFileInfo", "{\"floor_id\":0}"},
                                     {"map", "bridge"}, {"host_id", 42}}));
    EXPECT_EQ(team.joined.at("mapHash").asString(), "0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(team.joined.at("isHeroIntersection").asBool());

    Seen challenge = Through(RoomProps::ChallengeTeamRoom(3, "{}"));
    EXPECT_EQ(challenge.listed, (NetProps{{"map", "cm3"}, {"mode", 1}, {"floorFileInfo", "{}"}}));
    EXPECT_FALSE(challenge.joined.count("type"));
    EXPECT_FALSE(challenge.joined.count("mapHash"));
    EXPECT_FALSE(challenge.joined.count("host_id"));
}

TEST(RoomProps, FloorIdsAndColourChannelsReadSafely) {
    struct Case {
        const char* map;
        std::optional<int> id;
    };
    // Only digits may follow "floor_", so "floor_12abc" gives no id instead of 12, and 99999999999
    // gives none because it does not fit an int.
    for (const Case& c : {Case{"floor_57", 57}, Case{"floor_", std::nullopt}, Case{"floor_x", std::nullopt},
                          Case{"floor_12abc", std::nullopt}, Case{"story_4", std::nullopt},
                          Case{"floor_99999999999", std::nullopt}})
        EXPECT_EQ(RoomProps::FloorIdOfMap(c.map), c.id) << c.map;
    // A stored integer 0 must read as 0, while text and a missing key both fall back to 1.
    NetProps look{{"body_r", 0.25f}, {"body_g", 0}, {"body_b", "junk"}};
    EXPECT_FLOAT_EQ(RoomProps::Channel(look, "body_r"), 0.25f);
    EXPECT_FLOAT_EQ(RoomProps::Channel(look, "body_g"), 0.f);
    EXPECT_FLOAT_EQ(RoomProps::Channel(look, "body_b"), 1.f);
    EXPECT_FLOAT_EQ(RoomProps::Channel(look, "pants_r"), 1.f);
}
