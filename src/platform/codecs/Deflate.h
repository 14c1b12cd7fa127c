#pragma once
#include "platform/codecs/Codec.h"

namespace qx {

// Raw Deflate (no zlib header, no checksum) and GZip members, over zlib.
class Deflate {
public:
    static constexpr int kFastestLevel = 1;
    static constexpr int kDefaultLevel = -1; // zlib's own default (6)

    // One complete raw Deflate stream of the data; level -1 or 0..9.
    static Bytes CompressRaw(ByteView data, int level = kDefaultLevel);
    // Inflates one raw Deflate stream to its end; bytes after the end are ignored. Throws CodecError
    // on a broken or truncated stream (a zlib-wrapped stream included) or output above maxOut.
    // sizeHint, when known (a ZIP directory tells it), sizes the output buffer up front.
    static Bytes InflateRaw(ByteView data, std::size_t maxOut = kMaxDecodedBytes, std::size_t sizeHint = 0);

    // One GZip member of the data.
    static Bytes CompressGZip(ByteView data, int level = kDefaultLevel);
    // Decodes a GZip stream (members following the first are appended). Throws CodecError on data
    // that is not GZip, a bad checksum, truncation or output above maxOut.
    static Bytes InflateGZip(ByteView data, std::size_t maxOut = kMaxDecodedBytes);
};

} // namespace qx
