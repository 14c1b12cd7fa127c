#pragma once
#include "platform/codecs/Codec.h"

#include <string>

namespace qx {

// Bytes from files and the network to our UTF-8 strings.
class TextEncoding {
public:
    // The bytes as UTF-8; every ill-formed sequence becomes U+FFFD, so the result is always valid
    // UTF-8 and hashes of texts agree whatever garbage a file held.
    static std::string DecodeUtf8(ByteView bytes);
    // Like DecodeUtf8, but a leading byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE) picks the
    // encoding and is dropped.
    static std::string DecodeWithBom(ByteView bytes);
    static void AppendUtf8(std::string& out, char32_t codePoint);
};

} // namespace qx
