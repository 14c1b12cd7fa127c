#pragma once
#include <atomic>
#include <memory>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/net/RoomServerCore.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace qx {

class RedisDirectory;

struct RoomServerOptions {
    std::string bind = "127.0.0.1";
    int port = 5055;
    std::string region = "local";
    int maxClients = 4000;
    int peerTimeoutMs = 10000;  // a client silent this long is dropped
    RoomLimits limits;
    std::string redis;          // host:port of the Redis that shares the lobby; empty: this server alone
    std::string publicAddress;  // how other servers send clients here (default bind:port)
};

// The room server's network side: ENet peers in, the room core's messages out. A packet that is too
// large or does not decode is dropped and counted; the room of its sender goes on.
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

    int Port() const { return options.port; }
    RoomServerCore& Core() { return core; }
    uint64_t DroppedPackets() const { return dropped; }

private:
    void Deliver(RoomServerCore::ClientId id, const netmsg::ServerMsg& msg);
    double Now() const;

    RoomServerOptions options;
    RoomServerCore core;
    ENetHost* host = nullptr;
    std::unordered_map<RoomServerCore::ClientId, ENetPeer*> peers;
    RoomServerCore::ClientId nextId = 1;
    std::atomic<bool> stopping{false};
    uint64_t dropped = 0;
    double lastTick = 0;
    double lastDropLog = -1e9;
    std::unique_ptr<RedisDirectory> directory;
    double lastShare = 0;
};

} // namespace qx
