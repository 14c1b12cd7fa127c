/*
 * Moves messages between ENet peers and the room core. A round of ServiceOnce receives datagrams,
 * turns ENet events into calls on the core, does the timed work and only then sends: what the core
 * says on the way is encoded at once but waits in `outgoing` until SendQueued. A client is known
 * by a number kept both in its peer's `data` and as the key in `peers`; connecting sets the two
 * together, and a disconnect or Drop clears them together. Start has to succeed before any round,
 * since the rounds use the host and the per-slot tables it makes.
 */
#include "RoomServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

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

// ENet's callback carries no context of its own: the servers of this process by their hosts.
std::mutex serversMutex;
// Start, the destructor and Intercept touch this map only while holding `serversMutex`; a new user
// of it has to do the same.
std::unordered_map<ENetHost*, RoomServer*>& Servers() {
    static std::unordered_map<ENetHost*, RoomServer*> map;
    return map;
}

int ENET_CALLBACK Intercept(ENetHost* host, ENetEvent*) {
    RoomServer* server = nullptr;
    {
        // The lock covers the lookup alone, so the parsing and logging in Inspect do not hold up
        // another server's callback.
        std::lock_guard lock(serversMutex);
        auto it = Servers().find(host);
        if (it != Servers().end()) server = it->second;
    }
    if (server) server->Inspect(host->receivedData, host->receivedDataLength, host->receivedAddress.host,
                                host->receivedAddress.port);
    return 0;  // ENet handles the datagram as usual
}

// In these states the connect event has not been handed out yet, so such a peer has no client id
// and no entry in `peers`.
bool HalfOpen(const ENetPeer& p) {
    return p.state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || p.state == ENET_PEER_STATE_CONNECTION_PENDING ||
           p.state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}
} // namespace

// `options` is declared before `core` in the class, so it is already filled when the core is built
// from its limits and region.
RoomServer::RoomServer(RoomServerOptions o)
    : options(std::move(o)),
      core([this](RoomServerCore::ClientId id, const netmsg::ServerMsg& m) { Deliver(id, m); }, options.limits,
           options.region) {
    core.SetLog(Say);
    core.SetSendMany([this](const std::vector<RoomServerCore::ClientId>& ids, const netmsg::ServerMsg& m) {
        DeliverMany(ids, m);
    });
    // With the default options the prefix is "local-5055-".
    core.SetRoomNamePrefix(options.region + "-" + std::to_string(options.port) + "-");
}

// A packet still in `outgoing` has not been given to a peer, so it is freed here; ENet frees those
// it took along with the host. The host leaves the map before it is destroyed, so Intercept cannot
// find a server that is going away. After a failed Start there may be no host at all.
RoomServer::~RoomServer() {
    for (const Outgoing& o : outgoing)
        if (o.packet->referenceCount == 0) enet_packet_destroy(o.packet);
    if (!host) return;
    {
        std::lock_guard lock(serversMutex);
        Servers().erase(host);
    }
    enet_host_destroy(host);
}

std::string RoomServer::AddressText(uint32_t h, uint16_t port) const {
    char text[64];
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&h);  // network order
    std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", b[0], b[1], b[2], b[3], unsigned(port));
    return text;
}

// Walks the commands packed into one datagram without changing anything; it only counts and logs.
// Each read is preceded by a check that the whole command lies within `size`, and the structs are
// copied out because `data + at` may not be aligned for them.
void RoomServer::Inspect(const uint8_t* data, size_t size, uint32_t fromHost, uint16_t fromPort) {
    if (size < 2) return;
    uint16_t peerId = 0;
    std::memcpy(&peerId, data, 2);
    peerId = ENET_NET_TO_HOST_16(peerId);
    if (peerId & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return;
    // The first two bytes hold the peer id together with flag bits. The sent time follows only
    // when its flag is set, so the commands start at byte 4 or at byte 2.
    size_t at = (peerId & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : 2;
    while (at + sizeof(ENetProtocolCommandHeader) <= size) {
        ENetProtocolCommandHeader header;
        std::memcpy(&header, data + at, sizeof header);
        const uint8_t command = header.command & ENET_PROTOCOL_COMMAND_MASK;
        const size_t commandSize = enet_protocol_command_size(command);
        // A size of zero marks a command ENet does not know. Stopping there also guarantees that
        // `at` grows on every turn, so the loop ends.
        if (commandSize == 0 || at + commandSize > size) return;
        size_t payload = 0;
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            ENetProtocolSendFragment f;
            std::memcpy(&f, data + at, sizeof f);
            payload = ENET_NET_TO_HOST_16(f.dataLength);
            const uint32_t total = ENET_NET_TO_HOST_32(f.totalLength);
            // Every fragment announces the whole; the first one is counted.
            if (total > NetCodec::kMaxTransferPacket && ENET_NET_TO_HOST_32(f.fragmentNumber) == 0) {
                ++oversized;
                const double now = Now();
                // At most one line a second, however many arrive; the running count in it covers
                // those not logged.
                if (now - lastOversizeLog >= 1.0) {
                    lastOversizeLog = now;
                    Say("refused an oversized packet of " + std::to_string(total) + " bytes from " +
                        AddressText(fromHost, fromPort) + " (limit " + std::to_string(NetCodec::kMaxTransferPacket) + ", " +
                        std::to_string(oversized) + " so far)");
                }
            }
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) {
            ENetProtocolSendReliable r;
            std::memcpy(&r, data + at, sizeof r);
            payload = ENET_NET_TO_HOST_16(r.dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) {
            ENetProtocolSendUnreliable u;
            std::memcpy(&u, data + at, sizeof u);
            payload = ENET_NET_TO_HOST_16(u.dataLength);
        } else if (command == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) {
            ENetProtocolSendUnsequenced u;
            std::memcpy(&u, data + at, sizeof u);
            payload = ENET_NET_TO_HOST_16(u.dataLength);
        }
        // The payload follows its command directly. A fragment command of 24 bytes at offset 4
        // with 500 bytes of data puts the next command at 528. A length that runs past the
        // datagram simply ends the loop.
        at += commandSize + payload;
    }
}

// Seconds on a clock that never goes back, so the intervals measured with it survive a change of
// the system time. The value itself is not a time of day.
double RoomServer::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool RoomServer::Start() {
    EnsureEnet();
    ENetAddress addr{};
    if (enet_address_set_host(&addr, options.bind.c_str()) != 0) return false;
    addr.port = enet_uint16(options.port);
    // Two channels, matching the 0 and 1 that Queue picks: reliable messages on 0, unreliable ones
    // on 1. The zeros leave the bandwidth unlimited in both directions.
    host = enet_host_create(&addr, size_t(options.maxClients), 2, 0, 0);
    if (!host) return false;
    // ENet itself refuses larger packets before they are assembled; Inspect logs them.
    host->maximumPacketSize = NetCodec::kMaxTransferPacket;
    host->maximumWaitingData = 2 * NetCodec::kMaxTransferPacket;
    host->duplicatePeers = size_t(std::max(1, options.peersPerAddress));
    host->intercept = Intercept;
    {
        std::lock_guard lock(serversMutex);
        Servers()[host] = this;
    }
    // One entry per peer slot, indexed like `host->peers`; Sweep relies on the sizes being equal.
    halfOpenSince.assign(host->peerCount, -1);
    halfOpenId.assign(host->peerCount, 0);
    if (!options.redis.empty()) {
        std::string self = options.publicAddress.empty() ? options.bind + ":" + std::to_string(options.port)
                                                         : options.publicAddress;
        directory = std::make_unique<RedisDirectory>(options.redis, self);
        core.SetRemoteRooms({[this] { return directory->Remote(); },
                             [this](const std::string& room) { return directory->Locate(room); }});
    }
    return true;
}

// Queues a message for one client. A client already gone is noticed before the work of encoding;
// one that leaves later is skipped in SendQueued. A message over its limit is dropped whole and
// logged.
void RoomServer::Deliver(RoomServerCore::ClientId id, const netmsg::ServerMsg& msg) {
    auto it = peers.find(id);
    if (it == peers.end()) return;
    std::vector<uint8_t> bytes = NetCodec::Encode(msg);
    if (bytes.size() > NetCodec::LimitOf(msg)) {
        // The room's budgets keep every reply within the limit; one that is not is a fault to see.
        Say("not sent: a message of kind " + std::to_string(msg.index()) + " and " + std::to_string(bytes.size()) +
            " bytes to client " + std::to_string(id) + " is over the packet limit");
        return;
    }
    bool unreliable = netmsg::IsUnreliable(msg);
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE);
    Queue(p, unreliable, &id, 1);
}

// Departed recipients are not filtered here but in SendQueued. An empty list is harmless: its
// packet gets no reference and is freed there.
void RoomServer::DeliverMany(const std::vector<RoomServerCore::ClientId>& ids, const netmsg::ServerMsg& msg) {
    std::vector<uint8_t> bytes = NetCodec::Encode(msg);
    if (bytes.size() > NetCodec::LimitOf(msg)) {
        Say("not sent: a message of kind " + std::to_string(msg.index()) + " and " + std::to_string(bytes.size()) +
            " bytes to " + std::to_string(ids.size()) + " clients is over the packet limit");
        return;
    }
    const bool unreliable = netmsg::IsUnreliable(msg);
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE);
    Queue(p, unreliable, ids.data(), ids.size());
}

// Takes over the packet until SendQueued or the destructor. Recipients of all packets share one
// array: a packet for clients 7 and 9 takes from 0, count 2, and the next one starts at 2. Ids are
// stored instead of peer pointers because a client may leave before the sending.
void RoomServer::Queue(ENetPacket* packet, bool unreliable, const RoomServerCore::ClientId* ids, size_t count) {
    outgoing.push_back({packet, uint8_t(unreliable ? 1 : 0), outgoingTo.size(), count});
    outgoingTo.insert(outgoingTo.end(), ids, ids + count);
}

void RoomServer::SendQueued() {
    for (const Outgoing& o : outgoing) {
        for (size_t i = o.from; i < o.from + o.count; ++i)
            if (auto it = peers.find(outgoingTo[i]); it != peers.end()) enet_peer_send(it->second, o.channel, o.packet);
        // Each queued send holds a reference; a packet nobody took (its peers gone) is ours to free.
        if (o.packet->referenceCount == 0) enet_packet_destroy(o.packet);
    }
    outgoing.clear();
    outgoingTo.clear();
}

void RoomServer::HandleEvent(ENetEvent& ev) {
    double now = Now();
    switch (ev.type) {
    case ENET_EVENT_TYPE_CONNECT: {
        // Ids start at 1 and grow, so a null `data` means no client, and the higher of two ids is
        // the later connection. Sweep and Drop rely on this.
        RoomServerCore::ClientId id = nextId++;
        ev.peer->data = reinterpret_cast<void*>(uintptr_t(id));
        // ENet's throttle never slows down here, at either end: it took a rising round trip on a busy
        // server for congestion and dropped a share of the heroes' streams, which the others then miss.
        enet_peer_throttle_configure(ev.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION,
                                     0);
        // The 0 keeps ENet's default retry limit. With 10000 ms configured, a peer that leaves
        // reliable data unacknowledged can be given up after 5 seconds and is given up after 10 at
        // the latest.
        enet_peer_timeout(ev.peer, 0, enet_uint32(options.peerTimeoutMs / 2), enet_uint32(options.peerTimeoutMs));
        // The peer is entered before the core hears of the client, as Deliver would discard
        // anything the core sends from within Connected.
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
        // Three cases count as dropped: bytes that do not decode, a message on the wrong channel,
        // and a peer without a live client. The packet has been freed by then on every path.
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
        // Removed first, so that Deliver ignores what the core may still address to this client
        // while it handles the departure.
        peers.erase(id);
        core.Disconnected(id);
        ev.peer->data = nullptr;
        break;
    }
    case ENET_EVENT_TYPE_NONE: break;
    }
}

void RoomServer::ServiceOnce(int waitMs) {
    ENetEvent ev;
    // While packets keep coming, several receive passes before anything goes out: the answers to all
    // of them leave in one flush, a datagram per peer carrying several messages instead of one each.
    // ENet sends at the start of each pass, but what the rooms sent waits in `outgoing` until the end.
    // A quiet pass ends the round: each pass walks every peer slot.
    for (int pass = 0; pass < kReceivePasses; ++pass) {
        int got = enet_host_service(host, &ev, enet_uint32(pass == 0 ? waitMs : 0));
        int events = 0;
        // ENet hands out one event per call; the further calls drain those already received
        // without reading the socket again. A negative result, ENet's error, ends the loop like an
        // empty one.
        for (; got > 0; got = enet_host_check_events(host, &ev), ++events) HandleEvent(ev);
        // A pass with 70 events leads to another one, a pass with 12 does not, and after four
        // passes the round goes on regardless, so the ticks and the sending are not starved.
        if (events < kBusyPassEvents) break;
    }
    double now = Now();
    if (now - lastSweep >= 0.1) {
        lastSweep = now;
        Sweep(now);
    }
    if (now - lastTick >= 0.1) {
        lastTick = now;
        core.Tick(now);
    }
    if (directory && now - lastShare >= 0.5) {
        lastShare = now;
        directory->Publish(core.ListedRooms());
        if (directory->Refresh()) core.RemoteRoomsChanged();
    }
    // Comes after the sweep, the tick and the directory, so messages from all of them leave with
    // this flush.
    SendQueued();
    enet_host_flush(host);
}

// ENet raises no disconnect event for enet_peer_disconnect_now, so the bookkeeping of that event
// is done here. Clearing `data` keeps the old id from being used again.
void RoomServer::Drop(ENetPeer* peer, const std::string& why) {
    Say("dropped " + AddressText(peer->address.host, peer->address.port) + ": " + why);
    if (peer->data) {
        auto id = RoomServerCore::ClientId(reinterpret_cast<uintptr_t>(peer->data));
        peers.erase(id);
        core.Disconnected(id);
        peer->data = nullptr;
    }
    enet_peer_disconnect_now(peer, 2);
}

void RoomServer::Sweep(double now) {
    const double handshake = options.handshakeMs / 1000.0;
    size_t stalled = 0;
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer& p = host->peers[i];
        if (!HalfOpen(p)) {
            halfOpenSince[i] = -1;
            continue;
        }
        // A different connect id means another connection took the slot between two sweeps; its
        // time starts anew instead of inheriting the age of the one before.
        if (halfOpenSince[i] < 0 || halfOpenId[i] != p.connectID) {
            halfOpenSince[i] = now;
            halfOpenId[i] = p.connectID;
        } else if (now - halfOpenSince[i] >= handshake) {
            // Never answered: a forged or lost connect. Let the slot go without a word to the sender.
            enet_peer_reset(&p);
            halfOpenSince[i] = -1;
            ++stalled;
        }
    }
    if (stalled > 0) Say("let go of " + std::to_string(stalled) + " connections that never finished their handshake");

    // What each address holds: packets ENet keeps for its peers and the tables the rooms keep.
    struct Held {
        size_t bytes = 0;
        ENetPeer* newest = nullptr;
    };
    std::unordered_map<uint32_t, Held> byAddress;
    for (auto& [id, peer] : peers) {
        Held& h = byAddress[peer->address.host];
        // Adds what ENet has received for the peer and not yet handed out to what the core reports
        // for the client.
        h.bytes += peer->totalWaitingData + core.HeldBytes(id);
        if (!h.newest || reinterpret_cast<uintptr_t>(peer->data) > reinterpret_cast<uintptr_t>(h.newest->data))
            h.newest = peer;
    }
    // At most one connection per address goes in a sweep, the one with the highest id; the next
    // sweep measures again. With 2 MiB allowed, connections holding 1.5 and 0.8 MiB cost the later
    // one its place. Drop erases from `peers`, which is why this loop runs over `byAddress`.
    for (auto& [address, h] : byAddress)
        if (h.bytes > options.addressMemoryBytes)
            Drop(h.newest, "its address holds " + std::to_string(h.bytes) + " bytes, over the " +
                               std::to_string(options.addressMemoryBytes) + " allowed");
}

void RoomServer::Run() {
    while (!stopping) ServiceOnce(5);
    SendQueued();
    // The 1 reaches the client as the data of its disconnect event, and tells a stopping server
    // from a Drop, which sends 2.
    for (auto& [id, peer] : peers) enet_peer_disconnect_now(peer, 1);
    enet_host_flush(host);
}

} // namespace qx
