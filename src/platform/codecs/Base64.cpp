/*
 * Turns bytes into Base64 text and back through a 256-entry lookup table built at compile time.
 * Encoding packs three bytes into 24 bits and emits four symbols. Decoding strips white space and
 * checks each character, then the length and padding, and only then unpacks, so bad text throws
 * before any output is built.
 */
#include "platform/codecs/Base64.h"

#include <array>

namespace qx {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers lie above 64, the highest value a legal character maps to, so neither can collide
// with a symbol.
constexpr std::uint8_t kBad = 0xff;
constexpr std::uint8_t kSpace = 0xfe;

constexpr std::array<std::uint8_t, 256> MakeTable() {
    std::array<std::uint8_t, 256> t{};
    for (auto& v : t)
        v = kBad;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
    for (char c : {' ', '\t', '\r', '\n', '\f', '\v'})
        t[static_cast<unsigned char>(c)] = kSpace;
    t['='] = 64; // padding: legal in the alphabet pass, placed by the checks below
    return t;
}
constexpr auto kTable = MakeTable();

} // namespace

std::string Base64::Encode(ByteView data) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (const std::size_t rest = data.size() - i; rest > 0) {
        // One leftover byte needs two symbols and two pads: 0x4D becomes "TQ==".
        const std::uint32_t v = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Bytes Base64::Decode(std::string_view text, std::size_t maxOut) {
    std::string clean;
    clean.reserve(text.size());
    for (char ch : text) {
        const std::uint8_t v = kTable[static_cast<unsigned char>(ch)];
        if (v == kSpace) continue;
        if (v == kBad) throw CodecError("base64: character outside the alphabet");
        clean += ch;
    }
    if (clean.size() % 4 != 0) throw CodecError("base64: length is not a multiple of four");
    std::size_t pads = 0;
    if (!clean.empty() && clean.back() == '=') pads = clean[clean.size() - 2] == '=' ? 2 : 1;
    const std::size_t symbols = clean.size() - pads;
    // Catches "A===": two pads are counted, yet the first '=' sits at index 1, before symbols = 2.
    if (clean.find('=') < symbols) throw CodecError("base64: misplaced padding");
    const std::size_t size = clean.size() / 4 * 3 - pads;
    if (size > maxOut) throw CodecError("base64: text decodes to more than the limit");

    Bytes out;
    out.reserve(size);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < symbols; ++i) {
        acc = (acc << 6) | kTable[static_cast<unsigned char>(clean[i])];
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the low eight bits; bits already written remain above them in acc and
            // are dropped here.
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    return out;
}

} // namespace qx
