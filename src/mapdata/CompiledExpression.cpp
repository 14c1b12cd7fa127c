#include "mapdata/CompiledExpression.h"

#include <array>
#include <cmath>

ExpressionCallable::ExpressionCallable(ExpressionFunction function) : held(std::move(function)) {
    // A plain function is called directly, not through the wrapper that holds it.
    if (const auto* target = held.target<double (*)(std::span<const double>)>()) plain = *target;
    context = this;
    raw = plain ? +[](const void* self, std::span<const double> a) {
        return static_cast<const ExpressionCallable*>(self)->plain(a);
    }
                : +[](const void* self, std::span<const double> a) {
                      return static_cast<const ExpressionCallable*>(self)->held(a);
                  };
}

ExpressionCallable::ExpressionCallable(double (*unary)(double)) : unary(unary), context(this) {
    raw = [](const void* self, std::span<const double> a) {
        return static_cast<const ExpressionCallable*>(self)->unary(a[0]);
    };
}

namespace {

// a * b, and whether it is exact: Dekker's product, which needs no fused multiply-add.
bool ExactProduct(double a, double b, double& product) {
    constexpr double kSplit = 134217729.0; // 2^27 + 1
    product = a * b;
    const double ta = kSplit * a, ah = ta - (ta - a), al = a - ah;
    const double tb = kSplit * b, bh = tb - (tb - b), bl = b - bh;
    return ((ah * bh - product) + ah * bl + al * bh) + al * bl == 0;
}

using Op = ExpressionProgram::Op;

double Run(const ExpressionProgram& p, double* stack) {
    double* sp = stack;
    for (const ExpressionProgram::Instruction& in : p.code) {
        switch (in.op) {
        case Op::Const:
            *sp++ = in.value;
            break;
        case Op::Negate:
            sp[-1] = -sp[-1];
            break;
        case Op::Add:
            sp[-2] = sp[-2] + sp[-1];
            --sp;
            break;
        case Op::Sub:
            sp[-2] = sp[-2] - sp[-1];
            --sp;
            break;
        case Op::Mul:
            sp[-2] = sp[-2] * sp[-1];
            --sp;
            break;
        case Op::Div:
            sp[-2] = sp[-2] / sp[-1];
            --sp;
            break;
        case Op::Greater:
            sp[-2] = sp[-2] > sp[-1] ? 1 : 0;
            --sp;
            break;
        case Op::Less:
            sp[-2] = sp[-2] < sp[-1] ? 1 : 0;
            --sp;
            break;
        case Op::Equal:
            sp[-2] = std::fabs(sp[-2] - sp[-1]) < 0.00000001 ? 1 : 0;
            --sp;
            break;
        case Op::AddK:
            sp[-1] = sp[-1] + in.value;
            break;
        case Op::SubK:
            sp[-1] = sp[-1] - in.value;
            break;
        case Op::MulK:
            sp[-1] = sp[-1] * in.value;
            break;
        case Op::DivK:
            sp[-1] = sp[-1] / in.value;
            break;
        case Op::GreaterK:
            sp[-1] = sp[-1] > in.value ? 1 : 0;
            break;
        case Op::LessK:
            sp[-1] = sp[-1] < in.value ? 1 : 0;
            break;
        case Op::EqualK:
            sp[-1] = std::fabs(sp[-1] - in.value) < 0.00000001 ? 1 : 0;
            break;
        case Op::Square:
            sp[-1] = sp[-1] * sp[-1];
            break;
        case Op::PowK:
            sp[-1] = CompiledExpression::Power(sp[-1], in.value);
            break;
        case Op::Binary:
            sp[-2] = in.binary(sp[-2], sp[-1]);
            --sp;
            break;
        case Op::BinaryK:
            sp[-1] = in.binary(sp[-1], in.value);
            break;
        case Op::Unary:
            sp[-1] = in.unary(sp[-1]);
            break;
        case Op::Call:
            sp -= in.argc;
            *sp = (*in.callable)(std::span<const double>(sp, in.argc));
            ++sp;
            break;
        case Op::CallPlain:
            sp -= in.argc;
            *sp = in.plain(std::span<const double>(sp, in.argc));
            ++sp;
            break;
        case Op::CallConst:
            *sp++ = (*in.callable)(std::span<const double>(p.constants.data() + in.first, in.argc));
            break;
        }
    }
    return stack[0];
}

} // namespace

double CompiledExpression::Power(double base, double exponent) {
    if (exponent == 2) return base * base;
    // Exact products are what std::pow gives too; anything else (a fraction, a huge or tiny base whose
    // products would round, overflow or underflow) is left to it.
    const double magnitude = std::fabs(base);
    if ((exponent == 3 || exponent == 4) && (base == 0 || (magnitude >= 0x1p-100 && magnitude <= 0x1p100))) {
        double square = 0, result = 0;
        if (ExactProduct(base, base, square) && ExactProduct(square, exponent == 3 ? base : square, result))
            return result;
    }
    return std::pow(base, exponent);
}

double CompiledExpression::Evaluate() const {
    if (!program || program->code.empty()) return 0;
    const ExpressionProgram& p = *program;
    if (p.code.size() == 1 && p.code[0].op == Op::Const) return p.code[0].value;
    constexpr size_t kInline = 32;
    if (p.maxDepth <= kInline) {
        std::array<double, kInline> stack;
        return Run(p, stack.data());
    }
    std::vector<double> stack(p.maxDepth);
    return Run(p, stack.data());
}

bool CompiledExpression::IsConstant() const {
    return !program || program->code.empty() ||
           (program->code.size() == 1 && program->code[0].op == ExpressionProgram::Op::Const);
}
