/*
 * Converts between map text and values: numbers, delimited records, tagged sections, lists and
 * version prefixes. ParseDecimal and ParseInt return nothing on bad input, and the public wrappers
 * then choose 0, -1 or an exception. The decimal mark is shared static state set by
 * InitParseGlobalization, and float reading and writing both follow it. For records, AddInfo
 * writes a tagged section, Separator cuts text into fields, and SeparateInfo groups those fields
 * by tag.
 */
#include "foundation/MyFunc.h"

#include "platform/Log.h"
#include "platform/codecs/Md5.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Reads [ws][sign]digits[.digits][(e|E)[sign]digits][ws] with "." as the mark. No locale is involved,
// so a library that changes the C locale cannot change how maps read.
std::optional<float> ParseDecimal(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (EqualsNoCase(body, "Infinity"))
        return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    // Compared with the sign still on, so "-NaN" is bad text while "-Infinity" is accepted. Short
    // spellings such as "inf", which from_chars would take, fail the digit count below.
    if (EqualsNoCase(s, "NaN")) return std::numeric_limits<float>::quiet_NaN();

    size_t i = 0;
    int intDigits = 0, fracDigits = 0;
    // Decimal position of the first non-zero digit, for telling overflow from underflow.
    long firstNonZero = 0;
    bool seenNonZero = false;
    while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
        if (!seenNonZero && body[i] != '0') seenNonZero = true;
        if (seenNonZero) ++firstNonZero;
        ++intDigits, ++i;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            // Each zero after the mark lowers the position by one, and the first non-zero digit
            // takes its own step back. "123" ends at 3 and "0.001" at -2, so the value is ten to
            // that power times something from 0.1 to below 1.
            if (!seenNonZero) {
                --firstNonZero;
                if (body[i] != '0') seenNonZero = true, ++firstNonZero;
            }
            ++fracDigits, ++i;
        }
    }
    if (intDigits + fracDigits == 0) return std::nullopt;
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) expNegative = body[i++] == '-';
        size_t expStart = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') {
            // Growth stops once the value reaches 100000, so a long run of exponent digits cannot
            // overflow; that is already far outside the float range.
            if (exponent < 100000) exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (i == expStart) return std::nullopt;
        if (expNegative) exponent = -exponent;
    }
    if (i != body.size()) return std::nullopt;
    // Whole numbers of up to seven digits are exact floats: most map coordinates are.
    if (fracDigits == 0 && intDigits == static_cast<int>(body.size()) && intDigits <= 7) {
        // Seven digits stay below 2^24, up to which a float holds every whole number. Requiring
        // the digits to fill the body keeps "5." and "5e2" out of this shortcut.
        int whole = 0;
        for (char c : body)
            whole = whole * 10 + (c - '0');
        const float value = static_cast<float>(whole);
        return negative ? -value : value;
    }

    float value = 0.f;
    auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars gives the same error for too large and too small. "1e39" has position 1 plus
        // exponent 39, so 40 and infinity; "1e-50" gives -49 and becomes 0.
        bool huge = seenNonZero && firstNonZero + exponent > 0;
        value = huge ? std::numeric_limits<float>::infinity() : 0.f;
    } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// [ws][sign]digits[ws] into 32 bits; nothing else, no overflow.
std::optional<int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        // Without this, "+-5" would read as -5, since from_chars accepts a minus itself.
        if (!s.empty() && s.front() == '-') return std::nullopt;
    }
    int result = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), result);
    if (s.empty() || res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return result;
}

// Floors first, then applies the caller's range, then the range of Int, since casting a double
// that does not fit is undefined. NaN gives 0. If min exceeds max, max wins because it is applied
// last. With infinite bounds -0.5 becomes -1 for int but 0 for an unsigned type.
template <class Int> Int ClampFloor(double val, double min, double max) {
    if (std::isnan(val)) return 0;
    double f = std::floor(val);
    if (f < min) f = min;
    if (f > max) f = max;
    // The bounds themselves may lie outside the target type or be NaN.
    constexpr double lo = double(std::numeric_limits<Int>::min());
    constexpr double hi = double(std::numeric_limits<Int>::max());
    if (std::isnan(f)) return 0;
    if (f <= lo) return std::numeric_limits<Int>::min();
    // hi is rounded up to a power of two for 64-bit types, so >= catches the first value that no longer fits.
    if (f >= hi) return std::numeric_limits<Int>::max();
    return static_cast<Int>(f);
}

// Byte length of the UTF-8 sequence that starts with c (1 for anything that is not a lead byte).
size_t Utf8Length(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

// Judges by the lead byte, so a three-byte UTF-8 symbol counts as one character and "ab" does not.
bool IsOneCharacter(std::string_view s) {
    return !s.empty() && Utf8Length((unsigned char)s[0]) == s.size();
}

} // namespace

char MyFunc::InitParseGlobalization() {
    if (isDeterminatorSymbInit) return determinatorFloatSymb;
    // From here on, calls return the stored mark without probing again. ParseDecimal reads "."
    // under any locale, so the probe settles on '.'.
    isDeterminatorSymbInit = true;
    auto parsed = ParseDecimal("1.5");
    determinatorFloatSymb = parsed && *parsed == 1.5f ? '.' : ',';
    return determinatorFloatSymb;
}

// Bad text gives 0 rather than an exception. With the mark '.', "1,5" reads as 1.5, while
// "1,234.5" turns into "1.234.5" and gives 0.
float MyFunc::ToFloat(std::string_view value) {
    if (value.empty()) return 0.f;
    // The common case, read in place: maps hold thousands of numbers.
    if (determinatorFloatSymb == '.' && value.find(',') == std::string_view::npos)
        return ParseDecimal(value).value_or(0.f);
    std::string text(value);
    // Both marks are accepted whatever the device, so a "," is never a group separator.
    const char other = determinatorFloatSymb == '.' ? ',' : '.';
    for (char& c : text)
        if (c == other) c = determinatorFloatSymb;
    if (determinatorFloatSymb != '.')
        for (char& c : text)
            if (c == determinatorFloatSymb) c = '.';
    return ParseDecimal(text).value_or(0.f);
}

float MyFunc::ToFloat2(std::string_view value) {
    // Only the device's own mark: on a "," device a "." is no decimal mark, so the text is bad.
    std::optional<float> parsed;
    if (determinatorFloatSymb == '.') {
        parsed = ParseDecimal(value);
    } else if (value.find('.') == std::string_view::npos) {
        std::string text(value);
        for (char& c : text)
            if (c == determinatorFloatSymb) c = '.';
        parsed = ParseDecimal(text);
    }
    if (!parsed) throw std::invalid_argument("not a decimal: " + std::string(value));
    return *parsed;
}

// Overflow, a fraction and trailing letters all give 0: "2147483648", "1.5" and "12a" read the
// same as "0".
int MyFunc::ToInt(std::string_view value) {
    return ParseInt(value).value_or(0);
}

std::string MyFunc::ToString(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.f) return "0";
    // Whole numbers below seven digits print as themselves: most map coordinates are.
    if (std::fabs(value) < 1e7f && value == std::trunc(value)) return std::to_string(static_cast<int>(value));

    // Exact decimal expansion of the float (every float has a finite one), then 7 significant
    // digits rounded half away from zero.
    char buf[160];
    // 120 decimals cover the longest exact expansion of a float, about 112 significant digits, so
    // the rounding below works on true digits and not on already rounded ones.
    std::snprintf(buf, sizeof buf, "%.120e", double(std::fabs(value)));
    std::string digits;
    const char* p = buf;
    // Copying only digits also skips the decimal mark, whatever character the C locale makes it.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits.push_back(*p);
    int exponent = std::atoi(p + 1);
    bool roundUp = digits[7] >= '5';
    digits.resize(7);
    if (roundUp) {
        // Carries through nines. 1e11f is really 99999997952: its first seven digits 9999999 round
        // up, so a 1 goes in front, the last 0 falls off and the exponent goes from 10 to 11,
        // which prints as "1E+11".
        int i = 6;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent > -5 && exponent < 7) {
        // 0.05 has the digit "5" and exponent -2, so one zero goes between "0." and the digit.
        if (exponent < 0) {
            out += "0.";
            out.append(size_t(-exponent - 1), '0');
            out += digits;
        } else {
            size_t intLen = size_t(exponent) + 1;
            // 1234.5 has digits "12345" and exponent 3, so the mark goes after four digits. The
            // zero padding serves values like 1200000.25, which is cut to "12" with exponent 6 and
            // prints as 1200000.
            if (digits.size() <= intLen) {
                out += digits;
                out.append(intLen - digits.size(), '0');
            } else {
                out += digits.substr(0, intLen);
                out += '.';
                out += digits.substr(intLen);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        char expBuf[16];
        std::snprintf(expBuf, sizeof expBuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += expBuf;
    }
    if (determinatorFloatSymb != '.')
        for (char& c : out)
            if (c == '.') c = determinatorFloatSymb;
    return out;
}

// Reads x, y pairs with z fixed at 0: "1", "2", "3" gives the single point (1, 2, 0). An
// unreadable number becomes 0 and does not shift the pairing.
std::vector<qx::Vector3> MyFunc::ToVec3(const std::vector<std::string>& value) {
    std::vector<qx::Vector3> out;
    // Records may come from other players' files: a dangling x is skipped so the rest still loads.
    for (size_t i = 0; i + 1 < value.size(); i += 2)
        out.emplace_back(ToFloat(value[i]), ToFloat(value[i + 1]), 0.f);
    return out;
}

std::string MyFunc::ToString(int value) {
    return std::to_string(value);
}
std::string MyFunc::ToString(std::int64_t value) {
    return std::to_string(value);
}

int MyFunc::DoubleToInt(double d) {
    // Infinite bounds leave only the limits of int in force: 3e9 gives 2147483647.
    return ClampFloor<int>(d, -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::infinity());
}

std::uint64_t MyFunc::DoubleToULong(double d) {
    return ClampFloor<std::uint64_t>(d, -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::infinity());
}

int MyFunc::ClampDoubleAndFloorToInt(double val, double min, double max) {
    return ClampFloor<int>(val, min, max);
}

std::uint64_t MyFunc::ClampDoubleAndFloorToLong(double val, double min, double max) {
    return ClampFloor<std::uint64_t>(val, min, max);
}

std::uint32_t MyFunc::ClampDoubleAndFloor(double val, double min, double max) {
    return ClampFloor<std::uint32_t>(val, min, max);
}

std::vector<std::string> MyFunc::Separator(std::string_view value, std::string_view sepSymb) {
    return Separator(value, sepSymb, 0);
}

// Without a limit only pieces closed by sepSymb count, so "a;b" yields just "a". A limit of 2 or
// more puts all remaining text, closed or not, in the last piece, less one closing separator:
// "a;b;c;" with limit 2 gives "a" and "b;c". Limits 0 and 1 mean no limit, which the two-argument
// overload relies on.
std::vector<std::string> MyFunc::Separator(std::string_view value, std::string_view sepSymb,
                                           int maxListLength) {
    std::vector<std::string> result;
    if (sepSymb.empty()) return result;
    size_t start = 0;
    while (true) {
        size_t at = value.find(sepSymb, start);
        if (at == std::string_view::npos) break; // the unfinished piece is dropped
        result.emplace_back(value.substr(start, at - start));
        start = at + sepSymb.size();
        if (maxListLength > 1 && int(result.size()) == maxListLength - 1 && start < value.size()) {
            std::string_view rest = value.substr(start);
            if (rest.ends_with(sepSymb)) rest.remove_suffix(sepSymb.size());
            result.emplace_back(rest);
            break;
        }
    }
    return result;
}

// Cuts after each sepSymbEnd that stands outside double quotes and keeps the symbol in the piece.
// With } as the end, {"a}"}{b}c gives {"a}"} and {b}, and the trailing c is dropped.
std::vector<std::string> MyFunc::Separator(std::string_view value, std::string_view sepSymbStart,
                                           std::string_view sepSymbEnd) {
    (void)sepSymbStart; // an opening symbol is kept like any other character
    std::vector<std::string> result;
    if (sepSymbEnd.empty()) return result;
    std::string piece;
    bool quoted = false;
    size_t i = 0;
    while (i < value.size()) {
        if (value[i] == '"') {
            quoted = !quoted;
            piece += '"';
            ++i;
        } else if (!quoted && value.substr(i).starts_with(sepSymbEnd)) {
            piece += sepSymbEnd;
            i += sepSymbEnd.size();
            result.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += value[i++];
        }
    }
    return result;
}

// Groups fields into sections that open and close with the same symbol. With symbols A and B, the
// fields A 1 2 A B 3 B give A: 1, 2 and B: 3. With afterAddForFirstSymbols the first section
// starts open, so 1 B 2 B gives A: 1 and B: 2. A section left unclosed at the end keeps its
// fields.
std::map<std::string, std::vector<std::string>> MyFunc::SeparateInfo(const std::vector<std::string>& info,
                                                                     const std::vector<std::string>& symbols,
                                                                     bool afterAddForFirstSymbols) {
    std::map<std::string, std::vector<std::string>> result;
    if (symbols.empty()) return result;
    auto tagOf = [&](const std::string& field) -> const std::string* {
        for (const auto& s : symbols)
            if (s == field) return &s;
        return nullptr;
    };
    std::string current = symbols[0];
    bool inside = false;
    bool opening = afterAddForFirstSymbols;
    if (afterAddForFirstSymbols) {
        result[symbols[0]];
        inside = true;
    }
    for (const auto& field : info) {
        if (!inside) {
            if (const std::string* tag = tagOf(field)) {
                current = *tag;
                // A tag seen before opens nothing: what follows it is dropped up to the next new tag.
                if (result.try_emplace(current).second) inside = true;
            } else {
                qx::Log::Debug("unexpect symbol");
            }
            continue;
        }
        // With opening set, a new tag ends the current section without a closing tag and clears
        // opening, while a tag already in the result closes the section below. Once opening is
        // cleared, a different tag inside a section is stored as plain data.
        if (opening) {
            if (const std::string* tag = tagOf(field)) {
                if (!result.contains(*tag)) {
                    result[*tag];
                    current = *tag;
                    opening = false;
                    continue;
                }
                current = *tag;
            }
        }
        if (field == current)
            inside = false;
        else
            result[current].push_back(field);
    }
    return result;
}

// AddInfo("1", "A", ";") gives "A;1;A;". Each field ends with rr, as Separator needs, and
// SeparateInfo reads the tag on either side as open and close.
std::string MyFunc::AddInfo(std::string_view str, std::string_view symb, std::string_view rr) {
    std::string out;
    out.reserve(3 * rr.size() + 2 * symb.size() + str.size());
    out.append(symb).append(rr).append(str).append(rr).append(symb).append(rr);
    return out;
}

// The separator also follows the last item, so Separator, which drops an unclosed tail, gives
// every item back as long as none contains rr.
std::string MyFunc::ToString(const std::vector<std::string>& list, std::string_view rr) {
    std::string out;
    for (const auto& item : list)
        out.append(item).append(rr);
    return out;
}

// any_cast on a pointer matches only the exact stored type, so an item of an unlisted type, such
// as double, is skipped, as is a null const char*. The result can be shorter than the list.
std::vector<std::string> MyFunc::ToStringList(const std::vector<std::any>& list) {
    std::vector<std::string> out;
    for (const auto& item : list) {
        if (auto* clr = std::any_cast<qx::Color>(&item))
            out.push_back(ToString(*clr));
        else if (auto* f = std::any_cast<float>(&item))
            out.push_back(ToString(*f));
        else if (auto* i = std::any_cast<int>(&item))
            out.push_back(ToString(*i));
        else if (auto* b = std::any_cast<bool>(&item))
            out.push_back(ToString(*b));
        else if (auto* s = std::any_cast<std::string>(&item))
            out.push_back(*s);
        else if (auto* c = std::any_cast<const char*>(&item); c && *c)
            out.emplace_back(*c);
    }
    return out;
}

namespace {
constexpr std::string_view kListSeparator = "\u2016"; // ‖
}

// Drops empty items, so a list joined from "a", "" and "b" comes back as "a" and "b".
std::vector<std::string> MyFunc::SplitList(std::string_view list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        size_t at = list.find(kListSeparator, start);
        std::string_view item =
            list.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!item.empty()) out.emplace_back(item);
        if (at == std::string_view::npos) break;
        start = at + kListSeparator.size();
    }
    return out;
}

std::string MyFunc::JoinList(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += kListSeparator;
        out += list[i];
    }
    return out;
}

std::string MyFunc::JoinList(const std::vector<int>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out += kListSeparator;
        out += ToString(list[i]);
    }
    return out;
}

// Reads the number before the first v_code: "3#cave" with "#" gives 3. Without the mark, or when
// v_code is not one character, the whole text must be the number. Anything unreadable gives -1.
int MyFunc::GetVersion(std::string_view str, std::string_view v_code) {
    std::string_view number = str;
    if (IsOneCharacter(v_code))
        if (size_t at = str.find(v_code); at != std::string_view::npos) number = str.substr(0, at);
    return ParseInt(number).value_or(-1);
}

// Returns what follows the first v_code, "cave" for "3#cave". When the mark is absent the result
// is empty, not the text itself.
std::string MyFunc::RemoveVersionString(std::string_view str, std::string_view v_code) {
    if (!IsOneCharacter(v_code)) return "";
    size_t at = str.find(v_code);
    if (at == std::string_view::npos) return "";
    return std::string(str.substr(at + v_code.size()));
}

std::string MyFunc::SetVersion(std::string_view str, int version, std::string_view v_code) {
    (void)version, (void)v_code;
    return std::string(str);
}

std::string MyFunc::Time(int seconds) {
    // A clock started in the future would otherwise show '0:0-5'.
    if (seconds < 0) seconds = 0;
    float s = float(seconds);
    // Minutes are not carried into hours: 125 gives "2:05" and 3600 gives "60:00".
    int minutes = int(s / 60.f);
    int rest = int(std::fmod(s, 60.f));
    return std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") + std::to_string(rest);
}

std::string MyFunc::CreateHash(std::string_view str) {
    return qx::Md5Hex(str);
}
