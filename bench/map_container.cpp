// Map file container: packing and unpacking a 2,000-record map, next to bare zlib on the same bytes.
#include "mapdata/MapFormat.h"
#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// A map of the usual make: tiles, movers with paths, coloured blocks, logic blocks with parameters.
std::string MakeMap(int records) {
    MapInfo info;
    info.cameraSize = 18;
    info.lastWords = "Well done!";
    std::string text = info.GetInfo() + "\n";
    // The seed is fixed, so repeated runs of the program pack the same text and their timings can
    // be compared.
    std::uint32_t seed = 12345;
    auto next = [&](int mod) {
        // Unsigned overflow wraps at 32 bits, which serves as the generator's modulus. The shift
        // drops the low 8 bits, which repeat with short periods in such a generator and would show
        // up in small moduli such as next(2).
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(mod));
    };
    for (int i = 0; i < records; ++i) {
        const int type = next(60);
        // Ids are i + 1, so they start at 1 and stay unique. A position is built from two draws:
        // 150 and 7 give "-50.7".
        std::string line = std::to_string(type) + ";" + std::to_string(i + 1) + ";" +
                           std::to_string(next(400) - 200) + "." + std::to_string(next(100)) + ";" +
                           std::to_string(next(200) - 20) + ";" + std::to_string(1 + next(4)) + ";" +
                           std::to_string(1 + next(3)) + ";;";
        // The tail depends on the index, not on the random type, so 2,000 records hold exactly 400
        // of each of the five shapes.
        switch (i % 5) {
        case 0:
            line += "R;" + std::to_string(next(360)) + ";R;";
            break;
        case 1:
            line +=
                "C;" + std::string(next(2) ? "FF8040FF" : "3366CCFF") + ";" + std::to_string(next(4)) + ";C;";
            break;
        case 2:
            line += "M;" + std::to_string(next(50)) + ";0;" + std::to_string(next(50)) + ";5;1;M;";
            break;
        case 3:
            line += "\u00B6;" + std::to_string(next(10)) + ";1;" + std::to_string(next(2000)) + "\u2016" +
                    std::to_string(next(2000)) + "\u00A7" + std::to_string(next(2000)) + ";\u00B6;";
            break;
        default:
            line += "\u00D7;x;sin(t)*" + std::to_string(next(9)) + ";\u00D7;";
            break;
        }
        text += line + "\n";
    }
    return text;
}

const std::string& MapText() {
    static const std::string text = MakeMap(2000);
    return text;
}

const qx::Bytes& MapFile() {
    // The arguments match those in BM_PackMap, so the size reported there as file_bytes is that of
    // the output being timed.
    static const qx::Bytes file = MapFormat::WriteMapFile(MapText(), "12.5;-3;7");
    return file;
}

// The Deflate data of the map entry, straight out of the first local header of the archive.
qx::ByteView MapEntryData() {
    const qx::Bytes& f = MapFile();
    const std::size_t at = SaveLoadMap::qxmap.size();
    auto le16 = [&](std::size_t p) { return static_cast<std::size_t>(f[p] | (f[p + 1] << 8)); };
    auto le32 = [&](std::size_t p) { return le16(p) | (le16(p + 2) << 16); };
    // A zip local header has 30 fixed bytes, then the name and the extra field, whose lengths sit
    // at offsets 26 and 28. With a 3-byte name and no extra field, the data starts at at + 33.
    const std::size_t data = at + 30 + le16(at + 26) + le16(at + 28);
    // Offset 18 holds the compressed size, so the header itself must carry it. The view stays
    // valid because MapFile's bytes are static.
    return qx::ByteView(f).subspan(data, le32(at + 18));
}

void BM_PackMap(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MapFormat::WriteMapFile(MapText(), "12.5;-3;7"));
    // Throughput counts uncompressed text here and in the other three benchmarks, so their rates
    // compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapText().size()));
    state.counters["file_bytes"] = static_cast<double>(MapFile().size());
    state.counters["text_bytes"] = static_cast<double>(MapText().size());
}

void BM_UnpackMap(benchmark::State& state) {
    for (auto _ : state) {
        auto read = MapFormat::ReadMapFile(MapFile());
        if (!read.mapText || read.mapText->size() != MapText().size()) throw std::runtime_error("bad unpack");
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapText().size()));
}

// The floor under UnpackMap: one raw inflate of the same entry into a ready buffer, nothing else.
void BM_ZlibInflateSameBytes(benchmark::State& state) {
    const qx::ByteView in = MapEntryData();
    std::string out(MapText().size(), '\0');
    for (auto _ : state) {
        z_stream zs{};
        // Negative window bits select raw Deflate with a 32 KB window: zip entries carry no zlib
        // header or checksum.
        inflateInit2(&zs, -15);
        zs.next_in = const_cast<Bytef*>(in.data());
        zs.avail_in = static_cast<uInt>(in.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = static_cast<uInt>(out.size());
        const int rc = inflate(&zs, Z_FINISH);
        // The stream is released before the check, so a throw leaks nothing; total_out remains
        // readable in the struct.
        inflateEnd(&zs);
        if (rc != Z_STREAM_END || zs.total_out != out.size()) throw std::runtime_error("bad inflate");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapText().size()));
}

// The floor under PackMap: one raw deflate of the text at the same level.
void BM_ZlibDeflateSameBytes(benchmark::State& state) {
    const std::string& text = MapText();
    // Z_FINISH must complete in one call, so the buffer is sized for the worst case rather than
    // the expected result.
    std::string out(compressBound(text.size()) + 64, '\0');
    for (auto _ : state) {
        z_stream zs{};
        deflateInit2(&zs, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
        zs.avail_in = static_cast<uInt>(text.size());
        zs.next_out = reinterpret_cast<Bytef*>(out.data());
        zs.avail_out = static_cast<uInt>(out.size());
        const int rc = deflate(&zs, Z_FINISH);
        deflateEnd(&zs);
        // Running out of output space would return Z_OK, so only Z_STREAM_END proves that the
        // whole text was compressed.
        if (rc != Z_STREAM_END) throw std::runtime_error("bad deflate");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK(BM_PackMap);
BENCHMARK(BM_UnpackMap);
BENCHMARK(BM_ZlibInflateSameBytes);
BENCHMARK(BM_ZlibDeflateSameBytes);

BENCHMARK_MAIN();
