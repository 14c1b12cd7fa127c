#include "platform/codecs/ZipArchive.h"

#include "platform/codecs/Deflate.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <string>

namespace qx {

namespace {

constexpr int kZlibDefaultLevel = 6;
constexpr time_t kEntryTime = 1577880000; // 2020-01-01, noon UTC: the same day in every time zone

std::string ErrorText(zip_error_t* err) {
    const char* s = zip_error_strerror(err);
    return s ? s : "unknown error";
}

std::string ArchiveError(zip_t* za) {
    return ErrorText(zip_get_error(za));
}

// libzip leaves nothing behind when the archive is empty; readers still expect the end record.
Bytes EmptyArchive() {
    Bytes b(22, 0);
    b[0] = 'P', b[1] = 'K', b[2] = 5, b[3] = 6;
    return b;
}

// Every byte an entry yields (as stored, or decompressed by libzip), at most limit bytes.
// An archive over memory (ZIP_TRUNCATE: a new one that grows there). The archive owns the source;
// a failure throws with the given prefix.
zip_t* OpenInMemory(const void* data, std::size_t size, int flags, const char* what, zip_source_t*& source) {
    zip_error_t err;
    zip_error_init(&err);
    auto fail = [&] {
        std::string why = ErrorText(&err);
        zip_error_fini(&err);
        return CodecError(std::string(what) + ": " + why);
    };
    source = zip_source_buffer_create(data, size, 0, &err);
    if (!source) throw fail();
    zip_t* za = zip_open_from_source(source, flags, &err);
    if (!za) {
        zip_source_free(source);
        throw fail();
    }
    zip_error_fini(&err);
    return za;
}

Bytes ReadAll(zip_t* za, zip_uint64_t index, zip_flags_t flags, std::size_t limit, const std::string& name) {
    zip_file_t* f = zip_fopen_index(za, index, flags);
    if (!f) throw CodecError("unzip: \"" + name + "\": " + ArchiveError(za));
    Bytes data;
    std::array<std::uint8_t, 64 * 1024> chunk;
    for (;;) {
        const zip_int64_t n = zip_fread(f, chunk.data(), chunk.size());
        if (n < 0) {
            std::string why = ErrorText(zip_file_get_error(f));
            zip_fclose(f);
            throw CodecError("unzip: \"" + name + "\": " + why);
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > limit - data.size()) {
            zip_fclose(f);
            throw CodecError("unzip: entries hold more than the limit of bytes");
        }
        data.insert(data.end(), chunk.begin(), chunk.begin() + n);
    }
    zip_fclose(f);
    return data;
}

} // namespace

Bytes ZipArchive::Pack(std::span<const ZipInput> entries, int level) {
    if (entries.empty()) return EmptyArchive();
    zip_source_t* mem = nullptr;
    zip_t* za = OpenInMemory(nullptr, 0, ZIP_TRUNCATE, "zip", mem);
    // The archive would free the memory source on close; we read the result from it afterwards.
    zip_source_keep(mem);
    auto abandon = [&](const std::string& why) {
        zip_discard(za);
        zip_source_free(mem);
        return CodecError("zip: " + why);
    };
    // libzip reads 0 as its own default, which is level 9; we want zlib's default unless told.
    const auto zipLevel = static_cast<zip_uint32_t>(level < 0 ? kZlibDefaultLevel : std::clamp(level, 1, 9));
    for (const ZipInput& e : entries) {
        zip_source_t* src = zip_source_buffer(za, e.data.data(), e.data.size(), 0);
        if (!src) throw abandon(ArchiveError(za));
        const std::string name(e.name);
        const zip_int64_t index = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(src);
            throw abandon("cannot add \"" + name + "\": " + ArchiveError(za));
        }
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, zipLevel) != 0)
            throw abandon(ArchiveError(za));
        // A fixed date: the same entries give the same bytes whenever they are packed, so saving an
        // unchanged map rewrites it identically.
        if (zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), kEntryTime, 0) != 0)
            throw abandon(ArchiveError(za));
    }
    if (zip_close(za) != 0) throw abandon(ArchiveError(za));

    Bytes out;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_open(mem) != 0 || zip_source_stat(mem, &st) != 0) {
        zip_source_free(mem);
        throw CodecError("zip: written archive cannot be read back");
    }
    out.resize(st.size);
    const zip_int64_t got = zip_source_read(mem, out.data(), out.size());
    zip_source_close(mem);
    zip_source_free(mem);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size)
        throw CodecError("zip: short read of the archive");
    return out;
}

std::vector<ZipEntry> ZipArchive::Unpack(ByteView archive, std::size_t maxTotal, std::size_t maxEntries) {
    zip_source_t* src = nullptr;
    zip_t* za = OpenInMemory(archive.data(), archive.size(), ZIP_RDONLY, "unzip", src);
    std::unique_ptr<zip_t, void (*)(zip_t*)> guard(za, [](zip_t* z) { zip_discard(z); });

    std::vector<ZipEntry> out;
    std::size_t total = 0;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    if (count > 0 && static_cast<zip_uint64_t>(count) > maxEntries)
        throw CodecError("unzip: " + std::to_string(count) + " entries, more than the limit of " +
                         std::to_string(maxEntries));
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            throw CodecError("unzip: entry " + std::to_string(i) + ": " + ArchiveError(za));
        ZipEntry entry{st.name, {}};
        const std::size_t left = maxTotal - total;
        const bool deflated =
            (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_DEFLATE &&
            (st.valid & ZIP_STAT_SIZE) && (st.valid & ZIP_STAT_CRC) &&
            (!(st.valid & ZIP_STAT_ENCRYPTION_METHOD) || st.encryption_method == ZIP_EM_NONE);
        if (deflated) {
            // Inflated in one go into a buffer of the declared size, which is much faster than
            // libzip's small-buffer stream. The real output is still capped, its size and CRC checked.
            const Bytes packed = ReadAll(za, index, ZIP_FL_COMPRESSED, archive.size(), entry.name);
            try {
                entry.data = Deflate::InflateRaw(packed, left, st.size <= left ? st.size : 0);
            } catch (const CodecError& e) {
                throw CodecError("unzip: \"" + entry.name + "\": " + e.what());
            }
            if (entry.data.size() != st.size ||
                crc32_z(0, entry.data.data(), entry.data.size()) != static_cast<uLong>(st.crc))
                throw CodecError("unzip: \"" + entry.name + "\": size or checksum does not match");
        } else {
            entry.data = ReadAll(za, index, 0, left, entry.name);
        }
        total += entry.data.size();
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace qx
