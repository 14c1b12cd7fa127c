#include "mapdata/MathParserProxy.h"

#include "foundation/MyFunc.h"
#include "mapdata/EvaluationError.h"
#include "mapdata/ExpressionChars.h"
#include "mapdata/ExpressionFunctions.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// More distinct texts than any map holds; past it the cache starts over rather than grow without end.
constexpr size_t kMaxCached = 1 << 16;
// What the cached texts and their code may take together before the cache starts over: long texts
// would otherwise reach the memory the count alone allows.
constexpr size_t kMaxCachedBytes = size_t(32) << 20;
// Longer than any condition a level maker writes by hand; a longer text is refused before it is
// rewritten or compiled, so one text never costs more than a few hundred kilobytes.
constexpr size_t kMaxExpressionLength = 4096;

double OpGreaterEqual(double a, double b) {
    return a >= b ? 1 : 0;
}
double OpLessEqual(double a, double b) {
    return a <= b ? 1 : 0;
}
double OpNotEqual(double a, double b) {
    return std::fabs(a - b) < 0.00000001 ? 0 : 1;
}

int64_t BitOperand(double v) {
    // Halves go to the even neighbour; what has no 64-bit value cannot take part.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(v) || v >= limit || v < -limit)
        throw EvaluationError("'&' and '|' need numbers within the 64-bit range");
    return static_cast<int64_t>(MathParser::RoundHalfEven(v));
}
double OpAnd(double a, double b) {
    return static_cast<double>(BitOperand(a) & BitOperand(b));
}
double OpOr(double a, double b) {
    return static_cast<double>(BitOperand(a) | BitOperand(b));
}

// The player's body or trousers colour as stored in the preferences, as a colour number.
double PlayerColor(const char* key, qx::Color absent) {
    return MyFunc::DoubleFromColor(MyFunc::getColor(key, absent));
}

std::string_view Trim(std::string_view s) {
    size_t len = 0;
    while (!s.empty() && ExpressionChars::IsWhiteSpace(ExpressionChars::Decode(s, 0, len)))
        s.remove_prefix(len);
    while (!s.empty() && ExpressionChars::IsWhiteSpace(ExpressionChars::DecodeBefore(s, s.size(), len)))
        s.remove_suffix(len);
    return s;
}

bool WordAt(std::string_view s, size_t pos) {
    size_t len = 0;
    return pos < s.size() && ExpressionChars::IsWordChar(ExpressionChars::Decode(s, pos, len));
}

size_t SkipWhiteSpace(std::string_view s, size_t pos) {
    size_t len = 0;
    while (pos < s.size() && ExpressionChars::IsWhiteSpace(ExpressionChars::Decode(s, pos, len)))
        pos += len;
    return pos;
}

size_t SkipWord(std::string_view s, size_t pos) {
    size_t len = 0;
    while (pos < s.size() && ExpressionChars::IsWordChar(ExpressionChars::Decode(s, pos, len)))
        pos += len;
    return pos;
}

} // namespace

MathParserProxy::MathParserProxy() = default;

void MathParserProxy::DefineFunctionsAndVars() {
    const std::pair<char32_t, ExpressionOperator> added[] = {
        {U'≥', OpGreaterEqual}, {U'≤', OpLessEqual}, {U'≠', OpNotEqual}, {U'&', OpAnd}, {U'|', OpOr}};
    for (const auto& [symbol, apply] : added) {
        bool present = false;
        for (const auto& op : mparser.Operators())
            present = present || op.symbol == symbol;
        if (!present) mparser.AddOperator(symbol, apply);
    }

    mparser.ClearConstants();
    mparser.SetConstant("PI", 3.141592653589793);
    mparser.SetConstant("TAU", 6.283185307179586);
    mparser.SetConstant("PHI", 1.618033988749895);
    mparser.SetConstant("RADTODEG", 57.29577951308232);
    mparser.SetConstant("DEGTORAD", 0.017453292519943295);
    mparser.SetConstant("PLAYER", -1);
    mparser.SetConstant("CAMERA", -2);
    mparser.SetConstant("NULL", -3);
    mparser.SetConstant("PRIMARY", PlayerColor("body", qx::Color::white()));
    mparser.SetConstant("SECONDARY", PlayerColor("pants", qx::Color::black()));

    ExpressionFunctions::Install(*this);
}

// ---- rewriting ----

std::string MathParserProxy::RemoveWhiteSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0, len = 0; i < text.size(); i += len) {
        if (!ExpressionChars::IsWhiteSpace(ExpressionChars::Decode(text, i, len)))
            out.append(text.substr(i, len));
    }
    return out;
}

// A "-" with a run of letters, digits and underscores after it is wrapped in parentheses, unless it
// follows "(", ")", "-" or a word character: '2*-3' -> '2*(-3)', '-x+1' -> '(-x)+1'.
// A decimal fraction stays with its number: '2*-1.5' -> '2*(-1.5)' (split at the point, the operand
// would read as two numbers side by side).
std::string MathParserProxy::WrapNegativeOperands(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    size_t pos = 0;
    // The wrapped operand starting at 'from' (after the character before the "-"), or npos.
    const auto operandEnd = [&](size_t from, size_t& minus) -> size_t {
        minus = SkipWhiteSpace(text, from);
        if (minus >= text.size() || text[minus] != '-') return std::string_view::npos;
        const size_t run = SkipWhiteSpace(text, minus + 1);
        size_t end = SkipWord(text, run);
        if (end == run) return std::string_view::npos;
        bool digitsOnly = true;
        for (size_t i = run; i < end; ++i)
            digitsOnly = digitsOnly && ExpressionChars::IsAsciiDigit(text[i]);
        if (digitsOnly && end + 1 < text.size() && text[end] == '.' &&
            ExpressionChars::IsAsciiDigit(text[end + 1]))
            end = SkipWord(text, end + 1);
        return end;
    };
    while (pos < text.size()) {
        size_t minus = 0;
        size_t end = std::string_view::npos;
        size_t lead = 0; // bytes of the character kept before the "("
        if (pos == 0) end = operandEnd(0, minus);
        size_t len = 0;
        const char32_t c = ExpressionChars::Decode(text, pos, len);
        if (end == std::string_view::npos && c != U'(' && c != U')' && c != U'-' &&
            !ExpressionChars::IsWordChar(c)) {
            end = operandEnd(pos + len, minus);
            lead = len;
        }
        if (end == std::string_view::npos) {
            out.append(text.substr(pos, len));
            pos += len;
            continue;
        }
        out.append(text.substr(pos, lead));
        out += '(';
        out.append(text.substr(minus, end - minus));
        out += ')';
        pos = end;
    }
    return out;
}

std::string MathParserProxy::ReplaceComparisons(std::string_view text) {
    std::string s = MathParser::ReplaceAll(std::string(text), ">=", "≥");
    s = MathParser::ReplaceAll(std::move(s), "<=", "≤");
    s = MathParser::ReplaceAll(std::move(s), "==", "=");
    return MathParser::ReplaceAll(std::move(s), "!=", "≠");
}

// THIS as a whole word, or right after a digit, becomes the evaluating object's name.
std::string MathParserProxy::ReplaceThis(std::string_view text, std::string_view thisName) {
    constexpr std::string_view word = "THIS";
    std::string out;
    size_t i = 0;
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        if (at < i) continue;
        bool before = at == 0;
        if (!before) {
            size_t len = 0;
            const char32_t prev = ExpressionChars::DecodeBefore(text, at, len);
            before = !ExpressionChars::IsWordChar(prev) || ExpressionChars::IsDigit(prev);
        }
        if (!before || WordAt(text, at + word.size())) continue;
        out.append(text.substr(i, at - i));
        out.append(thisName);
        i = at + word.size();
    }
    out.append(text.substr(i));
    return out;
}

std::string MathParserProxy::Rewrite(std::string_view expr, std::string_view thisName) {
    std::string s = RemoveWhiteSpace(expr);
    s = WrapNegativeOperands(s);
    s = ReplaceComparisons(s);
    return ReplaceThis(s, thisName);
}

// ---- evaluating ----

size_t MathParserProxy::CacheHash::operator()(const CacheKeyView& k) const {
    const size_t a = std::hash<std::string_view>{}(k.expr);
    const size_t b = std::hash<std::string_view>{}(k.name);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

const MathParserProxy::CacheEntry& MathParserProxy::Lookup(std::string_view expr, std::string_view thisName) {
    if (cacheVersion != mparser.Version()) {
        cache.clear();
        cachedBytes = 0;
        cacheVersion = mparser.Version();
    }
    const auto it = cache.find(CacheKeyView{expr, thisName});
    if (it != cache.end()) return it->second;
    // Refused as it comes in, and not cached: the text itself is what must not be kept.
    if (expr.size() > kMaxExpressionLength)
        throw EvaluationError("the expression is too long: " + std::to_string(expr.size()) + " bytes, at most " +
                              std::to_string(kMaxExpressionLength));
    CacheEntry entry;
    try {
        entry.compiled = mparser.Compile(Rewrite(expr, thisName));
    } catch (const EvaluationError& e) {
        entry.error = e.what();
    }
    const ExpressionProgram* program = entry.compiled.Program();
    const size_t bytes = expr.size() + thisName.size() + entry.error.size() +
                         (program ? program->Bytes() : 0);
    if (cache.size() >= kMaxCached || cachedBytes + bytes > kMaxCachedBytes) {
        cache.clear();
        cachedBytes = 0;
    }
    cachedBytes += bytes;
    return cache.emplace(CacheKey{std::string(expr), std::string(thisName)}, std::move(entry)).first->second;
}

double MathParserProxy::Parse(std::string_view expr, std::string_view thisName) {
    const CacheEntry& entry = Lookup(expr, thisName);
    if (!entry.error.empty()) throw EvaluationError(entry.error);
    return entry.compiled.Evaluate();
}

CompiledExpression MathParserProxy::Compile(std::string_view expr, std::string_view thisName) {
    const CacheEntry& entry = Lookup(expr, thisName);
    if (!entry.error.empty()) throw EvaluationError(entry.error);
    return entry.compiled;
}

std::string MathParserProxy::ParseTextWithExpressions(std::string_view text, std::string_view thisName) {
    std::string result;
    std::string current;
    bool inside = false;
    bool escaped = false;
    for (char c : text) {
        // Byte by byte is safe: "{", "}" and "\" never occur inside a multi-byte character.
        if (escaped) {
            current += c;
            escaped = false;
        } else if (c == '\\') {
            current += c;
            escaped = true;
        } else if (!inside && c == '{') {
            result += current;
            current.clear();
            inside = true;
        } else if (inside && c == '}') {
            const double value = Parse(Trim(current), thisName);
            result += MyFunc::ToString(static_cast<float>(value));
            current.clear();
            inside = false;
        } else {
            current += c;
        }
    }
    result += current;
    qx::Log::Debug("parsed expr: " + result + ", original: " + std::string(text));
    return result;
}

// ---- what object functions read ----

std::optional<ExpressionPlacement> MathParserProxy::GetObjectTransform(int id) const {
    if (!world) return std::nullopt;
    if (id >= 0) return world->ObjectPlacement(id);
    if (id == -1) return world->HeroPlacement();
    if (id == -2) return world->CameraPlacement();
    return std::nullopt;
}

qx::Vector2 MathParserProxy::SizeOf(int id) const {
    std::optional<qx::Vector2> size;
    if (world && id >= 0) size = world->ObjectSize(id);
    if (world && id == -1) size = world->HeroScale();
    if (world && id == -2) size = world->CameraSize();
    return size.value_or(qx::Vector2{});
}

double MathParserProxy::HSV(std::span<const double> args) {
    // NaN limits to the low end, so a colour always comes out.
    const auto limit = [&](size_t i, double fallback, float hi) {
        const float v = static_cast<float>(i < args.size() ? args[i] : fallback);
        return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, hi);
    };
    const float h = limit(0, 0, 360), s = limit(1, 0, 100), v = limit(2, 0, 100), a = limit(3, 100, 100);
    qx::Color c = qx::Color::HSVToRGB(h / 360.0f, s / 100.0f, v / 100.0f);
    c.a = a / 100.0f;
    return MyFunc::DoubleFromColor(c);
}
