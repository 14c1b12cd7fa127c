#include "mapdata/CompiledExpression.h"

#include <array>

namespace {

double Run(const ExpressionProgram& p, double* stack) {
    double* sp = stack;
    for (const ExpressionProgram::Instruction& in : p.code) {
        switch (in.op) {
        case ExpressionProgram::Op::Const:
            *sp++ = in.value;
            break;
        case ExpressionProgram::Op::Negate:
            sp[-1] = -sp[-1];
            break;
        case ExpressionProgram::Op::Binary:
            sp[-2] = in.binary(sp[-2], sp[-1]);
            --sp;
            break;
        case ExpressionProgram::Op::Call:
            sp -= in.argc;
            *sp = (*in.function)(std::span<const double>(sp, in.argc));
            ++sp;
            break;
        }
    }
    return stack[0];
}

} // namespace

double CompiledExpression::Evaluate() const {
    if (!program || program->code.empty()) return 0;
    const ExpressionProgram& p = *program;
    if (p.code.size() == 1) return p.code[0].value;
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
