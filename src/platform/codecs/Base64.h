#pragma once
#include "platform/codecs/Codec.h"

#include <string>

namespace qx {

// Standard Base64 (alphabet with "+" and "/", "=" padding), written on one line.
class Base64 {
public:
    static std::string Encode(ByteView data);
    // Accepts only the standard alphabet with correct padding; ASCII white space anywhere is skipped
    // (texts come back from the clipboard and web forms with line breaks). Throws CodecError on
    // anything else or when the result would pass maxOut bytes.
    static Bytes Decode(std::string_view text, std::size_t maxOut = kMaxDecodedBytes);
};

} // namespace qx
