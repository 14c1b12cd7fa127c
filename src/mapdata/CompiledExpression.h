#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// A function of the expression language: takes its evaluated arguments (always at least one).
using ExpressionFunction = std::function<double(std::span<const double>)>;
// The same as a plain function with what it works on: one indirect call, nothing in between.
using ExpressionRawFunction = double (*)(const void* context, std::span<const double> args);
// A two-operand operator of the expression language.
using ExpressionOperator = double (*)(double, double);

// A function of the language however it was given, called the cheapest way its form allows.
// It is shared by the parser's table and the compiled forms that call it, and never moves.
class ExpressionCallable {
public:
    explicit ExpressionCallable(ExpressionFunction function);
    ExpressionCallable(ExpressionRawFunction raw, const void* context) : raw(raw), context(context) {}
    // A function that reads its first argument only.
    explicit ExpressionCallable(double (*unary)(double));
    ExpressionCallable(const ExpressionCallable&) = delete;
    ExpressionCallable& operator=(const ExpressionCallable&) = delete;

    double operator()(std::span<const double> args) const { return raw(context, args); }
    ExpressionRawFunction Raw() const { return raw; }
    const void* Context() const { return context; }
    double (*Unary() const)(double) { return unary; }
    double (*Plain() const)(std::span<const double>) { return plain; }

private:
    ExpressionFunction held;
    double (*plain)(std::span<const double>) = nullptr;
    double (*unary)(double) = nullptr;
    ExpressionRawFunction raw = nullptr;
    const void* context = nullptr;
};

// The stack code the parser writes.
enum class ExpressionOp : uint8_t {
    Const,
    Negate,
    // The parser's own arithmetic and comparisons, computed in place; the K forms take their right
    // operand from the instruction.
    Add,
    Sub,
    Mul,
    Div,
    Greater,
    Less,
    Equal,
    AddK,
    SubK,
    MulK,
    DivK,
    GreaterK,
    LessK,
    EqualK,
    Square, // "^2"
    PowK,   // "^" with a constant exponent
    Binary, // any other operator, through its function
    BinaryK,
    Unary,     // a function of its first argument, one argument given
    Call,      // arguments on the stack
    CallPlain, // the same for a plain function of its arguments
    CallConst, // arguments all constant, kept in 'constants'
};

// One step of a compiled expression: it computes its value from its operand nodes by the function it
// holds, chosen at compile time for the kinds of those operands (a constant, a call with constant
// arguments, anything else), so that no step asks at run time what it has to do.
struct ExpressionNode {
    enum class Kind : uint8_t {
        Const,
        Read, // a call with constant arguments (an object reader given its id, mostly)
        Other,
    };
    // 'frame' holds the arguments of the calls beneath, each call at its own slot.
    double (*eval)(const ExpressionNode& node, double* frame) = nullptr;
    Kind kind = Kind::Other;
    ExpressionOp op = ExpressionOp::Const; // the code it was made of
    uint32_t argc = 0;                     // calls: arguments passed
    uint32_t slot = 0;                     // calls with computed arguments: where in the frame they go
    const ExpressionNode* a = nullptr;     // operands, in order
    const ExpressionNode* b = nullptr;
    const ExpressionNode* c = nullptr;
    double value = 0; // Const, and the exponent of a constant power
    union {
        ExpressionOperator binary = nullptr;
        double (*unary)(double);
        ExpressionRawFunction raw;
        double (*plain)(std::span<const double>);
    };
    const void* context = nullptr;               // of 'raw'
    const double* args = nullptr;                // Read: its constant arguments
    const ExpressionNode* const* kids = nullptr; // other calls: their argument nodes
};

// One parsed expression. Maps evaluate the same expressions every frame, so the text is read once and
// only its node tree runs afterwards. The parser writes stack code with the constant parts computed;
// Link turns it into the tree and lets the code go.
struct ExpressionProgram {
    using Op = ExpressionOp;
    struct Instruction {
        Op op = Op::Const;
        uint32_t argc = 0;  // calls: arguments passed
        uint32_t first = 0; // CallConst: index of the first argument in 'constants'
        double value = 0;   // Const, and the right operand of the K forms
        union {
            ExpressionOperator binary = nullptr;
            double (*unary)(double);
            const ExpressionCallable* callable;
            double (*plain)(std::span<const double>);
        };
    };
    std::vector<Instruction> code;
    std::vector<double> constants;
    size_t maxDepth = 0;
    // Functions the code calls; held so that a later table edit cannot pull them away.
    std::vector<std::shared_ptr<const ExpressionCallable>> functions;

    // The tree made of the code; the root is the last node.
    std::vector<ExpressionNode> nodes;
    std::vector<const ExpressionNode*> kids;
    size_t frameSize = 0; // doubles the calls' arguments take at most
    void Link();
    const ExpressionNode* Root() const { return nodes.empty() ? nullptr : &nodes.back(); }
    size_t Bytes() const {
        return nodes.size() * sizeof(ExpressionNode) + kids.size() * sizeof(const ExpressionNode*) +
               constants.size() * sizeof(double);
    }
};

class CompiledExpression {
public:
    CompiledExpression() = default; // evaluates to 0
    explicit CompiledExpression(std::shared_ptr<const ExpressionProgram> program)
        : program(std::move(program)), root(this->program ? this->program->Root() : nullptr),
          frameless(root && this->program->frameSize == 0) {}

    // Raises EvaluationError when a function or operator refuses its operands.
    double Evaluate() const {
        // Most map expressions call nothing with computed arguments: they need no frame.
        return frameless ? root->eval(*root, nullptr) : EvaluateInFrame();
    }
    // True when the value was fully computed while parsing (no world lookups, no random draws).
    bool IsConstant() const;
    const ExpressionProgram* Program() const { return program.get(); }

    // "^" as the language computes it: squares by one multiplication, and the other small integer
    // powers by multiplication when that is exact, so the result is the one std::pow gives.
    static double Power(double base, double exponent);
    // "if": its first argument decides between the second and the third (0 when only two are given);
    // every argument is computed, whichever is chosen.
    static double If(std::span<const double> args);

private:
    double EvaluateInFrame() const;

    std::shared_ptr<const ExpressionProgram> program;
    const ExpressionNode* root = nullptr;
    bool frameless = false;
};
