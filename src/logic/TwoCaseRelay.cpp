/*
 * Splits the stored parameters into a constant, which the derived kind parses, and two id lists,
 * which Init later resolves into target objects.
 */
#include "logic/TwoCaseRelay.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(TwoCaseRelay) {
    r.field("firstCase", &TwoCaseRelay::firstCase)
        .field("secondCase", &TwoCaseRelay::secondCase)
        .field("exprs", &TwoCaseRelay::exprs);
}

void TwoCaseRelay::SetParameters(std::vector<std::string> par, int) {
    // The constant must come off first so that the split sees only ids and separators.
    if (auto constant = ParameterSlots::PopFront(par)) ReadConstant(*constant);
    ParameterSlots::SortTwoLists(par, paramFirstCase, paramSecondCase);
}

void TwoCaseRelay::Init() {
    ParameterSlots::AppendObjects(*this, paramFirstCase, firstCase);
    ParameterSlots::AppendObjects(*this, paramSecondCase, secondCase);
}
