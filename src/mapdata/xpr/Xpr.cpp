/*
 * Compares and prints expression trees by visiting the node variant. Both walks are recursive: the
 * visitor handles one node and goes through Same or Form back to the public function for each
 * child. Their stack use therefore grows with the height of the tree, which the parser limits.
 */
#include "mapdata/xpr/Xpr.h"

#include "foundation/MyFunc.h"

namespace QX::XPR {

namespace {

// The pointer test settles shared subtrees without a walk and makes two nulls equal; a null and a
// node differ.
bool Same(const XprPtr& a, const XprPtr& b) {
    return a == b || (a && b && *a == *b);
}

struct Equal {
    bool operator()(const Number& a, const Number& b) const { return a.Num == b.Num; }
    bool operator()(const Variable& a, const Variable& b) const { return a.Name == b.Name; }
    bool operator()(const Unary& a, const Unary& b) const {
        return a.Operator == b.Operator && Same(a.Operand, b.Operand);
    }
    bool operator()(const Binary& a, const Binary& b) const {
        return a.Operator == b.Operator && Same(a.Left, b.Left) && Same(a.Right, b.Right);
    }
    bool operator()(const Call& a, const Call& b) const {
        // The sizes must match before the loop, which indexes both lists with one counter.
        if (a.Callee != b.Callee || a.Args.size() != b.Args.size()) return false;
        for (size_t i = 0; i < a.Args.size(); ++i)
            if (!Same(a.Args[i], b.Args[i])) return false;
        return true;
    }
    // Catches pairs of different node kinds. For two nodes of the same kind the plain overloads
    // above win over this template.
    template <class A, class B> bool operator()(const A&, const B&) const { return false; }
};

// An absent child prints as nothing, so an incomplete tree can still be shown.
std::string Form(const XprPtr& x) {
    return x ? ToString(*x) : "";
}

// Nested nodes are written in full inside their parent: "-x" prints as 'Unary { Operator = -, Xpr
// = Variable { Name = x } }'.
struct Print {
    std::string operator()(const Number& n) const {
        return "Number { Num = " + MyFunc::ToString(n.Num) + " }";
    }
    std::string operator()(const Variable& v) const { return "Variable { Name = " + v.Name + " }"; }
    std::string operator()(const Unary& u) const {
        return "Unary { Operator = " + u.Operator + ", Xpr = " + Form(u.Operand) + " }";
    }
    std::string operator()(const Binary& b) const {
        return "Binary { Operator = " + b.Operator + ", Left = " + Form(b.Left) +
               ", Right = " + Form(b.Right) + " }";
    }
    std::string operator()(const Call& c) const {
        std::string args;
        for (const XprPtr& a : c.Args)
            args += (args.empty() ? "" : ", ") + Form(a);
        return "Call { Callee = " + c.Callee + ", Args = [" + args + "] }";
    }
};

} // namespace

bool Xpr::operator==(const Xpr& other) const {
    return std::visit(Equal{}, node, other.node);
}

std::string ToString(const Xpr& xpr) {
    return std::visit(Print{}, xpr.node);
}

} // namespace QX::XPR
