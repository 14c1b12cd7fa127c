// MyFunc: colour text forms and colour numbers.
#include "foundation/MyFunc.h"

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

#include <cmath>
#include <limits>

namespace {

// Returns -1 for a character that is no hex digit; ParseHashColor depends on that negative value
// to reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Counts UTF-8 code points, not bytes: continuation bytes (binary 10xxxxxx) are skipped, so a
// two-byte letter counts once.
size_t CountCharacters(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// Parses "#" followed by 3, 4, 6 or 8 hex digits.
std::optional<qx::Color> ParseHashColor(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8];
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = HexDigit(hex[i])) < 0) return std::nullopt;
    // Alpha starts at 255, so the 3 and 6 digit forms, which never write bytes[3], come out
    // opaque.
    int bytes[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
        // Multiplying by 17 doubles the digit: 'A' is 10, and 10 * 17 = 170 = 0xAA, so "#FA0"
        // reads like "#FFAA00".
        for (size_t i = 0; i < hex.size(); ++i)
            bytes[i] = digits[i] * 17;
    } else {
        for (size_t i = 0; i < hex.size() / 2; ++i)
            bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    return qx::Color(bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f);
}

// The reader's first step: "#" in front, and a text of six characters then gets "FF" appended.
std::string Normalise(std::string_view color) {
    std::string text = color.starts_with('#') ? "" : "#";
    text += color;
    if (CountCharacters(text) == 6) text += "FF";
    return text;
}

// Truncation toward zero that stays defined for NaN (0) and out-of-range values (clamped).
std::int64_t TruncToInt64(double d) {
    // The range tests must come before the cast, which is undefined for NaN and for values that do
    // not fit. The upper test uses 2^63 itself because the largest int64 has no exact double.
    if (std::isnan(d)) return 0;
    if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(d);
}

int TruncToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f <= -2147483648.f) return std::numeric_limits<int>::min();
    if (f >= 2147483648.f) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
}

// Rounds, whereas ColorToInt and DoubleFromColor truncate: a channel of 0.5 is 128 here and 127
// there, so the two families must not be mixed when results are compared.
int ChannelByte(float channel) {
    float v = std::nearbyint(channel * 255.f); // halves to even: 127.5 gives 128, 126.5 gives 126
    if (!(v >= 0.f)) return 0;                 // negatives and NaN
    return v > 255.f ? 255 : int(v);
}

// Reads only the low 32 bits, as 0xAARRGGBB; higher bits are ignored. A number without its top
// byte is fully transparent: 0xFF0000 gives red with alpha 0.
qx::Color Unpack(std::uint64_t v) {
    return {float((v >> 16) & 255) / 255.f, float((v >> 8) & 255) / 255.f, float(v & 255) / 255.f,
            float((v >> 24) & 255) / 255.f};
}

std::uint64_t Pack(std::int64_t r, std::int64_t g, std::int64_t b, std::int64_t a) {
    // Shifted as unsigned: wrap-around instead of signed overflow for huge channels.
    return (std::uint64_t(a) << 24) | (std::uint64_t(r) << 16) | (std::uint64_t(g) << 8) | std::uint64_t(b);
}

} // namespace

std::string MyFunc::ToString(qx::Color clr) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {clr.r, clr.g, clr.b, clr.a}) {
        int v = ChannelByte(channel);
        out += hex[v >> 4];
        out += hex[v & 15];
    }
    return out;
}

// The logged text is the normalised one, with "#" in front, so it can differ from what the caller
// passed.
qx::Color MyFunc::ToColor(std::string_view color) {
    std::string text = Normalise(color);
    if (auto parsed = ParseHashColor(text)) return *parsed;
    qx::Log::Debug(text);
    return {0, 0, 0, 0};
}

// An unreadable text gives black with the requested alpha, not transparent black, so a failure can
// be visible.
qx::Color MyFunc::ToColor(std::string_view color, float alpha) {
    qx::Color c = ParseHashColor(Normalise(color)).value_or(qx::Color(0, 0, 0, 0));
    c.a = alpha;
    return c;
}

// A "#" in clr_str ends up among the digits, which ParseHashColor rejects, so the result is
// (0,0,0,0).
qx::Color MyFunc::setColor(std::string_view clr_str) {
    std::string text = "#";
    text += clr_str;
    return ParseHashColor(text).value_or(qx::Color(0, 0, 0, 0));
}

MyFunc::Color32 MyFunc::ToColor32(std::string_view color) {
    qx::Color c = ToColor(color);
    auto byte = [](float v) { return std::uint8_t(std::nearbyint(qx::Mathf::Clamp01(v) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A double holds 32-bit integers exactly, so no channel bit is lost: 4278190335 is 0xFF0000FF and
// gives opaque blue. A fraction is cut off first.
qx::Color MyFunc::ToColor(double clr) {
    return Unpack(std::uint64_t(TruncToInt64(clr)));
}

qx::Color MyFunc::ToColor(std::uint64_t hexClr) {
    return Unpack(hexClr);
}

double MyFunc::DoubleFromColor(qx::Color value) {
    std::uint64_t packed = Pack(TruncToInt(value.r * 255.f), TruncToInt(value.g * 255.f),
                                TruncToInt(value.b * 255.f), TruncToInt(value.a * 255.f));
    return double(std::int64_t(packed));
}

double MyFunc::FromRGBA(double r, double g, double b, double a) {
    return double(std::int64_t(Pack(TruncToInt64(r), TruncToInt64(g), TruncToInt64(b), TruncToInt64(a))));
}

// Byte channels cannot overlap, so the result stays within 0..4294967295 and needs no signed step
// as in the double overload.
double MyFunc::FromRGBA(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return double(Pack(r, g, b, a));
}

// Only an absent item gets the fallback; one that is present goes through ToInt, the alpha
// included. An empty list therefore gives opaque black. Nothing is clamped: 510 becomes 2.0.
qx::Color MyFunc::ToColor(const std::vector<std::string>& value) {
    auto channel = [&](size_t i, int missing) {
        return float(i < value.size() ? ToInt(value[i]) : missing) / 255.f;
    };
    return {channel(0, 0), channel(1, 0), channel(2, 0), channel(3, 255)};
}

qx::Color MyFunc::IntToColor(const std::array<int, 4>& value) {
    return {value[0] / 255.f, value[1] / 255.f, value[2] / 255.f, value[3] / 255.f};
}

// Truncates and does not limit to 0..255: a channel of 1.5 gives 382.
std::array<int, 4> MyFunc::ColorToInt(qx::Color value) {
    return {TruncToInt(value.r * 255.f), TruncToInt(value.g * 255.f), TruncToInt(value.b * 255.f),
            TruncToInt(value.a * 255.f)};
}

// Here rr is the static member, so changing it changes this output; in the list overload of
// ToString the parameter rr hides it.
std::string MyFunc::OldToString(qx::Color value) {
    std::string out;
    for (int v : ColorToInt(value))
        out.append(ToString(v)).push_back(rr);
    return out;
}

// A piece that cannot be read is logged and kept as (0,0,0,0), so later colours keep their
// positions in the list.
std::vector<qx::Color> MyFunc::ToImgMas(std::string_view str) {
    std::vector<qx::Color> out;
    for (const auto& piece : Separator(str, ';'))
        out.push_back(ToColor(piece));
    return out;
}

std::string MyFunc::ToString(const std::vector<qx::Color>& clrList, std::string_view rr) {
    std::string out;
    for (const auto& c : clrList)
        out.append(ToString(c)).append(rr);
    return out;
}

// Stored as eight hex digits, so channels are limited to 0..1 and come back in steps of 1/255.
void MyFunc::saveColor(std::string_view key, qx::Color clr) {
    qx::PlayerPrefs::SetString(key, ToString(clr));
}

// defaultValue covers only a missing key; a stored text that cannot be parsed gives (0,0,0,0).
qx::Color MyFunc::getColor(std::string_view key, qx::Color defaultValue) {
    if (!qx::PlayerPrefs::HasKey(key)) return defaultValue;
    return ToColor(qx::PlayerPrefs::GetString(key));
}
