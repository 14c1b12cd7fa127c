/*
 * Compiles the text of an expression into a program of stack instructions, using the operators,
 * functions and constants a MathParser holds. Compile folds doubled signs and hands the text to a
 * one-use Compiler, which reads, parses and emits code in a single pass without building a tree.
 * Parsing decides the order of the operands, and the Emit methods append the matching steps or,
 * where the operands are constant, replace them with their result. An operator's place in the
 * table is its precedence, the first binding tightest. Errors in the text throw EvaluationError at
 * once, while errors raised by computing a constant part are left for evaluation. Changes made
 * through the setters raise the parser's version.
 */
#include "mapdata/MathParser.h"

#include "mapdata/EvaluationError.h"
#include "mapdata/ExpressionChars.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// ---- the parser's own tables ----

double OpPow(double a, double b) {
    return CompiledExpression::Power(a, b);
}
// The result takes the sign of a, so -7 % 3 is -1. The function "rem" differs: it measures from
// the nearest multiple, so rem(5,3) is -1 where 5 % 3 is 2.
double OpRem(double a, double b) {
    return std::fmod(a, b);
}
double OpDiv(double a, double b) {
    return a / b;
}
double OpMul(double a, double b) {
    return a * b;
}
double OpSub(double a, double b) {
    return a - b;
}
double OpAdd(double a, double b) {
    return a + b;
}
double OpGreater(double a, double b) {
    return a > b ? 1 : 0;
}
double OpLess(double a, double b) {
    return a < b ? 1 : 0;
}
// Compares with a fixed tolerance, so that 0.1+0.2=0.3 gives 1 in spite of rounding.
double OpEqual(double a, double b) {
    return std::fabs(a - b) < 0.00000001 ? 1 : 0;
}

// NaN fails both comparisons and would come out as 0, hence the explicit check.
double Sign(double x) {
    if (std::isnan(x)) throw EvaluationError("the sign of a value that is not a number");
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// Arguments past the second are ignored. A call with empty parentheses arrives with one argument,
// 0, and is refused here too.
void NeedTwo(std::span<const double> a, const char* name) {
    if (a.size() < 2) throw EvaluationError(std::string("'") + name + "' needs two arguments");
}


// ---- reading ----

enum class Tok { Number, Name, Op, LParen, RParen, Comma, End };

// text is a view into the text being compiled, or into a literal for an inserted "*", so a token
// must not outlive the compilation.
struct Token {
    Tok kind = Tok::End;
    size_t pos = 0;
    std::string_view text;
    double number = 0;
    int level = -1; // operators: index in the table; -1 for a sign character the table lacks
    char32_t symbol = 0;
};

// Parentheses and calls are read by recursion, one level each: deeper text is refused long before the
// stack could run out.
constexpr int kMaxNesting = 200;
// Instructions of one compiled text. Every cached text keeps its code, so the code of one text must
// stay small whatever the text; hand-written conditions compile to a few dozen.
constexpr size_t kMaxProgramSize = 4096;

// Serves one text and is then dropped: an error leaves its stacks and counters as they are. It
// borrows both the parser and the text. Code offsets stand in for tree nodes: an operand is the
// stretch of code from its start offset to the end, and the emitters rewrite just that tail, so
// the offsets of earlier operands stay valid.
class Compiler {
public:
    Compiler(const MathParser& parser, std::string_view text) : parser(parser), text(text) {}

    std::shared_ptr<ExpressionProgram> Run() {
        program = std::make_shared<ExpressionProgram>();
        // Seldom more steps than characters: the code is rarely moved as it grows.
        program->code.reserve(std::min(text.size() + 1, kMaxProgramSize));
        // An empty text compiles to the constant 0.
        if (Peek().kind == Tok::End) {
            EmitConst(0);
        } else {
            ParseRun();
            // ParseRun stops at the first token that is not an operator. In "(2)3" that is the 3,
            // since multiplication is implied before names and parentheses but not before numbers.
            if (Peek().kind != Tok::End) Unexpected(Peek());
        }
        // The deepest the value stack gets, as counted by Grow while the code was emitted.
        program->maxDepth = maxDepth;
        program->Link();
        return program;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw EvaluationError(message + " in '" + std::string(text) + "'");
    }

    // The index found is the precedence, lower binding tighter. The first match wins, so a second
    // entry for the same symbol is not reached.
    int LevelOf(char32_t symbol) const {
        const auto& ops = parser.Operators();
        for (size_t i = 0; i < ops.size(); ++i)
            if (ops[i].symbol == symbol) return static_cast<int>(i);
        return -1;
    }

    // Tokens are read one ahead of the parser, never kept as a list: what a text costs while it is
    // compiled is its code only.
    const Token& Peek() {
        if (!peeked) {
            ahead = Next();
            peeked = true;
        }
        return ahead;
    }
    // Returns a copy, because the next Peek overwrites ahead.
    Token Take() {
        Peek();
        peeked = false;
        return ahead;
    }

    // The next token, with the "*" of a multiplication without a sign put in where it belongs.
    Token Next() {
        // In "2pi" the scan of "pi" follows a number: "*" is returned first and "pi" waits in held
        // for the next call. A parenthesis after a name inserts nothing, since that may be a call.
        // The inserted sign has the ordinary level of "*", so 1/2pi is (1/2)*pi.
        if (queued) {
            queued = false;
            return held;
        }
        Token t = Scan();
        const bool multiplies = t.kind == Tok::Name || t.kind == Tok::LParen;
        const bool afterOperand = last == Tok::Number || last == Tok::RParen;
        last = t.kind;
        if (!multiplies || !afterOperand) return t;
        Token times;
        times.kind = Tok::Op;
        times.pos = t.pos;
        times.text = "*";
        times.symbol = U'*';
        times.level = LevelOf(U'*');
        // Possible once SetOperators has installed a table without "*".
        if (times.level < 0) Fail("multiplication without a sign needs the '*' operator");
        held = t;
        queued = true;
        return times;
    }

    // Nothing is skipped between tokens; a character that is no digit, point, letter, parenthesis
    // or comma must be an operator of the table or a sign.
    Token Scan() {
        Token t;
        t.pos = at;
        if (at >= text.size()) return t; // the end
        size_t len = 0;
        const size_t i = at;
        const char32_t c = ExpressionChars::Decode(text, i, len);
        if (ExpressionChars::IsAsciiDigit(c) || c == U'.') {
            size_t j = i;
            int dots = 0;
            // Takes in every digit and point, so "1.2.3" is reported as one bad number and not as
            // two good ones. Letters end the number: there is no exponent form, and "2e" reads as
            // 2 times the constant e.
            while (j < text.size() && (ExpressionChars::IsAsciiDigit(text[j]) || text[j] == '.'))
                dots += text[j++] == '.';
            t.kind = Tok::Number;
            t.text = text.substr(i, j - i);
            if (dots > 1) Fail("a number with two decimal points '" + std::string(t.text) + "'");
            if (t.text == ".") Fail("a decimal point without digits");
            t.number = ReadNumber(t.text);
            at = j;
        } else if (ExpressionChars::IsLetter(c)) {
            // Digits may follow the first letter, so "x2" is one name while "2x" is a product.
            size_t j = i + len;
            while (j < text.size()) {
                size_t l = 0;
                const char32_t d = ExpressionChars::Decode(text, j, l);
                if (!ExpressionChars::IsLetter(d) && !ExpressionChars::IsDigit(d)) break;
                j += l;
            }
            t.kind = Tok::Name;
            t.text = text.substr(i, j - i);
            at = j;
        } else {
            t.text = text.substr(i, len);
            at = i + len;
            if (c == U'(') {
                t.kind = Tok::LParen;
            } else if (c == U')') {
                t.kind = Tok::RParen;
            } else if (c == U',') {
                t.kind = Tok::Comma;
            } else {
                t.kind = Tok::Op;
                t.symbol = c;
                t.level = LevelOf(c);
                // Plus and minus pass even when the table lacks them, because they may be signs of
                // an operand; ParseRun refuses them where an operator is needed.
                if (t.level < 0 && c != U'-' && c != U'+')
                    Fail("unexpected character '" + std::string(t.text) + "'");
            }
        }
        return t;
    }

    // Expects at least one digit, which Scan has made sure of.
    static double ReadNumber(std::string_view s) {
        // "5." reads as 5; digit runs past the double range read as infinity when large, 0 when small.
        if (s.back() == '.') s.remove_suffix(1);
        double v = 0;
        const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
        (void)ptr;
        // On a range error from_chars leaves v unchanged and does not say which end was passed, so
        // the digits decide: a nonzero digit before the point means too large, otherwise the value
        // was too small.
        if (ec != std::errc::result_out_of_range) return v;
        const std::string_view whole = s.substr(0, s.find('.'));
        const bool large = whole.find_first_not_of('0') != std::string_view::npos;
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }

    [[noreturn]] void Unexpected(const Token& t) const {
        switch (t.kind) {
        case Tok::RParen:
            Fail("')' without its '('");
        case Tok::Comma:
            Fail("',' outside the parentheses of a call");
        case Tok::End:
            Fail("the text ends where more is expected");
        default:
            Fail("no operator before '" + std::string(t.text) + "'");
        }
    }

    // The caller lowers nesting again once the closing parenthesis is read. Level 200 is accepted
    // and 201 refused.
    void Enter() {
        if (++nesting > kMaxNesting) Fail("parentheses nested too deeply");
    }

    // One run: operands joined by operators of the table.
    // The operators and operand starts of the runs being read share two stacks, each run above the
    // runs it is nested in: no allocation per run.
    void ParseRun() {
        // The entries below these marks belong to the enclosing runs and must not be reduced here.
        const size_t pendingBase = pending.size();
        const size_t startsBase = starts.size();
        // Joins the last two operands under the last waiting operator. The right start is popped
        // and the left one stays, now marking the start of the joined operand.
        const auto reduce = [&] {
            const size_t right = starts.back();
            starts.pop_back();
            EmitBinary(pending.back().apply, starts.back(), right);
            pending.pop_back();
        };
        starts.push_back(ParseSigned());
        while (Peek().kind == Tok::Op) {
            const Token op = Take();
            if (op.level < 0) Fail(std::string(1, '\'').append(op.text) + "' is not an operator of this table");
            // Waiting operators that bind as tightly or tighter are emitted first. In 1+2*3 the
            // "+" (level 6) waits when "*" (level 4) arrives, which gives 7. Equal levels reduce
            // as well, so runs group from the left: 2^3^2 is (2^3)^2, that is 64.
            while (pending.size() > pendingBase && pending.back().level <= op.level)
                reduce();
            pending.push_back({op.level, parser.Operators()[static_cast<size_t>(op.level)].apply});
            starts.push_back(ParseSigned());
        }
        while (pending.size() > pendingBase)
            reduce();
        // One start is left, that of the whole run, and the enclosing run already has its own mark
        // for it.
        starts.resize(startsBase);
    }

    // Signs standing where no left operand is belong to the operand after them.
    size_t ParseSigned() {
        const size_t start = program->code.size();
        bool negate = false;
        while (Peek().kind == Tok::Op && (Peek().symbol == U'-' || Peek().symbol == U'+'))
            negate ^= Take().symbol == U'-';
        ParseOperand();
        if (negate) EmitNegate(start);
        return start;
    }

    void ParseOperand() {
        const Token t = Take();
        switch (t.kind) {
        case Tok::Number:
            EmitConst(t.number);
            return;
        case Tok::Name: {
            // The parenthesis decides which table is asked first, so one name can be both a
            // function and a constant. A constant followed by a parenthesis is an error and not a
            // product.
            const bool called = Peek().kind == Tok::LParen;
            const MathParser::FunctionEntry* fn = called ? parser.FindFunction(t.text) : nullptr;
            if (fn) {
                ParseCall(*fn);
                return;
            }
            const std::optional<double> value = parser.FindConstant(t.text);
            if (value && called) Fail("the constant '" + std::string(t.text) + "' cannot be called");
            if (value) {
                EmitConst(*value);
                return;
            }
            if (!called && parser.FindFunction(t.text))
                Fail("the function '" + std::string(t.text) + "' needs its arguments in parentheses");
            Fail("unknown name '" + std::string(t.text) + "'");
        }
        case Tok::LParen:
            Enter();
            // Empty parentheses count as 0.
            if (Peek().kind == Tok::RParen) {
                Take();
                EmitConst(0);
            } else {
                ParseRun();
                ExpectClose();
            }
            --nesting;
            return;
        case Tok::Op:
            Fail("the operator '" + std::string(t.text) + "' lacks an operand");
        case Tok::RParen:
        case Tok::Comma:
            Fail("an operand is missing before '" + std::string(t.text) + "'");
        case Tok::End:
            Fail("the text ends where an operand is expected");
        }
    }

    void ExpectClose() {
        if (Peek().kind == Tok::RParen) {
            Take();
            return;
        }
        if (Peek().kind == Tok::End) Fail("'(' without its ')'");
        Unexpected(Peek());
    }

    // Empty places become 0, except after a last comma: f() passes one 0, f(,2) passes 0 and 2,
    // f(1,,2) passes 1, 0 and 2, and f(1,) passes just 1. EmitCall therefore gets at least one
    // argument.
    void ParseCall(const MathParser::FunctionEntry& fn) {
        Take(); // "("
        Enter();
        // Where the code of the first argument begins; EmitCall uses it to find the arguments
        // again.
        const size_t start = program->code.size();
        uint32_t argc = 0;
        if (Peek().kind == Tok::RParen) {
            EmitConst(0);
            argc = 1;
        } else {
            for (;;) {
                if (Peek().kind == Tok::Comma) {
                    EmitConst(0); // an empty argument
                } else {
                    ParseRun();
                }
                ++argc;
                if (Peek().kind != Tok::Comma) break;
                Take();
                if (Peek().kind == Tok::RParen) break; // a comma at the end adds nothing
            }
        }
        ExpectClose();
        --nesting;
        EmitCall(fn, argc, start);
    }

    // ---- code, computing constant parts at once ----

    using Op = ExpressionProgram::Op;

    // Follows the height of the value stack as the emitted code would move it. Whoever adds or
    // folds steps must report the change here, or maxDepth comes out wrong.
    void Grow(int delta) {
        depth = static_cast<size_t>(static_cast<long>(depth) + delta);
        if (depth > maxDepth) maxDepth = depth;
    }

    // The code grows through this method alone, so the limit holds for every step. Folding keeps
    // removing steps, so a long sum of plain numbers stays far below it.
    void Append(const ExpressionProgram::Instruction& in) {
        if (program->code.size() >= kMaxProgramSize)
            throw EvaluationError("the expression is too long: more than " + std::to_string(kMaxProgramSize) +
                                  " steps once compiled");
        program->code.push_back(in);
    }

    // True when the code from start on is exactly count constants. A constant step pushes one
    // value, so these are then the operands themselves, in order.
    bool AllConst(size_t start, size_t count) const {
        const auto& code = program->code;
        if (code.size() - start != count) return false;
        for (size_t i = start; i < code.size(); ++i)
            if (code[i].op != Op::Const) return false;
        return true;
    }

    void EmitConst(double v) {
        ExpressionProgram::Instruction in;
        in.op = Op::Const;
        in.value = v;
        Append(in);
        Grow(1);
    }

    // The value on top of the stack is replaced, so the depth does not change.
    void EmitNegate(size_t start) {
        auto& code = program->code;
        if (AllConst(start, 1)) {
            code.back().value = -code.back().value;
            return;
        }
        ExpressionProgram::Instruction in;
        in.op = Op::Negate;
        Append(in);
    }

    // The operators computed in place, by the function the table holds for them.
    struct InPlace {
        ExpressionOperator apply;
        Op op, withConstant;
    };
    // Matched by function address and not by symbol, so ":" and "/" both become Div. Functions not
    // listed here run through the general Binary step, apart from the power cases in EmitBinary.
    static constexpr InPlace kInPlace[] = {
        {OpAdd, Op::Add, Op::AddK},         {OpSub, Op::Sub, Op::SubK},
        {OpMul, Op::Mul, Op::MulK},         {OpDiv, Op::Div, Op::DivK},
        {OpGreater, Op::Greater, Op::GreaterK}, {OpLess, Op::Less, Op::LessK},
        {OpEqual, Op::Equal, Op::EqualK},
    };

    // start and right are the code offsets of the two operands; the right one runs to the end of
    // the code.
    void EmitBinary(ExpressionOperator apply, size_t start, size_t right) {
        auto& code = program->code;
        if (AllConst(start, 2)) {
            try {
                // Computed before the code is touched, so that a throw leaves both operands in
                // place for the ordinary step below.
                const double v = apply(code[start].value, code[start + 1].value);
                code.pop_back();
                code.back().value = v;
                Grow(-1);
                return;
            } catch (const EvaluationError&) {
                // left for evaluation time, where the error belongs
            }
        }
        ExpressionProgram::Instruction in;
        in.op = Op::Binary;
        in.binary = apply;
        Op withConstant = Op::BinaryK;
        for (const InPlace& p : kInPlace)
            if (p.apply == apply) in.op = p.op, withConstant = p.withConstant;
        // A constant right operand travels in the instruction.
        if (code.size() - right == 1 && code.back().op == Op::Const) {
            // The size check has shown that this constant is the whole right operand and not the
            // tail of a longer one. With a function f that is not pure, f(1)*2 ends in one MulK
            // step holding the 2. The depth still falls by one, since the removed constant had
            // been counted.
            in.value = code.back().value;
            code.pop_back();
            in.op = withConstant;
            // Power is not in kInPlace, so BinaryK is replaced here: an exponent of 2 becomes
            // Square and other constants PowK.
            if (apply == OpPow) in.op = in.value == 2 ? Op::Square : Op::PowK;
        }
        Append(in);
        Grow(-1);
    }

    // Replaces argc values by one result. A pure function with constant arguments is computed now;
    // otherwise the kind of callable and its arguments choose the step.
    void EmitCall(const MathParser::FunctionEntry& fn, uint32_t argc, size_t start) {
        auto& code = program->code;
        const bool constant = AllConst(start, argc);
        if (fn.pure && constant) {
            // Few arguments are kept on the stack; more in a vector.
            std::array<double, 8> few;
            std::vector<double> many;
            if (argc > few.size()) many.resize(argc);
            const std::span<double> args =
                argc > few.size() ? std::span<double>(many) : std::span(few).first(argc);
            for (size_t i = 0; i < argc; ++i)
                args[i] = code[start + i].value;
            try {
                const double v = (*fn.function)(args);
                // The first argument's step takes the result and the others are dropped.
                code.resize(start + 1);
                code.back().value = v;
                Grow(1 - static_cast<int>(argc));
                // When the function throws, the call is emitted after all, and the error appears
                // on evaluation: in sign(0/0) the division folds to NaN, Sign throws, and a Unary
                // step remains.
                return;
            } catch (const EvaluationError&) {
            }
        }
        ExpressionProgram::Instruction in;
        in.argc = argc;
        in.callable = fn.function.get();
        in.op = Op::Call;
        if (fn.function->Unary() && argc == 1) {
            in.op = Op::Unary;
            in.unary = fn.function->Unary();
        } else if (fn.function->Plain() && !constant) {
            in.op = Op::CallPlain;
            in.plain = fn.function->Plain();
        } else if (constant) {
            // Nothing to compute before the call: its arguments are read where they are kept.
            in.op = Op::CallConst;
            // The arguments move from the code into the constant pool, and first is where they
            // begin. For a function without a unary or plain form that is not pure, f(1,6) shrinks
            // from two constant steps and a call to one CallConst.
            in.first = static_cast<uint32_t>(program->constants.size());
            for (size_t i = start; i < code.size(); ++i)
                program->constants.push_back(code[i].value);
            code.resize(start);
        }
        // The shared pointer keeps the callable alive after its entry in the parser is replaced or
        // removed; the instruction holds just a raw pointer.
        if (in.op == Op::Call || in.op == Op::CallConst) program->functions.push_back(fn.function);
        Append(in);
        Grow(1 - static_cast<int>(argc));
    }

    struct Pending {
        int level;
        ExpressionOperator apply;
    };
    std::vector<Pending> pending;
    std::vector<size_t> starts;
    const MathParser& parser;
    std::string_view text;
    size_t at = 0;        // where scanning goes on
    Tok last = Tok::End;  // the kind of the token scanned last
    Token ahead;          // the token Peek shows
    bool peeked = false;
    Token held;           // the token after an inserted "*"
    bool queued = false;
    int nesting = 0;
    std::shared_ptr<ExpressionProgram> program;
    size_t depth = 0;
    size_t maxDepth = 0;
};

} // namespace

MathParser::MathParser() {
    // The order is the precedence, tightest first, and no two symbols share a level: 8/4:2 is
    // 8/(4:2), which is 4.
    operators = {{U'^', OpPow}, {U'%', OpRem}, {U':', OpDiv},     {U'/', OpDiv},  {U'*', OpMul},
                 {U'-', OpSub}, {U'+', OpAdd}, {U'>', OpGreater}, {U'<', OpLess}, {U'=', OpEqual}};

    SetUnaryFunction("abs", [](double x) { return std::fabs(x); });
    SetUnaryFunction("cos", [](double x) { return std::cos(x); });
    SetUnaryFunction("sin", [](double x) { return std::sin(x); });
    SetUnaryFunction("tan", [](double x) { return std::tan(x); });
    SetUnaryFunction("cosh", [](double x) { return std::cosh(x); });
    SetUnaryFunction("sinh", [](double x) { return std::sinh(x); });
    SetUnaryFunction("tanh", [](double x) { return std::tanh(x); });
    for (const char* name : {"acos", "arccos"})
        SetUnaryFunction(name, [](double x) { return std::acos(x); });
    for (const char* name : {"asin", "arcsin"})
        SetUnaryFunction(name, [](double x) { return std::asin(x); });
    for (const char* name : {"atan", "arctan"})
        SetUnaryFunction(name, [](double x) { return std::atan(x); });
    SetFunction("pow", +[](std::span<const double> a) {
        NeedTwo(a, "pow");
        return std::pow(a[0], a[1]);
    });
    // The second argument is the degree: root(8,3) is 8 to the power 1/3, about 2.
    SetFunction("root", +[](std::span<const double> a) {
        NeedTwo(a, "root");
        return std::pow(a[0], 1.0 / a[1]);
    });
    SetFunction("rem", +[](std::span<const double> a) {
        NeedTwo(a, "rem");
        return std::remainder(a[0], a[1]);
    });
    SetUnaryFunction("sign", Sign);
    SetUnaryFunction("sqrt", [](double x) { return std::sqrt(x); });
    SetUnaryFunction("exp", [](double x) { return std::exp(x); });
    SetUnaryFunction("floor", [](double x) { return std::floor(x); });
    for (const char* name : {"ceil", "ceiling"})
        SetUnaryFunction(name, [](double x) { return std::ceil(x); });
    SetUnaryFunction("round", RoundHalfEven);
    SetUnaryFunction("truncate", [](double x) { return std::trunc(x); });
    // One argument takes base 10; a second one is the base, so log(8,2) is 3. Three or more give
    // 0.
    SetFunction("log", +[](std::span<const double> a) {
        if (a.size() == 1) return std::log10(a[0]);
        if (a.size() == 2) return std::log(a[0]) / std::log(a[1]);
        return 0.0;
    });
    SetUnaryFunction("ln", [](double x) { return std::log(x); });

    constants = {{"pi", 3.141592653589793}, {"e", 2.718281828459045}};
}

// The new operator goes last in the table and so binds loosest of all.
void MathParser::AddOperator(char32_t symbol, ExpressionOperator apply) {
    operators.push_back({symbol, apply});
    ++version;
}

void MathParser::SetOperators(std::vector<OperatorEntry> table) {
    operators = std::move(table);
    ++version;
}

// Builds a new callable even for a known name, so programs compiled earlier keep the one they
// hold.
void MathParser::SetFunction(std::string name, ExpressionFunction function, bool pure) {
    functions[std::move(name)] = {std::make_shared<const ExpressionCallable>(std::move(function)), pure};
    ++version;
}

void MathParser::SetFunction(std::string name, ExpressionRawFunction function, const void* context, bool pure) {
    functions[std::move(name)] = {std::make_shared<const ExpressionCallable>(function, context), pure};
    ++version;
}

// Registered as pure, so calls with a constant argument are computed while compiling. A function
// whose result can change between calls must not go through here.
void MathParser::SetUnaryFunction(std::string name, double (*function)(double)) {
    functions[std::move(name)] = {std::make_shared<const ExpressionCallable>(function), true};
    ++version;
}

// The version rises just when something was removed.
bool MathParser::RemoveFunction(std::string_view name) {
    const auto it = functions.find(name);
    if (it == functions.end()) return false;
    functions.erase(it);
    ++version;
    return true;
}

// The pointer leads into the table, so use it before the functions change.
const MathParser::FunctionEntry* MathParser::FindFunction(std::string_view name) const {
    const auto it = functions.find(name);
    return it == functions.end() ? nullptr : &it->second;
}

void MathParser::SetConstant(std::string name, double value) {
    constants[std::move(name)] = value;
    ++version;
}

void MathParser::ClearConstants() {
    constants.clear();
    ++version;
}

std::optional<double> MathParser::FindConstant(std::string_view name) const {
    const auto it = constants.find(name);
    if (it == constants.end()) return std::nullopt;
    return it->second;
}

// The compiler and its tokens view folded, which must live until Run returns. Error messages quote
// this folded text, not the one passed in.
CompiledExpression MathParser::Compile(std::string_view text) const {
    const std::string folded = FoldSigns(text);
    return CompiledExpression(Compiler(*this, folded).Run());
}

// One pass from left to right; text put in is not searched again. from must not be empty, or the
// loop would not move on.
std::string MathParser::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (text.find(from) == std::string::npos) return text; // most texts: nothing to copy
    const std::string_view in = text;
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    for (size_t at; (at = in.find(from, i)) != std::string_view::npos; i = at + from.size()) {
        out.append(in.substr(i, at - i));
        out.append(to);
    }
    out.append(in.substr(i));
    return out;
}

// 2+-3 becomes 2-3 and 2--3 becomes 2+3. Since the last pass does not search its own output, 2---3
// ends as 2+-3, and ParseSigned reads the remaining minus as the sign of the 3.
std::string MathParser::FoldSigns(std::string_view text) {
    std::string s = ReplaceAll(std::string(text), "+-", "-");
    s = ReplaceAll(std::move(s), "-+", "-");
    return ReplaceAll(std::move(s), "--", "+");
}

double MathParser::RoundHalfEven(double x) {
    const double r = std::round(x);
    // std::round takes ties away from zero, so exact halves are rounded at half scale and doubled:
    // 2.5 gives 2*round(1.25) = 2, and 3.5 gives 2*round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return r;
}
