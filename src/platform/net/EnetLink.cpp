/*
 * Carries encoded client messages to a room server over ENet and turns ENet's events into link
 * events. Open only begins the handshake; connected turns true when Pump sees the connect event,
 * and Send drops messages until then. EnetNetService runs a NetClient on such a link and follows a
 * redirect by disconnecting, changing the address and joining the named room once the new server
 * has welcomed it.
 */
#include "platform/net/EnetLink.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <enet/enet.h>

#include "platform/Log.h"
#include "platform/net/NetCodec.h"

namespace qx {

void EnsureEnet() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) throw std::runtime_error("ENet failed to start");
        std::atexit(enet_deinitialize);
    });
}

bool ParseHostPort(const std::string& text, std::string& host, int& port) {
    // The last colon splits the text, so "::1:5055" gives host "::1" and port 5055.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    std::string digits = text.substr(colon + 1);
    // At most five digits keep atoi within int; 65536 passes here and is turned down by the range
    // check at the end.
    if (digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::atoi(digits.c_str());
    host = text.substr(0, colon);
    return port >= 1 && port <= 65535;
}

EnetLink::EnetLink(std::string a) : address(std::move(a)) {}
EnetLink::~EnetLink() { Close(); }

bool EnetLink::Open(const std::string&) {
    Close();
    std::string h;
    int port = 0;
    if (!ParseHostPort(address, h, port)) {
        Log::Warning("room server address is not host:port: " + address);
        return false;
    }
    EnsureEnet();
    ENetAddress addr{};
    if (enet_address_set_host(&addr, h.c_str()) != 0) {
        Log::Warning("room server host not found: " + h);
        return false;
    }
    addr.port = enet_uint16(port);
    // One outgoing peer, two channels and no bandwidth limits.
    host = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!host) return false;
    host->maximumPacketSize = NetCodec::kMaxTransferPacket;
    peer = enet_host_connect(host, &addr, 2, 0);
    if (!peer) {
        Close();
        return false;
    }
    // A silent server is given up on within a few seconds; play goes on offline meanwhile.
    enet_peer_timeout(peer, 8, 3000, 6000);
    // Sends the connect request now instead of at the first Pump.
    enet_host_flush(host);
    connected = false;
    return true;
}

void EnetLink::Close() {
    if (peer) {
        // An open connection tells the server it is leaving, without waiting for an answer; one
        // that never opened is just reset. Neither raises an event, so the caller has to report
        // the close itself.
        if (connected) {
            enet_peer_disconnect_now(peer, 0);
            enet_host_flush(host);
        } else {
            enet_peer_reset(peer);
        }
        peer = nullptr;
    }
    if (host) {
        enet_host_destroy(host);
        host = nullptr;
    }
    connected = false;
}

void EnetLink::Send(const netmsg::ClientMsg& msg) {
    if (!peer || !connected) return;
    std::vector<uint8_t> bytes = NetCodec::Encode(msg);
    if (bytes.size() > NetCodec::LimitOf(msg)) {
        Log::Warning("network message too large, not sent (" + std::to_string(bytes.size()) + " bytes)");
        return;
    }
    bool unreliable = netmsg::IsUnreliable(msg);
    ENetPacket* p = enet_packet_create(bytes.data(), bytes.size(), unreliable ? 0 : ENET_PACKET_FLAG_RELIABLE);
    // ENet takes over the packet only when the send succeeds; after a failure it is still ours to
    // destroy.
    if (enet_peer_send(peer, unreliable ? 1 : 0, p) != 0) enet_packet_destroy(p);
    enet_host_flush(host);
}

void EnetLink::Pump(std::vector<NetLinkEvent>& out) {
    if (!host) return;
    ENetEvent ev;
    // The host is tested on each round because the disconnect case destroys it inside the loop.
    while (host && enet_host_service(host, &ev, 0) > 0) {
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            connected = true;
            out.push_back({NetLinkEvent::Kind::Opened, NetDisconnectCause::None, {}});
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            auto msg = NetCodec::DecodeServer(ev.packet->data, ev.packet->dataLength);
            enet_packet_destroy(ev.packet);
            if (!msg) {
                Log::Warning("room server sent a message that does not decode; dropped");
                break;
            }
            NetLinkEvent e;
            e.kind = NetLinkEvent::Kind::Message;
            e.msg = std::move(*msg);
            out.push_back(std::move(e));
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            // A link that never opened reports ConnectFailed. On an open one, data 1 means
            // ServerClosed and other data counts as Timeout.
            NetDisconnectCause cause = connected ? NetDisconnectCause::Timeout : NetDisconnectCause::ConnectFailed;
            if (connected && ev.data == 1) cause = NetDisconnectCause::ServerClosed;
            // The peer lives in the host's memory, so it is only forgotten here and goes with the
            // host.
            peer = nullptr;
            connected = false;
            enet_host_destroy(host);
            host = nullptr;
            out.push_back({NetLinkEvent::Kind::Closed, cause, {}});
            break;
        }
        case ENET_EVENT_TYPE_NONE: break;
        }
    }
}

// The base class owns the link; enet is the same object under its own type, kept for SetAddress.
EnetNetService::EnetNetService(std::string address)
    : NetClient(std::make_unique<EnetLink>(address), false), enet(static_cast<EnetLink*>(&Link())) {
    self = Subscribe(*this);
}

void EnetNetService::OnConnectedToMaster() {
    if (pendingRoom.empty()) return;
    // The name is cleared as it is used, so a later reconnect does not join that room again.
    JoinRoom(std::exchange(pendingRoom, {}));
}

std::string EnetNetService::DefaultAddress() {
    const char* env = std::getenv("QUORVEX_ROOMS");
    return env && *env ? env : "127.0.0.1:5055";
}

void EnetNetService::OnRedirect(const netmsg::Redirect& r) {
    std::string h;
    int port = 0;
    if (!ParseHostPort(r.address, h, port)) return NetClient::OnRedirect(r);
    Log::Info("room " + r.room + " is on " + r.address + "; moving there");
    std::string region = Region();
    // Connect does nothing unless the client is disconnected, and opening the link reads the
    // address, so both must be settled before Connect.
    Disconnect();
    enet->SetAddress(r.address);
    pendingRoom = r.room;
    Connect(region);
}

} // namespace qx
