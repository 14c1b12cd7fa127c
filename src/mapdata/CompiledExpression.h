#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// A function of the expression language: takes its evaluated arguments (always at least one).
using ExpressionFunction = std::function<double(std::span<const double>)>;
// A two-operand operator of the expression language.
using ExpressionOperator = double (*)(double, double);

// Stack code of one parsed expression. Maps evaluate the same expressions every frame, so the text is
// read once and only this runs afterwards.
struct ExpressionProgram {
    enum class Op : uint8_t { Const, Negate, Binary, Call };
    struct Instruction {
        Op op = Op::Const;
        uint32_t argc = 0;
        double value = 0;
        ExpressionOperator binary = nullptr;
        const ExpressionFunction* function = nullptr;
    };
    std::vector<Instruction> code;
    size_t maxDepth = 0;
    // Functions the code calls; held so that a later table edit cannot pull them away.
    std::vector<std::shared_ptr<const ExpressionFunction>> functions;
};

class CompiledExpression {
public:
    CompiledExpression() = default; // evaluates to 0
    explicit CompiledExpression(std::shared_ptr<const ExpressionProgram> program)
        : program(std::move(program)) {}

    // Raises EvaluationError when a function or operator refuses its operands.
    double Evaluate() const;
    // True when the value was fully computed while parsing (no world lookups, no random draws).
    bool IsConstant() const;
    const ExpressionProgram* Program() const { return program.get(); }

private:
    std::shared_ptr<const ExpressionProgram> program;
};
