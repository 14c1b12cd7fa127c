/*
 * Pins down the language that map expressions are written in: how the text is rewritten, in which
 * order operators reduce, what counts as an error, and where long or deeply nested text is
 * refused. MathParserProxy rewrites the text, with THIS replaced by the object's name, and passes
 * it to MathParser, which computes what it can while parsing and leaves the rest as code for
 * evaluation. Several tests add an impure function, "later", to force that second way and compare
 * both results bit for bit. The map's functions and constants exist only after
 * DefineFunctionsAndVars, which the fixture calls; the last test does without it.
 */
#include "mapdata/EvaluationError.h"
#include "mapdata/MathParserProxy.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <sys/resource.h>

namespace {

struct Case {
    const char* expr;
    double value;
};

// The text as written in a map, and what Rewrite must hand to the parser for object 12.
struct Rewritten {
    const char* expr;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
// The name of the object that evaluates, which replaces THIS in the text.
constexpr const char* kThis = "12";

class MapLanguage : public ::testing::Test {
protected:
    MapLanguage() { proxy.DefineFunctionsAndVars(); }
    double Eval(const char* expr) { return proxy.Parse(expr, kThis); }
    void ExpectValues(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.expr);
            // Starts as NaN so that an expression that throws also fails the comparison with an
            // ordinary value.
            double v = std::numeric_limits<double>::quiet_NaN();
            EXPECT_NO_THROW(v = Eval(c.expr));
            if (std::isnan(c.value)) {
                EXPECT_TRUE(std::isnan(v)) << v;
            } else {
                EXPECT_EQ(v, c.value);
            }
        }
    }
    MathParserProxy proxy;
};

TEST(ExpressionRewrite, StepsRunInOrderOnWholeText) {
    // Some literals are split because a hex escape takes every hex digit after it: "\xA5" followed
    // by b in one literal would be read as a single, longer escape.
    const Rewritten cases[] = {
        {"1 000", "1000"},
        {"a\xC2\xA0+\xE3\x80\x80"
         "b\t",
         "a+b"}, // no-break and ideographic spaces are blanks too
        {"-x+1", "(-x)+1"},
        {"2*-3", "2*(-3)"},
        {"a^-b", "a^(-b)"},
        {"-2-3", "(-2)-3"},
        {"-a-b", "(-a)-b"},
        {"2*-x*-y", "2*(-x)*(-y)"},
        {"f(1,-2)", "f(1,(-2))"},
        {"2-3", "2-3"},
        {"(-3)", "(-3)"},
        {"x--3", "x--3"},
        {")-3", ")-3"},
        {"2^-.5", "2^-.5"},
        {"2*-1.5", "2*(-1.5)"}, // the fraction stays with its number
        {"-1.5PI", "(-1.5PI)"},
        {"-1.", "(-1)."},
        {"\xE2\x89\xA5-x", "\xE2\x89\xA5(-x)"}, // "≥" is no word character
        {"-\xC3\xA9", "(-\xC3\xA9)"},           // "é" is one
        {"a>=b", "a\xE2\x89\xA5"
                 "b"},
        {"a<=b", "a\xE2\x89\xA4"
                 "b"},
        {"a==b", "a=b"},
        {"a!=b", "a\xE2\x89\xA0"
                 "b"},
        {"5!==5", "5\xE2\x89\xA0"
                  "5"}, // "==" goes first, leaving "!="
        {"a>==b", "a\xE2\x89\xA5=b"},
        {"THIS", "12"},
        {"2THIS", "212"},
        {"xof(THIS)", "xof(12)"},
        {"-THIS", "(-12)"},
        {"THISX", "THISX"},
        {"THIS2", "THIS2"},
        {"xTHIS", "xTHIS"},
        {"_THIS", "_THIS"},
        {"THIS THIS", "THISTHIS"}, // blanks go before THIS is looked for
        {"\xC3\xA9THIS", "\xC3\xA9THIS"},
        {"\xC3\x97THIS", "\xC3\x97"
                         "12"}, // "×" is no word character
    };
    // The results fix the order of the steps. In "a>==b" the ">=" is replaced before "==" is
    // looked for, which leaves a lone "=". In "5!==5" the "==" shrinks before "!=" is looked for.
    // A sign is bracketed only after another operator, a bracket, a comma or at the start, so
    // "2-3" and "x--3" stay.
    for (const Rewritten& c : cases) {
        SCOPED_TRACE(c.expr);
        EXPECT_EQ(MathParserProxy::Rewrite(c.expr, kThis), c.text);
    }
}

// Each kind of pair is folded in one pass, "--" after "+-". In "---x" the first two signs become
// "+", and the "+-" that this creates is left as it is.
TEST(ExpressionRewrite, ParserFoldsSignPairsInThatOrder) {
    EXPECT_EQ(MathParser::FoldSigns("1+-2-+3--4"), "1-2-3+4");
    EXPECT_EQ(MathParser::FoldSigns("---x"), "+-x");
    EXPECT_EQ(MathParser::FoldSigns("-+-x"), "+x");
}

TEST_F(MapLanguage, BlanksAndNumbers) {
    ExpectValues({{"", 0},
                  {" \t ", 0},
                  {"1 000", 1000},
                  {"1\xC2\xA0"
                   "000",
                   1000},
                  {".5", 0.5},
                  {"5.", 5},
                  {"007", 7},
                  {"0.1", 0.1},
                  {"123456789012345678901234567890", 123456789012345678901234567890.0}});
    // Digit runs past the double range: too large is infinity, too small is 0.
    const std::string huge = "1" + std::string(400, '0');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    const std::pair<std::string, double> beyond[] = {
        {huge, kInf}, {"-" + huge, -kInf}, {tiny, 0}, {tiny + "+1", 1}, {"1/" + tiny, kInf}};
    for (const auto& [expr, value] : beyond) {
        // Only the start is traced, as the texts run to over 400 characters.
        SCOPED_TRACE(expr.substr(0, 8));
        EXPECT_EQ(proxy.Parse(expr, kThis), value);
    }
}

// A leading sign is bound before any operator: "-2^2" becomes (-2)^2 and gives 4, not -4. "2*-.5"
// is not bracketed by the rewriting, yet the parser reads the sign there as well.
TEST_F(MapLanguage, SignsBelongToTheOperandAfterThem) {
    ExpectValues({{"-2^2", 4},
                  {"2^-1", 0.5},
                  {"2*-3", -6},
                  {"-PLAYER", 1},
                  {"-(2-5)", 3},
                  {"--3", 3},
                  {"2--3", 5},
                  {"2+-3", -1},
                  {"2-+3", -1},
                  {"2*--3", 6},
                  {"---2", -2},
                  {"+3", 3},
                  {"2*+3", 6},
                  {"2*-.5", -1},
                  {"-(2)^2", 4},
                  {"(-2^2)", 4},
                  {"2*-1.5", -3},
                  {"-1.5", -1.5},
                  {"-2PI", -2 * 3.141592653589793},
                  {"if(1,-(2))", -2}});
}

// Every operator has a level of its own, tightest first: ^ % : / * - +, then the comparisons, &
// and |. So 8/4:2 is 8/(4:2) = 4, while 8:4/2 is (8:4)/2 = 1. Even ^ runs from the left: 2^3^2 is
// 8^2 = 64. The remainder takes the sign of its left side.
TEST_F(MapLanguage, EachTableLevelReducesLeftToRight) {
    ExpectValues({{"2^3^2", 64},
                  {"8/4:2", 4},
                  {"8:4/2", 1},
                  {"8/4/2", 1},
                  {"2*7%4", 6},
                  {"7%4*2", 6},
                  {"-7%3", -1},
                  {"7%-3", 1},
                  {"7-2+1", 6},
                  {"10-2*3", 4},
                  {"2^3*2", 16},
                  {"2*3^2", 18},
                  {"0.1+0.2-0.3", 0.1 + (0.2 - 0.3)}, // "-" binds tighter than "+"
                  {"1+2>2", 1},
                  {"2>1+2", 0},
                  {"1<2=1", 1},
                  {"2&3|4", 6},
                  {"1+1&3", 2},
                  {"3>2&1", 1},
                  {"2>=1|4", 5}});
}

// "^" multiplies where it can; the result stays the one the library's power gives, bit for bit.
TEST(ExpressionPower, SmallIntegerPowersGiveWhatPowGives) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Signed zeros, infinities, values whose powers leave the double range, and 94906267, whose
    // square is just above 2^53 and so cannot be held exactly.
    const double bases[] = {0.0,    -0.0,   1,       -1,      3,       -3,   1.1,   -0.7,  12345.678,
                            1e-5,   1e150,  -1e-150, 0x1p-110, 0x1p101, 94906267.0, kInf, -kInf, nan,
                            0.1};
    for (const double b : bases)
        for (const double e : {2.0, 3.0, 4.0, 0.0, 1.0, 5.0, -2.0, 0.5, -1.0, 2.5}) {
            const double want = std::pow(b, e), got = CompiledExpression::Power(b, e);
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << b << "^" << e;
            } else {
                // Compared as bits because == takes 0.0 and -0.0 for equal. NaN is handled above,
                // as its bits may differ.
                EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << b << "^" << e;
            }
        }
}

TEST_F(MapLanguage, PowersAgreeWhetherComputedWhileParsingOrLater) {
    // An identity that is not pure: its value is only known when the expression runs.
    proxy.mparser.SetFunction("later", [](std::span<const double> a) { return a[0]; }, false);
    for (const char* base : {"1.1", "3", "0.7", "12345.678"})
        for (const char* exponent : {"2", "3", "4", "5"}) {
            const double want = std::pow(std::stod(base), std::stod(exponent));
            const std::string b = base, e = exponent;
            // Three ways to the same power: all numbers, computed while parsing; only the base
            // left for later; and both sides left for later.
            for (const std::string& text :
                 {b + "^" + e, "later(" + b + ")^" + e, "later(" + b + ")^later(" + e + ")"})
                EXPECT_EQ(std::bit_cast<uint64_t>(Eval(text.c_str())), std::bit_cast<uint64_t>(want)) << text;
        }
}

// Each operand as a number, as a call of numbers, and as anything else: each pair takes its own way.
std::vector<std::string> OperandForms(const std::string& x) {
    // All four have the value x. The last keeps it in any place, because a sign belongs to the
    // operand after it: -(-(later(7)))^2 is 49, like 7^2.
    return {x, "later(" + x + ")", "later(later(" + x + "))", "-(-(later(" + x + ")))"};
}

TEST_F(MapLanguage, OperatorsAgreeWhetherComputedWhileParsingOrLater) {
    proxy.mparser.SetFunction("later", [](std::span<const double> a) { return a[0]; }, false);
    // The pairs include two numbers within the tolerance of "=", and a zero on the right, which
    // gives infinity for / and NaN for %.
    const std::pair<const char*, const char*> operands[] = {
        {"7", "2"}, {"0.1", "0.3"}, {"3", "0.5"}, {"5", "5.000000001"}, {"1.1", "3"}, {"2.5", "0"}};
    for (const char* op : {"^", "%", ":", "/", "*", "-", "+", ">", "<", "=", ">=", "<=", "!=", "&", "|"})
        for (const auto& [a, b] : operands) {
            const std::string x = a, y = b;
            const std::string folded = x + op + y;
            // The form with two plain numbers, computed while parsing, is the reference. The other
            // 15 pairs of forms must give the same bits, or NaN where it gives NaN.
            const double want = Eval(folded.c_str());
            std::vector<std::string> texts;
            for (const std::string& left : OperandForms(x))
                for (const std::string& right : OperandForms(y))
                    if (left != x || right != y) texts.push_back(left + op + right);
            for (const std::string& text : texts) {
                const double got = Eval(text.c_str());
                EXPECT_TRUE(std::isnan(want) ? std::isnan(got) : std::bit_cast<uint64_t>(got) == std::bit_cast<uint64_t>(want))
                    << text << " gives " << got << ", " << folded << " gives " << want;
            }
        }
}

TEST_F(MapLanguage, IfComputesEveryArgumentAndChoosesByItsFirst) {
    // Counts the calls at evaluation. Every "later" in a text must run exactly once, in the branch
    // not chosen as well.
    int calls = 0;
    proxy.mparser.SetFunction(
        "later",
        [&](std::span<const double> a) {
            ++calls;
            return a[0];
        },
        false);
    // Conditions of every shape: comparisons of numbers, calls and other terms, and plain values,
    // NaN among them (it is not 0, so it chooses the second argument).
    const std::vector<std::string> conditions = {
        "later(3)<4", "4<later(3)", "later(3)>later(later(4))", "later(later(3))>later(2)", "later(3)<later(3)",
        "later(5)=5.000000001", "5.1=later(5)", "later(0/0)<1", "later(0/0)>1", "later(3)", "later(0)",
        "later(0/0)", "later(1)-1", "later(2)-1", "later(0/0)=later(0/0)", "later(2)^2>3"};
    const std::pair<std::string, std::string> branches[] = {
        {"7", "8"}, {"later(7)", "8"}, {"7", "later(later(8))"}, {"later(7)+1", "later(8)*2"}};
    for (const std::string& condition : conditions)
        for (const auto& [yes, no] : branches) {
            const std::string text = "if(" + condition + "," + yes + "," + no + ")";
            const double chosen = Eval(condition.c_str()) != 0 ? Eval(yes.c_str()) : Eval(no.c_str());
            // Reset here because working out the chosen value above has already called "later".
            calls = 0;
            EXPECT_EQ(Eval(text.c_str()), chosen) << text;
            int expected = 0; // one per "later(" in the text
            // The search goes on from at + 1, so calls nested in other calls are found too:
            // "later(later(8))" adds two.
            for (size_t at = text.find("later("); at != std::string::npos; at = text.find("later(", at + 1))
                ++expected;
            EXPECT_EQ(calls, expected) << text;
        }
    // The other counts of arguments, and errors in the branch not chosen.
    ExpectValues({{"if(later(0),5)", 0},
                  {"if(later(1),5)", 5},
                  {"if(later(1),5,6,later(7))", 5},
                  {"if(later(0),5,6,7)", 6},
                  {"if(later(4))", 4}});
    // First the argument not chosen raises, then the chosen one. As both are computed, both texts
    // must fail.
    EXPECT_THROW(Eval("if(later(1)>0,1,sgn(later(0/0)))"), EvaluationError);
    EXPECT_THROW(Eval("if(later(1)>0,sgn(later(0/0)),1)"), EvaluationError);
}

TEST_F(MapLanguage, CallsWithinCallsKeepTheirArguments) {
    proxy.mparser.SetFunction("later", [](std::span<const double> a) { return a[0]; }, false);
    // The first text is (2 + 5 + 8) / 3 = 5: the inner average must not disturb the 2 already
    // waiting or the 8 still to come.
    ExpectValues({{"average(later(2),average(later(4),later(6)),later(8))", 5},
                  {"clamp(later(300),average(later(1),later(9),average(later(3))),later(10))", 10},
                  {"average(later(average(later(1),later(3))),later(later(2))*2)", 3}});
    // More arguments than the evaluator keeps on its own stack, within a call among others.
    std::string many = "average(";
    double sum = 0;
    // The arguments are 0 to 99, with a mean of 49.5, so the whole text is 1 + (1 + 49.5) / 2 =
    // 26.25.
    for (int i = 0; i < 100; ++i) {
        many += std::string(i ? "," : "").append("later(").append(std::to_string(i)).append(")");
        sum += i;
    }
    many += ")";
    EXPECT_EQ(Eval(("1+average(later(1)," + many + ")").c_str()), 1 + (1 + sum / 100) / 2);
    // A long run of terms, as deep as a compiled text can grow.
    std::string run = "later(1)";
    for (int i = 1; i < 2000; ++i)
        run += "+later(1)";
    // Passed straight to the parser, since the text of nearly 18000 bytes would be too long for
    // the proxy.
    EXPECT_EQ(proxy.mparser.Evaluate(run), 2000);
}

// A difference of 1e-9 counts as equal, one of 1e-7 does not.
TEST_F(MapLanguage, ComparisonsUseTheirTolerance) {
    ExpectValues({{"5==5.000000001", 1},
                  {"5=5.0000001", 0},
                  {"5!=5", 0},
                  {"5\xE2\x89\xA0"
                   "6",
                   1},
                  {"5!==5", 0},
                  {"3>=3", 1},
                  {"3<=2", 0},
                  {"3\xE2\x89\xA5"
                   "4",
                   0},
                  {"2\xE2\x89\xA4"
                   "2",
                   1},
                  {"3>3", 0},
                  {"2<3", 1}});
}

// The operands are rounded to 64-bit integers first: 2.5 becomes 2 and 3.5 becomes 4. -(2^63) is
// the lowest value that fits; 2^63 itself does not and is among the errors further down.
TEST_F(MapLanguage, BitOperatorsRoundHalvesToEven) {
    ExpectValues({{"2.5&7", 2},
                  {"3.5&7", 4},
                  {"-1&255", 255},
                  {"5|2", 7},
                  {"-2.5|0", -2},
                  {"-(2^63)&1", 0},
                  {"-(2^63)|0", -9223372036854775808.0}});
}

TEST_F(MapLanguage, ConstantTable) {
    ExpectValues({{"PI", 3.141592653589793},
                  {"TAU", 6.283185307179586},
                  {"PHI", 1.618033988749895},
                  {"RADTODEG", 57.29577951308232},
                  {"DEGTORAD", 0.017453292519943295},
                  {"PLAYER", -1},
                  {"CAMERA", -2},
                  {"NULL", -3},
                  {"PRIMARY", 4294967295.0}, // no colour preferences stored
                  {"SECONDARY", 4278190080.0}});
}

TEST(ExpressionPlayerColours, ReadFromThePreferencesAtInstallation) {
    // Stored before the constants are defined, as that is the only moment the preferences are
    // read. The text has alpha last and the colour number has it first, so FF000080 becomes
    // 0x80FF0000.
    qx::PlayerPrefs::SetString("body", "FF000080");
    qx::PlayerPrefs::SetString("pants", "zz"); // unreadable: transparent black
    MathParserProxy proxy;
    proxy.DefineFunctionsAndVars();
    // Changes the preference but not the constant, until DefineFunctionsAndVars runs again below.
    qx::PlayerPrefs::SetString("body", "00FF00FF");
    EXPECT_EQ(proxy.Parse("PRIMARY", kThis), 2164195328.0); // 0x80FF0000, as read at installation
    EXPECT_EQ(proxy.Parse("SECONDARY", kThis), 0);
    proxy.DefineFunctionsAndVars();
    EXPECT_EQ(proxy.Parse("PRIMARY", kThis), 4278255360.0); // 0xFF00FF00
    // The preferences outlive this test, and the table of constants above expects none to be
    // stored.
    qx::PlayerPrefs::DeleteKey("body");
    qx::PlayerPrefs::DeleteKey("pants");
}

// The unwritten multiplication ranks as "*": 2^3PI is (2^3)*PI, and 6/2(3) is (6/2)*3 = 9.
TEST_F(MapLanguage, NamesAndGroupsAfterNumbersMultiply) {
    ExpectValues({{"2PI", 2 * 3.141592653589793},
                  {"3(1+1)", 6},
                  {"(2)(3)", 6},
                  {"(2)PI", 2 * 3.141592653589793},
                  {"2sqrt(4)", 4},
                  {"sqrt(4)sqrt(9)", 6},
                  {"2^3PI", 8 * 3.141592653589793},
                  {"6/2(3)", 9},
                  {"2()", 0}});
}

// An empty argument counts as 0, except that the one after a trailing comma is dropped:
// average(4,) has one argument and gives 4, average(4,,) has two and gives 2.
TEST_F(MapLanguage, EmptyGroupsAndArgumentsAreZero) {
    ExpectValues({{"()", 0},
                  {"2+()", 2},
                  {"()()", 0},
                  {"sqrt()", 0},
                  {"random()", 0},
                  {"randint()", 0},
                  {"if(,5,6)", 6},
                  {"if(1,,6)", 0},
                  {"if(1,5,)", 5},
                  {"if(0,5,)", 0},
                  {"average(4,)", 4},
                  {"average(4,,)", 2},
                  {"average(,)", 0},
                  {"average(,,8)", 8.0 / 3}});
}

// THIS is replaced as text, not as a value: 2THIS becomes the number 212, not 2 times 12, and
// THIS.5 becomes 12.5.
TEST_F(MapLanguage, ThisIsTheObjectName) {
    ExpectValues(
        {{"THIS", 12}, {"2THIS", 212}, {"THIS+1", 13}, {"-THIS", -12}, {"(THIS)", 12}, {"THIS.5", 12.5}});
    // The cache must keep the results for different objects apart, although the text is the same.
    EXPECT_EQ(proxy.Parse("THIS*2", "7"), 14); // same text, another object
    EXPECT_EQ(proxy.Parse("THIS*2", "12"), 24);
}

TEST_F(MapLanguage, AnObjectIsThisByItsName) {
    qx::Engine engine;
    qx::GameObject* go = engine.CreateGameObject("31");
    EXPECT_EQ(proxy.Parse("THIS+1", *go), 32);
    EXPECT_EQ(proxy.Parse("THIS+1", *go->transform()), 32);
    // Only the part in braces is evaluated; the text around it stays.
    EXPECT_EQ(proxy.ParseTextWithExpressions("#{THIS}", *go->transform()), "#31");
}

// Division by zero gives infinity or NaN and is no error. A comparison with NaN is false except
// "≠", which is true, and sqrt turns NaN into 0.
TEST_F(MapLanguage, NonNumbersPassThrough) {
    ExpectValues({{"0/0", std::nan("")},
                  {"1/0", kInf},
                  {"-1/0", -kInf},
                  {"5%0", std::nan("")},
                  {"0/0=0/0", 0},
                  {"0/0\xE2\x89\xA0"
                   "0/0",
                   1},
                  {"1/0=1/0", 0}, // the difference of two infinities is no number
                  {"1/0>5", 1},
                  {"0/0>5", 0},
                  {"isnan(0/0+1)", 1},
                  {"sqrt(0/0)", 0}});
}

TEST_F(MapLanguage, TextThatCannotBeEvaluatedRaises) {
    // Among these are names in the wrong case, since only PI is defined here; calls with too few
    // arguments; NaN or too large a number for & and |; a number right after a bracket; and
    // "2>==1", which the rewriting leaves with two operators in a row.
    const char* cases[] = {
        "pi",
        "e",
        "Pi",
        "THISX",
        "sin",
        "sin+1",
        "(1+2",
        "((1)",
        "1+2)",
        ")",
        "1.2.3",
        "1..2",
        ".",
        "sgn(0/0)",
        "sign(0/0)",
        "(0/0)&1",
        "1|0/0",
        "2^63&1",
        "(1/0)|1",
        "pow(2)",
        "root(8)",
        "rem(5)",
        "pow()",
        "2+",
        "*3",
        "2*",
        "1,2",
        "(1,2)",
        "PI(2)",
        "2#3",
        "PI_1",
        "(1)2",
        "2*(-1)3",
        "f(1)",
        "xof",
        "#",
        "1!2",
        "2>==1",
        "if(1,2,sgn(0/0))", // every argument is evaluated
        "\xC3\xA9",
        "\xFF",
    };
    for (const char* expr : cases) {
        SCOPED_TRACE(expr);
        EXPECT_THROW(Eval(expr), EvaluationError);
        EXPECT_THROW(Eval(expr), EvaluationError); // again, from the cache
    }
}

// Maps come from other players: text that would take the stack or memory without end is refused.
TEST_F(MapLanguage, HostileNestingIsAnErrorNotACrash) {
    // Checks the reason as well as the refusal, so that a text turned down for some other cause,
    // such as its length, does not pass.
    const auto refused = [&](const std::string& expr, const char* why) {
        try {
            Eval(expr.c_str());
            ADD_FAILURE() << "accepted: " << expr.substr(0, 40);
        } catch (const EvaluationError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
    };
    // 2001 bytes, short enough for the length limit, so it is the depth that is refused. The
    // nested calls below make 1801 bytes, for the same reason.
    refused(std::string(1000, '(') + "1" + std::string(1000, ')'), "nested too deeply");
    std::string call = "1";
    for (int i = 0; i < 300; ++i)
        call = "sqrt(" + call + ")";
    refused(call, "nested too deeply");
    // The parser on its own, with no limit on the length of the text.
    MathParser parser;
    // The parser has to stop by its own depth limit before 100000 levels use up the stack.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_THROW(parser.Evaluate(deep), EvaluationError);
    // Signs are read in a loop, however many there are.
    EXPECT_EQ(parser.Evaluate(std::string(100001, '-') + "1"), -1);
    EXPECT_EQ(parser.Evaluate("2*" + std::string(100000, '+') + "3"), 6);
}

TEST_F(MapLanguage, LongTextsAreRefusedWhereTheyComeIn) {
    std::string run = "1";
    while (run.size() < 4000)
        run += "+1";
    // The loop ends at 4001 bytes, which hold 2001 ones: half of size + 1.
    EXPECT_EQ(Eval(run.c_str()), static_cast<double>(run.size() + 1) / 2);
    // Taken after the accepted text has been evaluated, so that any growth would come from the
    // refused one.
    const size_t cached = proxy.CachedCount();
    while (run.size() < 5000)
        run += "+1";
    try {
        Eval(run.c_str());
        ADD_FAILURE() << "a text of " << run.size() << " bytes is accepted";
    } catch (const EvaluationError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("too long"), std::string::npos) << message;
        EXPECT_LT(message.size(), 200u); // the text itself is not repeated
    }
    EXPECT_EQ(proxy.CachedCount(), cached); // nor kept
    // What cannot be computed while parsing becomes code, and the code of one text is bounded too.
    std::string draws = "random()";
    for (int i = 0; i < 3000; ++i)
        draws += "+random()";
    EXPECT_THROW(proxy.mparser.Compile(draws), EvaluationError);
}

TEST(ExpressionParserMemory, LongTextCompilesInBoundedMemory) {
    // Two million tokens: the parser keeps the code it makes (here one constant), not the tokens.
    std::string run = "1";
    // The text is reserved at its full size, 1 + 2 * 2000000 bytes, and filled before the first
    // measurement, so its own memory does not count.
    run.reserve(4000001);
    for (int i = 0; i < 2000000; ++i)
        run += "+1";
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(MathParser().Evaluate(run), 2000001);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the highest use so far and does not fall, so the difference is how far
    // compiling raised the peak: less than 64 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
}

// The first Eval puts the text in the cache. A changed constant or function must show in the next
// result, so a cached value may not outlive a change to the tables.
TEST_F(MapLanguage, TableEditsReachCachedTexts) {
    EXPECT_EQ(Eval("PLAYER*2"), -2);
    proxy.mparser.SetConstant("PLAYER", 4);
    EXPECT_EQ(Eval("PLAYER*2"), 8);
    proxy.mparser.SetFunction("sgn", [](std::span<const double>) { return 42.0; });
    EXPECT_EQ(Eval("sgn(1)"), 42);
}

TEST_F(MapLanguage, CompiledFormComputesConstantPartsOnce) {
    // THIS is already the number 12 when the text is parsed, and sin and hsv are pure, so the
    // whole expression becomes one constant.
    const CompiledExpression folded = proxy.Compile("sin(THIS)*2+hsv(0,100,100)", kThis);
    EXPECT_TRUE(folded.IsConstant());
    EXPECT_EQ(folded.Evaluate(), std::sin(12.0) * 2 + 4294901760.0);
    // An error met while folding waits for evaluation, where it belongs.
    const CompiledExpression failing = proxy.Compile("1+sgn(0/0)", kThis);
    EXPECT_THROW(failing.Evaluate(), EvaluationError);
    // The arguments are constant but the function is not pure; folding it would give the same draw
    // every time.
    const CompiledExpression drawn = proxy.Compile("random(0,1)", kThis);
    EXPECT_FALSE(drawn.IsConstant());
}

TEST(ExpressionParserOwnTables, LanguageOfAnUninstalledEvaluator) {
    MathParserProxy editor; // the editor's loader never installs the map language
    // The same names can differ from the map language: sqrt(-4) is NaN here and 0 there. round
    // takes halves to even, and rem measures from the nearest multiple: 5 is nearer to 6 than to
    // 3, so rem(5,3) is -1.
    const Case values[] = {{"pi", 3.141592653589793},
                           {"e", 2.718281828459045},
                           {"sqrt(-4)", std::nan("")},
                           {"3>2", 1},
                           {"sign(-3)", -1},
                           {"round(2.5)", 2},
                           {"round(3.5)", 4},
                           {"round(-2.5)", -2},
                           {"rem(5,3)", -1},
                           {"rem(7,2)", -1},
                           {"log(100)", 2},
                           {"log(8,2)", 3},
                           {"log(8,2,3)", 0},
                           {"truncate(-2.7)", -2},
                           {"floor(-2.5)", -3},
                           {"ceiling(1.2)", 2},
                           {"ceil(1.2)", 2},
                           {"abs(-3)", 3},
                           {"arctan(1)", std::atan(1.0)},
                           {"acos(1)", 0},
                           {"root(27,3)", std::pow(27.0, 1.0 / 3.0)},
                           {"pow(2,10)", 1024},
                           {"ln(1)", 0},
                           {"exp(0)", 1},
                           {"cosh(0)+tanh(0)", 1}};
    for (const Case& c : values) {
        SCOPED_TRACE(c.expr);
        const double v = editor.Parse(c.expr, kThis);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v));
        } else {
            EXPECT_EQ(v, c.value);
        }
    }
    // These need the map language: its two-character comparisons, its bit operators, and its own
    // constants and functions.
    for (const char* expr : {"3>=3", "3!=2", "1&1", "PI", "xof(1)", "sgn(1)"}) {
        SCOPED_TRACE(expr);
        EXPECT_THROW(editor.Parse(expr, kThis), EvaluationError);
    }
}

} // namespace
