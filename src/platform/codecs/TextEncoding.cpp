/*
 * Turns UTF-8, UTF-16 or UTF-32 bytes into UTF-8, putting U+FFFD in place of malformed input
 * instead of failing. DecodeWithBom looks at the leading bytes, drops the mark and picks the
 * decoder, with UTF-8 as the fallback. The UTF-16 and UTF-32 decoders build one code point at a
 * time and pass it to AppendUtf8, while the UTF-8 decoder copies well-formed runs unchanged and
 * needs AppendUtf8 just for replacements.
 */
#include "platform/codecs/TextEncoding.h"

#include <cstring>

namespace qx {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// D800..DFFF are reserved for UTF-16 surrogates; encoding one by itself would give ill-formed
// UTF-8.
bool IsScalar(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::string DecodeUtf16(ByteView b, bool bigEndian) {
    std::string out;
    // A two-byte unit becomes at most three bytes of UTF-8, and a four-byte surrogate pair becomes
    // four.
    out.reserve(b.size() * 3 / 2);
    auto unit = [&](std::size_t i) -> char32_t {
        return bigEndian ? (b[i] << 8) | b[i + 1] : b[i] | (b[i + 1] << 8);
    };
    std::size_t i = 0;
    while (i + 2 <= b.size()) {
        const char32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 <= b.size()) {
            // Only a peek: if this is not a low surrogate, i stays in front of it, the lone high
            // one becomes U+FFFD and this unit is decoded by itself in the next round.
            const char32_t low = unit(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                TextEncoding::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                continue;
            }
        }
        TextEncoding::AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    // An odd last byte cannot form a unit and counts as one malformed piece.
    if (i < b.size()) TextEncoding::AppendUtf8(out, kReplacement);
    return out;
}

std::string DecodeUtf32(ByteView b, bool bigEndian) {
    std::string out;
    out.reserve(b.size());
    std::size_t i = 0;
    for (; i + 4 <= b.size(); i += 4) {
        // The top byte is widened before its shift, because a byte promotes to int and << 24 could
        // reach the sign bit.
        const char32_t c = bigEndian ? (char32_t(b[i]) << 24) | (b[i + 1] << 16) | (b[i + 2] << 8) | b[i + 3]
                                     : b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (char32_t(b[i + 3]) << 24);
        TextEncoding::AppendUtf8(out, IsScalar(c) ? c : kReplacement);
    }
    if (i < b.size()) TextEncoding::AppendUtf8(out, kReplacement);
    return out;
}

bool StartsWith(ByteView b, std::initializer_list<std::uint8_t> prefix) {
    if (b.size() < prefix.size()) return false;
    std::size_t i = 0;
    for (std::uint8_t p : prefix)
        if (b[i++] != p) return false;
    return true;
}

} // namespace

// Expects a scalar value: surrogates and values above 0x10FFFF are not checked here, so the
// decoders filter them first. U+20AC takes the three-byte branch and gives E2 82 AC.
void TextEncoding::AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string TextEncoding::DecodeUtf8(ByteView b) {
    std::string out;
    out.reserve(b.size());
    const std::size_t n = b.size();
    std::size_t i = 0;
    while (i < n) {
        // Find the longest well-formed run and copy it whole: map files are almost all well formed.
        const std::size_t runStart = i;
        std::size_t bad = 0; // length of the ill-formed piece that ends the run
        while (i < n) {
            // Eight ASCII bytes at a time.
            while (i + 8 <= n) {
                std::uint64_t word;
                std::memcpy(&word, b.data() + i, 8);
                // A set high bit in any of the eight bytes means non-ASCII, and the code below
                // then finds the exact place. The mask is the same for each byte, so byte order
                // does not matter.
                if (word & 0x8080808080808080ull) break;
                i += 8;
            }
            if (i >= n) break;
            const std::uint8_t c = b[i];
            if (c < 0x80) {
                ++i;
                continue;
            }
            // Length and the allowed range of the second byte (well-formed table of Unicode ch. 3).
            std::size_t len = 0;
            // The narrowed ranges shut out overlong forms (after E0 and F0), surrogates (after ED)
            // and values above U+10FFFF (after F4). Lead bytes 80..C1 and F5..FF match no branch,
            // leave len at 0 and count as one bad byte.
            std::uint8_t lo = 0x80, hi = 0xBF;
            if (c >= 0xC2 && c <= 0xDF)
                len = 2;
            else if (c == 0xE0)
                len = 3, lo = 0xA0;
            else if (c >= 0xE1 && c <= 0xEC)
                len = 3;
            else if (c == 0xED)
                len = 3, hi = 0x9F;
            else if (c >= 0xEE && c <= 0xEF)
                len = 3;
            else if (c == 0xF0)
                len = 4, lo = 0x90;
            else if (c >= 0xF1 && c <= 0xF3)
                len = 4;
            else if (c == 0xF4)
                len = 4, hi = 0x8F;
            // k counts the bytes that fit. For E2 82 41 it stops at 2, so E2 82 becomes one U+FFFD
            // and 41 is read again as "A".
            std::size_t k = 1;
            while (len != 0 && k < len && i + k < n) {
                const std::uint8_t cc = b[i + k];
                if (k == 1 ? (cc < lo || cc > hi) : (cc < 0x80 || cc > 0xBF)) break;
                ++k;
            }
            if (len != 0 && k == len) {
                i += k;
                continue;
            }
            // A maximal well-formed prefix of a broken sequence becomes one replacement character.
            bad = k;
            break;
        }
        // i still stands at the start of the bad piece, so the copy ends just before it. A bad of
        // 0 means the input ran out.
        out.append(reinterpret_cast<const char*>(b.data() + runStart), i - runStart);
        if (bad != 0) {
            AppendUtf8(out, kReplacement);
            i += bad;
        }
    }
    return out;
}

std::string TextEncoding::DecodeWithBom(ByteView b) {
    // UTF-32 LE starts like UTF-16 LE: look for it first.
    if (StartsWith(b, {0xFF, 0xFE, 0x00, 0x00})) return DecodeUtf32(b.subspan(4), false);
    if (StartsWith(b, {0x00, 0x00, 0xFE, 0xFF})) return DecodeUtf32(b.subspan(4), true);
    if (StartsWith(b, {0xEF, 0xBB, 0xBF})) return DecodeUtf8(b.subspan(3));
    if (StartsWith(b, {0xFF, 0xFE})) return DecodeUtf16(b.subspan(2), false);
    if (StartsWith(b, {0xFE, 0xFF})) return DecodeUtf16(b.subspan(2), true);
    return DecodeUtf8(b);
}

} // namespace qx
