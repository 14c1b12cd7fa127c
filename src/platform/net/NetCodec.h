#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/NetProtocol.h"

namespace qx {

// The room protocol's wire form: one message per packet, a kind byte, then its fields (variable-length
// integers, little-endian floats, length-prefixed texts). Decoding checks every length against what
// is left and refuses deep nesting; a packet that does not decode exactly is refused whole.
class NetCodec {
public:
    static constexpr size_t kMaxPacket = 64 * 1024;
    // A map transfer (five chunks of 32000 characters and the call around them) alone may be this large.
    static constexpr size_t kMaxTransferPacket = 192 * 1024;
    static size_t LimitOf(const netmsg::ClientMsg& m) { return netmsg::IsMapTransfer(m) ? kMaxTransferPacket : kMaxPacket; }
    static size_t LimitOf(const netmsg::ServerMsg& m) { return netmsg::IsMapTransfer(m) ? kMaxTransferPacket : kMaxPacket; }

    static std::vector<uint8_t> Encode(const netmsg::ClientMsg& msg);
    static std::vector<uint8_t> Encode(const netmsg::ServerMsg& msg);
    static std::optional<netmsg::ClientMsg> DecodeClient(const uint8_t* data, size_t size);
    static std::optional<netmsg::ServerMsg> DecodeServer(const uint8_t* data, size_t size);

    // Bytes a part takes inside an encoded message: what the room server budgets a room by.
    static size_t EncodedSize(const NetValue& v);
    static size_t EncodedSize(const NetProps& props);
    static size_t EncodedSize(const NetPlayer& player);
    static size_t EncodedSize(const NetObject& object);
    static size_t EncodedSize(const NetRoomInfo& info);
    static size_t EncodedSize(const std::vector<std::string>& texts);
};

} // namespace qx
