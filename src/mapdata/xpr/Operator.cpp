/*
 * Prints an operator as a one-line record, in which a function pointer shows only whether it is
 * set.
 */
#include "mapdata/xpr/Operator.h"

namespace QX::XPR {

std::string ToString(const Operator& op) {
    return "Operator { Precedence = " + std::to_string(op.Precedence) +
           ", Right = " + (op.Right ? "True" : "False") + ", Binary = " + (op.Binary ? "<function>" : "") +
           ", Unary = " + (op.Unary ? "<function>" : "") + " }";
}

} // namespace QX::XPR
