#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <thread>

#include <enet/enet.h>

#include "net/ServerFixture.h"
#include "platform/net/EnetLink.h"
#include "platform/net/NetCodec.h"

using namespace qx;
using namespace qx::test;

TEST_F(ServerFixture, RandomJoinByMapFillsEightThenTheNinthGetsANewRoom) {
    for (int i = 0; i < 9; ++i) {
        EnetNetService& c = Ready("p" + std::to_string(i));
        c.JoinRandomRoom({{"map", "floor_57"}}, 8);
        ASSERT_TRUE(Until([&] { return c.InRoom() || Rec(size_t(i)).Heard("random failed 1"); }));
        if (!c.InRoom()) {
            c.CreateRoom("", LevelRoom("floor_57"));
            ASSERT_TRUE(Until([&] { return c.InRoom(); }));
        }
    }
    std::string first = clients[0]->CurrentRoom()->name;
    for (int i = 1; i < 8; ++i) EXPECT_EQ(clients[size_t(i)]->CurrentRoom()->name, first);
    EXPECT_TRUE(Until([&] { return clients[0]->Players().size() == 8; }));
    EXPECT_NE(clients[8]->CurrentRoom()->name, first);
    EXPECT_EQ(clients[8]->Players().size(), 1u);
}

TEST_F(ServerFixture, JoinOrCreateByNameAndPropertiesReachLateJoiners) {
    EnetNetService& a = InRoom("a", "bridge");
    EXPECT_TRUE(Rec(0).Heard("created"));
    a.SetRoomProperties({{"stage", 3}, {"isHeroIntersection", true}});
    a.SetPlayerProperties({{"skin", "pixels"}, {"body_r", 0.5f}});
    EnetNetService& b = Ready("b");
    b.SetPlayerProperties({{"gotMap", 1}}, false);
    b.JoinOrCreateRoom("bridge", LevelRoom("bridge"));
    ASSERT_TRUE(Until([&] { return b.InRoom() && a.Players().size() == 2; }));
    EXPECT_FALSE(Rec(1).Heard("created"));
    EXPECT_EQ(b.CurrentRoom()->props.at("stage").asInt(), 3);
    EXPECT_TRUE(b.CurrentRoom()->props.at("isHeroIntersection").asBool());
    EXPECT_EQ(b.FindPlayer(1)->props.at("skin").asString(), "pixels");
    EXPECT_FLOAT_EQ(b.FindPlayer(1)->props.at("body_r").asFloat(), 0.5f);
    EXPECT_EQ(a.FindPlayer(2)->props.at("gotMap").asInt(), 1);
    EXPECT_EQ(a.FindPlayer(2)->nickName, "b");
}

TEST_F(ServerFixture, CallsCarryTheStampedSenderAndMasterHandsOver) {
    EnetNetService& a = InRoom("a", "r");
    EnetNetService& b = InRoom("b", "r");
    EnetNetService& c = InRoom("c", "r");
    ASSERT_TRUE(Until([&] { return a.Players().size() == 3 && b.Players().size() == 3; }));
    // c claims in its arguments to act for a; everyone sees c as the sender.
    c.Rpc(1, "WinTheGame", NetTarget::All(), {NetPlayerRef{1}});
    b.Rpc(1, "DoAct", NetTarget::Master(), {0, 1, NetPlayerRef{2}, Vector3{1, 2, 3}});
    const std::string win = "call WinTheGame from 3 {\"actor\":1}";
    ASSERT_TRUE(Until([&] { return Rec(0).Heard(win) && Rec(1).Heard(win) && Rec(2).Heard(win); }));
    ASSERT_TRUE(Until([&] { return Rec(0).Heard("call DoAct from 2 0 1 {\"actor\":2} {\"x\":1.0,\"y\":2.0,\"z\":3.0}"); }));
    EXPECT_FALSE(Rec(2).Heard("call DoAct from 2 0 1 {\"actor\":2} {\"x\":1.0,\"y\":2.0,\"z\":3.0}"));

    a.LeaveRoom();
    ASSERT_TRUE(Until([&] { return b.IsMasterClient() && c.MasterActor() == 2; }));
    EXPECT_TRUE(Rec(2).Heard("gone 1"));
}

TEST_F(ServerFixture, ObjectsDieWithTheirOwnerAndStreamsFlow) {
    EnetNetService& a = InRoom("a", "r");
    EnetNetService& b = InRoom("b", "r");
    NetObject hero = b.Instantiate("PlayerGO", {1, 2, 0}, 0, {});
    ASSERT_TRUE(Until([&] { return a.FindObject(hero.viewId) != nullptr; }));
    Recorder onA(a, hero.viewId);
    for (int i = 0; i < 20 && onA.lines.empty(); ++i) {
        b.SendStream(hero.viewId, Vector3{float(i), 0, 0});
        Until([&] { return !onA.lines.empty(); }, 0.05);
    }
    EXPECT_FALSE(onA.lines.empty());
    EnetNetService& late = InRoom("late", "r");
    ASSERT_TRUE(Until([&] { return late.FindObject(hero.viewId) != nullptr; }));
    b.LeaveRoom();
    ASSERT_TRUE(Until([&] { return !a.FindObject(hero.viewId) && !late.FindObject(hero.viewId); }));
    EXPECT_TRUE(Rec(0).Heard("object gone " + std::to_string(hero.viewId)));
}

TEST_F(ServerFixture, SynchronisedSceneLoadFromTheMasterOnly) {
    EnetNetService& a = InRoom("a", "r");
    EnetNetService& b = InRoom("b", "r");
    ASSERT_TRUE(Until([&] { return a.Players().size() == 2; }));
    b.LoadScene(7);
    a.LoadScene(5);
    ASSERT_TRUE(Until([&] { return Rec(0).Heard("scene 5") && Rec(1).Heard("scene 5"); }));
    EXPECT_FALSE(Rec(0).Heard("scene 7"));
    InRoom("late", "r");
    EXPECT_TRUE(Until([&] { return Rec(2).Heard("scene on join 5"); }));
}

TEST_F(ServerFixture, AVanishedClientTimesOutAndItsRoomGoesOn) {
    EnetNetService& a = InRoom("a", "r");
    EnetNetService& b = InRoom("b", "r");
    ASSERT_TRUE(Until([&] { return b.Players().size() == 2; }));
    paused[0] = true;  // a stops answering, without a word
    ASSERT_TRUE(Until([&] { return Rec(1).Heard("gone 1"); }, 8));
    EXPECT_TRUE(b.IsMasterClient());
    b.Rpc(1, "still", NetTarget::All(), {});
    EXPECT_TRUE(Until([&] { return Rec(1).Heard("call still from 2"); }));
    (void)a;
}

TEST_F(ServerFixture, NoServerMeansOfflinePlayWithLoopback) {
    EnetNetService lonely("127.0.0.1:" + std::to_string(FreeUdpPort()));
    Recorder rec(lonely);
    lonely.Connect("");
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!rec.Heard("disconnected " + std::to_string(int(NetDisconnectCause::ConnectFailed))) &&
           std::chrono::steady_clock::now() < end) {
        lonely.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(rec.Heard("disconnected " + std::to_string(int(NetDisconnectCause::ConnectFailed))));
    EXPECT_FALSE(lonely.IsConnected());
    lonely.Rpc(1, "goReviveStage", NetTarget::All(), {0});
    lonely.Poll();
    EXPECT_TRUE(rec.Heard("call goReviveStage from -1 0"));
}

// Raw ENet traffic, as a hostile client would send it.
TEST_F(ServerFixture, MalformedAndOversizedPacketsLeaveTheOthersServed) {
    EnetNetService& a = InRoom("a", "r");
    EnetNetService& b = InRoom("b", "r");
    ASSERT_TRUE(Until([&] { return a.Players().size() == 2; }));

    EnsureEnet();
    ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
    ENetAddress addr{};
    enet_address_set_host(&addr, "127.0.0.1");
    addr.port = enet_uint16(server->Port());
    ENetPeer* peer = enet_host_connect(host, &addr, 2, 0);
    ENetEvent ev;
    bool up = false;
    for (int i = 0; i < 200 && !up; ++i)
        if (enet_host_service(host, &ev, 10) > 0 && ev.type == ENET_EVENT_TYPE_CONNECT) up = true;
    ASSERT_TRUE(up);
    // Whatever the server answers is read and let go.
    auto service = [&](int waitMs) {
        if (enet_host_service(host, &ev, enet_uint32(waitMs)) > 0 && ev.type == ENET_EVENT_TYPE_RECEIVE)
            enet_packet_destroy(ev.packet);
    };
    auto send = [&](const std::vector<uint8_t>& bytes, int channel = 0) {
        ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, enet_uint8(channel), p) != 0) enet_packet_destroy(p);
        service(1);
    };
    std::vector<uint8_t> hello = NetCodec::Encode(netmsg::ClientMsg{netmsg::Hello{"x", ""}});
    send(hello);
    netmsg::Join join;
    join.name = "r";
    send(NetCodec::Encode(netmsg::ClientMsg{join}));
    // A server message with a forged sender, sent as if it came from the server.
    send(NetCodec::Encode(netmsg::ServerMsg{netmsg::CallIn{NetCall{1, "kickMe", {NetPlayerRef{2}}, 1}}}));
    std::mt19937 rng(7);
    std::vector<uint8_t> valid = NetCodec::Encode(netmsg::ClientMsg{netmsg::Call{1, "DoAct", NetTarget::All(), {1, "x"}}});
    for (int i = 0; i < 300; ++i) {
        std::vector<uint8_t> junk(size_t(1 + rng() % 200));
        for (auto& byte : junk) byte = uint8_t(rng());
        if (i % 3 == 0) junk.assign(valid.begin(), valid.begin() + long(rng() % valid.size()));  // cut short
        if (i % 5 == 0) junk = {0x09, 0x01, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x7f};
        send(junk, int(i % 2));
    }
    send(std::vector<uint8_t>(200 * 1024, 0x09));  // far above the packet bound
    send(valid, 1);  // a call on the streams' channel
    for (int i = 0; i < 50; ++i) service(2);

    b.Rpc(1, "still", NetTarget::All(), {});
    EXPECT_TRUE(Until([&] { return Rec(0).Heard("call still from 2") && Rec(1).Heard("call still from 2"); }));
    EXPECT_FALSE(Rec(0).Heard("call kickMe from 1 {\"actor\":2}"));
    for (auto& line : Rec(0).lines) EXPECT_EQ(line.find("call DoAct"), std::string::npos) << line;
    enet_peer_reset(peer);
    enet_host_destroy(host);
    EXPECT_NE(server->Output().find("dropped a malformed packet"), std::string::npos);
}

namespace {
// Two room servers sharing one lobby through a throw-away Redis.
struct SharedLobby {
    RedisProcess redis;
    std::unique_ptr<RoomServerProcess> one, two;
    SharedLobby() {
        ::setenv("QUORVEX_REDIS", redis.Address().c_str(), 1);
        one = std::make_unique<RoomServerProcess>();
        two = std::make_unique<RoomServerProcess>();
        ::unsetenv("QUORVEX_REDIS");
    }
    bool Running() const { return redis.Running() && one->Running() && two->Running(); }
};

// Polls the clients until `done` or eight seconds have passed.
bool PollUntil(const std::vector<NetClient*>& clients, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
        for (NetClient* c : clients) c->Poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}
} // namespace

TEST(RoomServerRedis, ARoomCreatedOnOneServerIsListedJoinedAndFoundByMapThroughTheOther) {
    SharedLobby lobby;
    ASSERT_TRUE(lobby.Running());
    RoomServerProcess &one = *lobby.one, &two = *lobby.two;
    EnetNetService a(one.Address()), b(two.Address());
    Recorder ra(a), rb(b);
    auto until = [&](const std::function<bool()>& done) { return PollUntil({&a, &b}, done); };
    a.Connect("");
    b.Connect("");
    ASSERT_TRUE(until([&] { return a.IsConnectedAndReady() && b.IsConnectedAndReady(); }));
    b.JoinLobby();
    a.JoinOrCreateRoom("shared", LevelRoom("bridge"));
    ASSERT_TRUE(until([&] { return a.InRoom() && !b.RoomList().empty(); })) << two.Output();
    EXPECT_EQ(b.RoomList()[0].name, "shared");
    EXPECT_EQ(b.RoomList()[0].props.at("map").asString(), "bridge");
    EXPECT_FALSE(b.RoomList()[0].props.count("mapHash"));
    b.JoinRoom("shared");
    ASSERT_TRUE(until([&] { return b.InRoom() && a.Players().size() == 2; })) << two.Output();
    EXPECT_EQ(b.CurrentRoom()->name, "shared");
    b.Rpc(1, "hello", NetTarget::Others(), {});
    EXPECT_TRUE(until([&] { return ra.Heard("call hello from 2"); }));

    // A random join by "map" on the second server is sent to the room the first one holds, and a
    // player on the second server counts the players and rooms of both.
    EnetNetService c(two.Address()), d(two.Address());
    c.Connect("");
    d.Connect("");
    ASSERT_TRUE(until([&] {
        c.Poll();
        d.Poll();
        return c.IsConnectedAndReady() && d.IsConnectedAndReady();
    }));
    c.JoinRandomRoom({{"map", "bridge"}}, 8);
    ASSERT_TRUE(until([&] {
        c.Poll();
        d.Poll();
        return c.InRoom() && a.Players().size() == 3;
    })) << two.Output();
    EXPECT_EQ(c.CurrentRoom()->name, "shared");
    EXPECT_TRUE(until([&] {
        c.Poll();
        d.Poll();
        return d.Counts().playersInRooms == 3 && d.Counts().rooms == 1;
    })) << d.Counts().playersInRooms << " " << d.Counts().rooms;
}

TEST(RoomServerRedis, LobbyClientsOfTwoServersSeeTheSameRoomListAsRoomsComeAndGo) {
    SharedLobby lobby;
    ASSERT_TRUE(lobby.Running());
    RoomServerProcess &one = *lobby.one, &two = *lobby.two;
    // A lobby client and a room maker on each server.
    EnetNetService a(one.Address()), b(two.Address()), east(one.Address()), west(two.Address());
    std::vector<NetClient*> all = {&a, &b, &east, &west};
    auto until = [&](const std::function<bool()>& done) { return PollUntil(all, done); };
    // Each list as names with their player counts, in name order.
    auto listed = [](const NetClient& c) {
        std::map<std::string, int> rooms;
        for (const NetRoomInfo& r : c.RoomList()) rooms[r.name] = r.playerCount;
        return rooms;
    };
    for (NetClient* c : all) c->Connect("");
    ASSERT_TRUE(until([&] {
        return std::all_of(all.begin(), all.end(), [](NetClient* c) { return c->IsConnectedAndReady(); });
    }));
    a.JoinLobby();
    b.JoinLobby();
    east.JoinOrCreateRoom("east", LevelRoom("bridge"));
    west.JoinOrCreateRoom("west", LevelRoom("hills"));
    const std::map<std::string, int> both = {{"east", 1}, {"west", 1}};
    ASSERT_TRUE(until([&] { return listed(a) == both && listed(b) == both; }))
        << a.RoomList().size() << " " << b.RoomList().size() << "\n" << one.Output() << two.Output();
    for (const NetClient* c : {&a, &b}) {
        auto it = std::find_if(c->RoomList().begin(), c->RoomList().end(), [](auto& r) { return r.name == "west"; });
        ASSERT_NE(it, c->RoomList().end());
        EXPECT_EQ(it->props.at("map").asString(), "hills");
        EXPECT_FALSE(it->props.count("mapHash"));  // not a lobby key
    }
    // A room that empties leaves both lists.
    west.LeaveRoom();
    const std::map<std::string, int> eastOnly = {{"east", 1}};
    EXPECT_TRUE(until([&] { return listed(a) == eastOnly && listed(b) == eastOnly; }))
        << a.RoomList().size() << " " << b.RoomList().size();
}
