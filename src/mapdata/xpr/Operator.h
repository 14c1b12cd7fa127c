#pragma once
#include <string>

namespace QX::XPR {

using BinaryFunction = float (*)(float, float);
using UnaryFunction = float (*)(float);

// An operator of a tokenizer's table. One with a Unary function may also stand before an operand.
struct Operator {
    int Precedence = 0;
    bool Right = false; // right-associative
    BinaryFunction Binary = nullptr;
    UnaryFunction Unary = nullptr;

    bool operator==(const Operator&) const = default;
};

// 'Operator { Precedence = 10, Right = False, Binary = <function>, Unary =  }'
std::string ToString(const Operator& op);

} // namespace QX::XPR
