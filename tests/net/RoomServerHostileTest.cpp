// Peers that try to make the room server hold too much or fill its peer table, against the real
// quorvex-rooms; and the room core filled every way a client can, with every join reply checked.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <enet/enet.h>

#include <algorithm>
#include <cstring>

#include "net/ServerFixture.h"
#include "platform/net/NetCodec.h"
#include "platform/net/RoomServerCore.h"

using namespace qx;
using namespace qx::test;

namespace {

NetProps Big(const std::string& key, size_t bytes) { return {{key, NetValue(std::string(bytes, 'x'))}}; }

// An ENet peer of the test's own, bound to a loopback address of its choice.
struct RawPeer {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool up = false;

    RawPeer(const char* from, int port) {
        EnsureEnet();
        ENetAddress local{};
        enet_address_set_host(&local, from);
        local.port = 0;
        host = enet_host_create(&local, 1, 2, 0, 0);
        ENetAddress to{};
        enet_address_set_host(&to, "127.0.0.1");
        to.port = enet_uint16(port);
        if (host) peer = enet_host_connect(host, &to, 2, 0);
    }
    ~RawPeer() {
        if (peer) enet_peer_reset(peer);
        if (host) enet_host_destroy(host);
    }
    // Serves until connected or the time is up.
    bool Connect(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        ENetEvent ev;
        while (!up && host && std::chrono::steady_clock::now() < end)
            if (enet_host_service(host, &ev, 10) > 0) {
                if (ev.type == ENET_EVENT_TYPE_CONNECT) up = true;
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
                // Refused while the table was full: ask again.
                if (ev.type == ENET_EVENT_TYPE_DISCONNECT) {
                    ENetAddress to = peer->address;
                    peer = enet_host_connect(host, &to, 2, 0);
                }
            }
        return up;
    }
    void Send(const std::vector<uint8_t>& bytes) {
        ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(peer, 0, p) != 0) enet_packet_destroy(p);
        enet_host_flush(host);
    }
    void Serve(int rounds) {
        ENetEvent ev;
        for (int i = 0; i < rounds; ++i)
            if (enet_host_service(host, &ev, 5) > 0 && ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
    }
};

// Connect datagrams as ENet writes them, from `from`, never followed by the rest of a handshake.
void ForgeConnects(const char* from, int port, int count) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &local.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < count; ++i) {
        ENetProtocolHeader header{};
        header.peerID = ENET_HOST_TO_NET_16(uint16_t(int(ENET_PROTOCOL_MAXIMUM_PEER_ID) | int(ENET_PROTOCOL_HEADER_FLAG_SENT_TIME)));
        header.sentTime = ENET_HOST_TO_NET_16(uint16_t(i));
        ENetProtocolConnect c{};
        c.header.command = uint8_t(int(ENET_PROTOCOL_COMMAND_CONNECT) | int(ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE));
        c.header.channelID = 0xFF;
        c.header.reliableSequenceNumber = ENET_HOST_TO_NET_16(1);
        c.outgoingPeerID = ENET_HOST_TO_NET_16(0);
        c.incomingSessionID = 0xFF;
        c.outgoingSessionID = 0xFF;
        c.mtu = ENET_HOST_TO_NET_32(1392);
        c.windowSize = ENET_HOST_TO_NET_32(32768);
        c.channelCount = ENET_HOST_TO_NET_32(2);
        c.packetThrottleInterval = ENET_HOST_TO_NET_32(5000);
        c.packetThrottleAcceleration = ENET_HOST_TO_NET_32(2);
        c.packetThrottleDeceleration = ENET_HOST_TO_NET_32(2);
        c.connectID = ENET_HOST_TO_NET_32(uint32_t(0x5EED0000 + i));
        uint8_t datagram[sizeof header + sizeof c];
        std::memcpy(datagram, &header, sizeof header);
        std::memcpy(datagram + sizeof header, &c, sizeof c);
        ::sendto(fd, datagram, sizeof datagram, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        if (i % 200 == 199) std::this_thread::sleep_for(std::chrono::milliseconds(2));  // no loss in our own buffers
    }
    ::close(fd);
}

struct HandshakeFixture : ServerFixture {
    std::vector<std::string> ServerArgs() const override { return {"--handshake-ms", "1000"}; }
};
struct MemoryFixture : ServerFixture {
    std::vector<std::string> ServerArgs() const override { return {"--address-memory-kb", "64"}; }
};

} // namespace

TEST_F(ServerFixture, PropertyFloodsAreRefusedVisiblyAndLateJoinersStillGetIn) {
    EnetNetService& a = InRoom("a", "r");
    // Seventeen room properties of 4,000 bytes, each message within every per-message limit.
    for (int i = 0; i < 17; ++i) a.SetRoomProperties(Big("k" + std::to_string(i), 4000));
    // A player's own table is bounded too.
    for (int i = 0; i < 4; ++i) a.SetPlayerProperties(Big("p" + std::to_string(i), 4000));

    // The joiner gets its reply, and what it is told matches what the setter holds: the server
    // handed back what it refused, so the setter's copy matches the server's again.
    EnetNetService& b = InRoom("b", "r");
    ASSERT_TRUE(b.InRoom());
    ASSERT_TRUE(Until([&] { return a.Players().size() == 2; }));
    const size_t kept = b.CurrentRoom()->props.size();
    EXPECT_GE(kept, 3u);
    EXPECT_LT(kept, 17u);
    EXPECT_TRUE(Until([&] { return a.CurrentRoom()->props == b.CurrentRoom()->props; }));
    EXPECT_TRUE(Until([&] {
        const auto& others = b.Players();
        auto it = std::find_if(others.begin(), others.end(), [&](auto& p) { return p.actor == a.LocalPlayer().actor; });
        return it != others.end() && it->props == a.LocalPlayer().props && a.LocalPlayer().props.size() < 4;
    }));
    EXPECT_NE(server->Output().find("over the room's size"), std::string::npos);
}

TEST_F(HandshakeFixture, AForgedConnectFloodLocksNobodyOut) {
    ForgeConnects("127.0.0.2", server->Port(), 4500);
    // Another address gets in at once: the flood holds only its own address's share of the table.
    EnetNetService& real = InRoom("real", "r");
    EXPECT_TRUE(real.InRoom());
    // And the flooding address itself once its half-open peers are let go.
    RawPeer late("127.0.0.2", server->Port());
    EXPECT_TRUE(late.Connect(15));
    EXPECT_NE(server->Output().find("never finished their handshake"), std::string::npos);
}

TEST_F(ServerFixture, OversizedPacketsAreLogged) {
    RawPeer peer("127.0.0.1", server->Port());
    ASSERT_TRUE(peer.Connect(5));
    // Past even what a map transfer may take.
    const size_t size = NetCodec::kMaxTransferPacket + 8 * 1024;
    peer.Send(std::vector<uint8_t>(size, 0x07));
    peer.Serve(100);
    EXPECT_TRUE(Until([&] {
        return server->Output().find("refused an oversized packet of " + std::to_string(size) + " bytes") != std::string::npos;
    }));
}

TEST_F(MemoryFixture, OneAddressHoldsBoundedMemory) {
    // Each of these players holds about 7 KB, in a room of its own; 64 KB is all their one address may hold.
    for (int i = 0; i < 12; ++i) {
        EnetNetService& c = Add("m" + std::to_string(i));
        c.SetPlayerProperties(Big("skin", 3500), false);
        c.SetPlayerProperties(Big("skin2", 3500), false);
        c.Connect("");
        Until([&] { return c.IsConnectedAndReady(); });
        c.JoinOrCreateRoom("mem" + std::to_string(i), LevelRoom("mem"));
        Until([&] { return c.InRoom() || !c.IsConnected(); });
    }
    size_t inRoom = 0;
    ASSERT_TRUE(Until([&] {
        inRoom = 0;
        for (auto& c : clients) inRoom += c->InRoom() ? 1 : 0;
        return inRoom < 12 && server->Output().find("its address holds") != std::string::npos;
    }));
    // The first ones stay: only the newest peers of the address are let go.
    EXPECT_GE(inRoom, 5u);
    EXPECT_TRUE(clients.front()->InRoom());
}

// Every way a room grows, each to its limit: every join reply (and every other message) still fits.
TEST(RoomServerCoreBudget, EveryReplyFitsOnePacketHoweverTheRoomIsFilled) {
    size_t largest = 0;
    std::vector<std::pair<RoomServerCore::ClientId, netmsg::ServerMsg>> sent;
    RoomServerCore core([&](RoomServerCore::ClientId id, const netmsg::ServerMsg& m) {
        largest = std::max(largest, NetCodec::Encode(m).size());
        sent.emplace_back(id, m);
    });
    double now = 0;
    auto handle = [&](RoomServerCore::ClientId id, netmsg::ClientMsg m) {
        now += 1.0;  // past every rate limit
        core.Handle(id, m, now);
    };
    netmsg::Join join;
    join.mode = netmsg::JoinMode::JoinOrCreate;
    join.name = "full";
    join.options.maxPlayers = 0;
    const RoomServerCore::ClientId players = 64;
    for (RoomServerCore::ClientId id = 1; id <= players; ++id) {
        core.Connected(id);
        handle(id, netmsg::Hello{std::string(80, 'n'), ""});
        join.playerProps = Big("skin", 4000);
        handle(id, join);
        auto reply = std::find_if(sent.rbegin(), sent.rend(), [&](auto& m) { return m.first == id; });
        const auto* joined = reply == sent.rend() ? nullptr : std::get_if<netmsg::Joined>(&reply->second);
        if (!joined) continue;
        const int actor = joined->yourActor;
        // Tables, objects and a scene, each message at its own limits.
        for (int k = 0; k < 8; ++k) {
            handle(id, netmsg::SetRoomProps{Big("r" + std::to_string(id) + "_" + std::to_string(k), 4000)});
            handle(id, netmsg::SetPlayerProps{Big("p" + std::to_string(k), 4000)});
            NetObject o;
            o.viewId = actor * kViewsPerActor + k + 1;
            o.prefab = std::string(128, 'o');
            o.data = {NetValue(std::string(4000, 'd'))};
            handle(id, netmsg::Spawn{o});
        }
        if (id == 1) handle(id, netmsg::LoadScene{NetValue(std::string(4000, 's'))});
    }
    EXPECT_LE(largest, NetCodec::kMaxPacket);
    // The room took what fit, and joiners were told when no more did.
    size_t joined = 0, refusedJoins = 0;
    for (auto& [id, m] : sent) {
        if (std::holds_alternative<netmsg::Joined>(m)) ++joined;
        if (std::holds_alternative<netmsg::JoinFailed>(m)) ++refusedJoins;
    }
    EXPECT_GE(joined, 2u);
    EXPECT_EQ(joined + refusedJoins, size_t(players));
    for (auto& [id, m] : sent)
        if (auto* f = std::get_if<netmsg::JoinFailed>(&m)) {
            EXPECT_EQ(f->error, NetJoinError::RoomFull);
        }
    EXPECT_GT(core.RefusedCount(), 0u);
}

// A room core that keeps what it sends, with greeted clients; `Into` joins (or makes) a room by name.
struct RecordingCore {
    std::vector<std::pair<RoomServerCore::ClientId, netmsg::ServerMsg>> sent;
    RoomServerCore core{[this](RoomServerCore::ClientId id, const netmsg::ServerMsg& m) { sent.emplace_back(id, m); }};
    double now = 0;

    explicit RecordingCore(std::initializer_list<RoomServerCore::ClientId> ids) {
        for (RoomServerCore::ClientId id : ids) {
            core.Connected(id);
            core.Handle(id, netmsg::Hello{std::string("p").append(std::to_string(id)), ""}, now);
        }
    }
    static netmsg::Join Room(const std::string& name) {
        netmsg::Join join;
        join.mode = netmsg::JoinMode::JoinOrCreate;
        join.name = name;
        return join;
    }
    // Each message a second after the last: past every rate limit.
    void Handle(RoomServerCore::ClientId id, const netmsg::ClientMsg& m) { core.Handle(id, m, now += 1.0); }
};

// The one call allowed past the ordinary value budget reaches one player in the five chunks the lobby
// cuts a map into, and in no other shape.
TEST(RoomServerCoreBudget, AMapTransferGoesToOnePlayerInFiveChunksOnly) {
    RecordingCore r{1, 2};
    r.Handle(1, RecordingCore::Room("t"));
    r.Handle(2, RecordingCore::Room("t"));
    const std::string chunk(32000, 'M');
    const NetArgs five(5, NetValue(chunk));
    NetArgs over = five;
    over[2] = NetValue(chunk + "M");
    NetArgs notText = five;
    notText[4] = NetValue(5);
    struct Case {
        const char* what;
        NetTarget target;
        NetArgs args;
        bool delivered;
    } cases[] = {
        {"five chunks to one player", NetTarget::Player(2), five, true},
        {"five empty chunks", NetTarget::Player(2), NetArgs(5, NetValue(std::string())), true},
        {"to everybody", NetTarget::All(), five, false},
        {"four chunks", NetTarget::Player(2), NetArgs(4, NetValue(chunk)), false},
        {"a chunk over its size", NetTarget::Player(2), over, false},
        {"a chunk that is no text", NetTarget::Player(2), notText, false},
    };
    for (const auto& c : cases) {
        r.sent.clear();
        const uint64_t refused = r.core.RefusedCount();
        r.Handle(1, netmsg::Call{1, "getMessage", c.target, c.args});
        const bool delivered = std::any_of(r.sent.begin(), r.sent.end(), [](auto& m) {
            return m.first == 2 && std::holds_alternative<netmsg::CallIn>(m.second);
        });
        EXPECT_EQ(delivered, c.delivered) << c.what;
        EXPECT_EQ(r.core.RefusedCount() > refused, !c.delivered) << c.what;
    }
}

// Only the master opens, closes, shows or hides its room; the lobby hears of it as the list changes.
TEST(RoomServerCoreFlags, TheMasterHidesClosesAndShowsItsRoomAgain) {
    RecordingCore r{1, 2, 3};
    r.Handle(1, RecordingCore::Room("f"));
    r.Handle(2, RecordingCore::Room("f"));
    r.Handle(3, netmsg::JoinLobby{});
    auto listed = [&] { return r.core.ListedRooms().size(); };
    struct Step {
        RoomServerCore::ClientId from;
        bool isOpen, isVisible;
        size_t listed;
        const char* lobbyHears;  // "removed", "listed" or "" for nothing
    } steps[] = {
        {2, false, false, 1, ""},        // not the master: refused
        {1, true, false, 0, "removed"},  // hidden when the game starts
        {1, false, false, 0, ""},        // closed while hidden: nobody outside hears
        {1, false, true, 1, "listed"},   // shown again, closed
        {1, true, true, 1, "listed"},
    };
    for (const auto& s : steps) {
        r.sent.clear();
        r.Handle(s.from, netmsg::SetRoomFlags{s.isOpen, s.isVisible});
        EXPECT_EQ(listed(), s.listed) << s.from << " " << s.isOpen << s.isVisible;
        std::string heard;
        for (auto& [id, m] : r.sent)
            if (auto* list = std::get_if<netmsg::RoomList>(&m); list && id == 3 && !list->rooms.empty())
                heard = list->rooms.front().removed ? "removed" : "listed";
        EXPECT_EQ(heard, s.lobbyHears) << s.from << " " << s.isOpen << s.isVisible;
    }
    // A closed room turns a joiner away.
    r.Handle(1, netmsg::SetRoomFlags{false, true});
    r.Handle(3, netmsg::LeaveLobby{});
    r.sent.clear();
    r.Handle(3, RecordingCore::Room("f"));
    ASSERT_FALSE(r.sent.empty());
    const auto* failed = std::get_if<netmsg::JoinFailed>(&r.sent.back().second);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->error, NetJoinError::RoomClosed);
}

TEST_F(ServerFixture, EveryConnectionIsToldNeverToThrottleItsStreamsAway) {
    RawPeer p("127.0.0.1", server->Port());
    ASSERT_TRUE(p.Connect(30));
    // The server's throttle settings follow the handshake; until they come, ENet's own would drop
    // unreliable packets whenever the round trip rises.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (p.peer->packetThrottleDeceleration != 0 && std::chrono::steady_clock::now() < end) p.Serve(1);
    EXPECT_EQ(p.peer->packetThrottleDeceleration, 0u);
    EXPECT_EQ(p.peer->packetThrottle, enet_uint32(ENET_PEER_PACKET_THROTTLE_SCALE));
}
