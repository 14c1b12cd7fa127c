/*
 * Compresses and inflates whole buffers through zlib, as raw Deflate or GZip; the public methods
 * choose the framing and hand over to two shared loops. Both loops feed zlib the input in slices,
 * grow an output vector as it fills and turn zlib failures into CodecError. Inflating also caps
 * the output and can run on through concatenated GZip members.
 */
#include "platform/codecs/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

namespace qx {

namespace {

// zlib reads the framing from this number: negative means raw Deflate without a header, 16 added
// means a GZip wrapper. The 15 is a 32 KB window (2^15).
constexpr int kRawWindow = -15;
constexpr int kGZipWindow = 16 + 15;
// zlib counts in 32-bit units: feed big inputs in slices.
constexpr std::size_t kSlice = std::size_t{1} << 30;

Bytes Compress(ByteView data, int level, int windowBits, const char* what) {
    z_stream zs{};
    if (deflateInit2(&zs, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError(std::string(what) + ": compressor did not start");
    // Sized for the worst case of the first slice; longer inputs rely on the doubling below.
    Bytes out(deflateBound(&zs, static_cast<uLong>(std::min(data.size(), kSlice))) + 64);
    std::size_t inPos = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            const std::size_t n = std::min(data.size() - inPos, kSlice);
            zs.next_in = const_cast<Bytef*>(data.data() + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        if (zs.total_out == out.size()) out.resize(out.size() * 2);
        // Growing may move the buffer, so next_out is computed afresh from the offset in each
        // round.
        const std::size_t done = zs.total_out;
        zs.next_out = out.data() + done;
        zs.avail_out = static_cast<uInt>(std::min(out.size() - done, kSlice));
        // Once the last slice is handed over, Z_FINISH must be repeated until Z_STREAM_END. Empty
        // input starts with Z_FINISH and still yields a complete stream.
        rc = deflate(&zs, inPos == data.size() ? Z_FINISH : Z_NO_FLUSH);
        if (rc == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            throw CodecError(std::string(what) + ": compression failed");
        }
    }
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

Bytes Inflate(ByteView data, std::size_t maxOut, std::size_t sizeHint, int windowBits, bool gzipMembers,
              const char* what) {
    // Keeps the maxOut + 1 below from wrapping to 0.
    maxOut = std::min(maxOut, std::numeric_limits<std::size_t>::max() - 1);
    z_stream zs{};
    if (inflateInit2(&zs, windowBits) != Z_OK)
        throw CodecError(std::string(what) + ": inflater did not start");
    auto fail = [&](const std::string& why) {
        inflateEnd(&zs);
        return CodecError(std::string(what) + ": " + why);
    };
    // One spare byte past a right hint lets the stream end be seen without growing the buffer.
    const std::size_t guess = sizeHint != 0 ? sizeHint + 1 : std::max<std::size_t>(data.size() * 4, 4096);
    // The byte beyond maxOut is what reveals an overflow: with a limit of 100, a 101st byte can be
    // produced and throws, while a stream of exactly 100 ends normally.
    Bytes out(std::min(guess, maxOut + 1));
    std::size_t inPos = 0;    // input handed to zlib so far
    std::size_t produced = 0; // output of all members so far
    for (;;) {
        if (zs.avail_in == 0 && inPos < data.size()) {
            const std::size_t n = std::min(data.size() - inPos, kSlice);
            zs.next_in = const_cast<Bytef*>(data.data() + inPos);
            zs.avail_in = static_cast<uInt>(n);
            inPos += n;
        }
        if (produced == out.size()) {
            if (out.size() > maxOut) throw fail("output above " + std::to_string(maxOut) + " bytes");
            out.resize(std::min(out.size() * 2, maxOut + 1));
        }
        zs.next_out = out.data() + produced;
        zs.avail_out = static_cast<uInt>(std::min(out.size() - produced, kSlice));
        const uInt before = zs.avail_out;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        // Counted by hand because inflateReset sets zlib's own total back to 0 between members.
        produced += before - zs.avail_out;
        if (produced > maxOut) throw fail("output above " + std::to_string(maxOut) + " bytes");
        if (rc == Z_STREAM_END) {
            const std::size_t consumed = inPos - zs.avail_in;
            const std::uint8_t* next = data.data() + consumed;
            // 1f 8b opens a GZip member. Other bytes after a member, such as zero padding, end the
            // decoding without an error.
            if (gzipMembers && data.size() - consumed >= 2 && next[0] == 0x1f && next[1] == 0x8b) {
                // The reset leaves next_in and avail_in alone, so the next member continues within
                // the same slice.
                inflateReset(&zs);
                continue;
            }
            break;
        }
        if (rc == Z_NEED_DICT) throw fail("stream needs a preset dictionary");
        if (rc == Z_DATA_ERROR) throw fail(zs.msg ? zs.msg : "invalid data");
        if (rc == Z_MEM_ERROR) throw fail("out of memory");
        // Z_BUF_ERROR only says that no progress was possible. It is final when all input is used
        // up; otherwise the next round supplies more input or room.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inPos == data.size()) throw fail("stream is truncated");
    }
    inflateEnd(&zs);
    out.resize(produced);
    return out;
}

} // namespace

Bytes Deflate::CompressRaw(ByteView data, int level) {
    return Compress(data, level, kRawWindow, "deflate");
}

Bytes Deflate::InflateRaw(ByteView data, std::size_t maxOut, std::size_t sizeHint) {
    return Inflate(data, maxOut, sizeHint, kRawWindow, false, "inflate");
}

Bytes Deflate::CompressGZip(ByteView data, int level) {
    return Compress(data, level, kGZipWindow, "gzip");
}

Bytes Deflate::InflateGZip(ByteView data, std::size_t maxOut) {
    return Inflate(data, maxOut, 0, kGZipWindow, true, "gunzip");
}

} // namespace qx
