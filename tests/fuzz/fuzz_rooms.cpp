// The room server's side of the protocol: packets from several clients, each decoded as the server
// decodes a datagram and handed to the room logic, with clients coming and going and time passing.
// Every message the server sends must encode within one packet and decode back.
//
// Input: records of [op][client][length, 2 bytes little-endian][packet]; op 0 connects the client,
// 1 disconnects it, 2 lets five seconds pass, anything else delivers the packet.
#include "FuzzSupport.h"

#include "platform/net/NetCodec.h"
#include "platform/net/RoomServerCore.h"

#include <set>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    qx::RoomServerCore core([](qx::RoomServerCore::ClientId, const qx::netmsg::ServerMsg& m) {
        const std::vector<std::uint8_t> bytes = qx::NetCodec::Encode(m);
        fuzz::Require(bytes.size() <= qx::NetCodec::LimitOf(m), "a server message over the packet limit");
        fuzz::Require(qx::NetCodec::DecodeServer(bytes.data(), bytes.size()).has_value(),
                      "a server message that does not decode");
    });
    std::set<qx::RoomServerCore::ClientId> connected;
    double now = 0;
    for (std::size_t at = 0; at + 4 <= size;) {
        const std::uint8_t op = data[at];
        const qx::RoomServerCore::ClientId id = 1 + data[at + 1] % 8;
        std::size_t length = data[at + 2] | (std::size_t(data[at + 3]) << 8);
        at += 4;
        length = std::min(length, size - at);
        now += 0.01;
        switch (op % 8) {
        case 0:
            if (connected.insert(id).second) core.Connected(id);
            break;
        case 1:
            if (connected.erase(id)) core.Disconnected(id);
            break;
        case 2:
            now += 5;
            core.Tick(now);
            break;
        default:
            if (connected.count(id))
                if (auto msg = qx::NetCodec::DecodeClient(data + at, length)) core.Handle(id, *msg, now);
            break;
        }
        at += length;
    }
    fuzz::Require(core.ClientCount() == connected.size(), "clients lost or made up");
    for (auto id : connected) core.Disconnected(id);
    fuzz::Require(core.RoomCount() == 0, "a room outlived its players");
    return 0;
}
