#pragma once
#include "mapdata/CompiledExpression.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Math expression parser over doubles with replaceable tables of two-operand operators, functions and
// named constants. It comes with its own tables loaded; the map language adds to them.
//
// What it reads: numbers ("." is the decimal mark, no exponent), names (a letter, then letters and
// digits; case matters), the operator characters of its table, "(", ")" and ",". Each entry of the
// operator table is one precedence level, the first binding tightest, every level reduced left to right.
// A sign with no operand on its left applies to the operand right after it. A name or "(" directly
// after a number or ")" multiplies. "()" is 0; a call always receives at least one argument.
class MathParser {
public:
    struct OperatorEntry {
        char32_t symbol;
        ExpressionOperator apply;
    };
    struct FunctionEntry {
        std::shared_ptr<const ExpressionCallable> function;
        // Depends on its arguments only: a call with constant arguments is computed while parsing.
        bool pure = true;
    };

    MathParser();

    const std::vector<OperatorEntry>& Operators() const { return operators; }
    // Appends an operator below every other in precedence.
    void AddOperator(char32_t symbol, ExpressionOperator apply);
    void SetOperators(std::vector<OperatorEntry> table);

    // Adds a function, or replaces the one of the same name.
    void SetFunction(std::string name, ExpressionFunction function, bool pure = true);
    // The same for a plain function with its context (what the world readers use: no wrapper to pass).
    void SetFunction(std::string name, ExpressionRawFunction function, const void* context, bool pure);
    // A pure function of its first argument.
    void SetUnaryFunction(std::string name, double (*function)(double));
    bool RemoveFunction(std::string_view name);
    const FunctionEntry* FindFunction(std::string_view name) const;

    void SetConstant(std::string name, double value);
    void ClearConstants();
    std::optional<double> FindConstant(std::string_view name) const;

    // Changes with every table edit, so that holders of compiled forms know to compile again.
    uint64_t Version() const { return version; }

    // Reads the text once into stack code. Raises EvaluationError for text it cannot read.
    CompiledExpression Compile(std::string_view text) const;
    double Evaluate(std::string_view text) const { return Compile(text).Evaluate(); }

    // "+-" to "-", then "-+" to "-", then "--" to "+", each over the whole text.
    static std::string FoldSigns(std::string_view text);
    // Each 'from' to 'to', left to right over the whole text.
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
    static double RoundHalfEven(double x);

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<OperatorEntry> operators;
    std::unordered_map<std::string, FunctionEntry, NameHash, std::equal_to<>> functions;
    std::unordered_map<std::string, double, NameHash, std::equal_to<>> constants;
    uint64_t version = 0;
};
