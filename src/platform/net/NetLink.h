#pragma once
#include <string>
#include <vector>

#include "platform/net/NetProtocol.h"

namespace qx {

// What a transport hands the client: the link opened, closed, or a message arrived.
struct NetLinkEvent {
    enum class Kind : uint8_t { Opened, Closed, Message };
    Kind kind = Kind::Message;
    NetDisconnectCause cause = NetDisconnectCause::None;
    netmsg::ServerMsg msg;
};

// A client's way to a room server (in this process, or over the network).
class NetLink {
public:
    virtual ~NetLink() = default;
    // Starts opening; the outcome arrives through Pump. False when it cannot even start.
    virtual bool Open(const std::string& region) = 0;
    // Closes at once; no Closed event follows.
    virtual void Close() = 0;
    virtual void Send(const netmsg::ClientMsg& msg) = 0;
    // Appends what arrived since the last call.
    virtual void Pump(std::vector<NetLinkEvent>& out) = 0;
};

} // namespace qx
