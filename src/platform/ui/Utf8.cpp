/*
 * Steps through, decodes and filters UTF-8 held in byte strings. SequenceLength is the one judge
 * of what is well formed, and the other readers build on it. Decoding and stepping treat a
 * malformed byte as a unit of its own, while Sanitize drops it.
 */
#include "platform/ui/Utf8.h"

#include "platform/codecs/TextEncoding.h"

namespace qx::utf8 {

size_t SequenceLength(std::string_view s, size_t i) {
    if (i >= s.size()) return 0;
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t n;
    uint32_t cp;
    if (c < 0x80) return 1;
    // The lead byte gives the length and the top bits. C0 and C1 could only start overlong forms,
    // and F5 upward lies past the last code point, so both fall through to 0. For E2 82 AC, cp
    // goes 0x2, 0x82, 0x20AC and the length is 3.
    if (c >= 0xC2 && c <= 0xDF) n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, cp = c & 0x07;
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not text.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

uint32_t Decode(std::string_view s, size_t i) {
    size_t n = SequenceLength(s, i);
    // The replacement character also stands for an offset at or past the end. Text may contain a
    // real U+FFFD, so only SequenceLength tells the cases apart.
    if (n == 0) return 0xFFFD;
    auto c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    uint32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

void Append(std::string& out, uint32_t cp) {
    TextEncoding::AppendUtf8(out, static_cast<char32_t>(cp));
}

size_t Next(std::string_view s, size_t i) {
    if (i >= s.size()) return s.size();
    size_t n = SequenceLength(s, i);
    // Moving at least one byte over malformed input guarantees that loops built on Next end.
    return i + (n ? n : 1);
}

size_t Previous(std::string_view s, size_t i) {
    if (i == 0) return 0;
    if (i > s.size()) i = s.size();
    size_t j = i - 1;
    // Step back over continuation bytes, at most three.
    while (j > 0 && i - j < 4 && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) --j;
    // The candidate counts only if its sequence ends exactly at i. For 'a' followed by a stray 80
    // and i = 2, the search reaches 0, but Next gives 1, so the stray byte at 1 is the answer.
    return Next(s, j) == i ? j : i - 1;
}

size_t CodePointCount(std::string_view s) {
    size_t n = 0;
    // Each malformed byte adds one, in step with OffsetOf.
    for (size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
    return n;
}

size_t OffsetOf(std::string_view s, size_t index) {
    size_t i = 0;
    for (size_t k = 0; k < index && i < s.size(); ++k) i = Next(s, i);
    return i;
}

std::string Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        if (n) out.append(s.substr(i, n)), i += n;
        else ++i;
    }
    return out;
}

} // namespace qx::utf8
