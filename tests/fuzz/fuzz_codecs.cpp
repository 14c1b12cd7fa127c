// The codecs that read outside data: Base64, raw Deflate, GZip and ZIP. The first byte picks the
// codec, the rest is its input. Every decoder must refuse or decode within its cap, and every
// encoder's output must decode back to what it was given.
#include "FuzzSupport.h"

#include "platform/codecs/Base64.h"
#include "platform/codecs/Deflate.h"
#include "platform/codecs/ZipArchive.h"

#include <algorithm>
#include <array>

namespace {

bool Same(qx::ByteView a, qx::ByteView b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Setup();
    if (size == 0) return 0;
    const qx::ByteView in(data + 1, size - 1);
    try {
        switch (data[0] % 4) {
        case 0:
            qx::Base64::Decode(qx::AsText(in));
            break;
        case 1:
            qx::Deflate::InflateRaw(in);
            break;
        case 2:
            qx::Deflate::InflateGZip(in);
            break;
        default:
            qx::ZipArchive::Unpack(in);
            break;
        }
    } catch (const qx::CodecError&) {
    }
    switch (data[0] % 4) {
    case 0:
        fuzz::Require(Same(qx::Base64::Decode(qx::Base64::Encode(in)), in), "Base64 round trip");
        break;
    case 1:
        fuzz::Require(Same(qx::Deflate::InflateRaw(qx::Deflate::CompressRaw(in, qx::Deflate::kFastestLevel)), in),
                      "Deflate round trip");
        break;
    case 2:
        fuzz::Require(Same(qx::Deflate::InflateGZip(qx::Deflate::CompressGZip(in, qx::Deflate::kFastestLevel)), in),
                      "GZip round trip");
        break;
    default: {
        const std::array<qx::ZipInput, 1> entries{{{"map.qxmap", in}}};
        const auto unpacked = qx::ZipArchive::Unpack(qx::ZipArchive::Pack(entries));
        fuzz::Require(unpacked.size() == 1 && unpacked[0].name == "map.qxmap" && Same(unpacked[0].data, in),
                      "ZIP round trip");
        break;
    }
    }
    return 0;
}
