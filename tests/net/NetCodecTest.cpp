/*
 * Round-trips messages of both directions through NetCodec and feeds it packets it must refuse.
 * The first test encodes samples of client and server messages, decodes them and encodes the
 * result again, so that the two byte strings can be compared. The others hand the decoder
 * malformed packets and packets above the ordinary size limit. The tests share no state and need
 * no hub or client.
 */
#include <gtest/gtest.h>

#include "platform/net/NetCodec.h"

using namespace qx;
using namespace qx::netmsg;

TEST(NetCodec, EveryMessageKindSurvivesTheWire) {
    // The sample table mixes scalar kinds with a list that holds a player reference, a vector, a
    // null and a non-ASCII string. Several messages below reuse it, so nested values are encoded
    // in different positions.
    NetProps props{{"map", "floor_57"}, {"mode", 0}, {"body_r", 0.25f}, {"isHeroIntersection", false},
                   {"nested", NetValue::List{NetPlayerRef{3}, Vector2{1, -2}, NetValue(), "ü"}}};
    NetObject obj{200001, 2, "PlayerGO", {1.5f, -2, 0}, 90, {props.at("nested")}};
    std::vector<ClientMsg> client = {
        Hello{"nick", "eu"}, SetNick{"n"}, JoinLobby{}, LeaveLobby{},
        netmsg::Join{JoinMode::Random, "", NetRoomOptions{8, true, false, props, {"map", "mode"}}, props, 8, props},
        Leave{}, SetRoomProps{props}, SetPlayerProps{props}, SetMaster{2},
        Call{1, "DoAct", NetTarget::Player(3), {1, 2, NetPlayerRef{1}, Vector3{1, 2, 3}}},
        Spawn{obj}, Despawn{200001}, Stream{200001, Vector3{4, 5, 6}}, netmsg::LoadScene{"LoadMap"},
        SetRoomFlags{false, true},
    };
    for (auto& m : client) {
        auto bytes = NetCodec::Encode(m);
        auto back = NetCodec::DecodeClient(bytes.data(), bytes.size());
        ASSERT_TRUE(back) << m.index();
        EXPECT_EQ(back->index(), m.index());
        // Comparing the re-encoded bytes checks the decoded fields without an equality operator
        // for each message type; a matching index alone would miss a lost or swapped field.
        EXPECT_EQ(NetCodec::Encode(*back), bytes) << m.index();
        // Any cut is refused whole, never read as something shorter.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_FALSE(NetCodec::DecodeClient(bytes.data(), cut)) << m.index() << " cut at " << cut;
        // The decoder has to use up the packet exactly: one spare zero byte after a complete
        // message makes it refuse the whole.
        bytes.push_back(0);
        EXPECT_FALSE(NetCodec::DecodeClient(bytes.data(), bytes.size()));
    }
    std::vector<ServerMsg> server = {
        Welcome{"eu"}, LobbyJoined{}, LobbyLeft{}, netmsg::RoomList{true, {NetRoomInfo{"r", 3, 8, true, false, props}}},
        netmsg::Counts{{5, 6, 7}},
        Joined{true, NetRoom{"r", 8, true, true, props, {"map"}, 1}, 2, {NetPlayer{1, "a", props}}, {obj}, 4},
        JoinFailed{JoinMode::Create, NetJoinError::NameTaken, "taken"}, Left{}, PlayerEntered{NetPlayer{2, "b", {}}},
        PlayerLeft{2}, MasterChanged{3}, RoomPropsChanged{props, 1}, PlayerPropsChanged{2, props},
        CallIn{NetCall{1, "TakeStar", {NetPlayerRef{2}}, 2}}, Spawned{obj}, Despawned{5}, StreamIn{5, 2, 1.5f},
        SceneLoad{1, 1}, Redirect{"127.0.0.1:5056", "r"}, RoomFlagsChanged{true, false},
    };
    for (auto& m : server) {
        auto bytes = NetCodec::Encode(m);
        auto back = NetCodec::DecodeServer(bytes.data(), bytes.size());
        ASSERT_TRUE(back) << m.index();
        EXPECT_EQ(NetCodec::Encode(*back), bytes) << m.index();
    }
}

TEST(NetCodec, HostileCountsAndNestingAreRefused) {
    // A list claiming four billion items in a few bytes, a 20-deep list, an unknown kind byte.
    std::vector<std::vector<uint8_t>> bad = {
        {9, 1, 0x80, 0x80, 0x80, 0x80, 0x10},
        {99},
        {},
    };
    std::vector<uint8_t> deep = {13, 0};  // LoadScene whose scene nests lists
    // Dropping the 0 leaves the message byte alone, so the first list kind byte appended below
    // becomes the start of the scene value.
    deep.pop_back();
    for (int i = 0; i < 20; ++i) {
        deep.push_back(uint8_t(NetValue::Kind::List));
        deep.push_back(1);
    }
    deep.push_back(0);
    bad.push_back(deep);
    for (auto& b : bad) EXPECT_FALSE(NetCodec::DecodeClient(b.data(), b.size()));
    std::vector<uint8_t> huge(NetCodec::kMaxPacket + 1, 2);
    EXPECT_FALSE(NetCodec::DecodeClient(huge.data(), huge.size()));
}

TEST(NetCodec, OnlyAMapTransferMayOutgrowAnOrdinaryPacket) {
    const NetArgs chunks(5, NetValue(std::string(32000, 'Q')));
    struct Case {
        const char* method;
        bool decodes;
    } cases[] = {{"getMessage", true}, {"DoAct", false}};
    for (const auto& c : cases) {
        const Call out{1, c.method, NetTarget::Player(2), chunks};
        const auto up = NetCodec::Encode(ClientMsg(out));
        // Five strings of 32000 characters make over 160000 bytes, and these two checks hold the
        // packet between the ordinary and the transfer limit. The outcome below then hangs on the
        // method name: getMessage decodes, DoAct does not.
        ASSERT_GT(up.size(), NetCodec::kMaxPacket);
        ASSERT_LE(up.size(), NetCodec::kMaxTransferPacket);
        EXPECT_EQ(NetCodec::DecodeClient(up.data(), up.size()).has_value(), c.decodes) << c.method;
        const auto down = NetCodec::Encode(ServerMsg(CallIn{NetCall{1, c.method, chunks, 3}}));
        EXPECT_EQ(NetCodec::DecodeServer(down.data(), down.size()).has_value(), c.decodes) << c.method;
    }
}
