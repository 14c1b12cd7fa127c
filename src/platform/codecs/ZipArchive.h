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
    // Our archives hold a handful of entries; a directory of hundreds of thousands would only cost
    // time and memory to read, so more than this many entries is refused before any is read.
    static constexpr std::size_t kMaxEntries = 4096;

    // A complete archive (central directory written) with the entries in the given order, each
    // Deflate-compressed at the given level (-1 is zlib's default, 6; else 1..9). Throws CodecError
    // on duplicate names.
    static Bytes Pack(std::span<const ZipInput> entries, int level = -1);
    // Every entry in central-directory order, with its full name. Throws CodecError on a damaged
    // archive, an entry that fails to decompress or verify, encryption, more than maxTotal bytes
    // of entry data in all, or more than maxEntries entries.
    static std::vector<ZipEntry> Unpack(ByteView archive, std::size_t maxTotal = kMaxDecodedBytes,
                                        std::size_t maxEntries = kMaxEntries);
};

} // namespace qx
