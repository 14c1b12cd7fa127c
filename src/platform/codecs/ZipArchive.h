#pragma once
#include "platform/codecs/Codec.h"

#include <string>

namespace qx {

struct ZipInput {
    std::string_view name;
    ByteView data;
};

struct ZipEntry {
    std::string name;
    Bytes data;
};

// ZIP archives built and read wholly in memory (no temporary files).
class ZipArchive {
public:
    // A complete archive (central directory written) with the entries in the given order, each
    // Deflate-compressed at the given level (-1 is zlib's default, 6; else 1..9). Throws CodecError
    // on duplicate names.
    static Bytes Pack(std::span<const ZipInput> entries, int level = -1);
    // Every entry in central-directory order, with its full name. Throws CodecError on a damaged
    // archive, an entry that fails to decompress or verify, encryption, or more than maxTotal bytes
    // of entry data in all.
    static std::vector<ZipEntry> Unpack(ByteView archive, std::size_t maxTotal = kMaxDecodedBytes);
};

} // namespace qx
