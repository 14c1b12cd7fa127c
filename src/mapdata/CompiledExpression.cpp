/*
 * Links an expression's stack code into a tree of nodes and evaluates that tree through function
 * pointers. The linker replays the instructions on a stack of node pointers and gives each node an
 * eval function specialised for its operator and the kinds of its operands. EvaluateInFrame calls
 * the root's eval, which recurses and passes along a frame of doubles where calls lay out their
 * arguments. Nodes point into the program's nodes, kids and constants, so none of these may be
 * reallocated once linked.
 */
#include "mapdata/CompiledExpression.h"

#include <algorithm>
#include <array>
#include <cmath>

ExpressionCallable::ExpressionCallable(ExpressionFunction function) : held(std::move(function)) {
    // A plain function is called directly, not through the wrapper that holds it.
    if (const auto* target = held.target<double (*)(std::span<const double>)>()) plain = *target;
    // Linked nodes copy this address and pass it back to raw, so the callable must stay in place
    // for as long as they can be evaluated.
    context = this;
    // The plus sign turns each captureless lambda into a function pointer, giving both arms of the
    // conditional the same type.
    raw = plain ? +[](const void* self, std::span<const double> a) {
        return static_cast<const ExpressionCallable*>(self)->plain(a);
    }
                : +[](const void* self, std::span<const double> a) {
                      return static_cast<const ExpressionCallable*>(self)->held(a);
                  };
}

ExpressionCallable::ExpressionCallable(double (*unary)(double)) : unary(unary), context(this) {
    raw = [](const void* self, std::span<const double> a) {
        // Only the first argument is read, so the span must hold at least one.
        return static_cast<const ExpressionCallable*>(self)->unary(a[0]);
    };
}

namespace {

// a * b, and whether it is exact: Dekker's product, which needs no fused multiply-add.
bool ExactProduct(double a, double b, double& product) {
    // Multiplying by this constant and subtracting back splits each factor into a high and a low
    // half, short enough for the partial products to be exact. The order of the subtractions
    // matters: simplified algebraically, they would cancel out.
    constexpr double kSplit = 134217729.0; // 2^27 + 1
    product = a * b;
    const double ta = kSplit * a, ah = ta - (ta - a), al = a - ah;
    const double tb = kSplit * b, bh = tb - (tb - b), bl = b - bh;
    // The sum is the rounding error of product. For 3 * 3 it is 0. For 134217729 squared the exact
    // result ends in a 1 that the double cannot hold, so the error is 1 and the answer is false.
    return ((ah * bh - product) + ah * bl + al * bh) + al * bl == 0;
}

using Op = ExpressionProgram::Op;
using Node = ExpressionNode;
using Kind = ExpressionNode::Kind;
using NodeEval = double (*)(const Node&, double*);

// ---- how an operand is read: by its own function, or, for the common leaves, in place ----

struct Eval {
    static double Get(const Node& n, double* frame) { return n.eval(n, frame); }
};
struct Read {
    static double Get(const Node& n, double*) {
        return n.raw(n.context, std::span<const double>(n.args, n.argc));
    }
};
struct Konst {
    static double Get(const Node& n, double*) { return n.value; }
};

// Turns a run-time kind into a type: pick receives the matching reader as an argument and returns
// the evaluator instantiated for it.
template <class F> NodeEval WithOperand(Kind kind, F pick) {
    switch (kind) {
    case Kind::Const:
        return pick(Konst{});
    case Kind::Read:
        return pick(Read{});
    case Kind::Other:
        break;
    }
    return pick(Eval{});
}

// ---- two-operand steps ----

struct AddOp {
    static double Apply(const Node&, double a, double b) { return a + b; }
};
struct SubOp {
    static double Apply(const Node&, double a, double b) { return a - b; }
};
struct MulOp {
    static double Apply(const Node&, double a, double b) { return a * b; }
};
struct DivOp {
    static double Apply(const Node&, double a, double b) { return a / b; }
};
struct GreaterOp {
    static double Apply(const Node&, double a, double b) { return a > b ? 1 : 0; }
};
struct LessOp {
    static double Apply(const Node&, double a, double b) { return a < b ? 1 : 0; }
};
struct EqualOp {
    // The tolerance is absolute, so 0.1 + 0.2 equals 0.3, but 0.000000001 also equals 0.
    static double Apply(const Node&, double a, double b) { return std::fabs(a - b) < 0.00000001 ? 1 : 0; }
};
struct TableOp { // any other operator, through its function
    static double Apply(const Node& n, double a, double b) { return n.binary(a, b); }
};

template <class O, class L, class R> double Binary(const Node& n, double* frame) {
    // The left operand is read in its own statement because C++ does not fix the order in which
    // function arguments are evaluated.
    const double left = L::Get(*n.a, frame);
    return O::Apply(n, left, R::Get(*n.b, frame));
}

template <class O> NodeEval PickBinary(Kind left, Kind right) {
    // The two nested picks settle both readers at link time. A sum whose right side is a constant
    // gets Binary with AddOp and Konst, which takes the number straight from the node.
    return WithOperand(left, [&](auto l) {
        return WithOperand(right, [&](auto r) { return &Binary<O, decltype(l), decltype(r)>; });
    });
}

// The K forms share the plain operator, because linking gives them a constant node as their right
// operand.
template <class F> NodeEval WithOperator(Op op, F pick) {
    switch (op) {
    case Op::Add:
    case Op::AddK:
        return pick(AddOp{});
    case Op::Sub:
    case Op::SubK:
        return pick(SubOp{});
    case Op::Mul:
    case Op::MulK:
        return pick(MulOp{});
    case Op::Div:
    case Op::DivK:
        return pick(DivOp{});
    case Op::Greater:
    case Op::GreaterK:
        return pick(GreaterOp{});
    case Op::Less:
    case Op::LessK:
        return pick(LessOp{});
    case Op::Equal:
    case Op::EqualK:
        return pick(EqualOp{});
    default:
        return pick(TableOp{});
    }
}

// ---- one-operand steps ----

template <class P> double Negate(const Node& n, double* frame) {
    return -P::Get(*n.a, frame);
}
template <class P> double Square(const Node& n, double* frame) {
    const double x = P::Get(*n.a, frame);
    return x * x;
}
template <class P> double PowK(const Node& n, double* frame) {
    return CompiledExpression::Power(P::Get(*n.a, frame), n.value);
}
template <class P> double Unary(const Node& n, double* frame) {
    return n.unary(P::Get(*n.a, frame));
}

// ---- leaves and calls ----

double ConstantLeaf(const Node& n, double*) {
    return n.value;
}
double ReadLeaf(const Node& n, double* frame) {
    return Read::Get(n, frame);
}
// Arguments are computed in order into the call's own slot of the frame; calls within them use
// slots further on.
double* Arguments(const Node& n, double* frame) {
    // The slot is the stack depth at which the first argument stood. In f(x, g(y)) f has slot 0
    // and g slot 1: g's argument sits in frame[1] until g returns, and then g's result replaces it
    // there.
    double* args = frame + n.slot;
    for (uint32_t i = 0; i < n.argc; ++i)
        args[i] = n.kids[i]->eval(*n.kids[i], frame);
    return args;
}
double Call(const Node& n, double* frame) {
    return n.raw(n.context, std::span<const double>(Arguments(n, frame), n.argc));
}
double CallPlain(const Node& n, double* frame) {
    return n.plain(std::span<const double>(Arguments(n, frame), n.argc));
}

// "if" of three arguments: all computed in order, as the call would, then one chosen. A comparison
// as its condition is made in place.
template <class L, class R, class O> struct Compared {
    static bool Test(const Node& cond, double* frame) {
        const double left = L::Get(*cond.a, frame);
        return O::Apply(cond, left, R::Get(*cond.b, frame)) != 0;
    }
};
// Any condition other than 0 counts as true, NaN included.
template <class P> struct Truth {
    static bool Test(const Node& cond, double* frame) { return P::Get(cond, frame) != 0; }
};
template <class C, class Y, class N> double Select(const Node& n, double* frame) {
    const bool chosen = C::Test(*n.a, frame);
    const double yes = Y::Get(*n.b, frame);
    const double no = N::Get(*n.c, frame);
    return chosen ? yes : no;
}

template <class C> NodeEval PickSelect(const Node& n) {
    // Branches are mostly numbers; anything else is read through its own function.
    const auto branch = [](Kind k) { return k == Kind::Const ? Kind::Const : Kind::Other; };
    return WithOperand(branch(n.b->kind), [&](auto y) {
        return WithOperand(branch(n.c->kind), [&](auto no) { return &Select<C, decltype(y), decltype(no)>; });
    });
}

bool IsComparison(Op op) {
    return op == Op::Greater || op == Op::GreaterK || op == Op::Less || op == Op::LessK || op == Op::Equal ||
           op == Op::EqualK;
}

// Builds the tree over the stack code, each node from the nodes its operands left on the stack.
class Linker {
public:
    explicit Linker(ExpressionProgram& p) : p(p) {}

    void Run() {
        size_t count = 0, kidCount = 0;
        for (const ExpressionProgram::Instruction& in : p.code) {
            // Each instruction makes one node, and a K form makes a second for its constant: a
            // read followed by AddK needs three.
            count += 1 + (HasConstantRight(in.op) ? 1 : 0);
            if (in.op == Op::Call || in.op == Op::CallPlain) kidCount += in.argc;
        }
        // Reserved whole: nodes point at each other.
        p.nodes.reserve(count);
        // This reservation matters as much as the one for nodes, since each call keeps a pointer
        // into kids that growth would leave dangling.
        p.kids.reserve(kidCount);
        // Most texts are shallow: their stack needs no allocation.
        if (p.maxDepth > shallow.size()) deep.resize(p.maxDepth);
        stack = p.maxDepth > shallow.size() ? deep.data() : shallow.data();
        for (const ExpressionProgram::Instruction& in : p.code)
            Link(in);
        // The tree now stands in for the instructions. A second Link would find none and add
        // nothing.
        p.code = {};
        p.maxDepth = 0;
    }

private:
    static bool HasConstantRight(Op op) {
        return op == Op::AddK || op == Op::SubK || op == Op::MulK || op == Op::DivK || op == Op::GreaterK ||
               op == Op::LessK || op == Op::EqualK || op == Op::BinaryK;
    }

    const Node* Pop() { return stack[--depth]; }
    Node& Push(Node n) {
        p.nodes.push_back(n);
        stack[depth++] = &p.nodes.back();
        return p.nodes.back();
    }
    // Adds a node without pushing it on the stack; the caller attaches it directly as an operand.
    const Node* Constant(double v) {
        Node n;
        n.kind = Kind::Const;
        n.eval = &ConstantLeaf;
        n.value = v;
        p.nodes.push_back(n);
        return &p.nodes.back();
    }

    void Link(const ExpressionProgram::Instruction& in) {
        Node n;
        n.op = in.op;
        switch (in.op) {
        case Op::Const: {
            Node& c = Push(n);
            c.kind = Kind::Const;
            c.eval = &ConstantLeaf;
            c.value = in.value;
            return;
        }
        case Op::Negate:
        case Op::Square:
        case Op::PowK:
        case Op::Unary:
            n.a = Pop();
            n.value = in.value;
            n.unary = in.unary;
            n.eval = WithOperand(n.a->kind, [&](auto x) -> NodeEval {
                using P = decltype(x);
                if (in.op == Op::Negate) return &Negate<P>;
                if (in.op == Op::Square) return &Square<P>;
                if (in.op == Op::PowK) return &PowK<P>;
                return &Unary<P>;
            });
            Push(n);
            return;
        case Op::Call:
        case Op::CallPlain: {
            n.argc = in.argc;
            // The arguments are the top argc entries. At depth 3 with two arguments first is 1,
            // the kids are entries 1 and 2, and the call's own node then takes entry 1.
            const size_t first = depth - in.argc;
            n.slot = static_cast<uint32_t>(first);
            // Taken before the insert, this is the address where the first kid will land.
            n.kids = p.kids.data() + p.kids.size();
            p.kids.insert(p.kids.end(), stack + first, stack + depth);
            depth = first;
            // The conditional is recognised by its function's address, and only with three
            // arguments; shorter forms stay ordinary calls. It leaves before frameSize is raised
            // because Select keeps its values in locals.
            if (in.op == Op::CallPlain && in.plain == &CompiledExpression::If && in.argc == 3) {
                LinkSelect(n);
                return;
            }
            // The frame must reach the end of the furthest argument block: first 1 with two
            // arguments needs three doubles.
            p.frameSize = std::max(p.frameSize, first + in.argc);
            if (in.op == Op::CallPlain) {
                n.plain = in.plain;
                n.eval = &CallPlain;
            } else {
                n.raw = in.callable->Raw();
                n.context = in.callable->Context();
                n.eval = &Call;
            }
            Push(n);
            return;
        }
        // The arguments already lie together in constants, so the node needs no kids or frame
        // slot, and as a Read it can be called in place by its parent.
        case Op::CallConst:
            n.kind = Kind::Read;
            n.argc = in.argc;
            n.args = p.constants.data() + in.first;
            n.raw = in.callable->Raw();
            n.context = in.callable->Context();
            n.eval = &ReadLeaf;
            Push(n);
            return;
        default: // two operands
            // The right operand was pushed last and must come off first, or a - b would become b -
            // a. A K form carries it in the instruction instead of on the stack.
            n.b = HasConstantRight(in.op) ? Constant(in.value) : Pop();
            n.a = Pop();
            n.binary = in.binary;
            n.eval =
                WithOperator(in.op, [&](auto o) { return PickBinary<decltype(o)>(n.a->kind, n.b->kind); });
            Push(n);
            return;
        }
    }

    void LinkSelect(Node& n) {
        n.a = n.kids[0];
        n.b = n.kids[1];
        n.c = n.kids[2];
        const Node& cond = *n.a;
        // The comparison's own eval is bypassed here: the select reads the operands through the
        // condition node and applies the operator itself.
        if (IsComparison(cond.op)) {
            n.eval = WithOperator(cond.op, [&](auto o) {
                return WithOperand(cond.a->kind, [&](auto l) {
                    return WithOperand(cond.b->kind, [&](auto r) {
                        return PickSelect<Compared<decltype(l), decltype(r), decltype(o)>>(n);
                    });
                });
            });
        } else {
            n.eval = WithOperand(cond.kind, [&](auto x) { return PickSelect<Truth<decltype(x)>>(n); });
        }
        Push(n);
    }

    ExpressionProgram& p;
    std::array<const Node*, 32> shallow;
    std::vector<const Node*> deep;
    const Node** stack = nullptr;
    size_t depth = 0;
};

} // namespace

void ExpressionProgram::Link() {
    Linker(*this).Run();
}

double CompiledExpression::Power(double base, double exponent) {
    if (exponent == 2) return base * base;
    // Exact products are what std::pow gives too; anything else (a fraction, a huge or tiny base whose
    // products would round, overflow or underflow) is left to it.
    const double magnitude = std::fabs(base);
    // Within these bounds the fourth power stays between 2^-400 and 2^400, so neither the split
    // nor the error terms overflow or underflow. Zero is exact and is let in separately; NaN fails
    // both tests and goes to std::pow.
    if ((exponent == 3 || exponent == 4) && (base == 0 || (magnitude >= 0x1p-100 && magnitude <= 0x1p100))) {
        double square = 0, result = 0;
        // For 3 cubed, 9 and then 27 are both exact and 27 is returned. For 0.1 the square already
        // rounds, so std::pow decides.
        if (ExactProduct(base, base, square) && ExactProduct(square, exponent == 3 ? base : square, result))
            return result;
    }
    return std::pow(base, exponent);
}

// Needs at least one argument. A lone argument is returned as it is, and a missing third counts as
// 0, so (0, 5) gives 0.
double CompiledExpression::If(std::span<const double> a) {
    if (a.size() == 1) return a[0];
    if (a.size() == 2) return a[0] != 0 ? a[1] : 0;
    return a[0] != 0 ? a[1] : a[2];
}

double CompiledExpression::EvaluateInFrame() const {
    // An expression without a tree evaluates to 0.
    if (!root) return 0;
    constexpr size_t kInline = 32;
    // Up to 32 argument slots fit in a local array; a larger frame is allocated for each
    // evaluation. The array may start uninitialised because a call fills its slots before reading
    // them.
    if (program->frameSize <= kInline) {
        std::array<double, kInline> frame;
        return root->eval(*root, frame.data());
    }
    std::vector<double> frame(program->frameSize);
    return root->eval(*root, frame.data());
}

bool CompiledExpression::IsConstant() const {
    // A missing root counts as constant because it always gives 0. A call on constant arguments
    // does not, since its function may return something else next time.
    return !root || root->kind == ExpressionNode::Kind::Const;
}
