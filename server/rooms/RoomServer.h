#pragma once
#include <atomic>
#include <memory>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/RoomServerCore.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;
typedef struct _ENetPacket ENetPacket;
typedef struct _ENetEvent ENetEvent;

namespace qx {

class RedisDirectory;

struct RoomServerOptions {
    std::string bind = "127.0.0.1";
    int port = 5055;
    std::string region = "local";
    int maxClients = 4000;
    int peerTimeoutMs = 10000;  // a client silent this long is dropped
    int peersPerAddress = 32;   // connections (half-open ones too) one address may hold
    int handshakeMs = 3000;     // a connection not through its handshake by then is dropped
    size_t addressMemoryBytes = size_t(2) << 20;  // what one address's connections may hold here
    RoomLimits limits;
    std::string redis;          // host:port of the Redis that shares the lobby; empty: this server alone
    std::string publicAddress;  // how other servers send clients here (default bind:port)
};

// The room server's network side: ENet peers in, the room core's messages out. A packet that is too
// large or does not decode is dropped, counted and logged; the room of its sender goes on. Forged
// connects cannot fill the peer table: an address holds a few peers at most, and a peer that never
// finishes its handshake is let go within seconds.
class RoomServer {
public:
    explicit RoomServer(RoomServerOptions options);
    ~RoomServer();
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    bool Start();  // false when the port cannot be bound
    // Serves until Stop() (from a signal handler too).
    void Run();
    void Stop() { stopping = true; }
    // One round of network work, waiting up to `waitMs` for the first event.
    void ServiceOnce(int waitMs);
    static constexpr int kReceivePasses = 4;
    static constexpr int kBusyPassEvents = 64;

    int Port() const { return options.port; }
    RoomServerCore& Core() { return core; }
    uint64_t DroppedPackets() const { return dropped; }

    // A datagram as it arrives, before ENet handles it: announced packets over the limit are logged.
    void Inspect(const uint8_t* data, size_t size, uint32_t host, uint16_t port);

private:
    void Deliver(RoomServerCore::ClientId id, const netmsg::ServerMsg& msg);
    // A room's message: encoded once, one packet shared by every recipient.
    void DeliverMany(const std::vector<RoomServerCore::ClientId>& ids, const netmsg::ServerMsg& msg);
    // Drops stalled handshakes and the newest peers of an address that holds too much.
    void Sweep(double now);
    void Drop(ENetPeer* peer, const std::string& why);
    double Now() const;
    std::string AddressText(uint32_t host, uint16_t port) const;

    RoomServerOptions options;
    RoomServerCore core;
    ENetHost* host = nullptr;
    std::unordered_map<RoomServerCore::ClientId, ENetPeer*> peers;
    // What the room core sent during a pass, handed to ENet together once the pass is over.
    struct Outgoing {
        ENetPacket* packet;
        uint8_t channel;
        size_t from, count;  // recipients in `outgoingTo`
    };
    std::vector<Outgoing> outgoing;
    std::vector<RoomServerCore::ClientId> outgoingTo;
    void Queue(ENetPacket* packet, bool unreliable, const RoomServerCore::ClientId* ids, size_t count);
    void SendQueued();
    void HandleEvent(ENetEvent& ev);
    RoomServerCore::ClientId nextId = 1;
    std::atomic<bool> stopping{false};
    uint64_t dropped = 0;
    double lastTick = 0;
    double lastDropLog = -1e9;
    uint64_t oversized = 0;
    double lastOversizeLog = -1e9;
    double lastSweep = 0;
    std::vector<double> halfOpenSince;  // by peer slot; negative when the slot is not half-open
    std::vector<uint32_t> halfOpenId;   // the connect id seen then, so a reused slot starts over
    std::unique_ptr<RedisDirectory> directory;
    double lastShare = 0;
};

} // namespace qx
