#include "RoomServer.h"

#include <chrono>
#include <cstdio>

#include <enet/enet.h>

#include "platform/net/EnetLink.h"
#include "platform/net/NetCodec.h"
#include "RedisDirectory.h"

namespace qx {

namespace {
void Say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
} // namespace

RoomServer::RoomServer(RoomServerOptions o)
    : options(std::move(o)),
      core([this](RoomServerCore::ClientId id, const netmsg::ServerMsg& m) { Deliver(id, m); }, options.limits,
           options.region) {
    core.SetLog(Say);
    core.SetRoomNamePrefix(options.region + "-" + std::to_string(options.port) + "-");
}

RoomServer::~RoomServer() {
    if (host) enet_host_destroy(host);
}

double RoomServer::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool RoomServer::Start() {
    EnsureEnet();
    ENetAddress addr{};
    if (enet_address_set_host(&addr, options.bind.c_str()) != 0) return false;
    addr.port = enet_uint16(options.port);
    host = enet_host_create(&addr, size_t(options.maxClients), 2, 0, 0);
    if (!host) return false;
    // ENet itself refuses larger packets before they are assembled.
    host->maximumPacketSize = NetCodec::kMaxPacket;
    host->maximumWaitingData = 4 * NetCodec::kMaxPacket;
    if (!options.redis.empty()) {
        std::string self = options.publicAddress.empty() ? options.bind + ":" + std::to_string(options.port)
                                                         : options.publicAddress;
        directory = std::make_unique<RedisDirectory>(options.redis, self);
        core.SetRemoteRooms({[this] { return directory->Remote(); },
                             [this](const std::string& room) { return directory->Locate(room); }});
    }
    return true;
}

void RoomServer::Deliver(RoomServerCore::ClientId id, const netmsg::ServerMsg& msg) {
    auto it = peers.find(id);
    if (it == peers.end()) return;
    std::vector<uint8_t> bytes = NetCodec::Encode(msg);
    bool unreliable = netmsg::IsUnreliable(msg);
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(it->second, unreliable ? 1 : 0, p) != 0) enet_packet_destroy(p);
}

void RoomServer::ServiceOnce(int waitMs) {
    ENetEvent ev;
    int got = enet_host_service(host, &ev, enet_uint32(waitMs));
    while (got > 0) {
        double now = Now();
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            RoomServerCore::ClientId id = nextId++;
            ev.peer->data = reinterpret_cast<void*>(uintptr_t(id));
            enet_peer_timeout(ev.peer, 0, enet_uint32(options.peerTimeoutMs / 2), enet_uint32(options.peerTimeoutMs));
            peers[id] = ev.peer;
            core.Connected(id);
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE: {
            auto id = RoomServerCore::ClientId(reinterpret_cast<uintptr_t>(ev.peer->data));
            auto msg = NetCodec::DecodeClient(ev.packet->data, ev.packet->dataLength);
            // Streams ride the unreliable channel only; anything else there is out of place.
            bool channelOk = msg && (ev.channelID == 1) == netmsg::IsUnreliable(*msg);
            enet_packet_destroy(ev.packet);
            if (!msg || !channelOk || !peers.count(id)) {
                ++dropped;
                if (now - lastDropLog >= 1.0) {
                    lastDropLog = now;
                    Say("dropped a malformed packet from client " + std::to_string(id) + " (" +
                        std::to_string(dropped) + " so far)");
                }
                break;
            }
            core.Handle(id, *msg, now);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            auto id = RoomServerCore::ClientId(reinterpret_cast<uintptr_t>(ev.peer->data));
            peers.erase(id);
            core.Disconnected(id);
            ev.peer->data = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_NONE: break;
        }
        got = enet_host_check_events(host, &ev);
    }
    double now = Now();
    if (now - lastTick >= 0.1) {
        lastTick = now;
        core.Tick(now);
    }
    if (directory && now - lastShare >= 0.5) {
        lastShare = now;
        directory->Publish(core.ListedRooms());
        if (directory->Refresh()) core.RemoteRoomsChanged();
    }
    enet_host_flush(host);
}

void RoomServer::Run() {
    while (!stopping) ServiceOnce(5);
    for (auto& [id, peer] : peers) enet_peer_disconnect_now(peer, 1);
    enet_host_flush(host);
}

} // namespace qx
