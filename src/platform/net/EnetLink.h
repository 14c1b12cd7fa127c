#pragma once
#include <string>

#include "platform/net/NetClient.h"
#include "platform/net/NetLink.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace qx {

// Starts ENet once per process.
void EnsureEnet();

// Host and port from "host:port" (port 1..65535); false when the text is not that.
bool ParseHostPort(const std::string& text, std::string& host, int& port);

// A link to a room server over ENet: channel 0 reliable and ordered, channel 1 for streams.
class EnetLink : public NetLink {
public:
    explicit EnetLink(std::string address);
    ~EnetLink() override;

    bool Open(const std::string& region) override;
    void Close() override;
    void Send(const netmsg::ClientMsg& msg) override;
    void Pump(std::vector<NetLinkEvent>& out) override;

    const std::string& Address() const { return address; }
    void SetAddress(std::string a) { address = std::move(a); }

private:
    std::string address;
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    bool connected = false;
};

// The game's networking service against a room server: the address in $QUORVEX_ROOMS, else
// 127.0.0.1:5055. When no server answers, the connection fails and play goes on offline.
class EnetNetService : public NetClient, private NetCallbacks {
public:
    explicit EnetNetService(std::string address = DefaultAddress());
    static std::string DefaultAddress();

protected:
    // A room held by another server sharing the lobby: reconnect there and join it.
    void OnRedirect(const netmsg::Redirect& r) override;

private:
    void OnConnectedToMaster() override;
    EnetLink* enet;
    std::string pendingRoom;
    NetSubscription self;
};

} // namespace qx
