/*
 * Holds the expression language's constants, operators and functions as tables, and copies the
 * operator rows into a tokenizer. Each table is a function-local static, built at the first call
 * of its accessor and handed out by const reference, so pointers to its rows stay good while the
 * program runs. The rows carry captureless lambdas, which convert to plain function pointers.
 * LoadOperators joins the two operator tables by text, since one text such as "-" can have both a
 * two-operand and a one-operand meaning.
 */
#include "mapdata/xpr/BuiltInValues.h"

#include "foundation/MyFunc.h"

#include <climits>
#include <cmath>

namespace QX::XPR {

namespace {

// Bit operators work on 32-bit integers: truncated, saturated, NaN as 0.
int32_t Bits(float v) {
    // The three checks must come before the cast: converting a NaN or an out-of-range float to an
    // integer is undefined behaviour.
    if (std::isnan(v)) return 0;
    // A float cannot hold 2147483647, so the literal is really 2147483648. The largest float below
    // it, 2147483520, still fits and goes on to the cast.
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The lookup runs at each call and nothing is cached here; absent is handed to the lookup as the
// fallback.
float Colour(const char* key, qx::Color absent) {
    return static_cast<float>(MyFunc::DoubleFromColor(MyFunc::getColor(key, absent)));
}

// Comparisons answer in the language's one value type. The result can go straight into the bit
// operators: (2 < 3) & 1 is Bits(1) & Bits(1), which gives 1.
float Truth(bool b) {
    return b ? 1.0f : 0.0f;
}

} // namespace

// Value is a function rather than a stored number so that the two colour rows are looked up when
// asked for, not when the table is built.
const std::vector<IdentEntry>& BuiltInValues::Idents() {
    static const std::vector<IdentEntry> idents = {
        {"PI", {"PI"}, [] { return 3.1415927f; }},
        {"TAU", {"TAU"}, [] { return 6.2831855f; }},
        {"PHI", {"PHI"}, [] { return 1.618034f; }},
        {"RADTODEG", {"RADTODEG"}, [] { return 57.29578f; }},
        {"DEGTORAD", {"DEGTORAD"}, [] { return 0.017453292f; }},
        {"PLAYER", {"PLAYER"}, [] { return -1.0f; }},
        {"CAMERA", {"CAMERA"}, [] { return -2.0f; }},
        {"NULL", {"NULL"}, [] { return -3.0f; }},
        {"PRIMARY", {"PRIMARY"}, [] { return Colour("body", qx::Color::white()); }},
        {"SECONDARY", {"SECONDARY"}, [] { return Colour("pants", qx::Color::black()); }},
    };
    return idents;
}

// A higher precedence binds tighter, and only Pow associates to the right. IntDiv rounds down
// while Rem takes the sign of its left operand: -7 // 3 is -3 and -7 % 3 is -1. Eq allows an
// absolute difference below 0.00000001; NotEq negates that same test, so with a NaN operand Eq
// gives 0 and NotEq gives 1. "&&" and "||" share the bitwise functions of "&" and "|": 6 && 3
// gives 2.
const std::vector<BinaryOpEntry>& BuiltInValues::BinaryOps() {
    // LTEq and GTEq carry each other's texts, as declared: ">=" is LTEq and computes a >= b.
    static const std::vector<BinaryOpEntry> ops = {
        {"Pow", {"^", "**"}, {30, true}, [](float a, float b) { return std::pow(a, b); }},
        {"Hypot", {"/|"}, {20, false}, [](float a, float b) { return std::sqrt(a * a + b * b); }},
        {"Rem", {"%"}, {20, false}, [](float a, float b) { return std::fmod(a, b); }},
        {"Div", {"/", ":"}, {20, false}, [](float a, float b) { return a / b; }},
        {"IntDiv", {"//", "::"}, {20, false}, [](float a, float b) { return std::floor(a / b); }},
        {"Mul", {"*", "\xE2\x80\xA2"}, {20, false}, [](float a, float b) { return a * b; }},
        {"Minus", {"-"}, {10, false}, [](float a, float b) { return a - b; }},
        {"Plus", {"+"}, {10, false}, [](float a, float b) { return a + b; }},
        {"LT", {"<"}, {5, false}, [](float a, float b) { return Truth(a < b); }},
        {"GT", {">"}, {5, false}, [](float a, float b) { return Truth(a > b); }},
        {"LTEq", {">=", "\xE2\x89\xA5"}, {5, false}, [](float a, float b) { return Truth(a >= b); }},
        {"GTEq", {"<=", "\xE2\x89\xA4"}, {5, false}, [](float a, float b) { return Truth(a <= b); }},
        {"Eq",
         {"=", "==", "==="},
         {5, false},
         [](float a, float b) { return Truth(std::fabs(a - b) < 0.00000001f); }},
        {"NotEq",
         {"\xE2\x89\xA0", "!=", "!==", "<>"},
         {5, false},
         [](float a, float b) { return Truth(!(std::fabs(a - b) < 0.00000001f)); }},
        {"And",
         {"&", "&&"},
         {3, false},
         [](float a, float b) { return static_cast<float>(Bits(a) & Bits(b)); }},
        {"Or",
         {"|", "||"},
         {3, false},
         [](float a, float b) { return static_cast<float>(Bits(a) | Bits(b)); }},
        {"Xor",
         {"^^", "$xor"},
         {3, false},
         [](float a, float b) { return static_cast<float>(Bits(a) ^ Bits(b)); }},
    };
    return ops;
}

// These rows have no precedence, because the parser applies a prefix operator to the operand right
// after it. Div and IntDiv are reciprocals here: "/4" gives 0.25 and "//4" gives 0. Not flips all
// 32 bits, so ~5 gives -6.
const std::vector<UnaryOpEntry>& BuiltInValues::UnaryOps() {
    static const std::vector<UnaryOpEntry> ops = {
        {"Minus", {"-"}, [](float x) { return -x; }},
        {"Plus", {"+"}, [](float x) { return x; }},
        {"Div", {"/", ":", "\xC3\xB7"}, [](float x) { return 1 / x; }},
        {"IntDiv", {"//", "::", "\xC3\xB7\xC3\xB7"}, [](float x) { return std::floor(1 / x); }},
        {"Sqrt", {"\xE2\x88\x9A"}, [](float x) { return std::sqrt(x); }},
        {"Cbrt", {"\xE2\x88\x9B"}, [](float x) { return std::pow(x, 1.0f / 3.0f); }},
        {"Tsrt", {"\xE2\x88\x9C"}, [](float x) { return std::pow(x, 0.25f); }},
        {"Not", {"~", "!"}, [](float x) { return static_cast<float>(~Bits(x)); }},
    };
    return ops;
}

// The trigonometric functions work in radians, as the standard library does. An empty alias list
// leaves an entry with its Name alone.
const std::vector<FunctionEntry>& BuiltInValues::Functions() {
    // The hyperbolic cotangent was declared with the cotangent's "ctg"; it answers to "cth" instead,
    // so that every text names one function.
    static const std::vector<FunctionEntry> functions = {
        {"Sgn", {}, [](float x) { return x >= 0 ? 1.0f : -1.0f; }},
        {"Abs", {}, [](float x) { return std::fabs(x); }},
        {"Cos", {}, [](float x) { return std::cos(x); }},
        {"Cosh", {"ch"}, [](float x) { return std::cosh(x); }},
        {"Acos", {"arccos"}, [](float x) { return std::acos(x); }},
        {"Sin", {}, [](float x) { return std::sin(x); }},
        {"Sinh", {"sh"}, [](float x) { return std::sinh(x); }},
        {"Asin", {"arcsin"}, [](float x) { return std::asin(x); }},
        {"Tan", {"tg"}, [](float x) { return std::tan(x); }},
        {"Tanh", {"tgh"}, [](float x) { return std::tanh(x); }},
        {"Atan", {"arctan", "arctg", "atg"}, [](float x) { return std::atan(x); }},
        {"Cot", {"ctg"}, [](float x) { return 1 / std::tan(x); }},
        {"Coth", {"cth"}, [](float x) { return 1 / std::tanh(x); }},
        {"Acot", {"arcctg", "actg", "arccot"}, [](float x) { return MyFunc::Acot(x); }},
    };
    return functions;
}

// The two-operand pass has to run first: it writes whole entries with a null Unary, so running it
// second would wipe the one-operand functions. Loading the same tokenizer again replaces the
// entries and adds no duplicates.
void BuiltInValues::LoadOperators(Tokenizer& tokenizer) {
    for (const BinaryOpEntry& e : BinaryOps())
        for (const std::string& text : e.Aliases)
            tokenizer.SetOperator(text, {e.BinaryOp.Precedence, e.BinaryOp.Right, e.Apply, nullptr});
    for (const UnaryOpEntry& e : UnaryOps())
        for (const std::string& text : e.Aliases) {
            const Operator* existing = tokenizer.Find(text);
            // "-" keeps its precedence 10 and its two-operand function and gains a Unary. A text
            // without an entry, such as "~", starts at INT_MIN; the parser's minimum is never
            // below 0, so its operator loop stops there.
            Operator op = existing ? *existing : Operator{INT_MIN, false, nullptr, nullptr};
            op.Unary = e.Apply;
            tokenizer.SetOperator(text, op);
        }
}

} // namespace QX::XPR
