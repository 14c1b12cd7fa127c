/*
 * Converts between numbers, text and colours for the expression language. FormatSingle writes a
 * float as text, ColorFromText reads a hexadecimal colour, and the other functions go between a
 * colour and the single number that carries its channels. DoubleFromColor and FromRGBA both cut
 * their channels to integers and join them in Pack; ToColor takes the bytes apart again in the
 * same layout. The double-to-integer steps go through TruncateToInt64, so NaN and huge values have
 * a defined result.
 */
#include "mapdata/ExpressionTextForms.h"

#include "platform/Log.h"

#include <cmath>
#include <cstdio>
#include <limits>

// Writes at most seven significant digits without trailing zeros. NaN and the infinities are
// answered first because the fixed positions read from the buffer hold only for finite numbers;
// negative zero loses its sign.
std::string ExpressionTextForms::FormatSingle(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
    // buf: d.dddddde[+-]XX
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 6);
    const int exponent = std::atoi(buf + 9);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // Outside 0.0001 up to 10000000 the exponent form is used: 0.00001 gives "1E-05" and 10000000
    // gives "1E+07".
    if (exponent <= -5 || exponent >= 7) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exp;
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    // The number of digits before the point: 1234.5 has digits "12345" and exponent 3, so four go
    // before it. 1200000 has only "12" and is filled up with five zeros.
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

ExpressionColor ExpressionTextForms::ColorFromText(std::string_view text) {
    std::string s(text);
    if (s.empty() || s[0] != '#') s = "#" + s;
    if (s.size() == 6) s += "FF";
    const std::string_view hex = std::string_view(s).substr(1);
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bool valid = hex.size() == 3 || hex.size() == 4 || hex.size() == 6 || hex.size() == 8;
    for (char c : hex)
        valid = valid && nibble(c) >= 0;
    if (!valid) {
        qx::Log::Info(s);
        return {};
    }
    int bytes[4] = {0, 0, 0, 255};
    const bool shortForm = hex.size() <= 4;
    const size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < count; ++i)
        bytes[i] = shortForm ? nibble(hex[i]) * 17 : nibble(hex[2 * i]) * 16 + nibble(hex[2 * i + 1]);
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

int64_t ExpressionTextForms::TruncateToInt64(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (value >= limit) return std::numeric_limits<int64_t>::max();
    if (value <= -limit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

namespace {
double Pack(int64_t r, int64_t g, int64_t b, int64_t a) {
    // Unsigned shifts: an out-of-range channel spills into its neighbours instead of overflowing.
    const auto u = [](int64_t v) { return static_cast<uint64_t>(v); };
    // Channels are not masked: a green of 256 sets the lowest bit of red, and a blue of -1 sets
    // all 64 bits, so the result is -1. Opaque red gives 4294901760.
    const uint64_t packed = (u(a) << 24) | (u(r) << 16) | (u(g) << 8) | u(b);
    return static_cast<double>(static_cast<int64_t>(packed));
}
} // namespace

double ExpressionTextForms::DoubleFromColor(const ExpressionColor& c) {
    // Cut and not rounded: 0.5 becomes 127.5 and then 127, which ToColor reads back as about
    // 0.498.
    const auto channel = [](float v) { return TruncateToInt64(static_cast<double>(v * 255.0f)); };
    return Pack(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

double ExpressionTextForms::FromRGBA(double r, double g, double b, double a) {
    return Pack(TruncateToInt64(r), TruncateToInt64(g), TruncateToInt64(b), TruncateToInt64(a));
}

int64_t ExpressionTextForms::ColorBits(double colorNumber) {
    return TruncateToInt64(colorNumber);
}

ExpressionColor ExpressionTextForms::ToColor(double colorNumber) {
    const int64_t v = ColorBits(colorNumber);
    // Only the low four bytes count; bits above them are masked away, so each channel ends between
    // 0 and 1.
    const auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 255) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}
