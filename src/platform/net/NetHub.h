#pragma once
#include <memory>
#include <string>

#include "platform/net/NetClient.h"
#include "platform/net/RoomServerCore.h"

namespace qx {

// Several clients and one room server in one process (tests, local experiments): what a client sends
// is handled by the server at once, and what the server sends a client arrives at that client's next
// Poll, in order.
class NetHub {
public:
    explicit NetHub(RoomLimits limits = Unlimited());
    ~NetHub();
    NetHub(const NetHub&) = delete;
    NetHub& operator=(const NetHub&) = delete;

    // A new client, not yet connected. It may outlive the hub (it then reads as disconnected).
    std::shared_ptr<NetClient> NewClient(const std::string& nickName = {});
    // The server's clock, for its rate limits.
    void Advance(double seconds);
    // The client vanishes without a word: the server drops it, the client hears a timeout.
    void Drop(const NetService& client);
    RoomServerCore& Server();

    // Limits that a test does not run into by accident.
    static RoomLimits Unlimited();
    // A link to a server of its own (the offline service's).
    static std::unique_ptr<NetLink> PrivateLink();

private:
    struct Impl;
    class Link;
    std::shared_ptr<Impl> impl;
};

// Solo play: a service that never leaves the process. One local player, who is the master; its rooms
// are its own; calls to all come back to it.
class OfflineNetService : public NetClient {
public:
    OfflineNetService();
};

} // namespace qx
