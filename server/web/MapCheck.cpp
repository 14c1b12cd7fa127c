/*
 * Decides whether uploaded bytes are a floor and whether a text is acceptable. IsFloorFile picks
 * the decoder by the leading signature, unpacks the text under a size limit and passes it to
 * IsMapText, which looks at the encoding and the first header field but not at the rest of the
 * map. Both text checks rest on CountUtf8, which validates while it counts.
 */
#include "MapCheck.h"

#include "platform/codecs/Deflate.h"
#include "platform/codecs/ZipArchive.h"

namespace qxweb {
namespace {
constexpr std::string_view kSignature = "\x89QXMap";
// 16,777,216 bytes, given as the limit to both the ZIP and the GZip decoder.
constexpr size_t kMaxMapText = size_t(16) << 20;

// Code points of valid UTF-8, or -1. Overlong forms, surrogates and values past U+10FFFF are not
// valid: a text that passes here encodes and compares the same everywhere it is stored or sent.
long CountUtf8(std::string_view s) {
    long count = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
        if (c < 0x80) len = 1;
        else if (c >= 0xC2 && c <= 0xDF) len = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;       // below: overlong
            else if (c == 0xED) hi = 0x9F;  // above: surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;       // below: overlong
            else if (c == 0xF4) hi = 0x8F;  // above: past U+10FFFF
        }
        // The length is still 0 for bytes that cannot start a sequence, such as 0x80 or 0xFF. The
        // second test catches a sequence cut off by the end: E2 82 as the last two bytes needs a
        // third. It also keeps the reads below in bounds.
        if (len == 0 || i + len > s.size()) return -1;
        if (len > 1) {
            const unsigned char second = static_cast<unsigned char>(s[i + 1]);
            if (second < lo || second > hi) return -1;
        }
        for (size_t k = 2; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        i += len;
        ++count;
    }
    return count;
}
} // namespace

bool IsCleanText(std::string_view text, size_t maxChars, bool allowNewlines) {
    // The limit is in code points, not bytes: a two-byte and a three-byte character together count
    // as 2.
    const long n = CountUtf8(text);
    if (n < 0 || size_t(n) > maxChars) return false;
    // Bytes of multi-byte sequences are 0x80 or higher, so these tests affect ASCII alone.
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\t' || (allowNewlines && (c == '\n' || c == '\r'))) continue;
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool IsMapText(std::string_view text) {
    // A leading byte order mark would otherwise become part of the first field and fail the
    // comparison.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (text.empty() || text.find('\0') != std::string_view::npos || CountUtf8(text) < 0) return false;
    const std::string_view first = text.substr(0, text.find_first_of(";\r\n"));
    if (first == "info") return true;
    // A version number: digits with at most one separator, maybe signed.
    size_t i = first.starts_with('-') ? 1 : 0, digits = 0, seps = 0;
    // "1.25" passes with three digits and one separator; "1.2.3" fails at its second separator.
    for (; i < first.size(); ++i) {
        if (first[i] >= '0' && first[i] <= '9') ++digits;
        else if ((first[i] == '.' || first[i] == ',') && ++seps == 1) continue;
        else return false;
    }
    // The size test comes before the index because a text without any delimiter is all first
    // field. "12;" passes, "12" followed by a line break does not.
    return digits > 0 && text.size() > first.size() && text[first.size()] == ';';
}

bool IsFloorFile(std::string_view bytes, std::string& why) {
    try {
        if (bytes.starts_with(kSignature)) {
            const auto entries = qx::ZipArchive::Unpack(qx::AsBytes(bytes.substr(kSignature.size())), kMaxMapText);
            for (const auto& e : entries)
                if (e.name == "map.qxmap") {
                    // The first entry with this name decides; later entries are not looked at.
                    if (IsMapText(qx::AsText(e.data))) return true;
                    why = "the map inside the container is not a map";
                    return false;
                }
            why = "the container holds no map";
            return false;
        }
        const qx::Bytes text = qx::Deflate::InflateGZip(qx::AsBytes(bytes), kMaxMapText);
        if (IsMapText(qx::AsText(text))) return true;
        why = "the file is not a map";
    } catch (const std::exception&) {
        // Data that either decoder rejects by throwing ends here, so a broken upload gives false
        // and a reason instead of an exception.
        why = "the file is not a map";
    }
    return false;
}

} // namespace qxweb
