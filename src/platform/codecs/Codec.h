#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qx {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Every decoder of data that comes from outside (files, rooms, the web service) stops at this
// many output bytes, so a small hostile input cannot make us allocate gigabytes.
inline constexpr std::size_t kMaxDecodedBytes = std::size_t{64} << 20;

// A decoder met data it cannot decode (bad Base64, broken stream, archive over the limit).
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace qx
