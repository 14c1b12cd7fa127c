#pragma once
#include "mapdata/xpr/Operator.h"
#include "mapdata/xpr/Tokenizer.h"

#include <string>
#include <vector>

namespace QX::XPR {

// How a two-operand operator binds.
struct BinaryOpInfo {
    int Precedence = 0;
    bool Right = false;
};

struct IdentEntry {
    std::string Name;
    std::vector<std::string> Aliases;
    float (*Value)() = nullptr; // read when asked for
};

struct BinaryOpEntry {
    std::string Name;
    std::vector<std::string> Aliases;
    BinaryOpInfo BinaryOp;
    BinaryFunction Apply = nullptr;
};

struct UnaryOpEntry {
    std::string Name;
    std::vector<std::string> Aliases;
    UnaryFunction Apply = nullptr;
};

struct FunctionEntry {
    std::string Name;
    std::vector<std::string> Aliases;
    UnaryFunction Apply = nullptr;
};

// The constants, operators and functions declared for the language. The language has no evaluator yet,
// so nothing but LoadOperators reads them.
class BuiltInValues {
public:
    static const std::vector<IdentEntry>& Idents();
    static const std::vector<BinaryOpEntry>& BinaryOps();
    static const std::vector<UnaryOpEntry>& UnaryOps();
    static const std::vector<FunctionEntry>& Functions();

    // Puts every operator text of the catalogue into a tokenizer. A text that is only a one-operand
    // operator gets a precedence below every other, so it never reads as a two-operand one.
    static void LoadOperators(Tokenizer& tokenizer);
};

} // namespace QX::XPR
