/*
 * Each firing updates the chance from its expression, draws one random number and fires exactly
 * one of the two lists.
 */
#include "logic/TriggerRandom.h"

#include "foundation/MyFunc.h"
#include "logic/SetterFiring.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"

QX_COMPONENT(TriggerRandom) {
    r.base<TwoCaseRelay>().field("chance", &TriggerRandom::chance).method("DoIt", &TriggerRandom::DoIt);
}

std::vector<std::string> TriggerRandom::GetParameters() {
    return {MyFunc::ToString(chance)};
}

void TriggerRandom::ReplaceConstantsWithExpressions() {
    ParameterSlots::SlotFloat(exprs, 0, *this, reported, chance);
}

void TriggerRandom::DoIt() {
    if (!gameObject()->activeSelf()) return;
    ReplaceConstantsWithExpressions();
    const float r = qx::Random::Value();
    // At chance 30 a draw of 0.2 picks the first case and 0.5 the second. The strict comparison
    // sends a draw of 0 to the second case at chance 0.
    SetterFiring::FireList(r < chance / 100.f ? firstCase : secondCase, *this);
}
