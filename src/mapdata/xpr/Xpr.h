#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace QX::XPR {

struct Xpr;
using XprPtr = std::shared_ptr<const Xpr>;

struct Number {
    float Num = 0;
};
struct Variable {
    std::string Name;
};
struct Unary {
    std::string Operator;
    XprPtr Operand;
};
struct Binary {
    std::string Operator;
    XprPtr Left;
    XprPtr Right;
};
struct Call {
    std::string Callee;
    std::vector<XprPtr> Args;
};

// The expression tree; equal trees compare equal whatever nodes they share.
struct Xpr {
    std::variant<Number, Variable, Unary, Binary, Call> node;

    template <class T> const T* As() const { return std::get_if<T>(&node); }
    bool operator==(const Xpr& other) const;
};

template <class T> XprPtr Make(T node) {
    return std::make_shared<const Xpr>(Xpr{std::move(node)});
}

// 'Binary { Operator = +, Left = Number { Num = 1 }, Right = Variable { Name = x } }'
std::string ToString(const Xpr& xpr);

} // namespace QX::XPR
